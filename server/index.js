// The game's cloud server: Parse Server over PostgreSQL, listening on loopback.
// Everything it needs comes from the environment (scripts/cloud-server sets it):
//   CLOUD_PORT, CLOUD_DATABASE_URI, CLOUD_APP_ID, CLOUD_MASTER_KEY,
//   CLOUD_SMS_OUTBOX (the file SMS codes are handed to, where a gateway plugs in),
//   CLOUD_LOGS_FOLDER, and CLOUD_SMS_RESEND_SECONDS (60 unless set).
'use strict';
const { ParseServer } = require('parse-server');
const gamesAuth = require('./cloud/games-auth');
const { bootstrap } = require('./cloud/bootstrap');

function required(name) {
  const value = process.env[name];
  if (!value) {
    console.error(`cloud server: ${name} is not set`);
    process.exit(2);
  }
  return value;
}

// One request may carry many in /batch, and each of them would have to pass every rule
// that a request alone passes; the game sends none, so the server takes none.
function noBatch(req, res, next) {
  if (/^\/parse\/batch\/?$/i.test(req.path)) {
    res.status(400).json({ code: 119, error: 'batch requests are not served; send each request alone' });
    return;
  }
  next();
}

async function main() {
  const port = Number(required('CLOUD_PORT'));
  const serverURL = `http://127.0.0.1:${port}/parse`;
  const server = await ParseServer.startApp({
    appId: required('CLOUD_APP_ID'),
    masterKey: required('CLOUD_MASTER_KEY'),
    masterKeyIps: ['127.0.0.1', '::1'],
    databaseURI: required('CLOUD_DATABASE_URI'),
    serverURL,
    port,
    host: '127.0.0.1',
    mountPath: '/parse',
    cloud: `${__dirname}/cloud/main.js`,
    // The in-process path of this version failed queries made from cloud code.
    directAccess: false,
    allowClientClassCreation: false,
    enableAnonymousUsers: false,
    enforcePrivateUsers: true,
    auth: { games: { module: gamesAuth } },
    middleware: noBatch,
    logLevel: 'warn',
    // Its log files go beside the run's other files, never into the source tree.
    logsFolder: required('CLOUD_LOGS_FOLDER'),
  });
  await bootstrap(`${__dirname}/data/classes.json`);
  console.log(`cloud server: ready on ${serverURL}`);
  const stop = () => server.handleShutdown().finally(() => process.exit(0));
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

main().catch(err => {
  console.error('cloud server: cannot start:', err && err.stack ? err.stack : err);
  process.exit(1);
});
