#!/usr/bin/python3
"""Runs the real program on real desktops and checks what a user sees there.

    desktop_test.py PROGRAM SCENARIO [SHOTS_DIR]

Scenarios:
  openbox, xfwm4  Xvfb with that window manager: stacking after clicks on the background,
                  focus and Enter at start, centring by the outer size, a message box in
                  front of the planner, Done ending the program with status 0.
  cancel          openbox: Cancel in an error report ends the program with status 0.
  pictures        openbox: the README's pictures, into SHOTS_DIR (docs/).
  pictures-LOCALE openbox: the README's pictures of the title screen and the planner in
                  another language: es_MX, es_ES, pt_BR, fr_FR or fr_CA.
  plan-file       openbox: a plan file named on the command line opens once the title screen
                  is answered; the title names it and marks a change; Ctrl+S saves it; F10
                  opens the menu; Done with a change asks Save, Discard or Cancel.
  bare            Xvfb with no window manager: the background covers the screen.
  dark            openbox under a dark GTK theme: the planner's texts keep their contrast.
  sway            sway as a headless Wayland compositor, run as an unprivileged user: the
                  title screen in front with the focus at start, Enter opens the planner,
                  which floats at its own size.
  mutter          GNOME's compositor (nested), as GNOME's session starts the program: through
                  XWayland, centred, in front, with the keyboard.
  mutter-native   the same with QT_QPA_PLATFORM=wayland: the keyboard at start and the
                  windows in front (mutter places a Wayland window itself).
  kwin, kwin-xwayland  KDE's compositor (nested), native Wayland and through XWayland:
                  centred, in front, with the keyboard.
  weston          weston (nested), native Wayland: the keyboard at start, the planner in front
                  after a click on the background (weston places the windows itself).
  scale2          openbox on a 1920x1080 screen at a scale of 2: the windows fit the screen,
                  the planner's lowest controls within reach.

Each scenario starts what it needs itself and stops it again. Screenshots go to SHOTS_DIR
(default: a temporary folder whose name is printed) to be looked at.
"""

import atexit
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sessions import marked_processes, end_processes  # noqa: E402

# Everything this run starts carries this mark in its environment, and so does whatever that
# starts in turn (a session bus's daemons among them): at the end all of it is ended.
SESSION_MARK = "CORVANTA_TEST_SESSION"
os.environ[SESSION_MARK] = uuid.uuid4().hex

# A desktop session has a runtime folder; a run under CI or sudo may have none, and the program
# would say so on every start. Such a run gets a private one.
if not os.environ.get("XDG_RUNTIME_DIR"):
    os.environ["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="corvanta-runtime-")
    atexit.register(shutil.rmtree, os.environ["XDG_RUNTIME_DIR"], ignore_errors=True)

SCREEN = (1280, 800)
FAILURES = []
# How long a window may take to come up, or the program to end: only so that a test that sees
# nothing ends. A sanitizer build beside other tests on a busy machine is slow, not wrong.
WINDOW_DEADLINE = 60


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        FAILURES.append(what)
    return condition


def wait_for(predicate, seconds=10.0, step=0.05):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


class ChildOf:
    """A process that another one started (a compositor under dbus-run-session), to be ended
    in its own turn: a compositor asked to end while its display is still there takes its
    XWayland's lock files and sockets away with it."""

    def __init__(self, parent):
        self.pid = None
        path = "/proc/%d/task/%d/children" % (parent.pid, parent.pid)
        with open(path) as children:
            found = children.read().split()
        if found:
            self.pid = int(found[0])

    def poll(self):
        try:
            with open("/proc/%d/stat" % self.pid) as stat:
                ended = stat.read().rsplit(")", 1)[1].split()[0] == "Z"
        except (OSError, TypeError):
            ended = True
        return 0 if ended else None

    def terminate(self):
        os.kill(self.pid, signal.SIGTERM)

    def kill(self):
        os.kill(self.pid, signal.SIGKILL)

    def wait(self, timeout=None):
        if not wait_for(lambda: self.poll() is not None, timeout or 60):
            raise subprocess.TimeoutExpired(str(self.pid), timeout)


class Processes:
    """Background processes, ended in reverse order."""

    def __init__(self):
        self.started = []
        self.folders = []  # removed once everything has ended

    def start(self, command, env=None, log=None, **kwargs):
        output = open(log, "w") if log else subprocess.DEVNULL
        kwargs.setdefault("stdout", output)
        kwargs.setdefault("stderr", output)
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, **kwargs)
        self.started.append(process)
        return process

    def stop(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
                except OSError:  # ended by now
                    pass
        left = marked_processes(SESSION_MARK, os.environ[SESSION_MARK])
        end_processes([pid for pid, _ in left])
        for folder in self.folders:
            shutil.rmtree(folder, ignore_errors=True)


class X11Desktop:
    """An Xvfb display of its own, optionally with a window manager."""

    def __init__(self, processes, window_manager, screen=SCREEN):
        self.screen = screen
        read, write = os.pipe()
        processes.start(["Xvfb", "-displayfd", str(write), "-screen", "0",
                         "%dx%dx24" % screen, "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            self.display = ":" + pipe.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                     "QT_STYLE_OVERRIDE"):
            self.env.pop(name, None)
        if window_manager == "openbox":
            processes.start(["openbox", "--sm-disable"], env=self.env)
            wait_for(lambda: self.root_property("_NET_SUPPORTING_WM_CHECK"))
        elif window_manager == "xfwm4":
            # xfwm4 reads its settings over a session bus of its own.
            processes.start(["dbus-run-session", "--", "xfwm4", "--compositor=off",
                             "--sm-client-disable"], env=self.env)
            wait_for(lambda: self.root_property("_NET_SUPPORTING_WM_CHECK"))

    def run(self, *command):
        return subprocess.run(command, env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True).stdout

    def root_property(self, name):
        out = self.run("xprop", "-root", name)
        return None if "not found" in out or "no such atom" in out else out

    def window(self, title):
        ids = self.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title).split()
        return int(ids[0]) if ids else None

    def wait_window(self, title, seconds=WINDOW_DEADLINE):
        return wait_for(lambda: self.window(title), seconds)

    def stacking(self):
        out = self.root_property("_NET_CLIENT_LIST_STACKING") or ""
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]

    def active(self):
        out = self.root_property("_NET_ACTIVE_WINDOW") or ""
        found = re.findall(r"0x[0-9a-f]+", out)
        return int(found[0], 16) if found else None

    def property(self, window, name):
        return self.run("xprop", "-id", str(window), name)

    def client_geometry(self, window):
        out = self.run("xwininfo", "-id", str(window))
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", out).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", out).group(1))
        w = int(re.search(r"Width:\s+(\d+)", out).group(1))
        h = int(re.search(r"Height:\s+(\d+)", out).group(1))
        return x, y, w, h

    def frame_geometry(self, window):
        """The outer geometry: the client grown by the frame extents the manager announces."""
        x, y, w, h = self.client_geometry(window)
        found = re.findall(r"\d+", self.property(window, "_NET_FRAME_EXTENTS").split("=")[-1])
        left, right, top, bottom = (list(map(int, found)) + [0, 0, 0, 0])[:4]
        return x - left, y - top, w + left + right, h + top + bottom

    def above(self, upper, lower):
        order = self.stacking()
        return upper in order and lower in order and order.index(upper) > order.index(lower)

    def click(self, window, x, y):
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def settle(self, window, seconds=5):
        """Waits until the window has the keyboard and stays where it is, so that clicks meant
        for its controls reach them on a busy machine."""
        def still():
            before = self.client_geometry(window)
            time.sleep(0.2)
            return self.active() == window and self.client_geometry(window) == before
        return wait_for(still, seconds)

    def key(self, *keys):
        self.run("xdotool", "key", *keys)

    def screenshot(self, path, window=None):
        self.run("import", "-window", "root" if window is None else str(window), path)
        return path


