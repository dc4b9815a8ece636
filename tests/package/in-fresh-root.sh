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
