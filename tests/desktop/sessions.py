"""Finding and ending the processes a test started, by a mark in their environment.

A process inherits its environment from the one that started it, so a mark put into the
environment of what a test starts is carried by everything those start in turn, including the
daemons a session bus starts on demand (an accessibility bus, a settings daemon), which belong
to no process group of the test's.
"""

import os
import signal
import time


def _ancestors():
    pids = set()
    pid = os.getpid()
    while pid > 1:
        pids.add(pid)
        try:
            with open("/proc/%d/stat" % pid) as stat:
                pid = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            break
    return pids


def marked_processes(name, value):
    """The processes other than this one and its ancestors whose environment has name=value,
    as (pid, command line) pairs."""
    wanted = ("%s=%s" % (name, value)).encode()
    own = _ancestors()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in own:
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as environ:
                if wanted not in environ.read().split(b"\0"):
                    continue
            with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        if command:  # a zombie has no command line left; its parent reaps it
            found.append((int(entry), command))
    return found


def end_processes(pids, grace=3.0):
    """Asks the processes to end, then kills those that did not within the grace time."""
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except OSError:
            pass
    end = time.monotonic() + grace
    while time.monotonic() < end:
        if not any(os.path.exists("/proc/%d/cmdline" % pid) and _alive(pid) for pid in pids):
            return
        time.sleep(0.05)
    for pid in pids:
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass


def _alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False