def centred(frame, within=1.0, screen=SCREEN):
    x, y, w, h = frame
    return (abs(x - (screen[0] - w) / 2) <= within and abs(y - (screen[1] - h) / 2) <= within)


PROGRAM_LOG = None


def start_program(processes, desktop, program, extra_env=None, arguments=()):
    """Starts the program; what it prints goes to the log, shown when a check failed."""
    env = dict(desktop.env)
    env.update(extra_env or {})
    return processes.start([program, *arguments], env=env, log=PROGRAM_LOG)


def open_planner(desktop, program, processes, scenario, extra_env=None):
    """Starts the program and opens the planner from the title screen with Enter; returns the
    process and the planner window, or None where that failed (and said so)."""
    corvanta = start_program(processes, desktop, program, extra_env)
    if not check(desktop.wait_window("Introduction"), "%s: the title screen shows" % scenario):
        return None
    desktop.key("Return")
    meals = desktop.wait_window("Meal Planner")
    if not check(meals, "%s: Enter opens the planner window" % scenario):
        return None
    return corvanta, meals


def calc_with_a_bad_box(desktop, meals):
    """1800 kcal, a breakfast box that holds no count, Calc: an error report comes up."""
    desktop.settle(meals)
    desktop.click(meals, 272, 56)
    desktop.click(meals, 140, 308)
    desktop.key("ctrl+a")
    desktop.run("xdotool", "type", "x")
    desktop.click(meals, 520, 520)
    return desktop.wait_window("Error Message")


def exit_status(process, seconds):
    try:
        return process.wait(seconds)
    except subprocess.TimeoutExpired:
        return None


