// Log-in of an installation that holds its own Ed25519 key (the desktop has no platform
// to vouch for a player). The client first asks POST /challenge {challengeData: {games:
// {id}}} for a nonce, good once and for two minutes, then logs in with authData
// {games: {id, token}}, token "<expiry>.<nonce>.<public key hex>.<signature hex>" over
// "vantorels-login|<id>|<expiry>|<nonce>" (src/platform/services/identity_token.cpp).
// The first log-in of an id binds the id to the key it was signed with; every later one
// must be signed with that key. The server holds no secret that a client has.
'use strict';
const crypto = require('crypto');

const MAX_LIFE_SECONDS = 3600;
const NONCE_LIFE_MS = 2 * 60 * 1000;
const MAX_NONCES = 10000;
// The DER head of an Ed25519 public key (SubjectPublicKeyInfo), before its 32 bytes.
const SPKI_HEAD = Buffer.from('302a300506032b6570032100', 'hex');

// Nonces handed out and not yet used. The server runs as one process.
const nonces = new Map();

function refuse() {
  // The server's own Parse, set up before any adapter runs.
  throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'the sign-in could not be confirmed');
}

function plainId(id) {
  return typeof id === 'string' && /^[\x21-\x7b\x7d\x7e]{1,128}$/.test(id);
}

function newNonce() {
  const now = Date.now();
  for (const [nonce, expires] of nonces) if (expires < now) nonces.delete(nonce);
  if (nonces.size >= MAX_NONCES) {
    throw new Parse.Error(Parse.Error.REQUEST_LIMIT_EXCEEDED, 'too many log-ins at once; try again shortly');
  }
  const nonce = crypto.randomBytes(16).toString('hex');
  nonces.set(nonce, now + NONCE_LIFE_MS);
  return nonce;
}

function takeNonce(nonce) {
  const expires = nonces.get(nonce);
  nonces.delete(nonce);
  return expires !== undefined && expires >= Date.now();
}

function parseToken(token) {
  if (typeof token !== 'string') refuse();
  const parts = token.split('.');
  if (parts.length !== 4) refuse();
  const [expiryText, nonce, publicKey, signature] = parts;
  if (!/^\d{1,12}$/.test(expiryText) || !/^[0-9a-f]{32}$/.test(nonce)) refuse();
  if (!/^[0-9a-f]{64}$/.test(publicKey) || !/^[0-9a-f]{128}$/.test(signature)) refuse();
  return { expiryText, expiry: Number(expiryText), nonce, publicKey, signature };
}

function verified(id, t) {
  const key = crypto.createPublicKey({
    key: Buffer.concat([SPKI_HEAD, Buffer.from(t.publicKey, 'hex')]), format: 'der', type: 'spki',
  });
  const message = Buffer.from(`vantorels-login|${id}|${t.expiryText}|${t.nonce}`);
  return crypto.verify(null, message, key, Buffer.from(t.signature, 'hex'));
}

// The key an existing user of this id was bound to; none for a new id, or for a user
// made before keys (its first key is taken then).
// Parse hands the user the id was found as in `original` (on a log-in, nobody is `user`).
function boundKey(id, request) {
  const user = request && request.original;
  const stored = user && typeof user.get === 'function' && user.get('authData');
  const games = stored && stored.games;
  if (!games || games.id !== id) return undefined;
  return typeof games.publicKey === 'string' ? games.publicKey : undefined;
}

function check(authData, request) {
  const id = authData && authData.id;
  if (!plainId(id)) refuse();
  const t = parseToken(authData.token);
  const now = Math.floor(Date.now() / 1000);
  if (t.expiry < now || t.expiry > now + MAX_LIFE_SECONDS) refuse();
  // Spent before the signature is checked, so a guess costs the guesser its nonce.
  if (!takeNonce(t.nonce)) refuse();
  if (!verified(id, t)) refuse();
  const bound = boundKey(id, request);
  if (bound !== undefined && bound !== t.publicKey) refuse();
  return t.publicKey;
}

module.exports = {
  validateAppId() {
    return Promise.resolve();
  },
  validateAuthData(authData, options, request) {
    const publicKey = check(authData, request);
    // The id and its key only: a token is good once and is never stored.
    return Promise.resolve({ save: { id: authData.id, publicKey } });
  },
  challenge() {
    return Promise.resolve({ nonce: newNonce() });
  },
};
