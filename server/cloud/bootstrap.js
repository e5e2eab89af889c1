// Sets up the classes, their permissions, their unique fields and their fixed rows from
// a data file, with the master key, through the server's own REST API and its database
// adapter. Safe to run on every start.
'use strict';
const fs = require('fs');
const Config = require('parse-server/lib/Config');

async function rest(method, path, body) {
  const res = await fetch(`${Parse.serverURL}${path}`, {
    method,
    headers: {
      'X-Parse-Application-Id': Parse.applicationId,
      'X-Parse-Master-Key': Parse.masterKey,
      'Content-Type': 'application/json',
    },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = await res.json().catch(() => ({}));
  return { status: res.status, reply };
}

function fieldsOf(spec) {
  const out = {};
  for (const [name, type] of Object.entries(spec)) out[name] = typeof type === 'string' ? { type } : type;
  return out;
}

async function setUpClass(cls) {
  const wanted = fieldsOf(cls.fields);
  const found = await rest('GET', `/schemas/${cls.className}`);
  let result;
  if (found.status === 200) {
    const fields = {};
    for (const [name, type] of Object.entries(wanted)) if (!found.reply.fields[name]) fields[name] = type;
    result = await rest('PUT', `/schemas/${cls.className}`, {
      className: cls.className, fields, classLevelPermissions: cls.classLevelPermissions,
    });
  } else {
    result = await rest('POST', `/schemas/${cls.className}`, {
      className: cls.className, fields: wanted, classLevelPermissions: cls.classLevelPermissions,
    });
  }
  if (result.status !== 200) throw new Error(`class ${cls.className}: ${JSON.stringify(result.reply)}`);
  // The database, not a look-up before the write, keeps these fields unique: two saves at
  // the same moment cannot both hold one value.
  for (const fields of cls.unique || []) {
    const database = Config.get(Parse.applicationId).database;
    const schema = await database.loadSchema();
    const classSchema = await schema.getOneSchema(cls.className, false, { clearCache: true });
    try {
      await database.adapter.ensureUniqueness(cls.className, classSchema, fields);
    } catch (err) {
      throw new Error(`class ${cls.className}: the values of ${fields.join(', ')} are not unique yet; ` +
        `resolve the duplicates, then start again (${err.message})`);
    }
  }
  for (const row of cls.rows || []) {
    const [key, value] = Object.entries(row)[0];
    const where = encodeURIComponent(JSON.stringify({ [key]: value }));
    const existing = await rest('GET', `/classes/${cls.className}?where=${where}&limit=1`);
    if (existing.status === 200 && existing.reply.results.length > 0) continue;
    const made = await rest('POST', `/classes/${cls.className}`, { ...row, ACL: { '*': { read: true } } });
    if (made.status !== 201) throw new Error(`row of ${cls.className}: ${JSON.stringify(made.reply)}`);
  }
}

async function bootstrap(file) {
  const { classes } = JSON.parse(fs.readFileSync(file, 'utf8'));
  for (const cls of classes) await setUpClass(cls);
}

module.exports = { bootstrap };