def stacking_and_focus(desktop, program, processes, shots, manager):
    corvanta = start_program(processes, desktop, program)
    intro = desktop.wait_window("Introduction")
    background = desktop.wait_window("Zuduzaduv")
    if not check(intro and background, "%s: the title screen and the background show" % manager):
        return
    wait_for(lambda: desktop.active() == intro, 5)
    check(desktop.active() == intro, "%s: the title screen has the focus at start" % manager)
    check(desktop.above(intro, background), "%s: the title screen stands in front" % manager)
    check(centred(wait_for(lambda: centred(desktop.frame_geometry(intro)) and
                           desktop.frame_geometry(intro), 3) or desktop.frame_geometry(intro)),
          "%s: the title screen is centred by its outer size: %s" %
          (manager, desktop.frame_geometry(intro)))
    check(desktop.client_geometry(intro)[1] - desktop.frame_geometry(intro)[1] >= 10 and
          "_NET_WM_ACTION_CLOSE" in desktop.property(intro, "_NET_WM_ALLOWED_ACTIONS"),
          "%s: the title screen has a title bar that can close it" % manager)
    desktop.screenshot(os.path.join(shots, manager + "-start.png"))

    # A click on the background, where the title screen does not cover it.
    desktop.click(background, 5, SCREEN[1] - 80)
    time.sleep(0.5)
    check(desktop.above(intro, background),
          "%s: after a click on the background the title screen is still in front" % manager)
    desktop.key("Return")
    meals = desktop.wait_window("Meal Planner")
    if not check(meals, "%s: Enter opens the planner window" % manager):
        return
    wait_for(lambda: centred(desktop.frame_geometry(meals)), 3)
    check(centred(desktop.frame_geometry(meals)),
          "%s: the planner is centred by its outer size: %s" %
          (manager, desktop.frame_geometry(meals)))
    check(desktop.client_geometry(meals)[2:] == (695, 558),
          "%s: the planner keeps its 695 x 558 client area" % manager)
    check(desktop.client_geometry(meals)[1] - desktop.frame_geometry(meals)[1] >= 10 and
          "_NET_WM_ACTION_CLOSE" in desktop.property(meals, "_NET_WM_ALLOWED_ACTIONS"),
          "%s: the planner has a title bar that can close it" % manager)
    check(not desktop.window("Introduction"), "%s: the title screen is hidden" % manager)
    desktop.click(background, 5, SCREEN[1] - 80)
    time.sleep(0.5)
    check(desktop.above(meals, background),
          "%s: after a click on the background the planner is still in front" % manager)
    check(desktop.active() == meals, "%s: the planner keeps the focus" % manager)

    # The error report stands in front.
    report = calc_with_a_bad_box(desktop, meals)
    if check(report, "%s: Calc shows the error report" % manager):
        time.sleep(0.3)
        check(desktop.above(report, meals), "%s: the report stands in front of the planner"
              % manager)
        check(desktop.active() == report, "%s: the report has the focus" % manager)
        desktop.screenshot(os.path.join(shots, manager + "-report.png"))
        desktop.key("Return")
        check(wait_for(lambda: not desktop.window("Error Message"), 5),
              "%s: OK closes the report" % manager)
    desktop.screenshot(os.path.join(shots, manager + "-planner.png"))

    desktop.click(meals, 636, 66)
    question = desktop.wait_window("Corvanta")
    if check(question, "%s: Done asks its question" % manager):
        check(desktop.above(question, meals), "%s: the question stands in front" % manager)
        desktop.key("Return")
        status = exit_status(corvanta, WINDOW_DEADLINE)
        check(status == 0, "%s: Yes ends the program with status 0 (%s)" % (manager, status))


def cancel_in_report(desktop, program, processes, shots):
    opened = open_planner(desktop, program, processes, "cancel")
    if not opened:
        return
    corvanta, meals = opened
    if check(calc_with_a_bad_box(desktop, meals), "cancel: Calc shows the error report"):
        time.sleep(0.3)
        desktop.screenshot(os.path.join(shots, "cancel-report.png"))
        # OK holds the focus; the next button is Cancel.
        desktop.key("Tab")
        desktop.key("space")
        status = exit_status(corvanta, WINDOW_DEADLINE)
        check(status == 0, "cancel: Cancel ends the program with status 0 (%s)" % status)


LUNCH_PLAN = {
    "format": "corvanta-meal-plan", "version": 1, "level": 1800, "name": "Lunch heavy",
    "servings": {
        meal: dict(zip(["bread", "lean-meat", "medium-fat-meat", "high-fat-meat", "vegetable",
                        "fruit", "skim-milk", "low-fat-milk", "whole-milk", "fat"], counts))
        for meal, counts in (("breakfast", [2, 0, 0, 0, 0, 2, 1, 0, 0, 1]),
                             ("lunch", [3, 3, 0, 0, 1, 1, 1, 0, 0, 2]),
                             ("dinner", [3, 3, 0, 0, 2, 1, 0, 0, 0, 1]),
                             ("snack", [1, 0, 0, 0, 0, 1, 1, 0, 0, 0]))},
}


def plan_file(desktop, program, processes, shots):
    folder = tempfile.mkdtemp(prefix="corvanta-plans-")
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    path = os.path.join(folder, "lunch-plan.corvanta")
    with open(path, "w") as plan:
        json.dump(LUNCH_PLAN, plan)
    corvanta = start_program(processes, desktop, program, arguments=[path])
    if not check(desktop.wait_window("Introduction"), "plan-file: the title screen shows first"):
        return
    desktop.key("Return")
    title = r"lunch-plan\.corvanta - Meal Planner"
    meals = desktop.wait_window(title)
    if not check(meals, "plan-file: the planner opens with the plan, its title names the file"):
        return
    desktop.settle(meals)
    desktop.screenshot(os.path.join(shots, "plan-file-opened.png"), meals)

    # A change marks the title; Ctrl+S saves it in the same file and the mark goes.
    desktop.click(meals, 140, 308)
    desktop.key("ctrl+a")
    desktop.run("xdotool", "type", "3")
    check(wait_for(lambda: desktop.window(r"lunch-plan\.corvanta\* - Meal Planner"), 10),
          "plan-file: a change marks the title")
    desktop.key("ctrl+s")
    check(wait_for(lambda: desktop.window(title), 10), "plan-file: Ctrl+S saves; the mark goes")
    with open(path) as saved:
        written = json.load(saved)
    check(written["servings"]["breakfast"]["bread"] == 3 and written["name"] == "Lunch heavy"
          and written["level"] == 1800,
          "plan-file: the file holds the change, the plan's name and level")

    # The window's keys work from a box as well: Ctrl+E, which a line edit under X11 would take
    # for the end of the line, asks where to save the sheet.
    desktop.click(meals, 140, 308)
    desktop.key("ctrl+e")
    pdf_dialog = desktop.wait_window("Save the meal-plan sheet as PDF", 20)
    if check(pdf_dialog, "plan-file: Ctrl+E in a box asks where to save the sheet"):
        desktop.key("Escape")
        wait_for(lambda: not desktop.window("Save the meal-plan sheet as PDF"), 10)

    # F10 opens the menu; Escape closes it again.
    desktop.key("F10")
    time.sleep(0.5)
    desktop.screenshot(os.path.join(shots, "plan-file-menu.png"))
    # A menu is a popup: a window of the program's that the window manager does not frame.
    def popups():
        found = []
        for window in desktop.run("xdotool", "search", "--class", "Corvanta").split():
            info = desktop.run("xwininfo", "-id", window)
            if "IsViewable" in info and re.search(r"Override Redirect State:\s+yes", info):
                found.append(window)
        return found
    menu = wait_for(popups, 10)
    check(menu, "plan-file: F10 opens the menu")
    desktop.key("Escape")

    # Done with a change asks Save, Discard or Cancel; Escape cancels; after Ctrl+S, Done asks
    # its own question, and Enter (Yes) ends the program.
    desktop.click(meals, 140, 308)
    desktop.key("ctrl+a")
    desktop.run("xdotool", "type", "4")
    desktop.key("alt+F4")
    question = desktop.wait_window("Corvanta", 20)
    if check(question, "plan-file: closing the changed plan asks first"):
        desktop.screenshot(os.path.join(shots, "plan-file-unsaved.png"))
        desktop.key("Escape")
        check(wait_for(lambda: not desktop.window("Corvanta"), 10) and
              desktop.window(r"lunch-plan\.corvanta\* - Meal Planner"),
              "plan-file: Cancel keeps the window and the change")
    desktop.key("ctrl+s")
    wait_for(lambda: desktop.window(title), 10)
    desktop.key("alt+F4")
    if check(desktop.wait_window("Corvanta", 20), "plan-file: saved, Done asks its question"):
        desktop.key("Return")
        status = exit_status(corvanta, WINDOW_DEADLINE)
        check(status == 0, "plan-file: Yes ends the program with status 0 (%s)" % status)


