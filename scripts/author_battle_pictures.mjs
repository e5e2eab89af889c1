#!/usr/bin/env node
// Writes the mapping lines of the battle's pictures into assets/art/sprites.json: the
// figures' parts (knights, monsters, bosses), the fifteen battle backgrounds, the marks
// of the field, the skill icons with their special knights' forms, and the bullets.
// The picture sizes follow docs/art.md ("Figures"). Run from the repository root:
//     node scripts/author_battle_pictures.mjs          # rewrites those lines in place
//     node scripts/author_battle_pictures.mjs --print  # prints them
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const out = [];
const put = (path, spec) => out.push(`${JSON.stringify(path)}: ${JSON.stringify(spec)},`);
const two = n => (n <= 9 ? '0' : '') + n;

// ---- palettes -------------------------------------------------------------------------
const SKIN = ['#f6d3b3', '#eab88f', '#d49a6a', '#a8734a', '#7a5034'];
const HAIR_M = ['#2a1d16', '#5a3520', '#8a4b22', '#d8b050', '#b8401e', '#8a8a90', '#e8e4da', '#3a4a8a', '#2e6a3a'];
const HAIR_F = ['#24181a', '#6a3a1e', '#9a5226', '#e6c060', '#c2402a', '#e07aa8', '#cfd6e4', '#9a7ad8'];
const shade = (hex, k) => {
    const n = parseInt(hex.slice(1), 16);
    const c = [n >> 16, (n >> 8) & 255, n & 255].map(v => Math.max(0, Math.min(255, Math.round(k < 1 ? v * k : v + (255 - v) * (k - 1)))));
    return '#' + c.map(v => v.toString(16).padStart(2, '0')).join('');
};

// ---- faces (64 px = half a unit of the figure) ----------------------------------------
function face(n) {
    const skin = SKIN[(n - 1) % 5];
    const style = Math.floor((n - 1) / 5) % 8;
    const L = [{ ellipse: [5, 4, 54, 58], fill: [shade(skin, 1.12), skin, shade(skin, 0.85)], stroke: shade(skin, 0.6), strokeWidth: 2 }];
    const eyeY = 30;
    if (style === 2 || style === 6) { // narrow eyes
        L.push({ rect: [17, eyeY + 2, 11, 4], radius: 2, fill: '#2a1a14' }, { rect: [36, eyeY + 2, 11, 4], radius: 2, fill: '#2a1a14' });
    } else if (style === 4) { // closed, happy
        L.push({ path: `M17 ${eyeY + 5} Q22 ${eyeY - 1} 27 ${eyeY + 5} Q22 ${eyeY + 2} 17 ${eyeY + 5} Z`, fill: '#2a1a14', stroke: '#2a1a14', strokeWidth: 1.5 },
            { path: `M37 ${eyeY + 5} Q42 ${eyeY - 1} 47 ${eyeY + 5} Q42 ${eyeY + 2} 37 ${eyeY + 5} Z`, fill: '#2a1a14', stroke: '#2a1a14', strokeWidth: 1.5 });
    } else {
        const c = ['#2a1a14', '#2a4a8a', '#2a1a14', '#3a6a2a', '#2a1a14', '#6a3a1a', '#2a1a14', '#5a2a6a'][style];
        L.push({ ellipse: [17, eyeY - 2, 10, 11], fill: '#ffffff' }, { ellipse: [37, eyeY - 2, 10, 11], fill: '#ffffff' },
            { ellipse: [20, eyeY, 6, 8], fill: c }, { ellipse: [40, eyeY, 6, 8], fill: c },
            { ellipse: [21, eyeY + 1, 2, 2], fill: '#ffffff' }, { ellipse: [41, eyeY + 1, 2, 2], fill: '#ffffff' });
    }
    // brows: calm, stern or raised
    const b = style % 3;
    const by = eyeY - 6;
    L.push({ path: b === 1 ? `M16 ${by - 2} L28 ${by + 2} L28 ${by + 4} L16 ${by} Z M48 ${by - 2} L36 ${by + 2} L36 ${by + 4} L48 ${by} Z`
        : b === 2 ? `M16 ${by} Q22 ${by - 5} 28 ${by} L28 ${by + 2} Q22 ${by - 3} 16 ${by + 2} Z M36 ${by} Q42 ${by - 5} 48 ${by} L48 ${by + 2} Q42 ${by - 3} 36 ${by + 2} Z`
            : `M16 ${by} L28 ${by} L28 ${by + 2.5} L16 ${by + 2.5} Z M36 ${by} L48 ${by} L48 ${by + 2.5} L36 ${by + 2.5} Z`, fill: shade(skin, 0.45) });
    L.push({ ellipse: [12, 40, 9, 5], fill: '#ff7a7a', opacity: 0.35 }, { ellipse: [43, 40, 9, 5], fill: '#ff7a7a', opacity: 0.35 });
    const m = Math.floor((n - 1) / 3) % 4;
    L.push(m === 0 ? { path: 'M24 45 Q32 53 40 45 Q32 49 24 45 Z', fill: '#8a2a2a', stroke: '#8a2a2a', strokeWidth: 1.5 }
        : m === 1 ? { rect: [26, 47, 12, 3], radius: 1.5, fill: '#8a2a2a' }
            : m === 2 ? { ellipse: [28, 45, 8, 8], fill: '#6a1a1a' }
                : { path: 'M23 44 Q32 56 41 44 Z', fill: '#ffffff', stroke: '#8a2a2a', strokeWidth: 1.5 });
    if (n % 7 === 0) L.push({ path: 'M14 46 Q32 70 50 46 Q44 58 32 60 Q20 58 14 46 Z', fill: shade(HAIR_M[n % 6], 1), opacity: 0.9 }); // beard
    return { size: 64, pad: 0, layers: L };
}

