#!/usr/bin/env bash
# Builds Corvanta's Debian package from a release build, installing what the build needs:
#   scripts/package.sh            writes build-release/corvanta_<version>_amd64.deb
#   scripts/package.sh --install  and installs it with apt-get (through sudo when not root)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh package
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build-release
# The package's time stamps come from the last commit: the same sources give the same package.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
(cd build-release && cpack -G DEB)
deb=$(ls build-release/corvanta_*.deb)
echo "Built $deb"

if [ "${1:-}" = "--install" ]; then
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "./$deb"
fi
