#!/usr/bin/python3
"""Runs the real program with the screen reader Orca on the accessibility bus and checks what a
blind user meets: the roles, names and states of the controls, the figures spoken after a level
is chosen and after Calc, Escape in an error report, Return on a focused button.

    dbus-run-session -- a11y_test.py PROGRAM [SHOTS_DIR]

It needs a session bus of its own (dbus-run-session gives one; the accessibility bus and its
registry start on it), and starts Xvfb with openbox, the program and Orca itself, with Orca's
preferences in a temporary folder and what Orca says read from its debug log. It ends only the
Orca it started.
"""

import os
import re
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_test  # noqa: E402
from desktop_test import X11Desktop, Processes, check, wait_for  # noqa: E402

import pyatspi  # noqa: E402


class OrcaSpeech:
    """What Orca says, read from its debug output as it is written. Orca buffers a debug file;
    a terminal it writes to line by line, so it is given one, which a thread drains into the
    log file."""

    def __init__(self, log):
        self.log = log
        self.lines = []
        self.mark = 0
        master, slave = os.openpty()
        self.terminal = os.ttyname(slave)
        self._slave = slave
        self._thread = threading.Thread(target=self._drain, args=(master,), daemon=True)
        self._thread.start()

    def _drain(self, master):
        # One utterance may span lines: "SPEECH OUTPUT: '...'" up to the quote that ends a line.
        utterance = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{'established'[^\n]*)?\r?\n",
                               re.DOTALL)
        with open(self.log, "w") as log:
            pending = ""
            while True:
                try:
                    chunk = os.read(master, 65536).decode(errors="replace")
                except OSError:
                    return
                if not chunk:
                    return
                log.write(chunk)
                log.flush()
                pending += chunk
                end = 0
                for found in utterance.finditer(pending):
                    self.lines.append(found.group(1).replace("\r", ""))
                    end = found.end()
                start = pending.rfind("SPEECH OUTPUT:", end)
                pending = pending[start:] if start >= 0 else ""

    def spoken(self):
        return list(self.lines)

    def set_mark(self):
        """Only what is said from now on counts for heard()."""
        self.mark = len(self.lines)

    def heard(self, pattern, seconds):
        """Waits until Orca says something matching the pattern; returns it."""
        def find():
            for said in self.lines[self.mark:]:
                if re.search(pattern, said):
                    return said
            return None
        return wait_for(find, seconds, 0.05)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def descendants(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for child in node:
        yield from descendants(child, depth + 1)


def states(node):
    return set(node.getState().getStates())


def find(root, role, name):
    for node in descendants(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("run me under dbus-run-session")
        return 2
    program = os.path.abspath(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="corvanta-shots-")
    os.makedirs(shots, exist_ok=True)
    home = tempfile.mkdtemp(prefix="corvanta-a11y-")
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    processes = Processes()
    speech = None
    try:
        desktop = X11Desktop(processes, "openbox")
        env = dict(desktop.env, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", GTK_MODULES="")
        os.environ.update(DISPLAY=desktop.display)
        speech = OrcaSpeech(os.path.join(shots, "a11y-orca-debug.out"))
        corvanta = processes.start([program], env=env,
                                   log=os.path.join(shots, "a11y-program.log"))
        desktop.wait_window("Introduction")
        # Orca with preferences of its own; started, not --replace'd, so that no other Orca of
        # this user is touched. It finds the title screen active and reads it.
        processes.start(["orca", "--user-prefs", os.path.join(home, "orca"),
                         "--debug-file", speech.terminal], env=env,
                        log=os.path.join(shots, "a11y-orca.log"))
        if not check(speech.heard(r"Screen reader on", 30), "Orca is running"):
            return 1

        intro = desktop.wait_window("Introduction")
        app = wait_for(lambda: application("Corvanta"), 10)
        if not check(intro and app, "the program is on the accessibility bus"):
            return 1
        roles = {window.name: window.getRoleName() for window in app}
        check(roles.get("Introduction") == "dialog", "the title screen is a dialog: %s" % roles)
        check(roles.get("Zuduzaduv") == "frame", "the background is a frame with its caption")
        check(speech.heard(r"Introduction dialog.*Corvanta version 1\.00", 10),
              "Orca reads the title screen's title and version when it opens")

        speech.set_mark()
        desktop.key("Return")
        meals = desktop.wait_window("Meal Planner", 10)
        if not check(meals, "Enter opens the planner window"):
            return 1
        check(speech.heard(r"Meal Planner frame", 10), "Orca names the planner window")
        check(speech.heard(r"Print push button", 10), "the focus starts on Print")
        planner = wait_for(lambda: find(app, "frame", "Meal Planner"), 5)

        # The level strip carries its heading; choosing a level speaks the plan's figures.
        strip = [node for node in descendants(planner)
                 if node.name == "Select Your Daily Calorie Intake" and
                 node.getRoleName() != "label"]
        check(bool(strip), "the level strip is named by its heading")
        time.sleep(1.0)  # let Orca finish with the window's first events, as a user would
        speech.set_mark()
        desktop.click(meals, 272, 56)  # 1800
        said = speech.heard(r"1795", 3)
        check(said, "within 3 s of choosing 1800 Orca says the plan's calories: %r" % said)

        boxes = [node for node in descendants(planner) if node.getRoleName() == "text"]
        check(len(boxes) == 88, "88 boxes on the bus (%d)" % len(boxes))
        display = [b for b in boxes if b.name.startswith("Program,") or
                   b.name.startswith("User, Calories") or
                   (b.name.startswith("User,") and "(Percent of calories)" in b.name)]
        entries = [b for b in boxes if b not in display]
        check(len(display) == 38 and len(entries) == 50,
              "38 display boxes and 50 entry boxes (%d, %d)" % (len(display), len(entries)))
        check(all({pyatspi.STATE_READ_ONLY, pyatspi.STATE_ENABLED} <= states(b) and
                  pyatspi.STATE_FOCUSABLE not in states(b) for b in display),
              "display boxes are read-only, enabled and not focusable")
        check(all({pyatspi.STATE_EDITABLE, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_ENABLED} <=
                  states(b) and pyatspi.STATE_READ_ONLY not in states(b) for b in entries),
              "entry boxes are editable and focusable")
        check(len({b.name for b in boxes}) == 88, "every box has a name of its own")

        # Return on the focused Calc button runs Calc; Orca speaks the day's figures.
        calc = find(planner, "push button", "Calc")
        if check(calc is not None, "the Calc button is on the bus"):
            calc.queryComponent().grabFocus()
            wait_for(lambda: pyatspi.STATE_FOCUSED in states(calc), 3)
            speech.set_mark()
            desktop.key("Return")
            said = speech.heard(r"User: 1795 calories", 3)
            check(said, "Return on Calc calculates and Orca says the day's calories: %r" % said)

        # Escape in an error report answers OK: the program goes on. The text is put into the
        # box through the bus (keys typed through Orca's key listener reach it too late).
        box = find(planner, "text", "User, Breakfast, Bread/Starch")
        box.queryEditableText().setTextContents("x")
        wait_for(lambda: box.queryText().getText(0, -1) == "x", 3)
        calc.queryComponent().grabFocus()
        wait_for(lambda: pyatspi.STATE_FOCUSED in states(calc), 3)
        speech.set_mark()
        desktop.key("Return")
        report = desktop.wait_window("Error Message", 10)
        if check(report, "a box that is no count gives an error report"):
            check(speech.heard(r"Error 1001 in Sub UCalcBtn_Click\(\)", 5),
                  "Orca reads the error report")
            desktop.key("Escape")
            check(wait_for(lambda: not desktop.window("Error Message"), 5),
                  "Escape closes the report")
            time.sleep(0.5)
            check(corvanta.poll() is None and desktop.window("Meal Planner"),
                  "after Escape the program goes on")
        desktop.screenshot(os.path.join(shots, "a11y-planner.png"))

        desktop.click(meals, 636, 66)  # Done
        if check(desktop.wait_window("Corvanta", 10), "Done asks its question"):
            desktop.key("Return")
            status = desktop_test.exit_status(corvanta, 10)
            check(status == 0, "Yes ends the program with status 0 (%s)" % status)
    finally:
        processes.stop()
    if desktop_test.FAILURES and speech is not None:
        print("What Orca said:\n  " + "\n  ".join(speech.spoken()[-40:]))
    print("%d failed" % len(desktop_test.FAILURES) if desktop_test.FAILURES
          else "all checks passed")
    return 1 if desktop_test.FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
