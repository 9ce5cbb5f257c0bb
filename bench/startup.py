#!/usr/bin/python3
"""Start-up measured from outside the program.

A fresh process of the program is started on an X server of its own and timed until its
main window is mapped there; its peak resident memory is read at that moment and the
process is ended. The first start runs with an empty home folder, the second with what
the first left in it. Each is repeated (five times by default); the medians are printed.

    bench/startup.py [path to zentova] [repetitions]

Needs Xvfb (package xvfb) and xwininfo (package x11-utils).
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = sys.argv[1] if len(sys.argv) > 1 and sys.argv[1] else os.path.join(ROOT, "build", "bench", "bin", "zentova")
REPETITIONS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
TITLE = "Zentova"


def need(tool, package):
    if not shutil.which(tool):
        sys.exit(f"startup.py: {tool} is missing (Debian package {package})")


def mapped(env):
    """True once the main window is viewable on the display."""
    r = subprocess.run(["xwininfo", "-name", TITLE], env=env, capture_output=True, text=True)
    return r.returncode == 0 and "IsViewable" in r.stdout


def peak_megabytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def one_start(env, attempts=5):
    """One start; a start the X server refused (it happens on a busy machine) is tried again
    a second later."""
    for attempt in range(attempts):
        result = timed_start(env, last=attempt == attempts - 1)
        if result:
            return result
        time.sleep(1)


def timed_start(env, last):
    start = time.monotonic()
    errors = tempfile.TemporaryFile()
    process = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=errors)
    try:
        while not mapped(env):
            if process.poll() is not None:
                errors.seek(0)
                message = errors.read().decode(errors="replace")
                if not last and "could not connect to display" in message:
                    return None
                sys.exit(f"startup.py: the program ended with {process.returncode} before its window showed:\n"
                         + message)
            if time.monotonic() - start > 60:
                sys.exit("startup.py: no window after 60 s")
            time.sleep(0.002)
        seconds = time.monotonic() - start
        return seconds, peak_megabytes(process.pid)
    finally:
        process.send_signal(signal.SIGKILL)
        process.wait()


def main():
    need("Xvfb", "xvfb")
    need("xwininfo", "x11-utils")
    if not os.access(PROGRAM, os.X_OK):
        sys.exit(f"startup.py: {PROGRAM} is not built")
    # A display of its own: the first number from 150 up with no server on it.
    number = next(n for n in range(150, 400) if not os.path.exists(f"/tmp/.X{n}-lock"))
    display = f":{number}"
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        for _ in range(1000):
            if server.poll() is not None:
                sys.exit(f"startup.py: Xvfb could not start on {display}")
            if subprocess.run(["xwininfo", "-root"], env=env, capture_output=True).returncode == 0:
                break
            time.sleep(0.01)
        first, second = [], []
        for _ in range(REPETITIONS):
            with tempfile.TemporaryDirectory() as home:
                env["HOME"] = home
                first.append(one_start(env))
                second.append(one_start(env))
        for name, runs in (("first start", first), ("second start", second)):
            times = [t for t, _ in runs]
            peaks = [m for _, m in runs]
            print(f"{name}: {statistics.median(times) * 1000:.0f} ms to the window shown "
                  f"(min {min(times) * 1000:.0f}, max {max(times) * 1000:.0f}), "
                  f"peak resident {statistics.median(peaks):.0f} MB")
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