// ---- hair (84 px; the face sits at (10, 17) 64 px wide) ---------------------------------
const CAP = 'C72 38 64 32 42 32 C20 32 12 38 8 52 Z';
const MALE = [
    `M8 52 C6 20 24 8 42 8 C60 8 78 20 76 52 ${CAP}`,
    `M8 52 L6 28 L14 24 L16 8 L28 18 L36 2 L46 16 L58 4 L62 20 L76 14 L74 30 L76 52 ${CAP}`,
    'M8 54 C4 20 26 6 46 8 C66 10 80 24 76 54 C74 40 70 34 60 30 C50 36 30 38 18 34 C12 40 10 46 8 54 Z',
    'M8 50 C0 40 8 28 14 26 C12 14 24 8 30 12 C34 2 50 2 54 12 C62 6 74 14 70 26 C80 30 84 42 76 50 C72 38 62 32 42 32 C22 32 12 38 8 50 Z',
    'M8 72 C2 20 24 6 42 6 C60 6 82 20 76 72 L68 72 C72 42 64 32 42 32 C20 32 12 42 16 72 Z',
    'M10 44 C10 26 24 18 42 18 C60 18 74 26 74 44 C70 34 60 30 42 30 C24 30 14 34 10 44 Z M34 28 C32 12 38 0 42 -2 C46 0 52 12 50 28 Z',
];
const FEMALE = [
    'M4 84 C0 20 22 4 42 4 C62 4 84 20 80 84 L68 84 C72 50 70 34 56 30 C44 38 28 38 18 32 C14 44 12 60 16 84 Z',
    'M6 66 C2 18 24 4 42 4 C60 4 82 18 78 66 L68 66 C72 44 68 34 60 30 C46 36 30 36 20 30 C14 38 12 50 16 66 Z',
    `M8 50 C6 18 24 6 42 6 C60 6 78 18 76 50 ${CAP} M70 22 C90 30 88 62 80 80 C76 62 76 40 66 30 Z`,
    `M8 52 C6 20 24 8 42 8 C60 8 78 20 76 52 ${CAP}`,
    `M6 60 C2 18 24 4 42 4 C60 4 82 18 78 60 C74 40 66 32 42 32 C18 32 10 40 6 60 Z`,
];
function hair(path, color, extra = []) {
    return { size: 84, pad: 0, layers: [{ path, fill: [shade(color, 1.35), color, shade(color, 0.7)], stroke: shade(color, 0.5), strokeWidth: 1.5 }, ...extra] };
}
function maleHair(n) {
    return hair(MALE[(n - 1) % 6], HAIR_M[Math.floor((n - 1) / 6) % 9]);
}
function femaleHair(n) {
    const style = (n - 1) % 5, c = HAIR_F[Math.floor((n - 1) / 5) % 8];
    const extra = [];
    if (style === 3) extra.push({ ellipse: [2, 2, 26, 26], fill: [shade(c, 1.3), c] }, { ellipse: [56, 2, 26, 26], fill: [shade(c, 1.3), c] });
    if (style === 4) extra.push({ ellipse: [70, 40, 12, 14], fill: c }, { ellipse: [72, 52, 11, 13], fill: c }, { ellipse: [73, 64, 10, 12], fill: c });
    if (n % 4 === 1) extra.push({ ellipse: [58, 14, 12, 10], fill: '#ff6f9a', stroke: '#ffffff', strokeWidth: 1 });
    return hair(FEMALE[style], c, extra);
}
// The careers that have their own hair.
function ownHair(kind, n) {
    const i = n - 1;
    switch (kind) {
    case 'vampire': { // slick with a widow's peak, a dark cape collar behind the head
        const c = ['#151018', '#2a1030', '#3a0a14', '#101a30', '#dedde8'][i];
        return hair(`M8 58 C2 18 24 6 42 6 C60 6 82 18 76 58 C72 40 64 32 48 30 L42 40 L36 30 C20 32 12 40 8 58 Z`, c,
            [{ path: 'M2 84 L10 60 L18 76 Z M82 84 L74 60 L66 76 Z', fill: '#8a1020' }]);
    }
    case 'elf': { // long fair hair, pointed ears
        const c = ['#f0d070', '#e8e8d0', '#c0e070', '#d8a050', '#a0d0f0'][i];
        return hair(FEMALE[0], c, [{ path: 'M10 44 L-2 28 L14 52 Z M74 44 L86 28 L70 52 Z', fill: '#f2c8a2', stroke: '#b08060', strokeWidth: 1 },
            { icon: 'fluent-emoji:leaf-fluttering-in-wind', box: [54, 2, 20, 20] }]);
    }
    case 'angel': { // golden curls under a halo
        const c = ['#f2cf5a', '#f6e2a0', '#e8b040', '#ffffff', '#f0c8a0'][i];
        return hair(MALE[3], c, [{ ellipse: [20, -2, 44, 12], stroke: '#ffe066', strokeWidth: 3.5 }]);
    }
    case 'dancer': { // a high ponytail with a flower
        const c = ['#2a1414', '#9a2a4a', '#e07aa8', '#6a3a9a', '#e6c060'][i];
        return hair(FEMALE[2], c, [{ icon: 'fluent-emoji:hibiscus', box: [54, 4, 24, 24] }]);
    }
    case 'tamer': { // wild hair with a feather
        const c = ['#6a3a1a', '#3a2a1a', '#a05a2a', '#4a4a30', '#8a2a1a'][i];
        return hair(MALE[1], c, [{ icon: 'fluent-emoji:feather', box: [56, -2, 26, 30], rotate: 20 }]);
    }
    }
}

