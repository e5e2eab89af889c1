// Log-in vouched for by the games service: the client sends {id, token}, where token is
// "<expiry>.<hex HMAC-SHA256 of 'id|expiry'>" under the key the service and this server
// share. Expired tokens, tokens living longer than an hour and forged ones are refused.
'use strict';
const crypto = require('crypto');

const MAX_LIFE_SECONDS = 3600;

function refuse() {
  // The server's own Parse, set up before any adapter runs.
  throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'the sign-in could not be confirmed');
}

function check(authData, options) {
  const key = options && options.identityKey;
  const id = authData && authData.id;
  const token = authData && authData.token;
  if (!key || typeof id !== 'string' || !id || typeof token !== 'string') refuse();
  const dot = token.indexOf('.');
  const expiryText = dot > 0 ? token.slice(0, dot) : '';
  if (!/^\d{1,12}$/.test(expiryText)) refuse();
  const expiry = Number(expiryText);
  const now = Math.floor(Date.now() / 1000);
  if (expiry < now || expiry > now + MAX_LIFE_SECONDS) refuse();
  const expected = crypto.createHmac('sha256', key).update(`${id}|${expiryText}`).digest();
  const given = Buffer.from(token.slice(dot + 1), 'hex');
  if (given.length !== expected.length || !crypto.timingSafeEqual(given, expected)) refuse();
}

module.exports = {
  validateAppId() {
    return Promise.resolve();
  },
  validateAuthData(authData, options) {
    check(authData, options);
    // Keep the account id only: a token is good for an hour and must not be stored.
    return Promise.resolve({ save: { id: authData.id } });
  },
};
