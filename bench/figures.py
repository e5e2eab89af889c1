#!/usr/bin/env python3
"""Runs one benchmark program with interleaved repetitions and prints a Markdown table of
the min and median real (wall-clock) time and CPU time of each benchmark, over all
repetitions of one run. On a loaded machine the real time is mostly waiting for a core, so
the CPU figures are the ones that compare; a manual-time benchmark's CPU time is that of
its timed part only when the benchmark pauses the timer around its untimed work.

Benchmarks named BM_<Operation>_<Side>/<args> are set side by side: the first side given
with --subject (default "Number") against every other side of the same operation and
arguments, as ratios of the mins and of the medians, real time and CPU time (below 1: the
subject is faster). Counters named <what>_per_cpu_s and <what>_per_wall_s (rates per CPU
second and per wall second) are shown with their max and median. --goal NAME=MS adds the
ratio of a benchmark's min and median to a goal in milliseconds, real and CPU; any other
flag (--benchmark_filter=...) goes to the program.

    bench/figures.py build/release/bench/number_bench --repetitions 20
    bench/figures.py build/release/bench/ui_bench --goal BM_Frame_Static=0.5
"""
import argparse
import json
import re
import statistics
import subprocess
import sys
from collections import defaultdict

UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# Goals in milliseconds, reported whenever the benchmark runs.
GOALS = {"BM_Frame_Static": 0.5, "BM_Frame_TenLabelsChanging": 2.0}


def run(program, repetitions, extra):
    cmd = [program, f"--benchmark_repetitions={repetitions}", "--benchmark_enable_random_interleaving=true",
           "--benchmark_format=json"] + extra
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    real, cpu, rates = defaultdict(list), defaultdict(list), defaultdict(list)
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        name = b["run_name"] if "run_name" in b else b["name"]
        name = name.replace("/manual_time", "").replace("/real_time", "")
        real[name].append(b["real_time"] * UNIT[b["time_unit"]])
        cpu[name].append(b["cpu_time"] * UNIT[b["time_unit"]])
        for key, value in b.items():
            if key.endswith("_per_cpu_s") or key.endswith("_per_wall_s"):
                rates[(name, key)].append(value)
    figures = {name: (min(t), statistics.median(t), min(cpu[name]), statistics.median(cpu[name]))
               for name, t in real.items()}
    return figures, {k: (max(v), statistics.median(v)) for k, v in rates.items()}


def shown(seconds):
    for unit, scale in (("ns", 1e-9), ("us", 1e-6), ("ms", 1e-3)):
        if seconds < scale * 1000:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds:.3g} s"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("program")
    p.add_argument("--repetitions", type=int, default=10)
    p.add_argument("--subject", default="Number")
    p.add_argument("--goal", action="append", default=[], help="NAME=MS")
    a, extra = p.parse_known_args()  # other flags go to the program
    figures, rates = run(a.program, a.repetitions, [e for e in extra if e != "--"])

    pattern = re.compile(r"^BM_(\w+?)_([A-Za-z]+)(/.*)?$")
    sides = defaultdict(dict)  # (operation, args) -> side -> figures
    for name, f in figures.items():
        m = pattern.match(name)
        if m:
            sides[(m.group(1), m.group(3) or "")][m.group(2)] = f

    print("| Benchmark | real min | real median | CPU min | CPU median |")
    print("|---|---|---|---|---|")
    for name, (lo, mid, cpu_lo, cpu_mid) in figures.items():
        print(f"| {name} | {shown(lo)} | {shown(mid)} | {shown(cpu_lo)} | {shown(cpu_mid)} |")

    if rates:
        print("\n| Benchmark | counter | max | median |")
        print("|---|---|---|---|")
        for (name, key), (hi, mid) in rates.items():
            print(f"| {name} | {key} | {hi:.4g} | {mid:.4g} |")

    rows = []
    for (op, args), by_side in sides.items():
        subject = by_side.get(a.subject)
        if not subject:
            continue
        for side, f in by_side.items():
            if side != a.subject:
                rows.append((op, args.lstrip("/"), side, [s / o for s, o in zip(subject, f)]))
    if rows:
        print(f"\n| Operation | args | {a.subject} against | real: ratio of mins | real: ratio of medians "
              "| CPU: ratio of mins | CPU: ratio of medians |")
        print("|---|---|---|---|---|---|---|")
        for op, args, side, r in rows:
            print(f"| {op} | {args} | {side} | {r[0]:.2f} | {r[1]:.2f} | {r[2]:.2f} | {r[3]:.2f} |")

    goals = {n: ms for n, ms in GOALS.items() if n in figures}
    for g in a.goal:
        name, ms = g.split("=")
        if name not in figures:
            sys.exit(f"no benchmark {name}")
        goals[name] = float(ms)
    if goals:
        print("\n| Benchmark | goal | real min / goal | real median / goal | CPU min / goal | CPU median / goal |")
        print("|---|---|---|---|---|---|")
        for name, ms in goals.items():
            r = [f / (ms * 1e-3) for f in figures[name]]
            print(f"| {name} | {ms:g} ms | {r[0]:.2f} | {r[1]:.2f} | {r[2]:.2f} | {r[3]:.2f} |")


if __name__ == "__main__":
    main()
