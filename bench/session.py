#!/usr/bin/python3
"""A session with the program as a user has it, timed from outside.

A saved project is opened from the command line by a fresh process of the program on an
X server of its own (Xvfb), with an empty home folder, pinned to two processors with a
busy loop on the second of them (or to the processors given). Once the drawing shows, the
session makes wheel steps down and up, Zoom x 2.0 three times (each to a view not drawn
before), Zoom Out five times (three back through the views kept, two to new views), and
leaves the program alone for a while; it prints each input's time to the first change
on screen and the process CPU it took (bench/latency.py measures both), the load
average as it was told, and the process CPU per 10 s left alone (over periods of 30 s).

    bench/session.py PROJECT [--program PATH] [--cores A,B] [--no-busy] [--steps N]
                     [--idle N]

The project: the 100,000 objects of the opened-project benchmarks, saved by
    ZENTOVA_SAVED_PROJECT=PROJECT build/.../bench_render --benchmark_filter=BM_OpenedFullDraw100k/0

Needs Xvfb (package xvfb), xwininfo (package x11-utils), taskset (util-linux) and
python3-xlib.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LATENCY = os.path.join(ROOT, "bench", "latency.py")


TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time of the process, every thread's (those ended too), in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def start_server():
    """An X server on a display it chooses itself (so that it never meets one still
    shutting down), and that display."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        server.kill()
        sys.exit("session.py: Xvfb did not start")
    return server, f":{number}"


def latency(env, pid, action, repetitions):
    """The times of repetitions inputs of action, in ms (None where the screen never
    changed), and the process CPU each took (every thread's, to the end of the pause
    after it), in ms."""
    out = subprocess.run([sys.executable, LATENCY, action, str(repetitions)], env=dict(env, PID=str(pid)),
                         capture_output=True, text=True, check=True).stdout.splitlines()
    times = [None if t == "-" else float(t) for t in out[0].split()[1:-1]]
    cpu = [float(c) for c in out[1].split()[1:-1]]
    return times, cpu


def shown(times):
    got = [t for t in times if t is not None]
    if not got:
        return "no change seen"
    return (f"median {statistics.median(got):.0f} ms (min {min(got):.0f}, max {max(got):.0f})"
            + (f", {len(times) - len(got)} unseen" if len(got) < len(times) else ""))


def report(label, measured):
    """One input's line: its time to the screen, then its CPU."""
    times, cpu = measured
    print(f"{label}: {shown(times)}; CPU median {statistics.median(cpu):.1f} ms (min {min(cpu):.1f}, max "
          f"{max(cpu):.1f}); load {os.getloadavg()[0]:.2f}")
    print("    wall " + " ".join("-" if t is None else f"{t:.0f}" for t in times) + " ms; CPU " +
          " ".join(f"{c:.1f}" for c in cpu) + " ms")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("project")
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "release", "bin", "zentova"))
    parser.add_argument("--cores", default="0,1")
    parser.add_argument("--no-busy", action="store_true")
    parser.add_argument("--steps", type=int, default=15)
    parser.add_argument("--idle", type=int, default=3, help="periods of 30 s left alone")
    args = parser.parse_args()
    cores = args.cores.split(",")
    server, display = start_server()
    busy = program = None
    home = tempfile.TemporaryDirectory()
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home.name)
        env.pop("ZENTOVA_SETTINGS_FILE", None)
        for _ in range(1000):
            if subprocess.run(["xwininfo", "-root"], env=env, capture_output=True).returncode == 0:
                break
            time.sleep(0.01)
        if not args.no_busy and len(cores) > 1:
            busy = subprocess.Popen(["taskset", "-c", cores[-1], sys.executable, "-c", "while True: pass"])
        program = subprocess.Popen(["taskset", "-c", args.cores, args.program, os.path.abspath(args.project)],
                                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Shown once the window is mapped and the drawing painted; a few quiet seconds more.
        for _ in range(600):
            r = subprocess.run(["xwininfo", "-name", "Zentova"], env=env, capture_output=True, text=True)
            if "IsViewable" in r.stdout:
                break
            time.sleep(0.1)
        time.sleep(5)
        # A box the opening shows (the capacity warning of a large project) answered.
        for _ in range(5):
            tree = subprocess.run(["xwininfo", "-root", "-tree"], env=env, capture_output=True, text=True).stdout
            if not any('"Zentova' in line and '"Zentova :' not in line for line in tree.splitlines()):
                break
            subprocess.run(["xdotool", "key", "Return"], env=env, check=False)
            time.sleep(1)
        # The pointer over the drawing, for the wheel.
        subprocess.run(["xdotool", "mousemove", "300", "300"], env=env, check=False)
        print(f"{args.program} on cores {args.cores}" + (f", busy loop on {cores[-1]}" if busy else ""))
        before = cpu_seconds(program.pid)
        down = latency(env, program.pid, "wheel-down", args.steps)
        up = latency(env, program.pid, "wheel-up", args.steps)
        used = cpu_seconds(program.pid) - before
        report("wheel step down", down)
        report("wheel step up", up)
        print(f"process CPU per wheel step: {used * 1000 / (2 * args.steps):.1f} ms (with the pauses between steps)")
        report("Zoom x 2.0 to a new view", latency(env, program.pid, "Control_L+Alt_L+x", 3))
        report("Zoom Out back through kept views", latency(env, program.pid, "Control_L+Alt_L+o", 3))
        report("Zoom Out to a new view", latency(env, program.pid, "Control_L+Alt_L+o", 2))
        # Left alone in periods of 30 s, each given per 10 s: the clock ticks the system
        # counts in are a hundredth of a second.
        idle = []
        time.sleep(2)
        for _ in range(args.idle):
            before = cpu_seconds(program.pid)
            time.sleep(30)
            idle.append((cpu_seconds(program.pid) - before) / 3)
        print("idle, CPU per 10 s: " + " ".join(f"{s:.3f}" for s in idle) + f" s (median {statistics.median(idle):.3f})")
    finally:
        for p in (program, busy):
            if p:
                p.kill()
                p.wait()
        server.terminate()
        server.wait()
        home.cleanup()


if __name__ == "__main__":
    main()
