#!/usr/bin/python3
"""Runs the real program with the screen reader Orca on an accessibility bus of its own and
checks what a blind user meets: the roles, names and states of the controls; the level strip
driven by the arrow keys from the start; the new figures spoken after a level, Calc and UnDo,
also with a busy loop on one core; the Program grid and then the User plan's figures reached with
F6 and read cell by cell; an
error report read and answered with Escape. How soon the figures are spoken is measured by
bench/speech_latency.py, which uses the same set-up.

    a11y_test.py PROGRAM [SHOTS_DIR [LANGUAGE]]

LANGUAGE "es", "pt" or "fr" runs the program in Mexico's Spanish, Brazil's Portuguese or
Quebec's French (Orca's own words stay English) through the task's main steps.

It starts everything it needs itself: a session bus (the accessibility bus and its registry
start on it), Xvfb with openbox, the program and an Orca of its own with preferences in a
temporary folder, whatever other Orca runs for the same user; what Orca says is read from its
debug output. At the end it ends all of them, and nothing else.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_test  # noqa: E402
from desktop_test import X11Desktop, Processes, check, wait_for  # noqa: E402

# How long to wait for Orca to speak before giving up: only so that a test that hears nothing
# ends; a busy machine is slow, not wrong.
SPEECH_DEADLINE = 30.0

# The program's words the checks listen for, as patterns, in each language it is run in; window
# titles as xdotool finds them (by pattern: it does not match accented letters) and as the
# accessibility bus names them.
WORDS = {
    "en": {
        "environment": {},
        "intro": "Introduction", "intro title": "Introduction",
        "planner": "Meal Planner", "planner title": "Meal Planner",
        "print": "Print",
        "program 1385": r"Program: 1385 calories",
        "program first cell": r"Program, Breakfast, Bread/Starch",
        "user total": r"User, Total, Bread/Starch",
        "user first box": "User, Breakfast, Bread/Starch",
        "user second row": r"User, Breakfast, Meat, Lean",
        "no count": r"User, Breakfast, Bread/Starch holds no number of servings; its day total "
                    r"was not changed",
        "calc": "Calc",
        "error": "Error Message",
        "save dialog": "Save the meal-plan sheet as PDF",
        "saved name": "meal-plan-1400kcal.pdf",
        "saved": r"The sheet was saved as ",
        "plan save dialog": "Save the meal plan as", "plan open dialog": "Open a meal plan",
        "plan name": "meal-plan-1400kcal.corvanta", "plan saved": r"The plan was saved as ",
        "plan opened": r"Plan opened: meal-plan-1400kcal, 1400 kcal",
        "per meal": r"Per meal", "per meal table": "Figures per meal", "lunch": "Lunch",
        "user 1385": r"User: 1385 calories",
        "back to plan": r"User grid back to the plan\. Program: 1385 calories",
    },
    "es": {
        "environment": {"LANGUAGE": "es", "LANG": "es_MX.UTF-8", "LC_ALL": ""},
        "intro": "Introducci.*", "intro title": "Introducción",
        "planner": "Planificador de comidas", "planner title": "Planificador de comidas",
        "print": "Imprimir",
        "program 1385": r"Plan sugerido: 1385 calorías",
        "program first cell": r"Plan sugerido, Desayuno, Cereales y tubérculos",
        "user total": r"Su plan, Total, Cereales y tubérculos",
        "user first box": "Su plan, Desayuno, Cereales y tubérculos",
        "user second row": r"Su plan, Desayuno, Alimentos de origen animal, bajo aporte de grasa",
        "no count": r"Su plan, Desayuno, Cereales y tubérculos no contiene un número de "
                    r"equivalentes; su total del día no cambió",
        "calc": "Calcular",
        "error": "Mensaje de error",
        "save dialog": "Guardar la hoja del plan de comidas como PDF",
        "saved name": "plan-de-comidas-1400kcal.pdf",
        "saved": r"La hoja se guardó como ",
        "plan save dialog": "Guardar el plan de comidas como",
        "plan open dialog": "Abrir un plan de comidas",
        "plan name": "plan-de-comidas-1400kcal.corvanta", "plan saved": r"El plan se guardó como ",
        "plan opened": r"Plan abierto: plan-de-comidas-1400kcal, 1400 kcal",
        "per meal": r"Por comida", "per meal table": "Cifras por comida", "lunch": "Comida",
        "user 1385": r"Su plan: 1385 calorías",
        "back to plan": r"Su plan vuelve al plan sugerido\. Plan sugerido: 1385 calorías",
    },
    "pt": {
        "environment": {"LANGUAGE": "pt", "LANG": "pt_BR.UTF-8", "LC_ALL": ""},
        "intro": "Apresenta.*", "intro title": "Apresentação",
        "planner": "Planejador de refei.*", "planner title": "Planejador de refeições",
        "print": "Imprimir",
        "program 1385": r"Plano sugerido: 1385 calorias",
        "program first cell": r"Plano sugerido, Café da manhã, Cereais e tubérculos",
        "user total": r"Seu plano, Total, Cereais e tubérculos",
        "user first box": "Seu plano, Café da manhã, Cereais e tubérculos",
        "user second row": r"Seu plano, Café da manhã, Carne magra",
        "no count": r"Seu plano, Café da manhã, Cereais e tubérculos não contém um número de "
                    r"porções; seu total do dia não mudou",
        "calc": "Calcular",
        "error": "Mensagem de erro",
        "save dialog": "Salvar a folha do plano alimentar como PDF",
        "saved name": "plano-alimentar-1400kcal.pdf",
        "saved": r"A folha foi salva como ",
        "plan save dialog": "Salvar o plano alimentar como",
        "plan open dialog": "Abrir um plano alimentar",
        "plan name": "plano-alimentar-1400kcal.corvanta", "plan saved": r"O plano foi salvo como ",
        "plan opened": r"Plano aberto: plano-alimentar-1400kcal, 1400 kcal",
        "per meal": r"Por refeição", "per meal table": "Números por refeição", "lunch": "Almoço",
        "user 1385": r"Seu plano: 1385 calorias",
        "back to plan": r"Seu plano volta ao plano sugerido\. Plano sugerido: 1385 calorias",
    },
    # Quebec's French: its meal names; French puts a non-breaking space before a colon or a
    # semicolon (\s matches it).
    "fr": {
        "environment": {"LANGUAGE": "fr", "LANG": "fr_CA.UTF-8", "LC_ALL": ""},
        "intro": "Pr.*sentation", "intro title": "Présentation",
        "planner": "Planificateur de repas", "planner title": "Planificateur de repas",
        "print": "Imprimer",
        "program 1385": r"Plan proposé\s: 1385 calories",
        "program first cell": r"Plan proposé, Déjeuner, Féculents",
        "user total": r"Votre plan, Total, Féculents",
        "user first box": "Votre plan, Déjeuner, Féculents",
        "user second row": r"Votre plan, Déjeuner, Viande maigre",
        "no count": r"Votre plan, Déjeuner, Féculents ne contient pas un nombre d.échanges\s; "
                    r"son total de la journée n.a pas changé",
        "calc": "Calculer",
        "error": "Message d.*erreur",
        "save dialog": "Enregistrer la feuille du plan de repas en PDF",
        "saved name": "plan-de-repas-1400kcal.pdf",
        "saved": r"La feuille a été enregistrée sous ",
        "plan save dialog": "Enregistrer le plan de repas sous",
        "plan open dialog": "Ouvrir un plan de repas",
        "plan name": "plan-de-repas-1400kcal.corvanta",
        "plan saved": r"Le plan a été enregistré sous ",
        "plan opened": r"Plan ouvert\s: plan-de-repas-1400kcal, 1400 kcal",
        "per meal": r"Par repas", "per meal table": "Chiffres par repas", "lunch": "Dîner",
        "user 1385": r"Votre plan\s: 1385 calories",
        "back to plan": r"Votre plan revient au plan proposé\. Plan proposé\s: 1385 calories",
    },
}


class OrcaSpeech:
    """What Orca says, read from its debug output as it is written, each utterance with the
    moment it was read. Orca buffers a debug file; a terminal it writes to line by line, so it
    is given one, which a thread drains into the log file."""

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
                now = time.monotonic()
                log.write(chunk)
                log.flush()
                pending += chunk
                end = 0
                for found in utterance.finditer(pending):
                    self.lines.append((now, found.group(1).replace("\r", "")))
                    end = found.end()
                start = pending.rfind("SPEECH OUTPUT:", end)
                pending = pending[start:] if start >= 0 else ""

    def spoken(self, since_mark=False):
        return [text for _, text in self.lines[self.mark if since_mark else 0:]]

    def set_mark(self):
        """Only what is said from now on counts for heard()."""
        self.mark = len(self.lines)

    def heard_at(self, pattern, seconds):
        """Waits until Orca says something matching the pattern; returns (moment, text)."""
        def find():
            for moment, said in self.lines[self.mark:]:
                if re.search(pattern, said):
                    return moment, said
            return None
        return wait_for(find, seconds, 0.01)

    def heard(self, pattern, seconds):
        found = self.heard_at(pattern, seconds)
        return found[1] if found else None


def application(pyatspi, name):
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


def find(root, role, name):
    for node in descendants(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def start_session_bus(processes, home):
    """A session bus of the test's own, marked like everything else the test starts, so that
    the daemons it starts on demand are ended with it."""
    process = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    address = process.stdout.readline().decode().strip()
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    return address


def own_orca_environment(home):
    """Orca refuses to start when another Orca runs for the same user, which it finds with
    pgrep: its own pgrep, first on its PATH, finds none, so that this Orca runs whatever else
    does, and no other is touched."""
    folder = os.path.join(home, "bin")
    os.makedirs(folder)
    with open(os.path.join(folder, "pgrep"), "w") as pgrep:
        pgrep.write("#!/bin/sh\nexit 1\n")
    os.chmod(os.path.join(folder, "pgrep"), 0o755)
    return folder + ":" + os.environ.get("PATH", "/usr/bin:/bin")


def latency(speech, desktop, keys, pattern, seconds=SPEECH_DEADLINE):
    """Presses the keys and returns how long until Orca says something matching the pattern,
    or None when it says nothing of the kind."""
    time.sleep(0.4)  # as a user between two presses
    speech.set_mark()
    pressed = time.monotonic()
    desktop.key(*keys)
    found = speech.heard_at(pattern, seconds)
    return (found[0] - pressed) if found else None


def spoken_every_time(speech, desktop, what, keys_and_patterns):
    """Presses each key in turn; checks that Orca spoke the expected figures every time."""
    latencies = [latency(speech, desktop, keys, pattern) for keys, pattern in keys_and_patterns]
    heard = sum(value is not None for value in latencies)
    check(heard == len(latencies),
          "%s: the figures spoken every time (%d of %d)" % (what, heard, len(latencies)))
    return latencies


def level_trials(trials):
    """Right and Left in turn on the level strip, from 1400: each loads and speaks a plan."""
    calories = {2: "1385", 3: "1580"}
    steps = []
    level = 2
    for trial in range(trials):
        key, level = ("Right", 3) if trial % 2 == 0 else ("Left", 2)
        steps.append(([key], r"Program: %s calories" % calories[level]))
    return steps


class Planner:
    """The program in front of Orca, its planner window open: what the checks and the speech
    benchmark work with."""

    def __init__(self, processes, home, shots, language="en"):
        self.processes = processes
        self.words = WORDS[language]
        start_session_bus(processes, home)
        import pyatspi  # connects to the accessibility bus of the session bus just started
        self.pyatspi = pyatspi
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.desktop = X11Desktop(processes, "openbox")
        env = dict(self.desktop.env, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", GTK_MODULES="")
        self.env = env
        # The program in the user's language; Orca, whose own words the checks read, in English.
        self.program_env = dict(env, **self.words["environment"])
        os.environ.update(DISPLAY=self.desktop.display)
        self.speech = OrcaSpeech(os.path.join(shots, "a11y-orca-debug.out"))
        self.home = home
        self.shots = shots
        self.corvanta = None
        self.app = None
        self.meals = None
        self.window = None

    def start(self, program):
        """Starts the program and Orca, checks the title screen, opens the planner window.
        False when it cannot go on."""
        desktop, speech, pyatspi = self.desktop, self.speech, self.pyatspi
        desktop_test.PROGRAM_LOG = os.path.join(self.shots, "a11y-program.log")
        self.corvanta = self.processes.start([program], env=self.program_env,
                                             log=desktop_test.PROGRAM_LOG)
        words = self.words
        desktop.wait_window(words["intro"])
        # Orca with preferences of its own; started, not --replace'd, so that no other Orca of
        # this user is touched. It finds the title screen active and reads it.
        self.processes.start(["orca", "--user-prefs", os.path.join(self.home, "orca"),
                              "--debug-file", speech.terminal],
                             env=dict(self.env, PATH=own_orca_environment(self.home)),
                             log=os.path.join(self.shots, "a11y-orca.log"))
        if not check(speech.heard(r"Screen reader on", 30), "Orca is running"):
            return False

        intro = desktop.wait_window(words["intro"])
        self.app = wait_for(lambda: application(pyatspi, "Corvanta"), 10)
        if not check(intro and self.app, "the program is on the accessibility bus"):
            return False
        roles = {window.name: window.getRoleName() for window in self.app}
        check(roles.get(words["intro title"]) == "dialog",
              "the title screen is a dialog: %s" % roles)
        check(roles.get("Zuduzaduv") == "frame", "the background is a frame with its caption")
        check(speech.heard(words["intro"] + r" dialog.*Corvanta", 10),
              "Orca reads the title screen's title and version when it opens")

        speech.set_mark()
        desktop.key("Return")
        self.meals = desktop.wait_window(words["planner"])
        if not check(self.meals, "Enter opens the planner window"):
            return False
        check(speech.heard(words["planner"] + r" frame", 10), "Orca names the planner window")
        check(speech.heard(words["print"] + r" push button", 10), "the focus starts on Print")
        self.window = wait_for(lambda: find(self.app, "frame", words["planner title"]), 5)
        return check(self.window is not None, "the planner window is on the bus")

    def focus(self, role, name):
        """Gives the focus to a control through the bus and waits until it has it."""
        control = find(self.window, role, name)
        control.queryComponent().grabFocus()
        wait_for(lambda: self.pyatspi.STATE_FOCUSED in set(control.getState().getStates()), 3)
        return control

    def choose_first_level_by_keys(self):
        """Tab to the level strip, nothing chosen yet, and Right: 1400 is chosen. Returns how
        long until its figures were spoken, or None."""
        time.sleep(1.0)
        self.speech.set_mark()
        self.desktop.key("Tab")
        self.desktop.key("Tab")
        said = self.speech.heard(r"1200 kcal", SPEECH_DEADLINE)
        check(said, "Tab reaches the level strip: %r" % said)
        return latency(self.speech, self.desktop, ["Right"], self.words["program 1385"])


def figures_whole_and_once(speech):
    """Every figure spoken whole, once: no utterance that is a cut beginning of the figure spoken
    next, and no figure said twice in a row after a box's name."""
    said = [text.strip().rstrip(".") for text in speech.spoken()]
    figures = re.compile(r"^-?\d+$")
    cut = [(a, b) for a, b in zip(said, said[1:])
           if figures.match(a) and figures.match(b) and b.startswith(a) and a != b]
    check(not cut, "no figure read cut before it is read whole: %r" % cut)
    twice = [(name, a) for name, a, b in zip(said, said[1:], said[2:])
             if "text" in name and figures.match(a) and a == b]
    check(not twice, "no figure read twice after its box's name: %r" % twice)


