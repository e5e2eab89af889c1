// SMS login codes, with the limits of the game's embedded store: a new code for a number
// at most once a minute, good for ten minutes, spent after five wrong tries. Only a
// logged-in account asks, and at most five times a day (UTC), as the game's panel
// allows; a number gets at most five codes a day whoever asks. Codes and numbers are
// kept only as hashes; the code itself goes to the outbox file, where an SMS gateway
// takes it.
'use strict';
const crypto = require('crypto');
const fs = require('fs');

// CLOUD_SMS_RESEND_SECONDS shortens the wait for the tests' server.
const RESEND_WAIT_MS = (Number(process.env.CLOUD_SMS_RESEND_SECONDS) || 60) * 1000;
const CODE_LIFE_MS = 10 * 60 * 1000;
const WRONG_TRIES = 5;
const CODES_PER_DAY = 5;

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

function today(now) {
  return new Date(now).toISOString().slice(0, 10);
}

// The day's count of one asker or one number, raised when under the cap; false when the
// cap is reached. One request at a time per key (the server runs as one process).
const counting = new Map();
async function countToday(key, now) {
  while (counting.has(key)) await counting.get(key);
  let release;
  counting.set(key, new Promise(resolve => (release = resolve)));
  try {
    const query = new Parse.Query('SmsQuota');
    query.equalTo('key', key);
    let quota = await query.first({ useMasterKey: true });
    if (!quota) {
      quota = new Parse.Object('SmsQuota');
      quota.set('key', key);
      quota.setACL(new Parse.ACL());
    }
    const day = today(now);
    const count = quota.get('day') === day ? quota.get('count') || 0 : 0;
    if (count >= CODES_PER_DAY) return false;
    quota.set('day', day);
    quota.set('count', count + 1);
    await quota.save(null, { useMasterKey: true });
    return true;
  } finally {
    counting.delete(key);
    release();
  }
}

async function requestCode(phone, user) {
  if (!user) throw new Parse.Error(Parse.Error.SESSION_MISSING, 'log in first');
  if (!plausiblePhone(phone)) throw new Parse.Error(Parse.Error.VALIDATION_ERROR, 'not a phone number');
  const now = Date.now();
  let entry = await findEntry(phone);
  if (entry && now - entry.get('sentAt') < RESEND_WAIT_MS) {
    throw new Parse.Error(Parse.Error.VALIDATION_ERROR, 'asked again too soon');
  }
  // The account first: a refused account does not use up the number's codes.
  if (!(await countToday(hash(`user|${user.id}`), now))) {
    throw new Parse.Error(Parse.Error.VALIDATION_ERROR, 'too many codes asked for today');
  }
  if (!(await countToday(hash(`phone|${phone}`), now))) {
    throw new Parse.Error(Parse.Error.VALIDATION_ERROR, 'too many codes sent to that number today');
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

async function verifyCode(phone, code, user) {
  if (!user) throw new Parse.Error(Parse.Error.SESSION_MISSING, 'log in first');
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
