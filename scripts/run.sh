#!/usr/bin/env bash
# Builds Corvanta (installing what is missing) and starts it. Builds the program alone in build/:
# a build folder the tests were configured in keeps its tests as they are.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
if [ ! -f build/CMakeCache.txt ]; then
    # A new build folder without the tests, which need more packages; scripts/test.sh adds them.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
fi
cmake --build build --target Corvanta

if [ -n "${QT_QPA_PLATFORM:-}" ] || [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/Corvanta
fi

# No desktop: run on a virtual display and serve it to VNC viewers on this machine only.
scripts/install-deps.sh headless
port=${CORVANTA_VNC_PORT:-5900}
echo "No graphical display was found, so Corvanta runs on a virtual screen:" \
    "connect a VNC viewer on this machine to localhost:$port to use it."
runtime=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$runtime/display" &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$runtime/display" ] && break
    sleep 0.1
done
display=":$(head -n 1 "$runtime/display")"
# A small window manager, so that the windows get title bars and can be moved.
DISPLAY=$display openbox --sm-disable >/dev/null 2>&1 &
wm=$!
x11vnc -display "$display" -localhost -rfbport "$port" -forever -nopw -quiet >/dev/null 2>&1 &
vnc=$!
trap 'kill $vnc $wm $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
DISPLAY=$display build/Corvanta