def save_as_pdf(planner):
    """Save as PDF by keyboard: the file dialog suggests a name in the home folder; Return saves,
    and Orca says where the sheet went."""
    speech, desktop, words = planner.speech, planner.desktop, planner.words
    saved = os.path.join(planner.home, words["saved name"])
    desktop.key("ctrl+e")
    if check(desktop.wait_window(words["save dialog"]),
             "Ctrl+E asks where to save the sheet"):
        time.sleep(1.0)
        speech.set_mark()
        desktop.key("Return")
        check(speech.heard(words["saved"] + re.escape(saved), SPEECH_DEADLINE),
              "Orca says where the sheet was saved: %r" % speech.spoken(since_mark=True))
        check(os.path.exists(saved), "the sheet is in that file")


def save_and_open_plan(planner):
    """Ctrl+S saves the plan: the file dialog suggests a name in the home folder, Return saves,
    and Orca says where the plan went. Ctrl+O starts at that file, Return opens it again, and
    Orca says which plan at which level."""
    speech, desktop, words = planner.speech, planner.desktop, planner.words
    saved = os.path.join(planner.home, words["plan name"])
    desktop.key("ctrl+s")
    if check(desktop.wait_window(words["plan save dialog"]), "Ctrl+S asks where to save the plan"):
        time.sleep(1.0)
        speech.set_mark()
        desktop.key("Return")
        check(speech.heard(words["plan saved"] + re.escape(saved), SPEECH_DEADLINE),
              "Orca says where the plan was saved: %r" % speech.spoken(since_mark=True))
        check(os.path.exists(saved), "the plan is in that file")
    desktop.key("ctrl+o")
    if check(desktop.wait_window(words["plan open dialog"]), "Ctrl+O asks which plan to open"):
        # The dialog starts at the plan's own file: Return opens it again.
        time.sleep(1.0)
        speech.set_mark()
        desktop.key("Return")
        check(speech.heard(words["plan opened"], SPEECH_DEADLINE),
              "Orca says which plan was opened: %r" % speech.spoken(since_mark=True))
        # Orca may take seconds to present the planner again after the dialog: the next step
        # waits for the planner to be the active window on the bus.
        wait_for(lambda: planner.pyatspi.STATE_ACTIVE in
                 set(planner.window.getState().getStates()), SPEECH_DEADLINE)
        time.sleep(1.0)


