// Cloud code: who owns a "gameData" record, invite codes and the SMS login codes.
'use strict';
const sms = require('./sms');
const invites = require('./invites');

// A new record belongs to the account that saves it, which alone may read or change it.
Parse.Cloud.beforeSave('gameData', async request => {
  if (request.master) return;
  const user = request.user;
  if (!user) throw new Parse.Error(Parse.Error.SESSION_MISSING, 'log in first');
  const record = request.object;
  if (!request.original) {
    record.set('owner', user);
    const acl = new Parse.ACL();
    acl.setReadAccess(user, true);
    acl.setWriteAccess(user, true);
    record.setACL(acl);
    await invites.checkSave(request);
    return;
  }
  const owner = request.original.get('owner');
  if (!owner || owner.id !== user.id) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'the record belongs to another account');
  }
  if (record.dirty('owner') || record.dirty('ACL')) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'the owner of a record does not change');
  }
  await invites.checkSave(request);
});

Parse.Cloud.define('enterInviteCode', invites.enterInviteCode);
Parse.Cloud.define('collectInviteReward', invites.collectInviteReward);
Parse.Cloud.define('requestSmsCode', request => sms.requestCode(request.params.phone, request.user));
Parse.Cloud.define('verifySmsCode', request => sms.verifyCode(request.params.phone, request.params.code, request.user));

// Users come only from an installation's own key (games-auth.js): no sign-up with a name
// and password, no second provider, and no client changes a user afterwards.
Parse.Cloud.beforeSave(Parse.User, request => {
  if (request.master) return;
  if (request.original) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'accounts are not changed by clients');
  }
  const authData = request.object.get('authData');
  const providers = authData && typeof authData === 'object' ? Object.keys(authData) : [];
  if (providers.length !== 1 || providers[0] !== 'games' || !authData.games || !authData.games.publicKey) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, "accounts are made only by an installation's own sign-in");
  }
  if (request.object.get('password') || request.object.get('email')) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'accounts have no password or e-mail');
  }
});
