#!/usr/bin/env bash
# Installs the Debian packages that Corvanta needs and that are missing.
#   scripts/install-deps.sh run    what building and running the program needs
#   scripts/install-deps.sh test   that, plus what the test suite needs
#   scripts/install-deps.sh headless   a virtual display with a VNC server
#   scripts/install-deps.sh bench  what the benchmarks and the start-up probe need
#   scripts/install-deps.sh package    what building the Debian package needs
# Runs apt-get through sudo when not run as root.
set -euo pipefail

# libxkbcommon-dev: Qt's CMake files look for it and say so when it is missing.
run_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libcups2-dev libxkbcommon-dev
    fonts-liberation fonts-dejavu-core
)
test_packages=(
    googletest libgtest-dev
    cups cups-daemon cups-client
    poppler-utils git
    dpkg-dev file desktop-file-utils appstream lintian devscripts mmdebstrap man-db libxml2-utils
    xvfb xauth xdotool x11-utils imagemagick python3-pil
    openbox xfwm4 dbus-daemon qt6-gtk-platformtheme
    sway wtype grim qt6-wayland mutter kwin-wayland weston xwayland
    at-spi2-core python3-pyatspi orca
    clang libclang-rt-14-dev clang-format clang-tidy cppcheck
    libbenchmark-dev
)
# The benchmarks, the start-up probe and the speech benchmark (Orca on a virtual X server).
bench_packages=(
    libbenchmark-dev
    xvfb xauth xdotool x11-utils openbox dbus-daemon python3-pil
    at-spi2-core python3-pyatspi orca
)
# A virtual display served to VNC viewers on this machine, for running without a desktop.
headless_packages=(
    xvfb xauth x11vnc openbox
)

case "${1:-run}" in
run) wanted=("${run_packages[@]}") ;;
test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
headless) wanted=("${headless_packages[@]}") ;;
bench) wanted=("${run_packages[@]}" "${bench_packages[@]}") ;;
package) wanted=("${run_packages[@]}" dpkg-dev file git) ;;
*)
    echo "usage: $0 [run|test|headless|bench|package]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
