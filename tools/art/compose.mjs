// One mapping entry to one SVG document: icons from the two sets (tinted, outlined,
// shadowed), rarity frames, backings and plain shapes, back to front. Everything here is
// pure text work, so the same entry always gives the same SVG (and the same PNG).
import fs from 'node:fs';
import path from 'node:path';

const SETS = {
    'fluent-emoji': { size: 32, tinted: false },
    'game-icons': { size: 512, tinted: true },
};
const ICON_KEYS = new Set(['icon', 'box', 'tint', 'gradient', 'outline', 'outlineWidth', 'shadow', 'flip', 'rotate', 'opacity']);
const ENTRY_KEYS = new Set(['icon', 'size', 'pad', 'tint', 'gradient', 'outline', 'outlineWidth', 'shadow', 'flip', 'rotate',
    'opacity', 'frame', 'backing', 'back', 'edge', 'layers', 'canvas']);

export class IconSets {
    constructor(modulesDir) {
        this.dir = modulesDir;
        this.sets = new Map();
    }
    set(name) {
        if (!SETS[name]) throw new Error(`unknown icon set "${name}" (use ${Object.keys(SETS).join(' or ')})`);
        if (!this.sets.has(name)) {
            const file = path.join(this.dir, '@iconify-json', name, 'icons.json');
            if (!fs.existsSync(file)) throw new Error(`the icon set ${name} is not installed (${file}); run scripts/install-deps`);
            this.sets.set(name, JSON.parse(fs.readFileSync(file, 'utf8')));
        }
        return this.sets.get(name);
    }
    // {body, left, top, width, height, hFlip, tinted} for "set:name".
    icon(ref) {
        const m = /^([a-z-]+):([a-z0-9-]+)$/.exec(ref);
        if (!m) throw new Error(`"${ref}" is not "set:name"`);
        const [, setName, name] = m;
        const set = this.set(setName);
        let key = name, hFlip = false;
        for (let hops = 0; !set.icons[key] && hops < 8; ++hops) {
            const alias = set.aliases && set.aliases[key];
            if (!alias) throw new Error(`${setName} has no icon "${name}"`);
            if (alias.hFlip) hFlip = !hFlip;
            key = alias.parent;
        }
        const icon = set.icons[key];
        if (!icon) throw new Error(`${setName} has no icon "${name}"`);
        const size = SETS[setName].size;
        return {
            body: icon.body, left: icon.left || 0, top: icon.top || 0,
            width: icon.width || set.width || size, height: icon.height || set.height || size,
            hFlip, tinted: SETS[setName].tinted,
        };
    }
}

const num = v => String(Math.round(v * 100) / 100);