def held_keys(desktop, program, processes, shots):
    """Return and Space held on Print, as a user leaning on the key does: the X server repeats
    the key; one question comes up, and the repeats do not answer it."""
    opened = open_planner(desktop, program, processes, "held-keys")
    if not opened:
        return
    corvanta, meals = opened
    desktop.settle(meals)
    desktop.click(meals, 272, 56)  # 1800 kcal
    for key in ("Return", "space"):
        desktop.click(meals, 636, 22)  # Print takes the focus and asks
        if not check(desktop.wait_window(r"Print\?"), "held-keys: Print asks"):
            return
        desktop.key("n")  # No: nothing printed
        wait_for(lambda: not desktop.window(r"Print\?"), 5)
        desktop.run("xdotool", "keydown", key)
        time.sleep(2.0)
        desktop.run("xdotool", "keyup", key)
        time.sleep(0.5)
        questions = desktop.run("xdotool", "search", "--onlyvisible", "--name",
                                r"^Print\?$").split()
        check(len(questions) == 1,
              "held-keys: %s held on Print for 2 s asks once (%d questions)" %
              (key, len(questions)))
        check(corvanta.poll() is None, "held-keys: the program still runs")
        desktop.screenshot(os.path.join(shots, "held-keys-%s.png" % key))
        desktop.key("n")
        check(wait_for(lambda: not desktop.window(r"Print\?"), 5),
              "held-keys: the question was still waiting for its answer after %s" % key)
    desktop.click(meals, 636, 66)
    if check(desktop.wait_window("Corvanta"), "held-keys: Done asks its question"):
        desktop.key("Return")
        status = exit_status(corvanta, WINDOW_DEADLINE)
        check(status == 0, "held-keys: Yes ends the program with status 0 (%s)" % status)


# The languages the README shows, by locale: the catalogue's language, and the title screen's
# and the planner's titles as xdotool matches them (its patterns and UTF-8 do not mix).
PICTURE_LANGUAGES = {
    "es_MX": ("es", "Introducci.*", "Planificador de comidas"),
    "es_ES": ("es", "Introducci.*", "Planificador de comidas"),
    "pt_BR": ("pt", "Apresenta.*", "Planejador de refei.*"),
    "fr_FR": ("fr", "Pr.*sentation", "Planificateur de repas"),
    "fr_CA": ("fr", "Pr.*sentation", "Planificateur de repas"),
}


