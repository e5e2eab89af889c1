// Renders every picture of assets/art/sprites.json to OUT/<path>.png with rsvg-convert,
// in parallel, redrawing only pictures whose SVG changed since the last build.
//   node tools/art/build-sprites.mjs --out DIR [--jobs N] [--stamp FILE]
import { spawn, spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { compose, IconSets, pictureSize, resolveLike } from './compose.mjs';
import { MappingError, readMapping, Theme } from './mapping.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
// Bump when the composing code changes in a way the SVG text does not show.
const RECIPE = 1;

function fail(message) {
    process.stderr.write(`build-sprites: ${message}\n`);
    process.exit(1);
}

function options(argv) {
    const o = { out: null, jobs: Number(process.env.SPRITE_JOBS) || os.availableParallelism(), stamp: null,
        mapping: path.join(repo, 'assets/art/sprites.json'), theme: path.join(repo, 'assets/art/theme.json') };
    for (let i = 0; i < argv.length; ++i) {
        const a = argv[i], v = argv[i + 1];
        if (a === '--out' && v) o.out = argv[++i];
        else if (a === '--jobs' && v) o.jobs = Number(argv[++i]);
        else if (a === '--stamp' && v) o.stamp = argv[++i];
        else if (a === '--mapping' && v) o.mapping = argv[++i];
        else if (a === '--theme' && v) o.theme = argv[++i];
        else fail(`unknown argument "${a}"; usage: build-sprites --out DIR [--jobs N] [--stamp FILE]`);
    }
    if (!o.out) fail('usage: build-sprites --out DIR [--jobs N] [--stamp FILE]');
    if (!(o.jobs >= 1)) o.jobs = 1;
    return o;
}

function checkTool() {
    const r = spawnSync('rsvg-convert', ['--version'], { encoding: 'utf8' });
    if (r.error || r.status !== 0)
        fail('rsvg-convert is missing: run scripts/install-deps (or apt-get install -y librsvg2-bin)');
    return r.stdout.trim();
}

function render(svgFile, pngFile, [w, h]) {
    return new Promise((resolve, reject) => {
        const p = spawn('rsvg-convert', ['-w', String(w), '-h', String(h), '-f', 'png', '-o', pngFile, svgFile],
            { stdio: ['ignore', 'ignore', 'pipe'] });
        let err = '';
        p.stderr.on('data', d => (err += d));
        p.on('error', reject);
        p.on('close', code => (code === 0 ? resolve() : reject(new Error(`rsvg-convert failed on ${svgFile}: ${err.trim()}`))));
    });
}

async function pool(tasks, jobs) {
    let next = 0;
    const worker = async () => {
        while (next < tasks.length) await tasks[next++].run();
    };
    await Promise.all(Array.from({ length: Math.min(jobs, tasks.length) }, worker));
}

async function main() {
    const o = options(process.argv.slice(2));
    const tool = checkTool();
    let entries, theme;
    try {
        entries = readMapping(o.mapping);
        theme = new Theme(o.theme);
    } catch (e) {
        fail(e instanceof MappingError ? `the mapping has errors:\n${e.message}` : e.message);
    }
    const sets = new IconSets(path.join(here, 'node_modules'));
    const errors = [];
    const pictures = [];
    const byPath = new Map(entries.map(e => [e.path, e.entry]));
    for (const { path: picture, line } of entries) {
        try {
            const entry = resolveLike(picture, byPath);
            pictures.push({ picture, svg: compose(entry, theme, sets), size: pictureSize(entry) });
        } catch (e) {
            if (/not installed/.test(e.message)) fail(e.message);
            errors.push(`sprites.json:${line}: "${picture}": ${e.message}`);
        }
    }
    if (errors.length) fail(`the mapping has errors:\n${errors.join('\n')}`);

    const manifestFile = path.join(o.out, '.manifest.json');
    let manifest = {};
    try {
        manifest = JSON.parse(fs.readFileSync(manifestFile, 'utf8'));
    } catch { /* first build */ }
    const fresh = {};
    const tasks = [];
    for (const p of pictures) {
        const hash = crypto.createHash('sha1').update(`${RECIPE}\n${tool}\n${p.size}\n${p.svg}`).digest('hex');
        const png = path.join(o.out, p.picture + '.png');
        fresh[p.picture] = hash;
        if (manifest[p.picture] === hash && fs.existsSync(png)) continue;
        const svgFile = path.join(o.out, '.svg', p.picture + '.svg');
        tasks.push({ picture: p.picture, run: async () => {
            fs.mkdirSync(path.dirname(png), { recursive: true });
            fs.mkdirSync(path.dirname(svgFile), { recursive: true });
            fs.writeFileSync(svgFile, p.svg);
            await render(svgFile, png, p.size);
        } });
    }
    // Pictures no longer mapped go, so a stale file never hides a missing mapping.
    for (const old of Object.keys(manifest))
        if (!(old in fresh)) fs.rmSync(path.join(o.out, old + '.png'), { force: true });
    fs.mkdirSync(o.out, { recursive: true });
    try {
        await pool(tasks, o.jobs);
    } catch (e) {
        // Only what was already up to date is known good; the rest is drawn again next time.
        for (const t of tasks) delete fresh[t.picture];
        fs.writeFileSync(manifestFile, JSON.stringify(fresh));
        fail(e.message);
    }
    fs.writeFileSync(manifestFile, JSON.stringify(fresh));
    if (o.stamp) fs.writeFileSync(o.stamp, `${pictures.length} pictures\n`);
    process.stdout.write(`build-sprites: ${tasks.length} of ${pictures.length} pictures drawn into ${o.out}\n`);
}

main().catch(e => fail(e.stack || String(e)));