// ---- bodies (80 x 92: the body slot is 0.6 x 0.7 of the figure) ------------------------
const TORSO = 'M14 10 Q40 0 66 10 L74 34 L64 90 H16 L6 34 Z';
const ROBE = 'M16 8 Q40 0 64 8 L72 30 L78 90 H2 L8 30 Z';
const BODY_COLOURS = ['#3a66c8', '#b83a3a', '#3a8a4a', '#7a4ab0', '#c8902a', '#4a5a6a'];
const EMBLEMS = ['game-icons:lion', 'game-icons:eagle-emblem', 'game-icons:fleur-de-lys', 'game-icons:sun', 'game-icons:crossed-swords'];
function commonBody(n) {
    const c = BODY_COLOURS[(n - 1) % 6], style = Math.floor((n - 1) / 6) % 5;
    const L = [];
    if (style === 0) { // plate armour
        L.push({ path: TORSO, fill: ['#eef2f8', '#aab4c4', '#6a7484'], stroke: '#3a4250', strokeWidth: 2 },
            { path: 'M30 14 H50 L54 60 H26 Z', fill: [shade(c, 1.2), c], stroke: shade(c, 0.5), strokeWidth: 1.5 },
            { rect: [14, 62, 52, 8], radius: 2, fill: '#5a3a1a' }, { rect: [36, 61, 8, 10], radius: 1, fill: '#e8c050' });
    } else if (style === 1) { // tabard over mail
        L.push({ path: TORSO, fill: ['#c8ccd4', '#8a909c'], stroke: '#3a4250', strokeWidth: 2 },
            { path: 'M22 10 H58 L60 90 H20 Z', fill: [shade(c, 1.25), c, shade(c, 0.75)], stroke: shade(c, 0.5), strokeWidth: 1.5 },
            { icon: EMBLEMS[n % 5], box: [28, 22, 24, 24], tint: '#f2d060' }, { rect: [16, 62, 48, 7], radius: 2, fill: '#4a2a12' });
    } else if (style === 2) { // robe
        L.push({ path: ROBE, fill: [shade(c, 1.25), c, shade(c, 0.65)], stroke: shade(c, 0.45), strokeWidth: 2 },
            { path: 'M34 4 L40 40 L46 4 Z', fill: '#f4e8c8' }, { rect: [10, 50, 60, 6], radius: 2, fill: '#e8c050' });
    } else if (style === 3) { // leather jerkin with straps
        L.push({ path: TORSO, fill: ['#a87a4a', '#7a5230', '#50341c'], stroke: '#2a1a0a', strokeWidth: 2 },
            { path: 'M16 12 L24 8 L62 84 L54 88 Z', fill: c }, { rect: [14, 60, 52, 7], radius: 2, fill: shade(c, 0.6) },
            { ellipse: [35, 59, 10, 9], fill: '#d8b040' });
    } else { // quilted coat
        L.push({ path: TORSO, fill: [shade(c, 1.3), c, shade(c, 0.7)], stroke: shade(c, 0.45), strokeWidth: 2 },
            { rect: [38, 8, 4, 82], fill: shade(c, 0.55) }, { stars: [14, 14, 52, 70], count: 10, seed: n, color: shade(c, 1.6) },
            { rect: [14, 60, 52, 7], radius: 2, fill: '#3a2410' });
    }
    return { size: [80, 92], pad: 0, layers: L };
}
function careerBody(kind, n) {
    const L = [];
    switch (kind) {
    case 'vampire': {
        const c = ['#5a0a1a', '#2a0a2a', '#1a1a2a', '#6a1a3a', '#3a0a0a', '#4a1a5a', '#2a2a2a', '#7a0a0a', '#1a0a1a', '#5a2a0a'][n - 1];
        L.push({ path: 'M4 90 L10 10 L26 2 H54 L70 10 L76 90 Z', fill: [shade(c, 1.3), c, shade(c, 0.5)], stroke: '#000000', strokeWidth: 2 },
            { path: 'M26 2 L40 24 L54 2 L50 90 H30 Z', fill: '#e8e0e8' }, { path: 'M36 14 L40 30 L44 14 Z', fill: '#b01020' },
            { path: 'M10 10 L0 0 L26 2 Z M70 10 L80 0 L54 2 Z', fill: '#b01020' });
        return { size: [80, 92], pad: 0, layers: L };
    }
    case 'elf': {
        const c = ['#3a9a4a', '#5ab04a', '#2a7a5a', '#7ab030', '#4a8a3a', '#6aa060', '#2a6a3a', '#8ac050', '#3a8a6a'][n - 1];
        L.push({ path: 'M14 10 Q40 0 66 10 L72 40 L66 70 L74 90 L56 82 L40 92 L24 82 L6 90 L14 70 L8 40 Z', fill: [shade(c, 1.35), c, shade(c, 0.6)], stroke: shade(c, 0.4), strokeWidth: 2 },
            { icon: 'fluent-emoji:leaf-fluttering-in-wind', box: [28, 16, 24, 24] }, { rect: [12, 56, 56, 6], radius: 3, fill: '#8a5a2a' });
        return { size: [80, 92], pad: 0, layers: L };
    }
    case 'angel': { // white robe with wings behind it (the picture is wider than the body)
        const c = ['#ffffff', '#fff4d0', '#e8f0ff', '#ffe8f0', '#f0fff0', '#ffffff', '#fff0c0', '#e0e8ff', '#ffe0c0', '#f8f8ff'][n - 1];
        L.push({ path: 'M60 30 C30 10 6 20 2 44 C14 40 20 44 24 48 C10 52 8 62 10 70 C22 60 40 60 60 56 Z', fill: ['#ffffff', '#d8e4f4'], stroke: '#9aaccc', strokeWidth: 1.5 },
            { path: 'M100 30 C130 10 154 20 158 44 C146 40 140 44 136 48 C150 52 152 62 150 70 C138 60 120 60 100 56 Z', fill: ['#ffffff', '#d8e4f4'], stroke: '#9aaccc', strokeWidth: 1.5 },
            { path: 'M56 8 Q80 0 104 8 L112 30 L118 90 H42 L48 30 Z', fill: [c, shade(c, 0.85)], stroke: '#c8a040', strokeWidth: 2 },
            { rect: [50, 50, 60, 6], radius: 3, fill: '#e8c050' }, { path: 'M74 4 L80 30 L86 4 Z', fill: '#e8c050' });
        return { size: [160, 92], pad: 0, layers: L };
    }
    case 'dancer': {
        const c = ['#e0508a', '#a040c0', '#f07a3a', '#30a0c0', '#e8c040'][n - 1];
        L.push({ path: 'M22 8 Q40 2 58 8 L56 44 L78 90 H2 L24 44 Z', fill: [shade(c, 1.35), c, shade(c, 0.65)], stroke: shade(c, 0.45), strokeWidth: 2 },
            { path: 'M2 90 Q20 80 40 90 Q60 80 78 90 L76 84 Q60 74 40 84 Q20 74 4 84 Z', fill: '#ffe070' },
            { rect: [22, 40, 36, 6], radius: 3, fill: '#ffe070' }, { icon: 'fluent-emoji:gem-stone', box: [34, 14, 12, 12] });
        return { size: [80, 92], pad: 0, layers: L };
    }
    case 'tamer': { // a fur vest over a shirt
        const c = ['#c8902a', '#8a6a3a', '#d8b060', '#6a4a2a', '#a07040'][n - 1];
        L.push({ path: TORSO, fill: ['#e8dcc0', '#c8b890'], stroke: '#5a4a2a', strokeWidth: 2 },
            { path: 'M14 10 L32 6 L30 90 H16 L6 34 Z M66 10 L48 6 L50 90 H64 L74 34 Z', fill: [shade(c, 1.2), c], stroke: shade(c, 0.5), strokeWidth: 1.5 },
            { stars: [8, 14, 22, 70], count: 7, seed: n, color: '#3a2410', radius: 2.5 }, { stars: [50, 14, 22, 70], count: 7, seed: n + 9, color: '#3a2410', radius: 2.5 },
            { icon: 'game-icons:paw', box: [32, 30, 16, 16], tint: '#5a3a1a' }, { rect: [14, 62, 52, 7], radius: 2, fill: '#4a2a12' });
        return { size: [80, 92], pad: 0, layers: L };
    }
    case 'assassin': { // dark, close-fitting, a red sash
        const c = ['#1e1e2a', '#2a1a34', '#1a2a2a', '#301a1a', '#22222e'][n - 1];
        L.push({ path: TORSO, fill: [shade(c, 1.6), c, shade(c, 0.6)], stroke: '#000000', strokeWidth: 2 },
            { path: 'M14 20 L66 52 L66 62 L14 30 Z', fill: '#b01828' }, { rect: [14, 62, 52, 6], radius: 2, fill: '#0a0a0a' },
            { icon: 'game-icons:crossed-swords', box: [44, 14, 18, 18], tint: '#c8ccd8' });
        return { size: [80, 92], pad: 0, layers: L };
    }
    }
}

// ---- career heads (shown before the face step dresses them, and by the re-roll) --------
function careerHead(icon, tint, n) {
    return { size: 64, pad: 0, layers: [{ ellipse: [8, 8, 48, 52], fill: SKIN[(n - 1) % 5], stroke: '#6a4a30', strokeWidth: 1.5 },
        { ellipse: [20, 30, 6, 8], fill: '#2a1a14' }, { ellipse: [38, 30, 6, 8], fill: '#2a1a14' },
        { icon, box: [2, -4, 60, 40], tint: shade(tint, 1 + 0.08 * (n - 1)), outline: '#1a1a1a', outlineWidth: 1.5 }] };
}

