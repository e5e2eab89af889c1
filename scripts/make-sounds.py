#!/usr/bin/env python3
"""Writes the game's sounds into assets/Music/bgm/: seven short music loops and the 22
interface and battle effects, all plain tones, sweeps and noise made here (WAV, mono).
The output is the same on every run; run it again after changing a sound."""
import math
import os
import random
import struct
import wave

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Music", "bgm")
EFFECT_RATE = 22050
MUSIC_RATE = 11025


def write(name, samples, rate, bits):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(bits // 8)
        w.setframerate(rate)
        if bits == 16:
            data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 30000)) for s in samples)
        else:
            data = bytes(int(128 + max(-1.0, min(1.0, s)) * 120) for s in samples)
        w.writeframes(data)


def osc(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    return 2 * p - 1  # saw


def tone(f0, f1, seconds, kind="square", volume=0.5, attack=0.005, rate=EFFECT_RATE, noise=0.0, seed=1):
    """A tone sliding from f0 to f1 Hz, with a short attack and a linear fade out."""
    rng = random.Random(seed)
    n = int(seconds * rate)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = f0 + (f1 - f0) * t
        phase += f / rate
        env = min(1.0, i / max(1, attack * rate)) * (1 - t)
        s = osc(kind, phase) * (1 - noise) + (rng.uniform(-1, 1) * noise)
        out.append(s * env * volume)
    return out


def seq(*parts):
    out = []
    for p in parts:
        out += p
    return out


def mix(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0) + (b[i] if i < len(b) else 0) for i in range(n)]


def note(semitones):
    return 440.0 * 2 ** ((semitones - 9) / 12)  # 0 is middle C


EFFECTS = {
    "effect_btn_UI": tone(900, 700, 0.06),
    "effect_btn_Close": tone(600, 300, 0.09),
    "effect_btn_TargetOrAchieveReward": seq(tone(note(12), note(12), 0.08), tone(note(16), note(16), 0.08),
                                            tone(note(19), note(19), 0.16)),
    "effect_btn_fail": seq(tone(300, 250, 0.15, "saw"), tone(220, 160, 0.3, "saw")),
    "effect_btn_upload": tone(400, 1200, 0.25, "triangle"),
    "effect_btn_download": tone(1200, 400, 0.25, "triangle"),
    "effect_btn_upgrade": seq(tone(note(7), note(7), 0.07), tone(note(12), note(12), 0.07),
                              tone(note(19), note(24), 0.2, "triangle")),
    "effect_btn_gameResult": seq(tone(note(0), note(0), 0.12), tone(note(4), note(4), 0.12),
                                 tone(note(7), note(7), 0.12), tone(note(12), note(12), 0.35, "triangle")),
    "effect_btn_success": seq(tone(note(12), note(12), 0.08), tone(note(19), note(19), 0.2)),
    "effect_btn_reborn": tone(200, 1600, 0.8, "sine", 0.6),
    "effect_btn_coinShort": seq(tone(note(23), note(23), 0.04), tone(note(28), note(28), 0.1)),
    "effect_btn_coinLong": seq(*[tone(note(23 + (i % 2) * 5), note(23 + (i % 2) * 5), 0.05) for i in range(8)]),
    "effect_btn_forge": mix(tone(180, 120, 0.3, "square", 0.4, noise=0.5, seed=2), tone(1800, 1700, 0.15, "sine", 0.3)),
    "effect_btn_popWindow": tone(500, 800, 0.1, "triangle"),
    "effect_btn_msg": seq(tone(note(14), note(14), 0.05, "sine"), tone(note(21), note(21), 0.09, "sine")),
    "effect_btn_recoverMp": tone(500, 1000, 0.35, "sine", 0.5),
    "effect_btn_recoverHp": seq(tone(note(12), note(16), 0.15, "sine"), tone(note(19), note(24), 0.25, "sine")),
    "effect_btn_revive": tone(300, 1500, 0.6, "triangle", 0.6),
    "effect_btn_slash": tone(2000, 300, 0.12, "saw", 0.5, noise=0.6, seed=3),
    "effect_btn_magic": mix(tone(800, 1400, 0.4, "sine", 0.4), tone(1200, 600, 0.4, "triangle", 0.2)),
    "effect_btn_poison": tone(260, 200, 0.4, "square", 0.35, noise=0.2, seed=4),
    "effect_btn_boom": tone(120, 40, 0.5, "square", 0.6, noise=0.8, seed=5),
}

# name: (beats per minute, lead wave, scale steps of the melody per beat, bass roots per bar)
MUSIC = {
    "musicHomeScene": (100, "triangle", [0, 4, 7, 4, 5, 9, 7, 4, 2, 5, 9, 5, 4, 7, 12, 7], [0, 5, 2, 7]),
    "musicMapScene": (90, "sine", [7, 5, 4, 2, 0, 2, 4, 7, 9, 7, 5, 4, 2, 4, 0, 0], [0, 9, 5, 7]),
    "musicGameScene1": (132, "square", [0, 3, 7, 3, 10, 7, 3, 7, 0, 3, 8, 3, 7, 3, 2, 3], [0, 0, 8, 7]),
    "musicGameScene2": (140, "square", [0, 7, 5, 7, 3, 7, 2, 7, 0, 7, 5, 7, 8, 7, 10, 12], [0, 5, 3, 7]),
    "musicGameScene3": (124, "saw", [12, 10, 7, 10, 8, 7, 5, 3, 5, 7, 8, 7, 5, 3, 2, 0], [0, 3, 5, 7]),
    "musicGameScene4": (150, "square", [0, 0, 7, 0, 5, 0, 3, 2, 0, 0, 7, 0, 10, 8, 7, 5], [0, 0, 5, 7]),
    "bossMusic": (110, "saw", [0, 1, 0, 1, 6, 5, 1, 0, 0, 1, 0, 1, 8, 7, 6, 1], [0, 1, 0, 6]),
}


def music(bpm, lead, melody, roots):
    beat = int(MUSIC_RATE * 60 / bpm)
    out = [0.0] * (beat * len(melody))
    for i, step in enumerate(melody):
        f = note(step + 12)
        for j, s in enumerate(tone(f, f, beat / MUSIC_RATE * 0.9, lead, 0.22, rate=MUSIC_RATE)):
            out[i * beat + j] += s
    bar = beat * 4
    for b, root in enumerate(roots):
        f = note(root - 12)
        for j, s in enumerate(tone(f, f, bar / MUSIC_RATE, "triangle", 0.3, 0.02, rate=MUSIC_RATE)):
            out[b * bar + j] += s
    return out  # whole bars: it loops without a seam


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, samples in EFFECTS.items():
        write(name, samples, EFFECT_RATE, 16)
    for name, args in MUSIC.items():
        write(name, music(*args), MUSIC_RATE, 8)


if __name__ == "__main__":
    main()