class Svg {
    // w, h: the drawing space (the entry's "canvas"); the PNG is drawn at `size`.
    constructor(theme, sets, w, h, size) {
        Object.assign(this, { theme, sets, w, h, size, defs: [], body: [], next: 0 });
    }
    id(prefix) {
        return `${prefix}${this.next++}`;
    }
    color(v) {
        return this.theme.color(v);
    }
    // A paint: one colour, or [top, bottom] as a vertical gradient over y0..y1.
    paint(v, y0, y1) {
        if (!Array.isArray(v)) return this.color(v);
        if (v.length < 2) throw new Error('a gradient names two or three colours, top first');
        const id = this.id('g');
        const stops = v.map((c, i) => `<stop offset="${num(i / (v.length - 1))}" stop-color="${this.color(c)}"/>`).join('');
        this.defs.push(`<linearGradient id="${id}" gradientUnits="userSpaceOnUse" x1="0" y1="${num(y0)}" x2="0" y2="${num(y1)}">${stops}</linearGradient>`);
        return `url(#${id})`;
    }
    // The filter for an outline and/or a drop shadow around what it is applied to.
    effects(outline, outlineWidth, shadow, scale) {
        if (!outline && !shadow) return '';
        const id = this.id('f');
        const parts = [];
        let under = 'SourceGraphic';
        if (outline) {
            parts.push(`<feMorphology in="SourceAlpha" operator="dilate" radius="${num(outlineWidth)}" result="grown"/>`,
                `<feFlood flood-color="${this.color(outline === true ? 'text.outline' : outline)}"/>`,
                `<feComposite in2="grown" operator="in" result="edge"/>`,
                `<feMerge result="outlined"><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge>`);
            under = 'outlined';
        }
        if (shadow) {
            const blur = Math.max(1, scale * 0.03), dy = Math.max(1, scale * 0.035);
            parts.push(`<feGaussianBlur in="${under === 'SourceGraphic' ? 'SourceAlpha' : under}" stdDeviation="${num(blur)}"/>`,
                `<feOffset dy="${num(dy)}"/>`,
                `<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 0.45 0" result="shade"/>`,
                `<feMerge><feMergeNode in="shade"/><feMergeNode in="${under}"/></feMerge>`);
        }
        this.defs.push(`<filter id="${id}" x="-25%" y="-25%" width="150%" height="150%" color-interpolation-filters="sRGB">${parts.join('')}</filter>`);
        return ` filter="url(#${id})"`;
    }
    iconLayer(layer, box) {
        for (const k of Object.keys(layer)) if (!ICON_KEYS.has(k) && !ENTRY_KEYS.has(k)) throw new Error(`unknown field "${k}"`);
        const icon = this.sets.icon(layer.icon);
        const [x, y, w, h] = box;
        const prefix = this.id('i');
        // Each icon's own ids (gradients, filters) get a prefix, so two icons never clash.
        let body = icon.body.replace(/\bid="([^"]+)"/g, `id="${prefix}$1"`).replace(/url\(#([^)]+)\)/g, `url(#${prefix}$1)`)
            .replace(/href="#([^"]+)"/g, `href="#${prefix}$1"`);
        if (icon.tinted) {
            const paint = layer.gradient ? this.paint(layer.gradient, icon.top, icon.top + icon.height)
                : this.color(layer.tint || 'text.primary');
            body = body.replace(/currentColor/g, paint);
        }
        const flip = Boolean(layer.flip) !== icon.hFlip;
        const cx = x + w / 2, cy = y + h / 2;
        const transforms = [];
        if (layer.rotate) transforms.push(`rotate(${num(layer.rotate)} ${num(cx)} ${num(cy)})`);
        if (flip) transforms.push(`translate(${num(2 * cx)} 0) scale(-1 1)`);
        const filter = this.effects(layer.outline, layer.outlineWidth ?? Math.max(1.5, Math.min(w, h) * 0.025),
            layer.shadow, Math.min(w, h));
        const opacity = layer.opacity !== undefined ? ` opacity="${num(layer.opacity)}"` : '';
        const inner = `<svg x="${num(x)}" y="${num(y)}" width="${num(w)}" height="${num(h)}" viewBox="${icon.left} ${icon.top} ${icon.width} ${icon.height}">${body}</svg>`;
        const g = transforms.length ? `<g transform="${transforms.join(' ')}">${inner}</g>` : inner;
        this.body.push(`<g${filter}${opacity}>${g}</g>`);
    }
    shape(layer) {
        const stroke = layer.stroke ? ` stroke="${this.color(layer.stroke)}" stroke-width="${num(layer.strokeWidth ?? 2)}"` : '';
        const opacity = layer.opacity !== undefined ? ` opacity="${num(layer.opacity)}"` : '';
        let blur = '';
        if (layer.blur) {
            const id = this.id('b');
            this.defs.push(`<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${num(layer.blur)}"/></filter>`);
            blur = ` filter="url(#${id})"`;
        }
        const shade = this.effects(false, 0, layer.shadow, layer.rect ? Math.min(layer.rect[2], layer.rect[3]) : 120);
        const attrs = (y0, y1) => ` fill="${layer.fill === undefined ? 'none' : this.paint(layer.fill, y0, y1)}"${stroke}${opacity}${blur}`;
        if (layer.rect) {
            const [x, y, w, h] = box4(layer.rect, 'rect');
            this.body.push(`<g${shade}><rect x="${num(x)}" y="${num(y)}" width="${num(w)}" height="${num(h)}" rx="${num(layer.radius || 0)}"${attrs(y, y + h)}/></g>`);
        } else if (layer.ellipse) {
            const [x, y, w, h] = box4(layer.ellipse, 'ellipse');
            this.body.push(`<g${shade}><ellipse cx="${num(x + w / 2)}" cy="${num(y + h / 2)}" rx="${num(w / 2)}" ry="${num(h / 2)}"${attrs(y, y + h)}/></g>`);
        } else if (layer.path) {
            if (typeof layer.path !== 'string' || !/^[MmLlHhVvCcSsQqTtAaZz0-9 ,.\-e]+$/.test(layer.path)) throw new Error('"path" takes SVG path data');
            this.body.push(`<g${shade}><path d="${layer.path}"${attrs(0, this.h)}/></g>`);
        } else if (layer.stars) {
            this.stars(layer);
        } else if (layer.frame) {
            this.frame(layer.frame, box4(layer.box || [0, 0, this.w, this.h], 'box'));
        } else {
            throw new Error('a layer is an "icon", "rect", "ellipse", "path", "stars" or "frame"');
        }
    }
    // Small dots scattered by a fixed seed: the same sky every build.
    stars(layer) {
        const [x, y, w, h] = box4(layer.stars, 'stars');
        let s = (layer.seed ?? 1) >>> 0 || 1;
        const rnd = () => ((s = (s * 1103515245 + 12345) >>> 0) >>> 8) / 16777216;
        const color = this.color(layer.color || '#ffffff');
        for (let i = 0; i < (layer.count ?? 40); ++i) {
            const r = 0.8 + rnd() * (layer.radius ?? 2.2);
            this.body.push(`<circle cx="${num(x + rnd() * w)}" cy="${num(y + rnd() * h)}" r="${num(r)}" fill="${color}" opacity="${num(0.35 + rnd() * 0.65)}"/>`);
        }
    }
    // A rarity frame: a light rim, a main-to-dark well, an inner line and a gloss.
    frame(rarityName, [x, y, w, h]) {
        const r = this.theme.rarity(rarityName);
        if (!r) throw new Error(`theme.json has no rarity "${rarityName}"`);
        const rad = Math.min(w, h) * 0.16, rim = Math.max(2, Math.min(w, h) * 0.055);
        if (rarityName === 'legendary') {
            const id = this.id('b');
            this.defs.push(`<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${num(rim * 1.6)}"/></filter>`);
            this.body.push(`<rect x="${num(x + rim)}" y="${num(y + rim)}" width="${num(w - 2 * rim)}" height="${num(h - 2 * rim)}" rx="${num(rad)}" fill="${r.main}" filter="url(#${id})"/>`);
        }
        const ix = x + rim * 0.6, iy = y + rim * 0.6, iw = w - rim * 1.2, ih = h - rim * 1.2;
        this.body.push(`<rect x="${num(ix)}" y="${num(iy)}" width="${num(iw)}" height="${num(ih)}" rx="${num(rad)}" fill="${this.paint([r.light, r.main], iy, iy + ih)}" stroke="${r.dark}" stroke-width="${num(rim * 0.35)}"/>`);
        const wx = ix + rim, wy = iy + rim, ww = iw - 2 * rim, wh = ih - 2 * rim;
        this.body.push(`<rect x="${num(wx)}" y="${num(wy)}" width="${num(ww)}" height="${num(wh)}" rx="${num(rad * 0.7)}" fill="${this.paint([r.main, r.dark], wy, wy + wh)}" stroke="${this.color('panel.inner_line')}" stroke-opacity="0.6" stroke-width="${num(rim * 0.3)}"/>`);
        this.body.push(`<rect x="${num(wx + rim * 0.4)}" y="${num(wy + rim * 0.4)}" width="${num(ww - rim * 0.8)}" height="${num(wh * 0.42)}" rx="${num(rad * 0.6)}" fill="#ffffff" opacity="0.12"/>`);
        for (const cx of [ix + rim * 1.3, ix + iw - rim * 1.3])
            this.body.push(`<circle cx="${num(cx)}" cy="${num(iy + rim * 1.3)}" r="${num(rim * 0.45)}" fill="${r.light}"/>`);
        return [wx + rim * 0.5, wy + rim * 0.5, ww - rim, wh - rim];
    }
    // A round or square backing: a panel-coloured disc or tile with a gold rim.
    backing(kind, back, edge, [x, y, w, h]) {
        const rim = Math.max(2, Math.min(w, h) * 0.05);
        const fill = this.paint(back || ['panel.top', 'panel.bottom'], y, y + h);
        const stroke = `stroke="${this.color(edge || 'accent.gold')}" stroke-width="${num(rim)}"`;
        if (kind === 'round')
            this.body.push(`<circle cx="${num(x + w / 2)}" cy="${num(y + h / 2)}" r="${num(Math.min(w, h) / 2 - rim)}" fill="${fill}" ${stroke}/>`);
        else if (kind === 'square')
            this.body.push(`<rect x="${num(x + rim)}" y="${num(y + rim)}" width="${num(w - 2 * rim)}" height="${num(h - 2 * rim)}" rx="${num(Math.min(w, h) * 0.18)}" fill="${fill}" ${stroke}/>`);
        else
            throw new Error(`"backing" is "round" or "square", not ${JSON.stringify(kind)}`);
        const inset = rim * 2.2;
        return [x + inset, y + inset, w - 2 * inset, h - 2 * inset];
    }
    text() {
        const [sw, sh] = this.size;
        return `<svg xmlns="http://www.w3.org/2000/svg" width="${sw}" height="${sh}" viewBox="0 0 ${this.w} ${this.h}" preserveAspectRatio="none">` +
            `<defs>${this.defs.join('')}</defs>${this.body.join('')}</svg>\n`;
    }
}