// ---- weapons (the right hand's picture stands upright, its grip at the bottom) ----------
const W = [28, 104];
function sword(n, c = '#dfe6f0') {
    const len = 60 + 6 * (n % 3);
    return { size: W, pad: 0, layers: [
        { path: `M14 ${88 - len} L19 ${94 - len} L19 80 H9 L9 ${94 - len} Z`, fill: ['#ffffff', c, shade(c, 0.7)], stroke: '#4a5060', strokeWidth: 1.2 },
        { rect: [2, 78, 24, 6], radius: 2, fill: ['#f2d060', '#a07820', '#c04040', '#5080d0', '#60a060'][(n - 1) % 5] },
        { rect: [11, 84, 6, 14], radius: 1, fill: '#5a3a1a' }, { ellipse: [9, 96, 10, 8], fill: '#e8c050' }] };
}
function staff(n, top, wood = '#7a4a22') {
    return { size: W, pad: 0, layers: [{ rect: [11, 18, 6, 86], radius: 3, fill: [shade(wood, 1.3), wood], stroke: shade(wood, 0.5), strokeWidth: 1 }, ...top] };
}
const ORB = ['#7ad0ff', '#ff7ad0', '#9aff7a', '#ffd27a', '#c07aff'];
function weapons() {
    for (let n = 1; n <= 5; ++n) {
        const s = two(n);
        put(`Sprites/AnimationImage/SoldierAnimImage/EquipImage/sword${s}`, sword(n));
        put(`Sprites/AnimationImage/SoldierAnimImage/EquipImage/shield${s}`, { size: [38, 59], pad: 0, layers: [
            { path: 'M2 4 H36 V26 C36 42 28 52 19 57 C10 52 2 42 2 26 Z', fill: [shade(BODY_COLOURS[n - 1], 1.3), BODY_COLOURS[n - 1], shade(BODY_COLOURS[n - 1], 0.6)], stroke: '#d8dde6', strokeWidth: 3 },
            { icon: EMBLEMS[n - 1], box: [9, 12, 20, 20], tint: '#f2d060' }] });
        put(`Sprites/AnimationImage/MageAnimImage/EquipImage/rod${s}`, staff(n, [
            { ellipse: [0, 0, 28, 28], fill: ORB[n - 1], blur: 4, opacity: 0.7 }, { ellipse: [5, 4, 18, 18], fill: ['#ffffff', ORB[n - 1]], stroke: '#2a2a5a', strokeWidth: 1.5 },
            { path: 'M6 22 L14 14 L22 22 L18 26 L14 22 L10 26 Z', fill: '#c8a040' }], '#4a2a5a'));
        put(`Sprites/AnimationImage/PriestAnimImage/EquipImage/magic_book${s}`, { size: W, pad: 0, layers: [
            { ellipse: [0, 40, 28, 28], fill: '#fff4b0', blur: 4, opacity: 0.6 },
            { rect: [1, 62, 26, 34], radius: 3, fill: [shade(['#8a1a1a', '#1a3a8a', '#1a6a3a', '#6a1a6a', '#6a4a1a'][n - 1], 1.3), ['#8a1a1a', '#1a3a8a', '#1a6a3a', '#6a1a6a', '#6a4a1a'][n - 1]], stroke: '#e8c050', strokeWidth: 2 },
            { rect: [12, 67, 4, 20], fill: '#f2d060' }, { rect: [7, 73, 14, 4], fill: '#f2d060' }] });
        put(`Sprites/AnimationImage/ArcherAnimImage/EquipImage/bow_${s}`, { size: W, pad: 0, layers: [
            { path: 'M6 4 C30 30 30 74 6 100', stroke: ['#8a5a2a', '#6a3a1a', '#a07030', '#5a5a2a', '#7a2a1a'][n - 1], strokeWidth: 5 },
            { path: 'M6 4 L6 100', stroke: '#f0f0e0', strokeWidth: 1.2 }, { rect: [16, 46, 8, 12], radius: 2, fill: '#3a2410' }] });
        put(`Sprites/AnimationImage/PaladinAnimImage/EquipImage/hammer${s}`, { size: W, pad: 0, layers: [
            { rect: [11, 22, 6, 82], radius: 2, fill: ['#c8a060', '#7a5a2a'] },
            { rect: [0, 4, 28, 22], radius: 3, fill: ['#ffffff', '#c8ccd8', '#7a8090'], stroke: '#e8c050', strokeWidth: 2 },
            { ellipse: [10, 10, 8, 8], fill: ['#f2d060', '#60a0ff', '#ff6060', '#60d060', '#d080ff'][n - 1] }] });
        put(`Sprites/AnimationImage/PaladinAnimImage/EquipImage/shield${s}`, { size: [38, 59], pad: 0, layers: [
            { path: 'M2 2 H36 V30 C36 46 28 54 19 58 C10 54 2 46 2 30 Z', fill: ['#fff6d0', '#e8c050', '#a07820'], stroke: '#ffffff', strokeWidth: 2.5 },
            { path: 'M16 8 H22 V20 H32 V26 H22 V48 H16 V26 H6 V20 H16 Z', fill: ['#c02030', '#2050c0', '#ffffff', '#20a050', '#8030c0'][n - 1] }] });
        put(`Sprites/AnimationImage/TrampAnimImage/EquipImage/sticks_${s}`, { size: W, pad: 0, layers: [
            { path: 'M12 16 L16 16 L18 50 L15 56 L17 104 H11 L12 56 L10 50 Z', fill: ['#a07040', '#6a4420'], stroke: '#3a2410', strokeWidth: 1 },
            { ellipse: [0, 0, 28, 24], fill: [shade(['#c83a3a', '#3a6ac8', '#c8a03a', '#3a9a4a', '#8a4ab0'][n - 1], 1.2), ['#c83a3a', '#3a6ac8', '#c8a03a', '#3a9a4a', '#8a4ab0'][n - 1]], stroke: '#3a1a1a', strokeWidth: 1.5 },
            { stars: [4, 4, 20, 16], count: 5, seed: n, color: '#ffffff', radius: 1.5 }] });
        put(`Sprites/AnimationImage/ElfAnimImage/EquipImage/magic_wand_${s}`, staff(n, [
            { ellipse: [2, 0, 24, 24], fill: '#b0ff90', blur: 4, opacity: 0.6 }, { icon: 'fluent-emoji:leaf-fluttering-in-wind', box: [2, 0, 24, 24] }], '#c8e090'));
        put(`Sprites/AnimationImage/AngelAnimImage/EquipImage/angle_staff_${s}`, staff(n, [
            { ellipse: [0, 0, 28, 28], fill: '#fff4a0', blur: 4, opacity: 0.8 }, { icon: 'game-icons:winged-emblem', box: [0, 2, 28, 22], tint: '#f2d060', outline: '#8a6a10', outlineWidth: 1 }], '#e8c050'));
        put(`Sprites/AnimationImage/DancerAnimImage/EquipImage/deancer_staff_${s}`, staff(n, [
            { path: 'M14 10 C30 20 0 36 24 50 C6 44 20 28 4 18 Z', fill: ['#ff6fa0', '#c060ff', '#ffb040', '#40c0e0', '#ffe060'][n - 1] },
            { ellipse: [7, 0, 14, 14], fill: ['#ffffff', '#ffd0e0'], stroke: '#c04080', strokeWidth: 1.5 }], '#e8c050'));
        put(`Sprites/AnimationImage/TamerAnimImage/EquipImage/tamer_staff_${s}`, staff(n, [
            { icon: 'game-icons:paw', box: [0, 0, 28, 26], tint: ['#c8902a', '#8a5a2a', '#e0e0e0', '#5a3a1a', '#d06030'][n - 1], outline: '#2a1a0a', outlineWidth: 1.2 }], '#8a5a2a'));
    }
}

