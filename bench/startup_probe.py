#!/usr/bin/python3
"""Measures how soon Corvanta puts its start-up screens on the screen, and its peak resident
memory, side by side with two yardsticks: an empty Qt Widgets window, and the floor of what
Corvanta's start-up screens need (a small window with a line of text, then a maximized empty
window).

    startup_probe.py [BUILD_DIR] [ROUNDS]

The three programs run in turn, round after round, on Qt's offscreen platform with the same
environment. A library preloaded into each (bench/FirstPixelsProbe.cpp) notes the moment each
window's first pixels are handed to the screen (its backing store's first flush). The probe
reports, from the launch: the first pixels of the first window, and every start-up window
painted (the floor and Corvanta show two windows, the empty window one). Half a second after
the last one it reads the process's peak resident memory (VmHWM) and its threads, and ends it.
Prints the fastest and the median of each figure, and Corvanta's ratios to the yardsticks.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

# How many windows each program shows at start.
WINDOWS = {"empty": 1, "floor": 2, "corvanta": 2}


def flushes(out):
    try:
        with open(out) as note:
            return [int(line) for line in note.read().split()]
    except FileNotFoundError:
        return []


def measure(program, windows, preload, out):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LD_PRELOAD=preload,
               CORVANTA_PROBE_OUT=out)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"):
        env.pop(name, None)
    if os.path.exists(out):
        os.remove(out)
    start = time.monotonic_ns()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline and len(flushes(out)) < windows:
        time.sleep(0.0005)
    time.sleep(0.5)
    peak = threads = None
    try:
        with open("/proc/%d/status" % process.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    peak = int(line.split()[1])
                elif line.startswith("Threads:"):
                    threads = int(line.split()[1])
    finally:
        process.terminate()
        process.wait()
    times = flushes(out)
    if len(times) < windows or peak is None:
        raise RuntimeError("%s painted %d of its %d windows" % (program, len(times), windows))
    first = (times[0] - start) / 1e6
    painted = (times[windows - 1] - start) / 1e6
    return first, painted, peak / 1024.0, threads


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    preload = os.path.join(build, "bench", "libcorvanta_first_pixels_probe.so")
    programs = {
        "empty": os.path.join(build, "bench", "empty_window"),
        "floor": os.path.join(build, "bench", "floor_window"),
        "corvanta": os.path.join(build, "Corvanta"),
    }
    results = {name: [] for name in programs}
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "flushes")
        for name, program in programs.items():  # warm the caches once
            measure(program, WINDOWS[name], preload, out)
        for _ in range(rounds):
            for name, program in programs.items():
                results[name].append(measure(program, WINDOWS[name], preload, out))

    figures = {}
    print("%-9s %-27s %-27s %-27s %s" % ("", "first pixels, ms", "all start-up windows, ms",
                                          "peak RSS, MiB", "threads"))
    for name, runs in results.items():
        row = []
        for column in range(3):
            values = [run[column] for run in runs]
            row.append((min(values), statistics.median(values)))
        figures[name] = row
        print("%-9s fastest %6.2f median %6.2f  fastest %6.2f median %6.2f  "
              "least %6.2f median %6.2f   %d" %
              (name, row[0][0], row[0][1], row[1][0], row[1][1], row[2][0], row[2][1],
               max(run[3] for run in runs)))
    for yardstick in ("empty", "floor"):
        ratio = [tuple(c / y for c, y in zip(figures["corvanta"][i], figures[yardstick][i]))
                 for i in range(3)]
        print("Corvanta / %-5s first pixels %.3f (median %.3f), all windows %.3f (median %.3f),"
              " peak RSS %.3f (median %.3f)" %
              (yardstick, ratio[0][0], ratio[0][1], ratio[1][0], ratio[1][1], ratio[2][0],
               ratio[2][1]))
    print("(%d interleaved rounds; fastest and median per program)" % rounds)


if __name__ == "__main__":
    main()
