#!/usr/bin/python3
"""How soon the screen reader Orca speaks the new figures after a key: a level chosen with the
arrow keys, Calc and UnDo, ten trials each, on a quiet machine and with a busy loop on one core.
Prints the median and the slowest of each; asserts nothing.

    speech_latency.py PROGRAM [TRIALS]

The set-up is the screen-reader test's: a session bus, Xvfb with openbox, the program and an Orca
of their own, all ended at the end.
"""

import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "desktop"))
import a11y_test  # noqa: E402
from desktop_test import Processes  # noqa: E402


def report(what, latencies):
    heard = [value for value in latencies if value is not None]
    if not heard:
        print("%-22s none of %d spoken" % (what, len(latencies)))
        return
    print("%-22s median %.2f s, slowest %.2f s (%d of %d spoken)" %
          (what, statistics.median(heard), max(heard), len(heard), len(latencies)))


def measure(planner, trials, label):
    speech, desktop = planner.speech, planner.desktop
    planner.focus("radio button", "1400 kcal")
    report("level " + label, [a11y_test.latency(speech, desktop, keys, pattern)
                              for keys, pattern in a11y_test.level_trials(trials)])
    # The levels end on 1400, whose plan Calc and UnDo then speak.
    planner.focus("push button", "Calc")
    report("Calc " + label, [a11y_test.latency(speech, desktop, ["Return"],
                                                r"User: 1385 calories")
                             for _ in range(trials)])
    planner.focus("push button", "UnDo")
    report("UnDo " + label,
           [a11y_test.latency(speech, desktop, ["Return"],
                              r"User grid back to the plan\. Program: 1385 calories")
            for _ in range(trials)])


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    trials = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    home = tempfile.mkdtemp(prefix="corvanta-speech-")
    processes = Processes()
    try:
        planner = a11y_test.Planner(processes, home, home)
        if not planner.start(program) or planner.choose_first_level_by_keys() is None:
            print("the screen reader did not come up; nothing measured")
            return 1
        print("Seconds from the key to Orca speaking the new figures, %d trials each:" % trials)
        measure(planner, trials, "(quiet)")
        busy = processes.start(["/usr/bin/python3", "-c", "while True: pass"])
        try:
            measure(planner, trials, "(one core busy)")
        finally:
            busy.kill()
            busy.wait()
    finally:
        processes.stop()
        shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