// ---- monsters --------------------------------------------------------------------------
// A small monster is one picture (its body slot stays blank); it stands on its seat.
const CREATURES = ['goblin', 'ogre', 'alien-monster', 'ghost', 'spider', 'scorpion', 'bat', 'snake', 'lizard', 'troll',
    'wolf', 'boar', 'octopus', 'crab', 'mushroom', 'bug', 'skull', 'man-zombie', 'dragon-face', 't-rex', 'crocodile',
    'mammoth', 'gorilla', 'beetle', 'robot', 'owl', 'tiger', 'shark', 'alien', 'rat', 'dragon'];
const AURA = ['#000000', '#5a1a6a', '#8a1a1a', '#1a4a8a', '#1a6a3a'];
function monster(creature, tier, size = 200, extra = []) {
    const L = [{ ellipse: [size * 0.15, size * 0.84, size * 0.7, size * 0.14], fill: '#000000', opacity: 0.35, blur: 3 }];
    if (tier > 0) L.push({ ellipse: [size * 0.08, size * 0.08, size * 0.84, size * 0.84], fill: AURA[tier % 5], blur: size * 0.06, opacity: 0.55 });
    L.push({ icon: `fluent-emoji:${creature}`, box: [size * 0.08, size * 0.06, size * 0.84, size * 0.84], shadow: true }, ...extra);
    return { size, pad: 0, layers: L };
}
const HORNS = s => ({ path: `M${s * 0.22} ${s * 0.2} L${s * 0.12} ${s * 0.0} L${s * 0.34} ${s * 0.14} Z M${s * 0.78} ${s * 0.2} L${s * 0.88} ${s * 0.0} L${s * 0.66} ${s * 0.14} Z`, fill: '#f0e6d0', stroke: '#5a4a3a', strokeWidth: 1.5 });
function monsters() {
    const M = 'Sprites/EnemyAnimImage/MonsterAnimImage/';
    for (let k = 1; k <= 30; ++k) put(`${M}HeadImage/monster_head_${k}`, monster(CREATURES[(k - 1) % CREATURES.length], k > 15 ? 1 + (k % 4) : 0));
    for (let k = 1; k <= 10; ++k) put(`${M}AllImage/monster_head_${k}`, monster(CREATURES[(k * 7) % CREATURES.length], 2 + (k % 3), 200, [HORNS(200)]));
    const circus = ['clown-face', 'lion', 'elephant', 'bear', 'monkey'];
    for (let k = 1; k <= 5; ++k) {
        put(`${M}Circus/1_${k}`, monster(circus[k - 1], 0, 200, [{ icon: 'fluent-emoji:party-popper', box: [100, 0, 40, 40] }]));
        put(`${M}Circus/4_${k}`, monster(circus[(k + 2) % 5], 1, 200, [{ icon: 'fluent-emoji:circus-tent', box: [104, 2, 38, 38] }]));
    }
    // The new monsters: picture 0 for an unset look, then 35 more.
    for (let k = 0; k <= 35; ++k) put(`${M}NewMonsterImage/newMonster${k}`, monster(CREATURES[(k * 5 + 3) % CREATURES.length], k % 5, 200));

    // The big monster: head, body, two fists and a cleaver, one number for all parts.
    const B = 'Sprites/EnemyAnimImage/BigMonsterAnimImage/';
    const skins = ['#5a9a3a', '#7a7a8a', '#b84a3a', '#8a5a30', '#4a7ab0'];
    const heads = ['game-icons:orc-head', 'game-icons:troll', 'game-icons:daemon-skull', 'game-icons:minotaur', 'game-icons:cyclops'];
    for (let n = 1; n <= 5; ++n) {
        const c = skins[n - 1], s = two(n);
        put(`${B}HeadImage/monster_head${s}`, { size: 72, pad: 0, layers: [{ ellipse: [8, 8, 56, 60], fill: [shade(c, 1.3), c, shade(c, 0.6)], stroke: shade(c, 0.4), strokeWidth: 2 },
            { icon: heads[n - 1], box: [4, 4, 64, 64], tint: shade(c, 0.35) }, { ellipse: [22, 28, 9, 7], fill: '#ffe040' }, { ellipse: [41, 28, 9, 7], fill: '#ffe040' }] });
        put(`${B}BodyImage/monster_body${s}`, { size: [96, 96], pad: 0, layers: [
            { path: 'M10 14 Q48 -2 86 14 L94 50 L80 94 H16 L2 50 Z', fill: [shade(c, 1.3), c, shade(c, 0.55)], stroke: shade(c, 0.35), strokeWidth: 2.5 },
            { path: 'M10 20 L86 70 L82 78 L6 28 Z', fill: '#5a3a1a' }, { rect: [12, 66, 72, 10], radius: 3, fill: '#3a2410' },
            { ellipse: [40, 64, 16, 14], fill: '#b0b4c0', stroke: '#3a3a3a', strokeWidth: 1.5 }] });
        for (const side of ['left', 'right'])
            put(`${B}${side === 'left' ? 'LeftHandImage' : 'RightHandImage'}/monster_${side}hand${s}`, { size: 30, pad: 0, layers: [
                { ellipse: [2, 4, 26, 24], fill: [shade(c, 1.2), c], stroke: shade(c, 0.4), strokeWidth: 1.5 },
                { path: 'M4 8 L0 0 L10 5 Z M14 4 L15 -4 L20 4 Z M24 8 L30 0 L27 10 Z', fill: '#f0e6d0' }] });
        put(`${B}EquipImage/sword${s}`, { size: [44, 110], pad: 0, layers: [
            { rect: [19, 60, 7, 50], radius: 2, fill: '#5a3a1a' },
            { path: 'M8 4 H40 V60 L22 70 L4 60 Z', fill: ['#ffffff', '#aab0bc', '#5a606c'], stroke: '#2a2a30', strokeWidth: 2 },
            { path: 'M8 4 L4 0 L12 10 Z', fill: '#8a1a1a' }, { stars: [10, 10, 26, 44], count: 4, seed: n, color: '#8a1a1a', radius: 2 }] });
        put(`${B}Circus/2_${n}`, monster(['elephant', 'bear', 'lion', 'gorilla', 'clown-face'][n - 1], 1, 170, [{ icon: 'fluent-emoji:circus-tent', box: [120, 4, 44, 44] }]));
    }

    // The demon lord of the boss levels: three looks of seven parts.
    const D = 'Sprites/EnemyAnimImage/Boss1AnimImage/';
    const boss = ['#8a1a2a', '#3a1a5a', '#1a3a3a'];
    const bossHeads = ['game-icons:horned-skull', 'game-icons:daemon-skull', 'game-icons:spiked-dragon-head'];
    for (let n = 1; n <= 3; ++n) {
        const c = boss[n - 1], s = two(n);
        put(`${D}HeadImage/boss_head${s}`, { size: 80, pad: 0, layers: [{ ellipse: [4, 4, 72, 72], fill: c, blur: 5, opacity: 0.7 },
            { icon: bossHeads[n - 1], box: [4, 2, 72, 72], gradient: ['#fff0e0', '#c8b8a8', '#6a5a4a'], outline: '#1a0a0a', outlineWidth: 2 },
            { ellipse: [26, 34, 10, 8], fill: '#ff3020', blur: 1 }, { ellipse: [44, 34, 10, 8], fill: '#ff3020', blur: 1 }] });
        put(`${D}BodyImage/boss_body${s}`, { size: [84, 96], pad: 0, layers: [
            { path: 'M2 10 L20 4 Q42 -2 64 4 L82 10 L76 50 L66 94 H18 L8 50 Z', fill: [shade(c, 1.5), c, shade(c, 0.4)], stroke: '#0a0a0a', strokeWidth: 2.5 },
            { path: 'M2 10 L-4 0 L20 4 Z M82 10 L88 0 L64 4 Z', fill: '#c8ccd8' },
            { ellipse: [32, 30, 20, 20], fill: '#ff5030', blur: 3 }, { ellipse: [36, 34, 12, 12], fill: '#ffd070' },
            { rect: [12, 64, 60, 8], radius: 2, fill: '#1a1a1a' }] });
        for (const side of ['left', 'right'])
            put(`${D}${side === 'left' ? 'LeftHandImage' : 'RightHandImage'}/boss_${side}hand${s}`, { size: 30, pad: 0, layers: [
                { ellipse: [3, 5, 24, 22], fill: [shade(c, 1.4), c], stroke: '#0a0a0a', strokeWidth: 1.5 },
                { path: 'M4 8 L-2 -2 L10 5 Z M13 4 L15 -6 L19 4 Z M24 8 L32 -2 L27 10 Z', fill: '#e8e0d0' }] });
        for (const side of ['left', 'right'])
            put(`${D}${side === 'left' ? 'LeftFootImage' : 'RightFootImage'}/boss_${side}foot${s}`, { size: [34, 22], pad: 0, layers: [
                { path: 'M2 20 L4 4 Q16 -2 28 4 L34 20 Z', fill: [shade(c, 1.2), shade(c, 0.5)], stroke: '#0a0a0a', strokeWidth: 1.5 }] });
        put(`${D}EquipImage/knife${s}`, { size: [34, 104], pad: 0, layers: [
            { rect: [14, 78, 6, 26], radius: 2, fill: '#2a1a1a' }, { rect: [4, 74, 26, 6], radius: 2, fill: '#c8a040' },
            { path: 'M12 74 C0 50 10 20 28 2 C22 30 26 54 22 74 Z', fill: ['#ffffff', '#c0c4d0', '#6a2a3a'], stroke: '#1a0a0a', strokeWidth: 1.5 }] });
    }
    for (let k = 1; k <= 5; ++k)
        put(`${D}Circus/big_${k}`, monster(['clown-face', 'elephant', 'lion', 'bear', 'gorilla'][k - 1], 2, 180, [{ icon: 'fluent-emoji:crown', box: [60, 0, 60, 40] }]));
}

