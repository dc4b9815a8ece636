#!/bin/sh
# Runs inside a fresh Debian root into which only the package and a virtual display were
# installed: starts the program as its desktop entry does and checks what it needs is there.
set -eu
desktop=/usr/share/applications/org.corvanta.Corvanta.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
sans=$(fc-match -f '%{family}' sans-serif)
mono=$(fc-match -f '%{family}' 'Liberation Mono')
echo "default sans face: $sans; sheet face: $mono"
case "$sans" in *Mono*) echo "the default sans face is monospaced"; exit 1 ;; esac
[ "$mono" = "Liberation Mono" ] || { echo "no Liberation Mono for the printed sheet"; exit 1; }
xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
    Corvanta >/tmp/corvanta.log 2>&1 &
    program=$!
    found=$(timeout 30 xdotool search --sync --onlyvisible --name "^Introduction$" | head -n 1)
    class=$(xprop -id "$found" WM_CLASS 2>/dev/null || true)
    kill "$program" 2>/dev/null || true
    [ -n "$found" ] || { cat /tmp/corvanta.log; echo "no title screen in the fresh root"; exit 1; }
    echo "title screen shown; $class"
    case "$class" in *"\"$0\""*) ;; *) echo "the window class is not $0"; exit 1 ;; esac
' "$wm_class"

# The plan file's type is known, and the desktop entry opens it: the MIME database and the
# desktop entries' cache were brought up to date when the package was installed.
cat >/tmp/lunch-plan.corvanta <<'PLAN'
{"format": "corvanta-meal-plan", "version": 1, "level": 1800, "servings": {
 "breakfast": {"bread": 2, "lean-meat": 0, "medium-fat-meat": 0, "high-fat-meat": 0, "vegetable": 0, "fruit": 2, "skim-milk": 1, "low-fat-milk": 0, "whole-milk": 0, "fat": 1},
 "lunch": {"bread": 3, "lean-meat": 3, "medium-fat-meat": 0, "high-fat-meat": 0, "vegetable": 1, "fruit": 1, "skim-milk": 1, "low-fat-milk": 0, "whole-milk": 0, "fat": 2},
 "dinner": {"bread": 3, "lean-meat": 3, "medium-fat-meat": 0, "high-fat-meat": 0, "vegetable": 2, "fruit": 1, "skim-milk": 0, "low-fat-milk": 0, "whole-milk": 0, "fat": 1},
 "snack": {"bread": 1, "lean-meat": 0, "medium-fat-meat": 0, "high-fat-meat": 0, "vegetable": 0, "fruit": 1, "skim-milk": 1, "low-fat-milk": 0, "whole-milk": 0, "fat": 0}}}
PLAN
type=$(xdg-mime query filetype /tmp/lunch-plan.corvanta) || true
handler=$(xdg-mime query default application/x-corvanta-plan) || true
echo "plan file type: $type, opened by $handler"
[ "$type" = application/x-corvanta-plan ] || { echo "the plan file's type is not known"; exit 1; }
[ "$handler" = org.corvanta.Corvanta.desktop ] || { echo "no desktop entry opens plan files"; exit 1; }
# As a file manager opens it: the desktop entry's command with the file; the plan comes up
# once the title screen is answered.
# Return is pressed again while the title screen is still up: on a busy machine the first press
# may come before the window takes keys. Deadlines only so that nothing hangs.
xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
    Corvanta /tmp/lunch-plan.corvanta >/tmp/corvanta.log 2>&1 &
    program=$!
    found=
    for attempt in $(seq 60); do
        found=$(xdotool search --onlyvisible --name "^lunch-plan.corvanta - " 2>/dev/null | head -n 1)
        [ -n "$found" ] && break
        intro=$(xdotool search --onlyvisible --name "^Introduction$" 2>/dev/null | head -n 1)
        [ -n "$intro" ] && xdotool windowfocus --sync "$intro" key Return 2>/dev/null
        sleep 1
    done
    kill "$program" 2>/dev/null || true
    [ -n "$found" ] || { cat /tmp/corvanta.log; echo "the plan did not open in the fresh root"; exit 1; }
    echo "plan opened in the fresh root"
'
