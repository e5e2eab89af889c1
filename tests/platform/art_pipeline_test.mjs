// The picture build and the picture-path check, run on small fixtures.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test, { after } from 'node:test';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const theme = path.join(repo, 'assets/art/theme.json');

const made = [];
function tempDir() {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'art-'));
    made.push(dir);
    return dir;
}
after(() => {
    for (const dir of made) fs.rmSync(dir, { recursive: true, force: true });
});
function mapping(dir, lines) {
    const file = path.join(dir, 'sprites.json');
    fs.writeFileSync(file, ['{', ...lines, '"#end": "keep this line last"', '}', ''].join('\n'));
    return file;
}
function build(file, out) {
    const r = spawnSync('node', [path.join(repo, 'tools/art/build-sprites.mjs'), '--mapping', file, '--theme', theme,
        '--out', out, '--jobs', '2'], { encoding: 'utf8' });
    return { status: r.status, out: r.stdout, err: r.stderr };
}

test('mistakes fail the build naming the line and the name', () => {
    const dir = tempDir();
    const cases = [
        [['"Sprites/a": {"icon": "game-icons:no-such-icon"},'], /sprites\.json:2: "Sprites\/a": game-icons has no icon "no-such-icon"/],
        [['"Sprites/a": {"icon": "game-icons:ore"},', '"Sprites/b": {"icon": "game-icons:ore"'], /sprites\.json:3: not a "path"/],
        [['"Sprites/a": {"icon": "game-icons:ore"}'], /sprites\.json:2: "Sprites\/a": the line must end with a comma/],
        [['"Sprites/a": {"icon": "game-icons:ore"},', '"Sprites/a": {"icon": "game-icons:ore"},'], /sprites\.json:3: "Sprites\/a" is mapped twice \(first on line 2\)/],
        [['"Sprites/a": {"icon": "game-icons:ore", "tint": "no.such.colour"},'], /sprites\.json:2: .*no colour "no\.such\.colour"/],
        [['"Sprites/a": {"icon": "game-icons:ore", "colour": "#fff"},'], /sprites\.json:2: .*unknown field "colour"/],
        [['"Sprites/a": {"like": "Sprites/b"},'], /sprites\.json:2: .*"Sprites\/b", which is not mapped/],
        [['"Assets/a": {"icon": "game-icons:ore"},'], /sprites\.json:2: "Assets\/a": a picture path starts with "Sprites\/"/],
    ];
    for (const [lines, message] of cases) {
        const r = build(mapping(dir, lines), path.join(dir, 'out'));
        assert.equal(r.status, 1, lines.join(' '));
        assert.match(r.err, message);
    }
});

test('the build draws what changed and removes what is no longer mapped', () => {
    const dir = tempDir(), out = path.join(dir, 'out');
    const a = '"Sprites/T/a": {"size": 32, "icon": "game-icons:ore", "tint": "#ff0000"},';
    const b = '"Sprites/T/b": {"size": [40, 20], "layers": [{"rect": [0, 0, 40, 20], "fill": ["accent.gold", "accent.gold_dark"]}]},';
    const c = '"Sprites/T/c": {"like": "Sprites/T/b", "size": [80, 40]},';
    let r = build(mapping(dir, [a, b, c]), out);
    assert.equal(r.status, 0, r.err);
    assert.match(r.out, /3 of 3 pictures/);
    const png = fs.readFileSync(path.join(out, 'Sprites/T/c.png'));
    assert.equal(png.toString('latin1', 1, 4), 'PNG');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [80, 40]);
    assert.match(build(mapping(dir, [a, b, c]), out).out, /0 of 3 pictures/);
    r = build(mapping(dir, [a.replace('#ff0000', '#00ff00'), b]), out);
    assert.match(r.out, /1 of 2 pictures/);
    assert.ok(!fs.existsSync(path.join(out, 'Sprites/T/c.png')));
});

function checkTree(files) {
    const root = tempDir();
    for (const [name, text] of Object.entries(files)) {
        fs.mkdirSync(path.dirname(path.join(root, name)), { recursive: true });
        fs.writeFileSync(path.join(root, name), text);
    }
    const r = spawnSync('node', [path.join(repo, 'tools/art/check-pictures.mjs'), '--root', root], { encoding: 'utf8' });
    return { status: r.status, out: r.stdout };
}

test('the check lists each unmapped path with its file and line', () => {
    const sprites = ['{', '"Sprites/Tag/t0": {"layers": []},', '"Sprites/Here": {"layers": []},',
        '"Sprites/EquipImage/sword_1": {"layers": []},', '"#end": ""', '}'].join('\n');
    const r = checkTree({
        'assets/art/sprites.json': sprites,
        'assets/Sprites/Shipped.png': 'x',
        'src/a.cpp': [
            'auto a = "Sprites/Here";',
            'auto b = "Sprites/Missing"; // "Sprites/InAComment"',
            'auto c = "Sprites/Tag/t" + std::to_string(n);',
            'auto d = "Sprites/None/n" + std::to_string(n);',
            'auto g = numbered("Sprites/Tag/x", 1, 5);',
            'auto e = "Sprites/Shipped";',
            'auto f = "Sprites/EquipImage/" + name;',
        ].join('\n'),
        'assets/Data/armor.csv': 'id,name,image\n1,A,sword_1\n2,"B, with a comma",sword_2\n9999,X,never\n',
        'assets/Data/potion.csv': 'id,image\n1,p1\n',
    });
    assert.equal(r.status, 1);
    const lines = r.out.trim().split('\n');
    assert.deepEqual(lines.filter(l => !l.startsWith('waiting') && !l.startsWith('picture paths')), [
        'src/a.cpp:2: "Sprites/Missing" is not mapped',
        'src/a.cpp:5: "Sprites/Tag/x" is not mapped',
        'assets/Data/armor.csv:3: "Sprites/EquipImage/sword_2" is not mapped',
    ]);
    assert.ok(lines.some(l => /^waiting: 1 pictures under "Sprites\/PotionImage\/"/.test(l)), r.out);
    assert.ok(lines.some(l => /^waiting: 1 paths under "Sprites\/None\/" named in src\/ \(first src\/a\.cpp:4\)/.test(l)), r.out);
    assert.match(lines.at(-1), /unmapped: 3$/);
});
