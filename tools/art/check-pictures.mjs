// Every picture path the game names must resolve: a "Sprites/..." string in src/ or app/,
// or a picture a table names in its icon column, is either mapped in
// assets/art/sprites.json or a file under assets/. Paths in a folder where nothing is
// mapped yet are counted as waiting. Prints each unmapped path with its file and line,
// then the count; exits 1 when any is unmapped.
//   node tools/art/check-pictures.mjs [--root DIR]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { MappingError, readMapping } from './mapping.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const root = args[0] === '--root' && args[1] ? path.resolve(args[1]) : path.resolve(here, '../..');

// Tables whose column names a picture: the folder, the column, and what goes before the
// cell. Rows the game never draws are left out.
const TABLE_PICTURES = [
    { table: 'armor', column: 'image', prefix: 'Sprites/EquipImage/', skip: ['9999'] },
    { table: 'handheld', column: 'image', prefix: 'Sprites/EquipImage/', skip: ['9999'] },
    { table: 'stone', column: 'image', prefix: 'Sprites/EquipImage/', skip: ['9999'] },
    { table: 'potion', column: 'image', prefix: 'Sprites/PotionImage/', skip: ['99999'] },
    { table: 'relic', column: 'image', prefix: 'Sprites/RelicImage/', skip: [] },
    { table: 'material', column: 'id', prefix: 'Sprites/Material_assets/material', skip: [] },
];

function csvRows(text) {
    const rows = [];
    let row = [], cell = '', quoted = false, line = 1, rowLine = 1;
    text = text.replace(/^\uFEFF/, '');
    for (let i = 0; i < text.length; ++i) {
        const ch = text[i];
        if (quoted) {
            if (ch === '"' && text[i + 1] === '"') { cell += '"'; ++i; }
            else if (ch === '"') quoted = false;
            else { if (ch === '\n') ++line; cell += ch; }
        } else if (ch === '"') quoted = true;
        else if (ch === ',') { row.push(cell); cell = ''; }
        else if (ch === '\n' || ch === '\r') {
            if (ch === '\r' && text[i + 1] === '\n') ++i;
            row.push(cell);
            if (row.some(c => c !== '')) rows.push({ cells: row, line: rowLine });
            row = []; cell = ''; ++line; rowLine = line;
        } else cell += ch;
    }
    row.push(cell);
    if (row.some(c => c !== '')) rows.push({ cells: row, line: rowLine });
    return rows;
}

// "Sprites/..." string literals outside comments: {text, line, prefix (followed by +)}.
function literals(source) {
    const found = [];
    source.split('\n').forEach((text, i) => {
        let inString = false, start = 0;
        for (let k = 0; k < text.length; ++k) {
            const ch = text[k];
            if (!inString && ch === '/' && text[k + 1] === '/') break;
            if (ch === '\\' && inString) { ++k; continue; }
            if (ch !== '"') continue;
            if (!inString) { inString = true; start = k + 1; continue; }
            inString = false;
            const value = text.slice(start, k);
            if (value.startsWith('Sprites/')) found.push({ text: value, line: i + 1, prefix: /^\s*\+/.test(text.slice(k + 1)) });
        }
    });
    return found;
}

function walk(dir, out = []) {
    if (!fs.existsSync(dir)) return out;
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
        const p = path.join(dir, e.name);
        if (e.isDirectory()) walk(p, out);
        else if (/\.(cpp|h|hpp)$/.test(e.name)) out.push(p);
    }
    return out;
}

function main() {
    let mapped;
    try {
        mapped = new Set(readMapping(path.join(root, 'assets/art/sprites.json')).map(e => e.path));
    } catch (e) {
        process.stderr.write((e instanceof MappingError ? e.message : String(e)) + '\n');
        process.exit(1);
    }
    const onDisk = p => ['.png', '.jpg'].some(ext => fs.existsSync(path.join(root, 'assets', p + ext)));
    const resolves = p => mapped.has(p) || onDisk(p);
    const started = prefix => [...mapped].some(p => p.startsWith(prefix));
    const unmapped = [];
    const rel = f => path.relative(root, f);

    // A folder right under Sprites/ where nothing is mapped yet belongs to screens still
    // to come: its paths are reported as waiting, not as unmapped.
    const folderOf = p => (p.split('/').length > 2 ? p.split('/').slice(0, 2).join('/') : 'Sprites') + '/';
    const waitingSrc = new Map();
    let named = 0;
    for (const file of [...walk(path.join(root, 'src')), ...walk(path.join(root, 'app'))].sort()) {
        for (const lit of literals(fs.readFileSync(file, 'utf8'))) {
            ++named;
            // The code may extend a string (with + or a helper): a mapped path that starts
            // with it counts, as does a table that fills it.
            if (resolves(lit.text) || [...mapped].some(p => p.startsWith(lit.text))) continue;
            if (TABLE_PICTURES.some(t => t.prefix.startsWith(lit.text) || lit.text.startsWith(t.prefix))) continue;
            const where = `${rel(file)}:${lit.line}`;
            if (!started(folderOf(lit.text))) {
                const w = waitingSrc.get(folderOf(lit.text)) || { first: where, count: 0 };
                ++w.count;
                waitingSrc.set(folderOf(lit.text), w);
            } else if (lit.prefix || lit.text.endsWith('/')) {
                unmapped.push(`${where}: nothing is mapped under "${lit.text}"`);
            } else {
                unmapped.push(`${where}: "${lit.text}" is not mapped`);
            }
        }
    }

    const waiting = new Map();
    let fromTables = 0;
    for (const t of TABLE_PICTURES) {
        const file = path.join(root, 'assets/Data', t.table + '.csv');
        if (!fs.existsSync(file)) continue;
        const [head, ...rows] = csvRows(fs.readFileSync(file, 'utf8'));
        const col = head.cells.indexOf(t.column), id = head.cells.indexOf('id');
        if (col < 0) {
            unmapped.push(`${rel(file)}:1: no column "${t.column}"`);
            continue;
        }
        const paths = rows.filter(r => !t.skip.includes(r.cells[id]) && r.cells[col])
            .map(r => ({ path: t.prefix + r.cells[col], line: r.line }));
        fromTables += paths.length;
        // A folder nobody has begun to map belongs to screens still to come.
        if (!started(t.prefix)) {
            const w = waiting.get(t.prefix) || { tables: [], count: 0 };
            w.tables.push(`${t.table}.${t.column}`);
            w.count += new Set(paths.map(p => p.path)).size;
            waiting.set(t.prefix, w);
            continue;
        }
        for (const p of paths)
            if (!resolves(p.path)) unmapped.push(`${rel(file)}:${p.line}: "${p.path}" is not mapped`);
    }

    for (const u of unmapped) process.stdout.write(u + '\n');
    for (const [folder, w] of waitingSrc)
        process.stdout.write(`waiting: ${w.count} paths under "${folder}" named in src/ (first ${w.first}): nothing is mapped there yet\n`);
    for (const [prefix, w] of waiting)
        process.stdout.write(`waiting: ${w.count} pictures under "${prefix}" (${w.tables.join(', ')}): nothing is mapped there yet\n`);
    process.stdout.write(`picture paths: ${named} named in src/ and app/, ${fromTables} in tables, ${mapped.size} mapped; unmapped: ${unmapped.length}\n`);
    process.exit(unmapped.length ? 1 : 0);
}

main();