// ---- the knights -----------------------------------------------------------------------
function knights() {
    const A = 'Sprites/AnimationImage/';
    const heads = [
        ['SoldierAnimImage/HeadImage/warrior_head0', 'game-icons:visored-helm', '#aab4c4'],
        ['MageAnimImage/HeadImage/mage_head0', 'game-icons:pointy-hat', '#6a3ab0'],
        ['PriestAnimImage/HeadImage/priest_head0', 'game-icons:pilgrim-hat', '#e8e0c8'],
        ['ArcherAnimImage/HeadImage/archer_head0', 'game-icons:robin-hood-hat', '#3a8a3a'],
        ['PaladinAnimImage/HeadImage/paladin_head0', 'game-icons:closed-barbute', '#e8c050'],
        ['TrampAnimImage/HeadImage/tramp_head0', 'game-icons:cork-hat', '#8a6a3a'],
        ['VampireAnimImage/HeadImage/vampire_hand0', 'game-icons:vampire-dracula', '#3a0a1a'],
        ['ElfAnimImage/HeadImage/elf_head0', 'game-icons:elf-helmet', '#5ab04a'],
        ['AngelAnimImage/HeadImage/angel_head0', 'game-icons:angel-wings', '#f2d060'],
        ['DancerAnimImage/HeadImage/dancer_head0', 'game-icons:tiara', '#e0508a'],
        ['TamerAnimImage/HeadImage/tamer_head0', 'game-icons:outback-hat', '#a07040'],
    ];
    for (const [root, icon, tint] of heads)
        for (let n = 1; n <= 5; ++n) put(A + root + n, careerHead(icon, tint, n));
    for (let n = 1; n <= 30; ++n) put(`${A}body/b${n}`, commonBody(n));
    for (let n = 1; n <= 38; ++n) put(`${A}face/face${two(n)}`, face(n));
    for (let n = 1; n <= 54; ++n) put(`${A}maleHead/a${n}`, maleHair(n));
    for (let n = 1; n <= 39; ++n) put(`${A}femaleHead/a${n}`, femaleHair(n));
    for (const kind of ['vampire', 'elf', 'angel', 'dancer', 'tamer'])
        for (let n = 1; n <= 5; ++n) put(`${A}${kind}Head/a${n}`, ownHair(kind, n));
    for (let n = 1; n <= 10; ++n) put(`${A}VampireAnimImage/BodyImage/vampire_body${two(n)}`, careerBody('vampire', n));
    for (let n = 1; n <= 9; ++n) put(`${A}ElfAnimImage/BodyImage/elf_body0${n}`, careerBody('elf', n));
    for (let n = 1; n <= 10; ++n) put(`${A}AngelAnimImage/BodyImage/angel_body${two(n)}`, careerBody('angel', n));
    for (let n = 1; n <= 5; ++n) {
        put(`${A}DancerAnimImage/BodyImage/dancer_body0${n}`, careerBody('dancer', n));
        put(`${A}TamerAnimImage/BodyImage/tamer_body0${n}`, careerBody('tamer', n));
        put(`${A}AssassinAnimImage/BodyImage/assassin_body0${n}`, careerBody('assassin', n));
    }
    // The eight-part soldier of the developers' template.
    for (let n = 1; n <= 5; ++n) {
        put(`${A}SoldierAnimImage/BodyImage/warrior_body0${n}`, commonBody(n));
        for (const [folder, name] of [['LeftHandImage', 'lefthand'], ['RightHandImage', 'righthand']])
            put(`${A}SoldierAnimImage/${folder}/${name}0${n}`, { size: 24, pad: 0, layers: [{ ellipse: [2, 2, 20, 20], fill: ['#b8bcc8', '#7a808c'], stroke: '#3a3a40', strokeWidth: 1.5 }] });
        for (const [folder, name] of [['LeftFootImage', 'leftfoot'], ['RightFootImage', 'rightfoot']])
            put(`${A}SoldierAnimImage/${folder}/${name}0${n}`, { size: [32, 20], pad: 0, layers: [{ path: 'M2 18 L4 4 Q14 -2 24 4 L30 18 Z', fill: ['#6a4a2a', '#3a2410'], stroke: '#1a0a0a', strokeWidth: 1.2 }] });
    }
}

