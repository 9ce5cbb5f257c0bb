#!/usr/bin/python3
"""Input-to-screen latency of the running program, measured from outside it.

The program runs on an X server (Xvfb) with a drawing loaded. Each repetition sends one
input through XTest and reads a strip of the drawing back from the server until it shows
something else: the program's window reaches the server only once it has painted, so that
is when the user sees the result. The times are printed in milliseconds. Where PID names
the program's process, the processor time it spent on each input (every thread's, from
the input until the pause after it ends) is printed too, on a second line.

    DISPLAY=:N [PID=N] bench/latency.py ACTION [repetitions]

ACTION: wheel-down, wheel-up (one wheel step at the pointer), a key combination such as
Control_L+Alt_L+x (Zoom > x 2.0) or Control_L+Alt_L+o (Zoom Out), or click:X,Y (button 1
at X,Y on the screen, such as APPLY of the Configuration Panel). REGION=x,y,w,h (in the
main window, default 100,120,300,40) chooses the strip read back: it must lie on the
drawing and outside any dialog over it.

Needs python3-xlib (Debian package python3-xlib) and an X server with the XTEST extension
(Xvfb has it).
"""
import os
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

PAUSE = 0.4  # seconds left between repetitions, for what the last input started to end

d = display.Display()
win = next((c for c in d.screen().root.query_tree().children if (c.get_wm_name() or "").startswith("Zentova")), None)
if win is None:
    sys.exit("latency.py: no Zentova window on this display")
REGION = tuple(int(v) for v in os.environ.get("REGION", "100,120,300,40").split(","))


def region():
    x, y, w, h = REGION
    return win.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data


def act(action):
    if action.startswith("click:"):
        x, y = (int(v) for v in action[len("click:"):].split(","))
        xtest.fake_input(d, X.MotionNotify, x=x, y=y)
        d.sync()
        xtest.fake_input(d, X.ButtonPress, 1)
        xtest.fake_input(d, X.ButtonRelease, 1)
    elif action in ("wheel-down", "wheel-up"):
        button = 5 if action == "wheel-down" else 4
        xtest.fake_input(d, X.ButtonPress, button)
        xtest.fake_input(d, X.ButtonRelease, button)
    else:
        codes = [d.keysym_to_keycode(XK.string_to_keysym(k)) for k in action.split("+")]
        for c in codes:
            xtest.fake_input(d, X.KeyPress, c)
        for c in reversed(codes):
            xtest.fake_input(d, X.KeyRelease, c)
    d.sync()


def cpu_ns(pid):
    """Processor time of every thread of the process, in ns (the scheduler's own count)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError, IndexError, ValueError):
            pass
    return total


def changed_after(before, start, timeout=10.0):
    """Seconds from start until the strip differs from before; None when it never did."""
    while time.monotonic() - start < timeout:
        if region() != before:
            return time.monotonic() - start
        time.sleep(0.001)
    return None


def main():
    action = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    pid = os.environ.get("PID")
    times, cpu = [], []
    time.sleep(PAUSE)
    for _ in range(repetitions):
        before = region()
        used = cpu_ns(pid) if pid else 0
        start = time.monotonic()
        act(action)
        times.append(changed_after(before, start))
        # What the input started ends within the pause.
        time.sleep(PAUSE)
        if pid:
            cpu.append((cpu_ns(pid) - used) / 1e6)
    print(action, " ".join("-" if t is None else "%.0f" % (t * 1000) for t in times), "ms")
    if pid:
        print("cpu", " ".join("%.1f" % c for c in cpu), "ms")


main()