function box4(v, what) {
    if (!Array.isArray(v) || v.length !== 4 || !v.every(n => typeof n === 'number'))
        throw new Error(`"${what}" takes [x, y, width, height] in pixels`);
    return v;
}

function dimensions(s, what) {
    const [w, h] = Array.isArray(s) ? s : [s, s];
    if (!(Array.isArray(s) ? s.length === 2 : true) || ![w, h].every(n => Number.isInteger(n) && n > 0 && n <= 2400))
        throw new Error(`"${what}" is a whole number of pixels or [width, height], up to 2400`);
    return [w, h];
}

export function pictureSize(entry) {
    return dimensions(entry.size ?? 128, 'size');
}

// An entry with "like": the other entry's fields, then this one's. A picture drawn at
// another size keeps the other's drawing space, so its layers scale with it.
export function resolveLike(path, entries) {
    let entry = entries.get(path), seen = new Set([path]);
    while (entry && entry.like !== undefined) {
        const base = entries.get(entry.like);
        if (!base) throw new Error(`"like" names "${entry.like}", which is not mapped`);
        if (seen.has(entry.like)) throw new Error(`"like" goes round in a circle through "${entry.like}"`);
        seen.add(entry.like);
        const { like, ...own } = entry;
        entry = { ...base, ...own };
        if (base.like === undefined && own.size !== undefined && base.canvas === undefined) entry.canvas = base.size ?? 128;
    }
    return entry;
}