// ---- the battle backgrounds --------------------------------------------------------------
function backgrounds() {
    const W = 621, H = 1140;
    const scenes = [
        { sky: ['#1e3a6a', '#4a78b0', '#9ac0d8'], hill: '#3a6a3a', ground: ['#3a6a32', '#24401e'], props: ['deciduous-tree', 'evergreen-tree'] },
        { sky: ['#14301e', '#2a5a3a', '#5a8a5a'], hill: '#1e4a2a', ground: ['#2a4a22', '#142a12'], props: ['evergreen-tree', 'evergreen-tree'] },
        { sky: ['#6a3a1e', '#c8783a', '#f0c080'], hill: '#b8803a', ground: ['#c8964a', '#8a5a2a'], props: ['cactus', 'rock'] },
        { sky: ['#2a3a5a', '#6a8ab0', '#d0e0f0'], hill: '#c8d8e8', ground: ['#dce6f0', '#98a8c0'], props: ['snowflake', 'evergreen-tree'] },
        { sky: ['#1a2a1e', '#3a4a2a', '#6a7a4a'], hill: '#2a3a22', ground: ['#3a4a2a', '#1a2412'], props: ['mushroom', 'herb'] },
        { sky: ['#0a0a12', '#1e1e2e', '#3a3a4a'], hill: '#2a2a36', ground: ['#3a3644', '#1a1822'], props: ['rock', 'gem-stone'] },
        { sky: ['#1a0a0a', '#5a1a0a', '#c84a1a'], hill: '#3a1a12', ground: ['#4a2a1e', '#1e0e0a'], props: ['volcano', 'fire'] },
        { sky: ['#1a1e3a', '#3a4a7a', '#7a8ab8'], hill: '#4a4a5a', ground: ['#6a6a72', '#3a3a44'], props: ['castle', 'crossed-swords'] },
        { sky: ['#0a0a1a', '#1a1a3a', '#3a2a5a'], hill: '#1e1e30', ground: ['#2a2a3a', '#141420'], props: ['headstone', 'crescent-moon'] },
        { sky: ['#3a5ab0', '#7aa0e0', '#e0f0ff'], hill: '#f0f4ff', ground: ['#e8eef8', '#a8b8d8'], props: ['cloud', 'rainbow'] },
        { sky: ['#3a2414', '#5a3a20', '#7a5430'], hill: '#4a2e18', ground: ['#8a6a40', '#5a4024'], props: ['house', 'wood'] },
        { sky: ['#2a3a5a', '#5a7aa0', '#a8c0d8'], hill: '#6a7a8a', ground: ['#7a7a6a', '#4a4a3e'], props: ['snow-capped-mountain', 'mountain'] },
        { sky: ['#0a0014', '#2a0a4a', '#6a2a9a'], hill: '#3a1a5a', ground: ['#2a1a3a', '#0e0618'], props: ['milky-way', 'crystal-ball'] },
        { sky: ['#0e0a08', '#2a2018', '#4a3a2a'], hill: '#2a2218', ground: ['#4a3e30', '#241c14'], props: ['skull', 'spider-web'] },
        { sky: ['#3a0a2a', '#8a2a5a', '#e07a6a'], hill: '#c83a3a', ground: ['#8a3a2a', '#4a1a14'], props: ['circus-tent', 'balloon'] },
    ];
    scenes.forEach((s, i) => {
        const L = [
            { rect: [0, 0, W, H], fill: s.sky },
            { stars: [0, 0, W, 320], count: i === 8 || i === 12 ? 60 : 10, seed: i + 1, color: '#ffffff', radius: 1.5, opacity: 0.7 },
            { path: `M0 420 C120 340 220 380 320 400 C430 420 520 330 ${W} 360 V${H} H0 Z`, fill: [shade(s.hill, 1.1), shade(s.hill, 0.7)] },
            { icon: `fluent-emoji:${s.props[0]}`, box: [20, 250, 150, 170], opacity: 0.9 },
            { icon: `fluent-emoji:${s.props[0]}`, box: [460, 270, 130, 150], opacity: 0.85 },
            { path: `M0 470 C160 440 300 470 ${W} 450 V${H} H0 Z`, fill: s.ground },
            { stars: [0, 480, W, 660], count: 40, seed: 30 + i, color: shade(s.ground[0], 1.25), radius: 2, opacity: 0.5 },
            { icon: `fluent-emoji:${s.props[1]}`, box: [10, 900, 110, 110], opacity: 0.8 },
            { icon: `fluent-emoji:${s.props[1]}`, box: [505, 930, 100, 100], opacity: 0.8 },
            { rect: [0, 0, W, H], fill: ["#00000000", "#00000018", "#00000040"] },
        ];
        put(`Sprites/Battle/background_${i}`, { size: [W, H], pad: 0, layers: L });
    });
    // The marks of the field: the glow under an enemy's seat, the acting unit's ring, the
    // target sight and a knight's star.
    put('Sprites/Battle/enemyPosBg', { size: [130, 40], pad: 0, layers: [{ ellipse: [4, 4, 122, 32], fill: '#ff5a3a', blur: 5, opacity: 0.55 }, { ellipse: [16, 10, 98, 20], stroke: '#ffb070', strokeWidth: 2.5, opacity: 0.8 }] });
    put('Sprites/Battle/actionSign', { size: [130, 45], pad: 0, layers: [{ ellipse: [4, 4, 122, 37], fill: '#ffd040', blur: 6, opacity: 0.6 }, { ellipse: [10, 8, 110, 29], stroke: '#fff0a0', strokeWidth: 4 }] });
    put('Sprites/Battle/optionSign', { size: 70, pad: 0.04, icon: 'game-icons:crosshair', gradient: ['#ff9a8a', '#e02020'], outline: '#3a0000', outlineWidth: 2, opacity: 0.9 });
    put('Sprites/Battle/unitShadow', { size: [100, 28], pad: 0, layers: [{ ellipse: [6, 4, 88, 20], fill: '#000000', blur: 4, opacity: 0.45 }] });
    put('Sprites/Battle/unitStar', { size: 28, pad: 0, icon: 'game-icons:round-star', gradient: ['accent.gold_light', 'accent.gold_dark'], outline: 'text.outline', outlineWidth: 1.5 });
}