def per_meal_view(planner):
    """Ctrl+M opens the Per meal view: Orca names it and reads its table; on the bus each cell
    has its meal as row header and its figure's name as column header. Escape closes the view
    and the planner has the keyboard again."""
    speech, desktop, words = planner.speech, planner.desktop, planner.words
    speech.set_mark()
    desktop.key("ctrl+m")
    check(speech.heard(words["per meal"], SPEECH_DEADLINE),
          "Orca names the Per meal view: %r" % speech.spoken(since_mark=True))
    time.sleep(1.0)
    speech.set_mark()
    desktop.key("Tab")
    check(speech.heard(r"table with 5 rows 6 columns", SPEECH_DEADLINE),
          "Orca reads the table: %r" % speech.spoken(since_mark=True))
    table = wait_for(lambda: find(planner.app, "table", words["per meal table"]), 5)
    if check(table, "the table is on the bus"):
        cells = table.queryTable()
        check(cells.getRowHeader(1).name == words["lunch"] and
              cells.getColumnHeader(0).name == "kcal",
              "its rows and columns have headers: %r, %r" %
              (cells.getRowHeader(1).name, cells.getColumnHeader(0).name))
    speech.set_mark()
    desktop.key("Escape")
    check(speech.heard(words["planner"], SPEECH_DEADLINE),
          "Escape closes the view, back in the planner: %r" % speech.spoken(since_mark=True))