// The SVG text of one mapping entry; throws Error with a message for the entry's line.
export function compose(entry, theme, sets) {
    for (const k of Object.keys(entry)) if (!ENTRY_KEYS.has(k)) throw new Error(`unknown field "${k}"`);
    const size = pictureSize(entry);
    const [w, h] = entry.canvas === undefined ? size : dimensions(entry.canvas, 'canvas');
    const svg = new Svg(theme, sets, w, h, size);
    const padFraction = entry.pad ?? 0.06;
    if (typeof padFraction !== 'number' || padFraction < 0 || padFraction >= 0.5) throw new Error('"pad" is a fraction of the picture from 0 to 0.5');
    const pad = Math.round(Math.min(w, h) * padFraction);
    let content = [pad, pad, w - 2 * pad, h - 2 * pad];
    if (entry.backing) content = svg.backing(entry.backing, entry.back, entry.edge, content);
    if (entry.frame) content = svg.frame(entry.frame, content);
    for (const [i, layer] of (entry.layers || []).entries()) {
        try {
            if (typeof layer !== 'object' || layer === null) throw new Error('a layer is an object');
            if (layer.icon) svg.iconLayer(layer, layer.box ? box4(layer.box, 'box') : content);
            else svg.shape(layer);
        } catch (e) {
            throw new Error(`layer ${i + 1}: ${e.message}`);
        }
    }
    if (entry.icon) svg.iconLayer(entry, content);
    if (!entry.icon && !entry.layers && !entry.frame && !entry.backing) throw new Error('nothing to draw: give an "icon", "layers", a "frame" or a "backing"');
    return svg.text();
}
