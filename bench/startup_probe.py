#!/usr/bin/python3
"""Measures how long Corvanta takes from launch to its first exposed window, and its peak
resident memory, side by side with two yardsticks: an empty Qt Widgets window, and the floor
of what Corvanta's start-up screens need (a small window with a line of text, then a maximized
empty window).

    startup_probe.py [BUILD_DIR] [ROUNDS]

The three programs run in turn, round after round, on Qt's offscreen platform with the same
environment. A library preloaded into each (bench/ExposeProbe.cpp) notes the moment Qt's
platform plugin first reports a window exposed; half a second later the probe reads the
process's peak resident memory (VmHWM) and its number of threads, and ends it. Prints the
medians (and the most threads seen) and the ratios.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time


def measure(program, preload, out):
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
    exposed = None
    while time.monotonic() < deadline:
        try:
            with open(out) as note:
                text = note.read().strip()
            if text:
                exposed = int(text)
                break
        except FileNotFoundError:
            pass
        time.sleep(0.001)
    time.sleep(0.5)
    peak = None
    threads = None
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
    if exposed is None or peak is None:
        raise RuntimeError("%s showed no window" % program)
    return (exposed - start) / 1e6, peak / 1024.0, threads


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 31
    preload = os.path.join(build, "bench", "libcorvanta_expose_probe.so")
    programs = {
        "empty": os.path.join(build, "bench", "empty_window"),
        "floor": os.path.join(build, "bench", "floor_window"),
        "corvanta": os.path.join(build, "Corvanta"),
    }
    results = {name: [] for name in programs}
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "exposed")
        for name, program in programs.items():  # warm the caches once
            measure(program, preload, out)
        for _ in range(rounds):
            for name, program in programs.items():
                results[name].append(measure(program, preload, out))
    medians = {}
    for name, runs in results.items():
        ms = statistics.median(run[0] for run in runs)
        mib = statistics.median(run[1] for run in runs)
        threads = max(run[2] for run in runs)
        medians[name] = (ms, mib)
        print("%-9s first window exposed %6.2f ms   peak RSS %6.2f MiB   threads %d" %
              (name, ms, mib, threads))
    corvanta = medians["corvanta"]
    print("Corvanta / empty: start-up %.3f, peak RSS %.3f" %
          (corvanta[0] / medians["empty"][0], corvanta[1] / medians["empty"][1]))
    print("Corvanta / floor: start-up %.3f, peak RSS %.3f   (medians of %d interleaved rounds)" %
          (corvanta[0] / medians["floor"][0], corvanta[1] / medians["floor"][1], rounds))


if __name__ == "__main__":
    main()
