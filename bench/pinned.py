#!/usr/bin/python3
"""Benchmarks pinned to one core, to two cores with a busy loop on one of them, and
unpinned, side by side.

Each benchmark runs alone in a fresh process (a family run after another starts with the
memory the other faulted in), once per placement and per build in turn, RUNS times; the
medians of the CPU time per iteration (process CPU of all threads for the benchmarks that
measure it) and of the wall time are printed, with the two-core and unpinned CPU against
the one-core CPU.

    bench/pinned.py [--runs N] [--cores A,B] BUILD[,BUILD ...] BENCHMARK [BENCHMARK ...]

BUILD is a bench_render (or other benchmark) binary; several, comma-separated, are run in
turn and shown one after the other. BENCHMARK is a benchmark's whole name (such as
BM_OpenedZoomIn100k/1). --cores names the two processors of the two-core placement (the
busy loop runs on the second; the one-core placement takes the first); by default the
last two this process may use. Needs taskset (package util-linux).
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys

PLACES = ("1 core", "2 cores, 1 busy", "all cores")


def run_once(binary, name, place, cores):
    a, b = cores
    command = [binary, "--benchmark_filter=^" + re.escape(name) + "(/process_time)?$", "--benchmark_format=json"]
    busy = None
    if place == PLACES[0]:
        command = ["taskset", "-c", str(a)] + command
    elif place == PLACES[1]:
        command = ["taskset", "-c", f"{a},{b}"] + command
        busy = subprocess.Popen(["taskset", "-c", str(b), sys.executable, "-c", "while True: pass"])
    try:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        out = subprocess.run(command, env=env, capture_output=True, text=True, check=True).stdout
    finally:
        if busy:
            busy.kill()
            busy.wait()
    for bench in json.loads(out)["benchmarks"]:
        if bench["name"].split("/process_time")[0] == name or bench["run_name"] == name:
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[bench["time_unit"]]
            return bench["cpu_time"] * scale, bench["real_time"] * scale
    sys.exit(f"pinned.py: {binary} ran no benchmark named {name}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cores")
    parser.add_argument("builds")
    parser.add_argument("names", nargs="+")
    args = parser.parse_args()
    if args.cores:
        cores = tuple(int(c) for c in args.cores.split(","))
    else:
        cores = tuple(sorted(os.sched_getaffinity(0))[-2:])
    builds = args.builds.split(",")
    figures = {}
    for _ in range(args.runs):
        for name in args.names:
            for build in builds:
                for place in PLACES:
                    figures.setdefault((name, build, place), []).append(run_once(build, name, place, cores))
    print(f"medians of {args.runs} runs, ms per iteration: CPU (wall); cores {cores[0]} and {cores[1]}")
    for n, build in enumerate(builds):
        print(f"build {n}: {build}")
    print(f"{'benchmark':34} {'build':>6} " + " ".join(f"{p:>18}" for p in PLACES) + "   2c/1c  all/1c")
    for name in args.names:
        for n, build in enumerate(builds):
            cells, cpu = [], []
            for place in PLACES:
                runs = figures[(name, build, place)]
                c = statistics.median(r[0] for r in runs)
                w = statistics.median(r[1] for r in runs)
                cpu.append(c)
                cells.append(f"{c:8.1f} ({w:6.1f})")
            print(f"{name:34} {n:>6} " + " ".join(f"{c:>18}" for c in cells) +
                  f"   {cpu[1] / cpu[0]:5.2f}  {cpu[2] / cpu[0]:6.2f}")


if __name__ == "__main__":
    main()
