#!/usr/bin/python3
"""Checks the translations against the program's sources.

    check_translations.py LUPDATE SOURCE_DIR TS_FILE...

For each .ts file: extracts the texts of the sources into a copy of it with lupdate, as
`cmake --build build --target update_translations` does, and fails where any text of the
program is not translated (new, unfinished or empty), where a translation stands for a text the
program no longer has, or where a translation drops or adds a placeholder (%1, %2, ...) or a
line break of its source. A region's catalogue (corvanta_es_ES.ts) is loaded over its
language's (corvanta_es.ts) and holds only the words the region says otherwise: its other texts
stay unfinished and empty, and the language's translation stands for them.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def placeholders(text):
    return sorted(re.findall(r"%\d", text or ""))


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    lupdate, sources, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copy(ts, copy)
            done = subprocess.run([lupdate, "-no-obsolete", "-locations", "none",
                                   "-disable-heuristic", "sametext", "-tr-function-alias",
                                   "QT_TRANSLATE_NOOP+=CORVANTA_MARK_TEXT",
                                   "-extensions", "cpp,h", sources, "-ts", copy],
                                  capture_output=True, text=True)
            if done.returncode != 0:
                problems.append("%s: lupdate failed: %s" % (ts, done.stderr))
                continue
            if list(ET.parse(ts).getroot().iter("location")):
                problems.append("%s: records source locations, which change with every edit; "
                                "update it with the update_translations target" % ts)
            original = {(c.find("name").text, m.find("source").text)
                        for c in ET.parse(ts).getroot().iter("context")
                        for m in c.iter("message")}
            regional = re.fullmatch(r"corvanta_[a-z]+_[A-Z]+\.ts", os.path.basename(ts))
            count = 0
            for context in ET.parse(copy).getroot().iter("context"):
                name = context.find("name").text
                for message in context.iter("message"):
                    count += 1
                    source = message.find("source").text
                    translation = message.find("translation")
                    where = "%s: %s: %r" % (os.path.basename(ts), name, source)
                    kind = translation.get("type")
                    if (name, source) not in original:
                        problems.append(where + " is new to the program: translate it")
                    elif regional and kind == "unfinished" and not translation.text:
                        continue
                    elif kind in ("unfinished", "vanished", "obsolete") or not translation.text:
                        problems.append(where + " is not translated (%s)" % (kind or "empty"))
                    elif placeholders(source) != placeholders(translation.text):
                        problems.append(where + " keeps other placeholders: %r" %
                                        translation.text)
                    elif source.count("\n") != translation.text.count("\n"):
                        problems.append(where + " breaks its lines otherwise: %r" %
                                        translation.text)
            stale = len(original) - count
            if stale > 0:
                problems.append("%s: %d translation(s) of texts the program no longer has" %
                                (os.path.basename(ts), stale))
            print("%s: %d texts checked" % (os.path.basename(ts), count))
    for problem in problems:
        print(problem)
    print("%d problem(s)" % len(problems) if problems else "every text translated")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