def calc_and_undo_by_their_keys(planner):
    """F9 is Calc and Ctrl+R is UnDo from wherever the focus is; each speaks its figures."""
    speech, desktop, words = planner.speech, planner.desktop, planner.words
    for keys, pattern, what in (("F9", words["user 1385"], "F9 works the day out"),
                                ("ctrl+r", words["back to plan"], "Ctrl+R brings the plan back")):
        time.sleep(0.4)
        speech.set_mark()
        desktop.key(keys)
        check(speech.heard(pattern, SPEECH_DEADLINE),
              "%s: %r" % (what, speech.spoken(since_mark=True)))
        check(not [said for said in speech.spoken(since_mark=True) if "unselected" in said],
              "%s with no word of a selection dropped" % what)


def in_another_language(planner):
    """The task in another language: a level, a walk through the User grid, the figure areas
    by F6, Calc with a box that holds no count; what Orca says in each."""
    speech, desktop, words = planner.speech, planner.desktop, planner.words
    check(planner.choose_first_level_by_keys() is not None,
          "Right chooses 1400 and its figures are spoken")
    planner.focus("text", words["user first box"])
    time.sleep(0.5)
    speech.set_mark()
    for _ in range(6):
        desktop.key("Tab")
        time.sleep(0.3)
    check(speech.heard(words["user second row"], SPEECH_DEADLINE),
          "Tab walks the User grid: %r" % speech.spoken(since_mark=True))
    time.sleep(1.0)
    check(not [said for said in speech.spoken(since_mark=True) if "unselected" in said],
          "no \"text unselected\" between boxes: %r" % speech.spoken(since_mark=True))
    speech.set_mark()
    desktop.key("F6")
    check(speech.heard(words["program first cell"], SPEECH_DEADLINE),
          "F6 enters the Program grid: %r" % speech.spoken(since_mark=True))
    speech.set_mark()
    desktop.key("F6")
    check(speech.heard(words["user total"], SPEECH_DEADLINE),
          "F6 goes on to the User plan's day totals: %r" % speech.spoken(since_mark=True))
    desktop.key("F6")
    save_as_pdf(planner)
    calc_and_undo_by_their_keys(planner)
    save_and_open_plan(planner)
    per_meal_view(planner)
    box = find(planner.window, "text", words["user first box"])
    box.queryEditableText().setTextContents("x")
    wait_for(lambda: box.queryText().getText(0, -1) == "x", 3)
    planner.focus("push button", words["calc"])
    desktop.key("Return")
    if check(desktop.wait_window(words["error"]), "the error report comes up"):
        speech.set_mark()
        desktop.key("Escape")
        check(speech.heard(words["no count"], SPEECH_DEADLINE),
              "Orca says which box holds no count: %r" % speech.spoken(since_mark=True))
        check(planner.pyatspi.STATE_FOCUSED in set(box.getState().getStates()),
              "the focus is on that box")
    figures_whole_and_once(speech)


