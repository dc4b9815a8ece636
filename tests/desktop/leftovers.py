#!/usr/bin/python3
"""Finds the processes that the tests left running, and ends them.

    leftovers.py MARK

Every process a test run starts carries CORVANTA_TEST_RUN=MARK in its environment (test.sh sets
it), and so does whatever those processes start in turn, daemons that a session bus starts on
demand included. Lists each such process still running apart from this one and those that
started it, ends them, and exits 1 if there was any.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sessions import marked_processes, end_processes  # noqa: E402


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    left = marked_processes("CORVANTA_TEST_RUN", sys.argv[1])
    if not left:
        print("no test process left running")
        return 0
    for pid, command in left:
        print("left running: %d %s" % (pid, command))
    end_processes([pid for pid, _ in left])
    print("%d test process(es) were left running" % len(left))
    return 1


if __name__ == "__main__":
    sys.exit(main())