// ---- skills and bullets ------------------------------------------------------------------
function skills() {
    const K = 'Sprites/KVSkillIcon_assets/';
    const list = [
        ['sklicon00_taunt', 'game-icons:shouting', '#ff8a3a'], ['sklicon01_block', 'game-icons:shield-reflect', '#9ab0d0'],
        ['sklicon02_slash', 'game-icons:sword-clash', '#e0e4ec'], ['sklicon03_fireball', 'game-icons:fireball', '#ff6a2a'],
        ['sklicon04_storm', 'game-icons:tornado', '#8ad0ff'], ['sklicon05_energyblast', 'game-icons:fire-ray', '#c07aff'],
        ['sklicon06_heal', 'game-icons:heart-plus', '#7aff9a'], ['sklicon07_purify', 'game-icons:holy-symbol', '#fff0a0'],
        ['sklicon08_groupheal', 'game-icons:healing', '#6ae08a'], ['sklicon09_aoearrow', 'game-icons:striking-arrows', '#d0e0a0'],
        ['sklicon10_shoot', 'game-icons:arrow-scope', '#e0d0a0'], ['sklicon11_firearrow', 'game-icons:flaming-arrow', '#ff8a3a'],
        ['sklicon12_bless', 'game-icons:sun', '#ffe060'], ['sklicon13_shield', 'game-icons:magic-shield', '#7ab0ff'],
        ['sklicon14_punish', 'game-icons:thor-hammer', '#ffd060'], ['sklicon15_sneak', 'game-icons:backstab', '#c0a0e0'],
        ['sklicon16_hide', 'game-icons:invisible', '#a0a8b8'], ['sklicon17_poison', 'game-icons:poison-bottle', '#8aff5a'],
        ['sklicon18_drunk', 'game-icons:beer-stein', '#ffc040'], ['sklicon19_duel', 'game-icons:crossed-sabres', '#e0e4ec'],
        ['sklicon20_bullshit', 'game-icons:shouting', '#e07a5a'], ['sklicon21_protect', 'game-icons:healing-shield', '#7ae0c0'],
        ['sklicon22_cure', 'game-icons:health-potion', '#ff7a9a'], ['sklicon23_sleep', 'game-icons:sleepy', '#9aa8ff'],
        ['sklicon24_heavensword', 'game-icons:winged-sword', '#fff0a0'], ['sklicon25_immortality', 'game-icons:angel-wings', '#ffffff'],
        ['sklicon26_revive', 'game-icons:sunrise', '#ffd070'], ['sklicon27_weakness', 'game-icons:broken-skull', '#c0a0a0'],
        ['sklicon28_backway', 'game-icons:run', '#a0c0e0'], ['sklicon29_darkmonster', 'game-icons:monster-grasp', '#b060ff'],
        ['sklicon30_focus', 'game-icons:target-arrows', '#ffb040'], ['sklicon31_fistofanger', 'game-icons:punch', '#ff5a3a'],
        ['sklicon32_fistofjustice', 'game-icons:fist', '#ffe060'], ['sklicon33_encore', 'game-icons:ribbon-medal', '#ff8ac0'],
        ['sklicon34_esotericdance', 'game-icons:lotus', '#d08aff'], ['sklicon35_badgergame', 'game-icons:rose', '#ff5a7a'],
        ['sklicon36_guardian', 'game-icons:bear-head', '#d0a070'], ['sklicon37_goballistic', 'game-icons:wolf-howl', '#ff7a4a'],
        ['sklicon38_therapeutic', 'game-icons:paw', '#7ae0a0'], ['sklicon99_attack', 'game-icons:broadsword', '#e0e4ec'],
        ['sklicon40_rage', 'game-icons:enrage', '#ff3a3a'], ['sklicon41_bossaoe', 'game-icons:fire-ray', '#ff4a2a'],
        ['sklicon42_bossheal', 'game-icons:heart-plus', '#c0ff6a'], ['sklicon43_bossshield', 'game-icons:magic-shield', '#ff6a6a'],
    ];
    const seen = new Set();
    for (const [name, icon, tint] of list) {
        put(K + name, { size: 128, pad: 0.04, backing: 'round', back: ['#3a4468', '#1a2038'], edge: 'accent.gold', icon, gradient: ['#ffffff', tint], outline: '#101420', pad: 0.16 });
        // The special knights' forms: the same glyph on a crimson and gold backing.
        const rare = { like: K + name, back: ['#8a2040', '#3a0a1a'], edge: '#ffe070', gradient: ['#fff8d0', '#ffd040'] };
        put(`${K}${name}_2`, rare);
        const stem = name.slice(0, 10) + '_2';
        if (!seen.has(stem)) { seen.add(stem); put(K + stem, rare); }
    }
    const U = 'Sprites/KVBullet_assets/';
    put(`${U}bullet_fireball`, { size: [96, 64], pad: 0, layers: [{ ellipse: [0, 14, 70, 36], fill: '#ff7a1a', blur: 6, opacity: 0.7 },
        { icon: 'game-icons:fireball', box: [18, 0, 76, 64], gradient: ['#fff4a0', '#ff8a1a', '#c02a0a'], rotate: 0 }] });
    put(`${U}bullet_energyblast`, { size: [96, 64], pad: 0, layers: [{ ellipse: [4, 8, 88, 48], fill: '#b060ff', blur: 8, opacity: 0.8 },
        { ellipse: [40, 18, 40, 28], fill: ['#ffffff', '#d0a0ff'] }, { path: 'M0 32 L44 22 L44 42 Z', fill: '#e0c0ff', opacity: 0.8 }] });
    put(`${U}bullet_arrow`, { size: [96, 20], pad: 0, layers: [{ rect: [10, 8, 70, 4], fill: '#a07040' },
        { path: 'M78 2 L96 10 L78 18 Z', fill: ['#ffffff', '#9aa0ac'] }, { path: 'M0 2 L16 8 L16 12 L0 18 L6 10 Z', fill: '#e0e0d0' }] });
    put(`${U}bullet_punish`, { size: [80, 80], pad: 0, layers: [{ ellipse: [4, 4, 72, 72], fill: '#ffe070', blur: 6, opacity: 0.7 },
        { icon: 'game-icons:thor-hammer', box: [8, 8, 64, 64], gradient: ['#ffffff', '#ffd040'], outline: '#6a4a00', rotate: 90 }] });
    put(`${U}bullet_heavensword`, { size: [112, 40], pad: 0, layers: [{ ellipse: [4, 4, 104, 32], fill: '#fff4a0', blur: 6, opacity: 0.7 },
        { path: 'M20 16 H96 L110 20 L96 24 H20 Z', fill: ['#ffffff', '#e0e8f8'], stroke: '#c8a040', strokeWidth: 1.5 },
        { rect: [14, 6, 6, 28], radius: 2, fill: '#e8c050' }, { rect: [0, 17, 14, 6], radius: 2, fill: '#8a5a2a' }] });
}

knights();
weapons();
monsters();
backgrounds();
skills();

if (process.argv.includes('--print')) {
    console.log(out.join('\n'));
} else {
    // Each line replaces the line of its path; new paths go before "#end".
    const file = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../assets/art/sprites.json');
    const keyOf = line => line.slice(0, line.indexOf('":') + 1);
    const fresh = new Map(out.map(line => [keyOf(line), line]));
    const lines = fs.readFileSync(file, 'utf8').split('\n');
    const kept = [];
    for (const line of lines) {
        const k = keyOf(line);
        if (fresh.has(k)) { kept.push(fresh.get(k)); fresh.delete(k); } else kept.push(line);
    }
    kept.splice(kept.findIndex(l => l.startsWith('"#end"')), 0, ...fresh.values());
    fs.writeFileSync(file, kept.join('\n'));
    console.log(`sprites.json: ${out.length} battle pictures written`);
}