def in_english(planner, processes, shots):
    """The whole task in English, with Orca: roles, names and states; the level strip; the
    figures after a level, Calc and UnDo, also with a core busy; the User grid by Tab; the
    figure areas by F6; an error report and the box it was about; Done."""
    speech, desktop, pyatspi = planner.speech, planner.desktop, planner.pyatspi
    corvanta, meals, window = planner.corvanta, planner.meals, planner.window

    boxes = [node for node in descendants(window) if node.getRoleName() == "text"]
    check(len(boxes) == 88, "88 boxes on the bus (%d)" % len(boxes))
    states = {box: set(box.getState().getStates()) for box in boxes}
    display = [b for b in boxes if pyatspi.STATE_READ_ONLY in states[b]]
    entries = [b for b in boxes if b not in display]
    check(len(display) == 38 and len(entries) == 50,
          "38 display boxes and 50 entry boxes (%d, %d)" % (len(display), len(entries)))
    check(all(pyatspi.STATE_ENABLED in states[b] and
              pyatspi.STATE_FOCUSABLE not in states[b] for b in display),
          "display boxes are read-only, enabled and not focusable by Tab or click")
    check(all({pyatspi.STATE_EDITABLE, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_ENABLED} <=
              states[b] for b in entries), "entry boxes are editable and focusable")
    check(len({b.name for b in boxes}) == 88, "every box has a name of its own")

    # The level strip by keyboard from the start: Tab to it (nothing chosen), Right chooses
    # the next level and speaks its plan, the level named once.
    took = planner.choose_first_level_by_keys()
    check(took is not None, "from no level chosen, Right chooses 1400 and its figures are "
          "spoken")
    named = [said for said in speech.spoken(since_mark=True) if "1400" in said]
    check(named == ["1400 kcal."], "the level is named once: %r" % named)
    spoken_every_time(speech, desktop, "levels by arrow keys", level_trials(4))

    # Tab through the User grid: each box by its name and figure, no word of a selection
    # dropped as the focus leaves a box.
    planner.focus("text", "User, Breakfast, Bread/Starch")
    time.sleep(0.5)
    speech.set_mark()
    for _ in range(6):
        desktop.key("Tab")
        time.sleep(0.3)
    check(speech.heard(r"User, Breakfast, Meat, Lean", SPEECH_DEADLINE),
          "Tab walks the User grid: %r" % speech.spoken(since_mark=True))
    time.sleep(1.0)
    unselected = [said for said in speech.spoken(since_mark=True) if "unselected" in said]
    check(not unselected, "no \"text unselected\" between boxes: %r" %
          speech.spoken(since_mark=True))

    # Calc and UnDo from the keyboard, also with one core kept busy.
    calc_spoken = [(["Return"], r"User: 1385 calories")] * 2
    undo_spoken = [(["Return"], r"User grid back to the plan\. Program: 1385 calories")] * 2
    planner.focus("push button", "Calc")
    spoken_every_time(speech, desktop, "Calc", calc_spoken)
    planner.focus("push button", "UnDo")
    spoken_every_time(speech, desktop, "UnDo", undo_spoken)
    busy = processes.start(["/usr/bin/python3", "-c", "while True: pass"])
    try:
        planner.focus("push button", "Calc")
        spoken_every_time(speech, desktop, "Calc with one core busy", calc_spoken)
        planner.focus("radio button", "1400 kcal")
        spoken_every_time(speech, desktop, "levels with one core busy", level_trials(2))
    finally:
        busy.kill()
        busy.wait()

    # The Program grid by keyboard: F6 in, the arrows from cell to cell, F6 out.
    time.sleep(0.5)
    speech.set_mark()
    desktop.key("F6")
    said = speech.heard(r"Program, Breakfast, Bread/Starch", SPEECH_DEADLINE)
    check(said, "F6 enters the Program grid at its first cell: %r" % said)
    check(speech.heard(r"^2\.?$", SPEECH_DEADLINE),
          "the cell's figure follows its name: %r" % speech.spoken(since_mark=True))
    entering = " ".join(speech.spoken(since_mark=True))
    check("Program panel" in entering, "entering the grid says its name: %r" % entering)
    walks = [(["Right"], r"Program, Lunch, Bread/Starch", r"^2\.?$"),
             (["Down"], r"Program, Lunch, Meat, Lean", r"^3\.?$"),
             (["Home"], r"Program, Breakfast, Meat, Lean", r"^0\.?$"),
             (["Up", "End"], r"Program, Calories", r"^1385\.?$")]
    for keys, name, figure in walks:
        time.sleep(0.4)
        speech.set_mark()
        desktop.key(*keys)
        said_name = speech.heard_at(name, SPEECH_DEADLINE)
        said_figure = speech.heard_at(figure, SPEECH_DEADLINE)
        check(said_name and said_figure and said_name[0] <= said_figure[0],
              "%s reads %s, then its figure: %r" %
              ("+".join(keys), name, speech.spoken(since_mark=True)))
    # F6 again: the User plan's day totals and results, then back where the focus was.
    speech.set_mark()
    desktop.key("F6")
    check(speech.heard(r"User, Total, Bread/Starch", SPEECH_DEADLINE),
          "F6 goes on to the User plan's day totals: %r" % speech.spoken(since_mark=True))
    speech.set_mark()
    desktop.key("End")
    check(speech.heard(r"User, Calories", SPEECH_DEADLINE),
          "End reaches the User plan's calories: %r" % speech.spoken(since_mark=True))
    speech.set_mark()
    desktop.key("F6")
    check(speech.heard(r"1400 kcal", SPEECH_DEADLINE), "F6 goes back where the focus was")

    save_as_pdf(planner)
    calc_and_undo_by_their_keys(planner)

    # Escape in an error report answers OK: the program goes on. The text is put into the
    # box through the bus (keys typed through Orca's key listener reach it too late).
    box = find(window, "text", "User, Breakfast, Bread/Starch")
    box.queryEditableText().setTextContents("x")
    wait_for(lambda: box.queryText().getText(0, -1) == "x", 3)
    planner.focus("push button", "Calc")
    speech.set_mark()
    desktop.key("Return")
    report = desktop.wait_window("Error Message")
    if check(report, "a box that is no count gives an error report"):
        check(speech.heard(r"Error 1001 in Sub UCalcBtn_Click\(\)", SPEECH_DEADLINE),
              "Orca reads the error report")
        speech.set_mark()
        desktop.key("Escape")
        check(wait_for(lambda: not desktop.window("Error Message"), 5),
              "Escape closes the report")
        check(speech.heard(r"User, Breakfast, Bread/Starch holds no number of servings; its "
                           r"day total was not changed", SPEECH_DEADLINE),
              "Orca says which box holds no count: %r" % speech.spoken(since_mark=True))
        check(pyatspi.STATE_FOCUSED in set(box.getState().getStates()),
              "the focus is on that box, to put it right")
        time.sleep(0.5)
        check(corvanta.poll() is None and desktop.window(".*Meal Planner"),
              "after Escape the program goes on")
    desktop.screenshot(os.path.join(shots, "a11y-planner.png"))

    figures_whole_and_once(speech)

    # UnDo brings back the 1400 plan, which is saved and opened again; the grid is as its file
    # holds it, so Done asks its own question.
    desktop.key("ctrl+r")
    save_and_open_plan(planner)
    per_meal_view(planner)
    desktop.click(meals, 636, 66)  # Done
    if check(desktop.wait_window("Corvanta"), "Done asks its question"):
        desktop.key("Return")
        status = desktop_test.exit_status(corvanta, desktop_test.WINDOW_DEADLINE)
        check(status == 0, "Yes ends the program with status 0 (%s)" % status)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="corvanta-shots-")
    language = sys.argv[3] if len(sys.argv) > 3 else "en"
    os.makedirs(shots, exist_ok=True)
    home = tempfile.mkdtemp(prefix="corvanta-a11y-")
    processes = Processes()
    speech = None
    try:
        planner = Planner(processes, home, shots, language)
        speech = planner.speech
        if not planner.start(program):
            return 1
        if language == "en":
            in_english(planner, processes, shots)
        else:
            in_another_language(planner)
    finally:
        processes.stop()
        shutil.rmtree(home, ignore_errors=True)
    desktop_test.sanitizer_reports(desktop_test.PROGRAM_LOG)
    if desktop_test.FAILURES and speech is not None:
        print("What Orca said:\n  " + "\n  ".join(speech.spoken()[-60:]))
    print("%d failed" % len(desktop_test.FAILURES) if desktop_test.FAILURES
          else "all checks passed")
    return 1 if desktop_test.FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
