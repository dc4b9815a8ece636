#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks it as Debian would: the files it
# installs, its relations, lintian (pedantic), the hardening of the program, that the same tree
# gives the same package, the desktop entry and metainfo, the installed program's window class,
# and an install into a fresh Debian 12 root made by mmdebstrap, where it must start.
#   check-package.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Time stamps from the last commit, so that the package depends on the sources alone.
SOURCE_DATE_EPOCH=$(git -C "$here" log -1 --format=%ct 2>/dev/null || echo 0)
export SOURCE_DATE_EPOCH
for copy in first second; do
    cpack -G DEB -B "$work/$copy" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; exit 1; }
done
deb=$(ls "$work"/first/corvanta_*.deb)
again=$(ls "$work"/second/corvanta_*.deb)
if ! cmp -s "$deb" "$again"; then
    echo "two package builds from the same tree differ"
    exit 1
fi
dpkg-deb -x "$deb" "$work/root"

expected="usr/bin/Corvanta
usr/share/applications/org.corvanta.Corvanta.desktop
usr/share/doc/corvanta/changelog.gz
usr/share/doc/corvanta/copyright
usr/share/icons/hicolor/128x128/apps/org.corvanta.Corvanta.png
usr/share/icons/hicolor/16x16/apps/org.corvanta.Corvanta.png
usr/share/icons/hicolor/22x22/apps/org.corvanta.Corvanta.png
usr/share/icons/hicolor/24x24/apps/org.corvanta.Corvanta.png
usr/share/icons/hicolor/256x256/apps/org.corvanta.Corvanta.png
usr/share/icons/hicolor/32x32/apps/org.corvanta.Corvanta.png
usr/share/icons/hicolor/48x48/apps/org.corvanta.Corvanta.png
usr/share/icons/hicolor/64x64/apps/org.corvanta.Corvanta.png
usr/share/icons/hicolor/scalable/apps/org.corvanta.Corvanta.svg
usr/share/man/es/man1/Corvanta.1.gz
usr/share/man/fr/man1/Corvanta.1.gz
usr/share/man/man1/Corvanta.1.gz
usr/share/man/pt_BR/man1/Corvanta.1.gz
usr/share/metainfo/org.corvanta.Corvanta.metainfo.xml
usr/share/mime/packages/org.corvanta.Corvanta.xml"
actual=$(cd "$work/root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    echo "The package installs other files than expected:"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation fonts-dejavu-core libcups2 libqt6widgets6; do
    grep -q "$needed" <<<"$depends" || { echo "The package does not depend on $needed"; exit 1; }
done
for unneeded in qt6-qpa-plugins libqt6printsupport6; do
    if grep -q "$unneeded" <<<"$depends"; then
        echo "The package depends on $unneeded, which Debian 12 does not need"
        exit 1
    fi
done
suggests=$(dpkg-deb -f "$deb" Suggests)
for suggested in cups printer-driver-cups-pdf; do
    grep -q "$suggested" <<<"$suggests" || { echo "The package does not suggest $suggested"; exit 1; }
done
if grep -rqE 'https?://' "$work/root/usr/share/metainfo" "$work/root/usr/share/applications"; then
    echo "The desktop entry or the metainfo points at a web address"
    exit 1
fi

# lintian, pedantic: no error and no warning, and nothing else either.
lintian --pedantic --info --allow-root "$deb" >"$work/lintian.log" 2>&1 || true
if grep -qE '^[EWIPX]: ' "$work/lintian.log"; then
    cat "$work/lintian.log"
    exit 1
fi

# Hardened as Debian hardens its packages. Fortify may find no function to protect in a Qt
# program, whose string work is Qt's own, and Debian 12's C runtime start files carry no
# control-flow marking, so no program there shows it: neither is required here.
hardening-check --nofortify --nocfprotection "$work/root/usr/bin/Corvanta" >"$work/hardening.log" ||
    { cat "$work/hardening.log"; exit 1; }
if readelf -S "$work/root/usr/bin/Corvanta" | grep -q '\.comment'; then
    echo "the installed program keeps a .comment section"
    exit 1
fi

desktop-file-validate "$work/root/usr/share/applications/org.corvanta.Corvanta.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.corvanta.Corvanta.metainfo.xml"
exec_line=$(grep '^Exec=' "$work/root/usr/share/applications/org.corvanta.Corvanta.desktop")
[ "$exec_line" = "Exec=Corvanta %f" ] || { echo "unexpected $exec_line"; exit 1; }
grep -qx 'MimeType=application/x-corvanta-plan;' \
    "$work/root/usr/share/applications/org.corvanta.Corvanta.desktop" ||
    { echo "the desktop entry names no plan file type"; exit 1; }
xmllint --noout "$work/root/usr/share/mime/packages/org.corvanta.Corvanta.xml"
: >"$work/man.log"
for page in man1 es/man1 fr/man1 pt_BR/man1; do
    man --warnings -l "$work/root/usr/share/man/$page/Corvanta.1.gz" >/dev/null 2>>"$work/man.log"
done
if [ -s "$work/man.log" ]; then
    cat "$work/man.log"
    exit 1
fi

# A fresh Debian 12 root with nothing but apt, a virtual display, the desktop's MIME and
# desktop-entry databases and the tools to look at it, installs the package with what it depends on (no recommendations) and starts it. Making the
# root needs root: a normal user who may use sudo without a password has it made through sudo;
# for anyone else this part is skipped, and said so.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if sudo -n true 2>/dev/null; then
        as_root=(sudo -n)
    else
        echo "package: $(basename "$deb") checked (files, relations, lintian, hardening," \
            "reproducible); the install into a fresh Debian 12 root is SKIPPED: it needs root," \
            "or sudo without a password"
        exit 77
    fi
fi
sources=/etc/apt/sources.list.d/debian.sources
[ -f "$sources" ] || sources=/etc/apt/sources.list
"${as_root[@]}" mmdebstrap --variant=apt --format=null --include=xvfb,xauth,xdotool,x11-utils,fontconfig,shared-mime-info,desktop-file-utils,xdg-utils,libfile-mimeinfo-perl \
    --customize-hook="copy-in '$deb' '$here/in-fresh-root.sh' /tmp" \
    --customize-hook='chroot "$1" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/'"$(basename "$deb")" \
    --customize-hook='chroot "$1" sh /tmp/in-fresh-root.sh' \
    bookworm /dev/null "$sources" >"$work/mmdebstrap.log" 2>&1 ||
    { tail -n 60 "$work/mmdebstrap.log"; exit 1; }
grep -E 'default sans face|title screen shown|plan file type|plan opened' "$work/mmdebstrap.log"
echo "package: $(basename "$deb"), $(echo "$expected" | wc -l) files, lintian clean, hardened," \
    "reproducible, installed and started in a fresh Debian 12 root"
