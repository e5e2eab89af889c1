// SMS login codes, with the same limits as the game's embedded store: a new code for a
// number at most once a minute, good for ten minutes, spent after five wrong tries.
// Codes and numbers are kept only as hashes; the code itself goes to the outbox file,
// where an SMS gateway takes it.
'use strict';
const crypto = require('crypto');
const fs = require('fs');

const RESEND_WAIT_MS = 60 * 1000;
const CODE_LIFE_MS = 10 * 60 * 1000;
const WRONG_TRIES = 5;

function hash(text) {
  const secret = process.env.CLOUD_MASTER_KEY || '';
  return crypto.createHmac('sha256', secret).update(String(text)).digest('hex');
}

function plausiblePhone(phone) {
  return typeof phone === 'string' && /^\+?\d{5,20}$/.test(phone);
}

function masked(phone) {
  return phone.length <= 4 ? '***' : `***${phone.slice(-4)}`;
}

async function findEntry(phone) {
  const query = new Parse.Query('SmsCode');
  query.equalTo('phoneHash', hash(phone));
  return query.first({ useMasterKey: true });
}

function deliver(phone, code) {
  const outbox = process.env.CLOUD_SMS_OUTBOX;
  if (!outbox) throw new Parse.Error(Parse.Error.INTERNAL_SERVER_ERROR, 'no SMS gateway is set up');
  fs.appendFileSync(outbox, `to ${phone}: your verification code is ${code}\n`, { mode: 0o600 });
}

async function requestCode(phone) {
  if (!plausiblePhone(phone)) throw new Parse.Error(Parse.Error.VALIDATION_ERROR, 'not a phone number');
  const now = Date.now();
  let entry = await findEntry(phone);
  if (entry && now - entry.get('sentAt') < RESEND_WAIT_MS) {
    throw new Parse.Error(Parse.Error.VALIDATION_ERROR, 'asked again too soon');
  }
  const code = String(crypto.randomInt(0, 1000000)).padStart(6, '0');
  if (!entry) {
    entry = new Parse.Object('SmsCode');
    entry.set('phoneHash', hash(phone));
    entry.setACL(new Parse.ACL());
  }
  entry.set('codeHash', hash(`${phone}|${code}`));
  entry.set('sentAt', now);
  entry.set('wrongTries', 0);
  await entry.save(null, { useMasterKey: true });
  deliver(phone, code);
  console.log(`cloud server: SMS code sent to ${masked(phone)}`);
  return true;
}

async function verifyCode(phone, code) {
  if (!plausiblePhone(phone) || typeof code !== 'string') return false;
  const entry = await findEntry(phone);
  if (!entry || !entry.get('codeHash') || Date.now() - entry.get('sentAt') > CODE_LIFE_MS) return false;
  const expected = Buffer.from(entry.get('codeHash'), 'hex');
  const given = Buffer.from(hash(`${phone}|${code}`), 'hex');
  if (!crypto.timingSafeEqual(expected, given)) {
    const tries = (entry.get('wrongTries') || 0) + 1;
    if (tries >= WRONG_TRIES) entry.unset('codeHash');
    else entry.set('wrongTries', tries);
    await entry.save(null, { useMasterKey: true });
    return false;
  }
  entry.unset('codeHash');
  await entry.save(null, { useMasterKey: true });
  return true;
}

module.exports = { requestCode, verifyCode };