def readme_pictures(desktop, program, processes, shots, locale=None):
    """The README's pictures: the title screen, the planner with a day recalculated, the
    planner over the background and its menu; in another language, the title screen and the
    planner alone (title-screen-LOCALE.png, planner-window-LOCALE.png)."""
    language, intro_title, meals_title = PICTURE_LANGUAGES.get(
        locale, (None, "Introduction", "Meal Planner"))
    environment = {"LANGUAGE": language, "LANG": locale + ".UTF-8"} if locale else {}
    start_program(processes, desktop, program, environment)
    if not check(desktop.wait_window(intro_title), "pictures: the title screen shows"):
        return
    time.sleep(0.8)
    scaled = (SCREEN[0] * 3 // 4, SCREEN[1] * 3 // 4)

    def save_screen(name):
        shot = Image.open(desktop.screenshot(os.path.join(shots, "screen.png"))).convert("RGB")
        shot.resize(scaled, Image.LANCZOS).save(os.path.join(shots, name))

    suffix = "-" + locale if locale else ""
    save_screen("title-screen%s.png" % suffix)
    desktop.key("Return")
    meals = desktop.wait_window(meals_title)
    if not check(meals, "pictures: Enter opens the planner window"):
        return
    time.sleep(0.5)
    desktop.click(meals, 272, 56)  # 1800 kcal
    desktop.click(meals, 216, 308)  # lunch bread/starch: one serving more
    desktop.key("ctrl+a")
    desktop.run("xdotool", "type", "3")
    desktop.click(meals, 520, 520)  # Calc
    time.sleep(0.8)
    x, y, w, h = desktop.frame_geometry(meals)
    shot = Image.open(desktop.screenshot(os.path.join(shots, "screen.png"))).convert("RGB")
    shot.crop((x, y, x + w, y + h)).save(
        os.path.join(shots, "planner-window%s.png" % suffix))
    if not locale:
        save_screen("planner-over-background.png")
        # The menu, opened by F10: the top of the planner with the menu over it.
        desktop.key("F10")
        time.sleep(0.8)
        shot = Image.open(desktop.screenshot(os.path.join(shots, "screen.png"))).convert("RGB")
        shot.crop((x, y, x + w, y + 230)).save(os.path.join(shots, "planner-menu.png"))
        desktop.key("Escape")
        per_meal_picture(desktop, program, processes, shots)
    os.remove(os.path.join(shots, "screen.png"))


def per_meal_picture(desktop, program, processes, shots):
    """The Per meal view of a plan file with targets: per-meal-view.png."""
    folder = tempfile.mkdtemp(prefix="corvanta-plans-")
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    path = os.path.join(folder, "lunch-plan.corvanta")
    with open(path, "w") as plan:
        json.dump(dict(LUNCH_PLAN, **{"carbohydrate-targets": {"breakfast": 5, "lunch": 4.5,
                                                                "dinner": 5, "snack": 3}}), plan)
    start_program(processes, desktop, program, arguments=[path])
    intros = wait_for(lambda: desktop.run("xdotool", "search", "--onlyvisible", "--name",
                                          "^Introduction$").split(), WINDOW_DEADLINE)
    if not check(intros, "pictures: a second run shows its title screen"):
        return
    desktop.run("xdotool", "windowactivate", "--sync", intros[-1])
    desktop.key("Return")
    meals = desktop.wait_window(r"lunch-plan\.corvanta - Meal Planner")
    if not check(meals, "pictures: the plan opens"):
        return
    desktop.settle(meals)
    desktop.key("ctrl+m")
    view = desktop.wait_window("Per meal")
    if check(view, "pictures: Ctrl+M opens the Per meal view"):
        time.sleep(0.8)
        x, y, w, h = desktop.frame_geometry(view)
        shot = Image.open(desktop.screenshot(os.path.join(shots, "screen.png"))).convert("RGB")
        shot.crop((x, y, x + w, y + h)).save(os.path.join(shots, "per-meal-view.png"))


def bare_server(desktop, program, processes, shots):
    start_program(processes, desktop, program)
    background = desktop.wait_window("Zuduzaduv")
    intro = desktop.wait_window("Introduction")
    check(background and intro, "bare: both windows show")
    if background:
        wait_for(lambda: desktop.client_geometry(background) == (0, 0) + SCREEN, 5)
        check(desktop.client_geometry(background) == (0, 0) + SCREEN,
              "bare: the background covers the screen: %s" %
              (desktop.client_geometry(background),))
    shot = desktop.screenshot(os.path.join(shots, "bare.png"))
    image = Image.open(shot).convert("RGB")
    corners = [image.getpixel((0, 0)), image.getpixel((SCREEN[0] - 1, 0)),
               image.getpixel((0, SCREEN[1] - 2)), image.getpixel((SCREEN[0] - 1, SCREEN[1] - 2))]
    check(all(r == 0 and g == 0 and b > 0 for r, g, b in corners),
          "bare: the gradient reaches every corner: %s" % corners)
    if intro:
        desktop.run("xdotool", "windowfocus", "--sync", str(intro))
        desktop.key("Return")
        check(desktop.wait_window("Meal Planner"), "bare: Enter opens the planner window")


def luminance(colour):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = colour
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def text_contrast(image, box):
    """The contrast of a text in a box of the picture: its most common colour is the
    background, the colour farthest from it the text."""
    x, y, w, h = box
    pixels = list(image.crop((x, y, x + w, y + h)).getdata())
    background = max(set(pixels), key=pixels.count)
    return max(contrast(p, background) for p in pixels), background


def dark_theme(desktop, program, processes, shots):
    env = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
    opened = open_planner(desktop, program, processes, "dark", env)
    if not opened:
        return
    meals = opened[1]
    time.sleep(0.3)
    desktop.click(meals, 272, 56)  # 1800 kcal
    time.sleep(0.5)
    shot = desktop.screenshot(os.path.join(shots, "dark-planner.png"), meals)
    image = Image.open(shot).convert("RGB")
    # Client-area boxes, in pixels: labels on the window, on the silver frame, and figures.
    boxes = {
        "the strip heading": (220, 4, 209, 17),
        "the column heading Breakfast": (100, 80, 73, 17),
        "the level label 1800": (256, 32, 29, 17),
        "the User row label Bread/Starch": (44, 300, 81, 17),
        "the User caption": (28, 276, 40, 17),
        "the Program row label Fruit": (36, 192, 85, 17),
        "the Program calories figure": (565, 113, 59, 22),
        "the Program carbs figure": (581, 177, 31, 23),
        "the User grid figure at breakfast": (129, 297, 23, 22),
    }
    for what, box in boxes.items():
        ratio, background = text_contrast(image, box)
        check(ratio >= 4.5, "dark: %s has contrast %.1f:1 on %s" % (what, ratio, background))


def sway(program, processes, shots):
    # In /tmp, whatever TMPDIR says: the unprivileged user must reach it.
    runtime = tempfile.mkdtemp(prefix="corvanta-sway-", dir="/tmp")
    # sway refuses to run as root: as root, it, the program and the tools run as nobody.
    nobody = 65534
    as_root = os.getuid() == 0
    config = os.path.join(runtime, "config")
    with open(config, "w") as out:
        out.write("output HEADLESS-1 resolution %dx%d\n" % SCREEN)
    if as_root:
        os.chown(runtime, nobody, nobody)
        os.chown(config, nobody, nobody)
    os.chmod(runtime, 0o700)
    env = {"HOME": runtime, "XDG_RUNTIME_DIR": runtime, "PATH": "/usr/bin:/bin",
           SESSION_MARK: os.environ[SESSION_MARK],
           "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
    as_nobody = []
    if as_root:
        as_nobody = ["setpriv", "--reuid=%d" % nobody, "--regid=%d" % nobody, "--clear-groups"]
    processes.start(as_nobody + ["sway", "-c", config], env=env)
    socket = wait_for(lambda: [f for f in os.listdir(runtime) if f.startswith("sway-ipc")], 10)
    display = wait_for(lambda: [f for f in os.listdir(runtime)
                                if re.fullmatch(r"wayland-\d+", f)], 10)
    if not check(socket and display, "sway: the compositor starts"):
        return
    env.update(WAYLAND_DISPLAY=display[0], SWAYSOCK=os.path.join(runtime, socket[0]))

    def tool(*command):
        return subprocess.run(as_nobody + list(command), env=env, capture_output=True,
                              text=True).stdout

    def windows():
        found = {}

        def walk(node, floating):
            if node.get("type") in ("con", "floating_con") and node.get("name"):
                found[node["name"]] = dict(node, floating=floating)
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)
        try:
            walk(json.loads(tool("swaymsg", "-t", "get_tree")), False)
        except json.JSONDecodeError:
            pass
        return found

    # The program runs from the runtime folder, so that the unprivileged user reaches it
    # wherever the build is (a build below /root is closed to others).
    own_copy = os.path.join(runtime, "Corvanta")
    shutil.copy(program, own_copy)
    os.chmod(own_copy, 0o755)
    processes.start(as_nobody + ["env", "QT_QPA_PLATFORM=wayland", own_copy], env=env)
    if not check(wait_for(lambda: "Introduction" in windows() and "Zuduzaduv" in windows(), 15),
                 "sway: the title screen and the background show"):
        return
    intro = wait_for(lambda: windows()["Introduction"].get("focused") and
                     windows()["Introduction"], 5) or windows()["Introduction"]
    check(intro.get("focused"), "sway: the title screen has the focus at start")
    check(intro["floating"], "sway: the title screen floats in front of the background")
    tool("grim", os.path.join(runtime, "start.png"))
    shutil.copy(os.path.join(runtime, "start.png"), os.path.join(shots, "sway-start.png"))
    # The virtual keyboard needs a moment before the compositor routes its keys.
    tool("wtype", "-s", "600", "-k", "Return", "-s", "300")
    meals = wait_for(lambda: windows().get("Meal Planner"), 10)
    if check(meals, "sway: Enter opens the planner window"):
        meals = wait_for(lambda: windows()["Meal Planner"].get("focused") and
                         windows()["Meal Planner"], 5) or meals
        check(meals.get("focused"), "sway: the planner has the focus")
        check(meals["floating"], "sway: the planner floats")
        check(meals["rect"]["width"] >= 695 and meals["rect"]["height"] >= 558,
              "sway: the planner keeps its size: %s" % meals["rect"])
        check(meals["window_rect"]["width"] == 695 and meals["window_rect"]["height"] == 558,
              "sway: the planner's client area is 695 x 558: %s" % meals["window_rect"])
        tool("grim", os.path.join(runtime, "planner.png"))
        shutil.copy(os.path.join(runtime, "planner.png"), os.path.join(shots, "sway-planner.png"))
    processes.stop()
    shutil.rmtree(runtime, ignore_errors=True)


def x11_locks():
    """The X servers' lock files on this machine, by display number, with what each holds (the
    server's process id) and when it was written."""
    locks = {}
    for name in os.listdir("/tmp"):
        found = re.fullmatch(r"\.X(\d+)-lock", name)
        if found:
            path = os.path.join("/tmp", name)
            try:
                with open(path) as lock:
                    locks[int(found.group(1))] = (lock.read().strip(), os.stat(path).st_mtime_ns)
            except OSError:
                pass
    return locks


class NestedCompositor:
    """A Wayland compositor of the test's own, nested in a window on an Xvfb display through
    its X11 backend, with its XWayland: GNOME's mutter, KDE's KWin or weston. Keys and clicks go
    through Xvfb to the compositor, as a user's do; screenshots are taken of Xvfb."""

    SESSIONS = {"mutter": "GNOME", "kwin": "KDE", "weston": ""}

    def __init__(self, processes, kind, screen=SCREEN):
        self.kind = kind
        self.outer = X11Desktop(processes, None, screen)
        self.screen = screen
        self.runtime = tempfile.mkdtemp(prefix="corvanta-%s-" % kind, dir="/tmp")
        os.chmod(self.runtime, 0o700)
        processes.folders.append(self.runtime)
        socket = "wayland-corvanta"
        env = dict(self.outer.env, XDG_RUNTIME_DIR=self.runtime, HOME=self.runtime)
        x11_before = x11_locks()
        log = os.path.join(self.runtime, "compositor.log")
        width, height = str(screen[0]), str(screen[1])
        if kind == "mutter":
            env["MUTTER_DEBUG_DUMMY_MODE_SPECS"] = "%sx%s" % (width, height)
            command = ["dbus-run-session", "--", "mutter", "--wayland", "--nested",
                       "--wayland-display=" + socket]
        elif kind == "kwin":
            # Debian's kwin_wayland carries a file capability that makes it refuse to start as
            # root in a container; a copy carries none.
            copy = os.path.join(self.runtime, "kwin_wayland")
            shutil.copy("/usr/bin/kwin_wayland", copy)
            command = ["dbus-run-session", "--", copy, "--x11-display", self.outer.display,
                       "--socket", socket, "--xwayland", "--width", width, "--height", height]
        else:
            config = os.path.join(self.runtime, "weston.ini")
            with open(config, "w") as out:
                out.write("[core]\nxwayland=true\n[shell]\npanel-position=none\n"
                          "locking=false\n")
            command = ["weston", "--config=" + config, "--backend=x11-backend.so",
                       "--width=" + width, "--height=" + height, "--socket=" + socket]
        started = processes.start(command, env=env, log=log)
        self.started = check(
            wait_for(lambda: os.path.exists(os.path.join(self.runtime, socket)), 20),
            "%s: the compositor starts" % kind)
        if command[0] == "dbus-run-session":
            processes.started.append(ChildOf(started))
        # Its XWayland: the X display whose lock appears. A display number whose server died
        # without removing its lock (and its socket) is taken again with a fresh lock, so a lock
        # written anew counts too. Of two, the first is the public one.
        added = wait_for(lambda: sorted(number for number, lock in x11_locks().items()
                                        if x11_before.get(number) != lock), 20)
        self.env = dict(os.environ, WAYLAND_DISPLAY=socket, XDG_RUNTIME_DIR=self.runtime,
                        XDG_CURRENT_DESKTOP=self.SESSIONS[kind], XDG_SESSION_TYPE="wayland")
        for name in ("QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
                     "XAUTHORITY"):
            self.env.pop(name, None)
        if added:
            self.env["DISPLAY"] = ":%d" % added[0]
        else:
            self.env.pop("DISPLAY", None)
        auth = [f for f in os.listdir(self.runtime) if f.startswith(".mutter-Xwaylandauth")]
        if auth:
            self.env["XAUTHORITY"] = os.path.join(self.runtime, auth[0])
        # The compositor's window has the keyboard on Xvfb as long as the pointer is on it.
        self.outer.run("xdotool", "mousemove", str(screen[0] // 2), str(screen[1] - 2))

    def key(self, *keys):
        self.outer.key(*keys)

    def click(self, x, y):
        self.outer.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def shot(self, path):
        self.outer.screenshot(path)
        return Image.open(path).convert("RGB")


def area_of(image, colour, least=20000):
    """The bounding box (x, y, w, h) of the pixels of one colour, where there are many. Rows and
    columns with only a few such pixels (the mouse pointer's outline) are passed over."""
    pixels = image.load()
    width, height = image.size
    rows, columns = {}, {}
    count = 0
    for y in range(0, height, 2):
        for x in range(0, width, 2):
            if pixels[x, y] == colour:
                rows[y] = rows.get(y, 0) + 1
                columns[x] = columns.get(x, 0) + 1
                count += 1
    if count * 4 < least:
        return None
    ys = [y for y, many in rows.items() if many >= 20]
    xs = [x for x, many in columns.items() if many >= 20]
    if not xs or not ys:
        return None
    return min(xs), min(ys), max(xs) - min(xs) + 2, max(ys) - min(ys) + 2


def settled_area(desktop, path, colour, least, seconds, size=None):
    """Waits for a window of one colour to show and to stay where it is (a compositor may map
    it, then move or resize it): its area in two screenshots a moment apart, and the last
    screenshot; (None, screenshot) when it never settles. With a size (w, h), only an area of
    about that size counts: on a busy machine a window not yet painted shows in that colour."""
    end = time.monotonic() + seconds
    before = None
    while True:
        shot = desktop.shot(path)
        area = area_of(shot, colour, least)
        if area and size and (abs(area[2] - size[0]) > 6 or abs(area[3] - size[1]) > 6):
            area = None
        if area and area == before:
            return area, shot
        if time.monotonic() > end:
            return None, shot
        before = area
        time.sleep(0.3)


def with_title_bar(image, box):
    """The window around a client area: grown upwards by the title bar above it, found as the
    rows above the client's middle that are not the background's blue gradient."""
    x, y, w, h = box
    pixels = image.load()
    top = y
    while top > 0:
        r, g, b = pixels[x + w // 2, top - 1]
        if r == 0 and g == 0:  # the gradient
            break
        top -= 1
    return x, top, w, h + (y - top)


SILVER = (192, 192, 192)  # the title screen
WINDOW = (239, 239, 239)  # the planner window
PLANNER_SIZE = (695, 558)  # its client area


def nested_session(processes, program, shots, kind, native, check_centring):
    """The program on a nested compositor: the title screen in front with the keyboard (Enter
    opens the planner), centred where the desktop can centre; the planner likewise, still in
    front after a click on the background; the Done question with the keyboard."""
    platform = "native" if native else "XWayland"
    name = "%s-%s" % (kind, "native" if native else "xwayland")
    desktop = NestedCompositor(processes, kind)
    if not desktop.started:
        return
    env = dict(desktop.env)
    if native:
        env["QT_QPA_PLATFORM"] = "wayland"
    elif kind != "mutter":
        env["QT_QPA_PLATFORM"] = "xcb"  # mutter's session goes through XWayland by itself
    corvanta = processes.start([program], env=env, log=PROGRAM_LOG)
    screen = desktop.screen
    start_shot = os.path.join(shots, name + "-start.png")
    intro, shot = settled_area(desktop, start_shot, SILVER, 20000, WINDOW_DEADLINE)
    if not check(intro, "%s: the title screen shows" % name):
        return
    if check_centring:
        outer = with_title_bar(shot, intro)
        check(centred(outer, 8, screen), "%s: the title screen is centred within 8 px: %s" %
              (name, outer))
    desktop.key("Return")
    # Native Wayland windows draw their own title bars, the background's across the screen in
    # the planner's colour: there the planner's area is not told apart by its size.
    size = None if native else PLANNER_SIZE
    planner, shot = settled_area(desktop, os.path.join(shots, name + "-planner.png"), WINDOW,
                                 60000, WINDOW_DEADLINE, size)
    if not check(planner, "%s: Enter at start opens the planner (%s)" % (name, platform)):
        return
    if check_centring:
        outer = with_title_bar(shot, planner)
        check(centred(outer, 8, screen), "%s: the planner is centred within 8 px: %s" %
              (name, outer))
    desktop.click(8, screen[1] - 12)  # the background, beside the planner
    time.sleep(1)
    after, _ = settled_area(desktop, os.path.join(shots, name + "-clicked.png"), WINDOW, 60000,
                            WINDOW_DEADLINE, size)
    check(after and abs(after[2] - planner[2]) <= 2 and abs(after[3] - planner[3]) <= 2,
          "%s: after a click on the background the planner is still in front" % name)
    desktop.key("Tab")  # from Print, where the focus starts, to Done
    desktop.key("Return")
    time.sleep(1.5)
    desktop.shot(os.path.join(shots, name + "-done.png"))
    desktop.key("Return")
    status = exit_status(corvanta, WINDOW_DEADLINE)
    check(status == 0, "%s: the Done question has the keyboard; Yes ends the program with "
          "status 0 (%s)" % (name, status))


def large_scale(desktop, program, processes, shots):
    """A scale of 2 on a 1920x1080 screen: the planner fits the screen, and its lowest
    controls are within reach."""
    corvanta = start_program(processes, desktop, program, {"QT_SCALE_FACTOR": "2"})
    if not check(desktop.wait_window("Introduction"), "scale 2: the title screen shows"):
        return
    intro = desktop.frame_geometry(desktop.window("Introduction"))
    check(fits(intro, desktop.screen), "scale 2: the title screen fits the screen: %s" % (intro,))
    desktop.key("Return")
    meals = desktop.wait_window("Meal Planner")
    if not check(meals, "scale 2: Enter opens the planner"):
        return
    time.sleep(1)
    frame = desktop.frame_geometry(meals)
    check(fits(frame, desktop.screen), "scale 2: the planner fits the screen: %s" % (frame,))
    desktop.screenshot(os.path.join(shots, "scale2-planner.png"))
    # Calc, the last stop of the Tab order but one, is reached and pressed by the keyboard:
    # with no level chosen it answers with the refusal.
    desktop.key("shift+Tab")
    time.sleep(0.5)
    desktop.screenshot(os.path.join(shots, "scale2-calc.png"))
    desktop.key("Return")
    check(desktop.wait_window("Corvanta"), "scale 2: Calc, at the bottom, is reached and "
          "pressed from the keyboard")
    desktop.key("Return")
    desktop.click(meals, 5, 5)
    desktop.key("alt+F4")
    if desktop.wait_window("Corvanta"):
        desktop.key("Return")
    status = exit_status(corvanta, WINDOW_DEADLINE)
    check(status == 0, "scale 2: the program ends with status 0 (%s)" % status)


def fits(frame, screen):
    x, y, w, h = frame
    return x >= 0 and y >= 0 and x + w <= screen[0] and y + h <= screen[1]


def sanitizer_reports(log):
    """Under the sanitizers, a report in what the program printed fails the test."""
    if not log or not os.path.exists(log):
        return
    with open(log, errors="replace") as text:
        printed = text.read()
    found = re.search(r"(ERROR: \w+Sanitizer|runtime error:).*", printed)
    check(not found, "the program printed no sanitizer report%s" %
          (": " + found.group(0) if found else ""))


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    program, scenario = os.path.abspath(sys.argv[1]), sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else tempfile.mkdtemp(prefix="corvanta-shots-")
    os.makedirs(shots, exist_ok=True)
    print("screenshots in", shots)
    global PROGRAM_LOG
    PROGRAM_LOG = os.path.join(shots, scenario + "-program.log")
    processes = Processes()
    try:
        if scenario in ("openbox", "xfwm4"):
            stacking_and_focus(X11Desktop(processes, scenario), program, processes, shots,
                               scenario)
        elif scenario == "cancel":
            cancel_in_report(X11Desktop(processes, "openbox"), program, processes, shots)
        elif scenario == "held-keys":
            held_keys(X11Desktop(processes, "openbox"), program, processes, shots)
        elif scenario == "pictures" or scenario.startswith("pictures-"):
            readme_pictures(X11Desktop(processes, "openbox"), program, processes, shots,
                            locale=scenario.partition("-")[2] or None)
        elif scenario == "plan-file":
            plan_file(X11Desktop(processes, "openbox"), program, processes, shots)
        elif scenario == "bare":
            bare_server(X11Desktop(processes, None), program, processes, shots)
        elif scenario == "dark":
            dark_theme(X11Desktop(processes, "openbox"), program, processes, shots)
        elif scenario == "sway":
            sway(program, processes, shots)
        elif scenario in ("mutter", "mutter-native", "kwin", "kwin-xwayland", "weston"):
            kind = scenario.split("-")[0]
            native = scenario in ("mutter-native", "kwin", "weston")
            # GNOME's compositor and weston leave a Wayland window where it opens.
            nested_session(processes, program, shots, kind, native,
                           check_centring=scenario in ("mutter", "kwin", "kwin-xwayland"))
        elif scenario == "scale2":
            large_scale(X11Desktop(processes, "openbox", (1920, 1080)), program, processes,
                        shots)
        else:
            print("unknown scenario", scenario)
            return 2
    finally:
        processes.stop()
    sanitizer_reports(PROGRAM_LOG)
    if FAILURES and os.path.exists(PROGRAM_LOG):
        with open(PROGRAM_LOG) as log:
            print("The program printed:\n" + log.read()[-6000:])
    print("%d failed" % len(FAILURES) if FAILURES else "all checks passed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
