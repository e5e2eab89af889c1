// Invite codes, checked here and never trusted to a client: a code is twelve characters
// of an alphabet without look-alikes and held by one record; an account enters one code,
// never its own, and collects one reward per account that entered its code, six at
// most. Clients never write the counts or the entered code; these functions do, with the
// master key. The game's embedded store holds the same rules (KVInviteRules).
'use strict';

const ALPHABET = 'abcdefghjklmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ123456789';
const CODE = new RegExp(`^[${ALPHABET}]{12}$`);
const MAX_REWARDS = 6;
const DEFAULT_REWARD_GEMS = 500;
const CODE_TAKEN = 'invite code taken';
const SERVER_ONLY = ['inviterCode', 'inviteCodeNum', 'inviteCodeGetNum'];

function isCode(text) {
  return typeof text === 'string' && CODE.test(text);
}

function fail(message) {
  throw new Parse.Error(Parse.Error.VALIDATION_ERROR, message);
}

// One request of an account at a time: an entry and a reward are read, checked and written
// as one step. The server runs as one process, so a lock in it is enough.
const busy = new Map();
async function oneAtATime(key, work) {
  const before = busy.get(key) || Promise.resolve();
  let release;
  const mine = new Promise(resolve => (release = resolve));
  const chain = before.then(() => mine);
  busy.set(key, chain);
  await before;
  try {
    return await work();
  } finally {
    release();
    if (busy.get(key) === chain) busy.delete(key);
  }
}

async function recordOf(user) {
  const query = new Parse.Query('gameData');
  query.equalTo('owner', user);
  query.ascending('createdAt');
  return query.first({ useMasterKey: true });
}

async function rewardGems() {
  const query = new Parse.Query('gameParam');
  query.equalTo('Param', 'ALL');
  const row = await query.first({ useMasterKey: true });
  const gems = row && row.get('inviteRewardGemNum');
  return typeof gems === 'number' ? gems : DEFAULT_REWARD_GEMS;
}

// Checks a client's save of a "gameData" record (the owner checks are in main.js).
async function checkSave(request) {
  const record = request.object;
  const isNew = !request.original;
  // dirty() holds for every field of a new object; the keys sent are what counts.
  const sent = new Set(record.dirtyKeys());
  for (const field of SERVER_ONLY) {
    if (!sent.has(field)) continue;
    const value = record.get(field);
    if (!isNew || (value !== 0 && value !== '' && value !== undefined && value !== null)) {
      throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, `${field} is written by the server alone`);
    }
  }
  if (!sent.has('inviteCode')) return;
  const code = record.get('inviteCode');
  if (!isCode(code)) fail('not an invite code');
  const query = new Parse.Query('gameData');
  query.equalTo('inviteCode', code);
  if (record.id) query.notEqualTo('objectId', record.id);
  if (await query.first({ useMasterKey: true })) fail(CODE_TAKEN);
}

async function enterInviteCode(request) {
  const user = request.user;
  if (!user) throw new Parse.Error(Parse.Error.SESSION_MISSING, 'log in first');
  const code = request.params.code;
  if (!isCode(code)) fail('not an invite code');
  return oneAtATime(user.id, async () => {
    const mine = await recordOf(user);
    if (!mine) fail('the account has no record');
    if (mine.get('inviterCode')) fail('an invite code was entered already');
    if (mine.get('inviteCode') === code) fail("that is the account's own code");
    const query = new Parse.Query('gameData');
    query.equalTo('inviteCode', code);
    query.ascending('createdAt');
    const holder = await query.first({ useMasterKey: true });
    if (!holder) fail('no account holds that code');
    const owner = holder.get('owner');
    if (owner && owner.id === user.id) fail("that is the account's own code");
    // The entrant's code first: should the credit then fail, the entry still stands once.
    mine.set('inviterCode', code);
    await mine.save(null, { useMasterKey: true });
    holder.increment('inviteCodeNum', 1);
    await holder.save(null, { useMasterKey: true });
    return { inviteRewardGemNum: await rewardGems() };
  });
}

async function collectInviteReward(request) {
  const user = request.user;
  if (!user) throw new Parse.Error(Parse.Error.SESSION_MISSING, 'log in first');
  return oneAtATime(user.id, async () => {
    const mine = await recordOf(user);
    if (!mine) fail('the account has no record');
    const taken = mine.get('inviteCodeGetNum') || 0;
    const earned = Math.min(mine.get('inviteCodeNum') || 0, MAX_REWARDS);
    if (taken >= earned) fail('no invitation reward is due');
    mine.increment('inviteCodeGetNum', 1);
    await mine.save(null, { useMasterKey: true });
    return { row: taken + 1 };
  });
}

module.exports = { checkSave, enterInviteCode, collectInviteReward, isCode };
