// Reading assets/art/sprites.json and assets/art/theme.json, shared by the sprite build
// and the picture-path check. The mapping is read line by line (one picture per line)
// so that every complaint can name its line.
import fs from 'node:fs';

export class MappingError extends Error {}

// [{path, entry, line}] in file order; throws MappingError listing every bad line.
export function readMapping(file) {
    const name = 'sprites.json';
    const lines = fs.readFileSync(file, 'utf8').split('\n');
    const errors = [];
    const entries = [];
    const seen = new Map();
    let first = -1, last = -1;
    lines.forEach((text, i) => {
        if (text.trim() === '') return;
        if (first < 0) first = i;
        last = i;
    });
    if (first < 0 || lines[first].trim() !== '{') errors.push(`${name}:${first + 1}: the file must open with a line "{"`);
    if (last < 0 || lines[last].trim() !== '}') errors.push(`${name}:${last + 1}: the file must close with a line "}"`);
    const lastEntryLine = lastLineBefore(lines, last);
    for (let i = first + 1; i < last; ++i) {
        const text = lines[i].trim();
        if (text === '') continue;
        let parsed;
        try {
            parsed = JSON.parse('{' + text.replace(/,$/, '') + '}');
        } catch (e) {
            errors.push(`${name}:${i + 1}: not a "path": {...} line: ${e.message}`);
            continue;
        }
        const keys = Object.keys(parsed);
        if (keys.length !== 1) {
            errors.push(`${name}:${i + 1}: one picture per line (found ${keys.length})`);
            continue;
        }
        const path = keys[0];
        if (!text.endsWith(',') && i !== lastEntryLine) errors.push(`${name}:${i + 1}: "${path}": the line must end with a comma`);
        if (path.startsWith('#')) continue; // a note
        const entry = parsed[path];
        if (!path.startsWith('Sprites/') || path.includes('..') || path.endsWith('/')) {
            errors.push(`${name}:${i + 1}: "${path}": a picture path starts with "Sprites/" and names a file`);
            continue;
        }
        if (typeof entry !== 'object' || entry === null || Array.isArray(entry)) {
            errors.push(`${name}:${i + 1}: "${path}": the value must be an object`);
            continue;
        }
        if (seen.has(path)) {
            errors.push(`${name}:${i + 1}: "${path}" is mapped twice (first on line ${seen.get(path)})`);
            continue;
        }
        seen.set(path, i + 1);
        entries.push({ path, entry, line: i + 1 });
    }
    if (lastEntryLine > first && lines[lastEntryLine].trim().endsWith(','))
        errors.push(`${name}:${lastEntryLine + 1}: the last line before "}" takes no comma (keep the "#end" line last)`);
    if (errors.length) throw new MappingError(errors.join('\n'));
    return entries;
}

function lastLineBefore(lines, close) {
    for (let i = close - 1; i >= 0; --i) if (lines[i].trim() !== '') return i;
    return -1;
}

// Colours: "#rgb", "#rrggbb", "#rrggbbaa", or a name in theme.json ("rarity.rare.main",
// "accent.gold"); a rarity name alone means its main colour.
export class Theme {
    constructor(file) {
        this.data = JSON.parse(fs.readFileSync(file, 'utf8'));
    }
    lookup(name) {
        let node = this.data;
        for (const part of name.split('.')) {
            if (node === null || typeof node !== 'object' || !(part in node)) return undefined;
            node = node[part];
        }
        if (node && typeof node === 'object' && typeof node.main === 'string') return node.main;
        return typeof node === 'string' ? node : undefined;
    }
    rarity(name) {
        const r = this.data.rarity && this.data.rarity[name];
        return r && typeof r === 'object' ? r : undefined;
    }
    // '#rrggbb' (or with alpha); throws Error with a message naming the colour.
    color(value) {
        if (typeof value !== 'string') throw new Error(`a colour must be a string, not ${JSON.stringify(value)}`);
        const hex = value.startsWith('#') ? value : this.lookup(value);
        if (hex === undefined) throw new Error(`theme.json has no colour "${value}"`);
        if (!/^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/.test(hex)) throw new Error(`"${value}" is not a colour`);
        return hex.length === 4 ? '#' + [...hex.slice(1)].map(c => c + c).join('') : hex.toLowerCase();
    }
}
