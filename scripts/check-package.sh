#!/usr/bin/env bash
# Checks a Debian package of the trainer: the files it holds and its dependencies, its description,
# lintian, the menu entry and the metadata, and the installed program, unpacked into a throw-away
# root and started from another folder through its command link.
#   scripts/check-package.sh build-package/zanmor_VERSION_ARCH.deb
set -euo pipefail
deb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

echo "== The files"
listing=$(dpkg-deb -c "$deb")
for path in ./usr/lib/zanmor/zanmor ./usr/lib/zanmor/1.dat ./usr/lib/zanmor/2.dat ./usr/lib/zanmor/5.dat \
            ./usr/bin/zanmor-check ./usr/share/applications/zanmor.desktop \
            ./usr/share/metainfo/org.example.zanmor.metainfo.xml \
            ./usr/share/man/man1/zanmor.1.gz ./usr/share/man/man1/zanmor-check.1.gz \
            ./usr/share/doc/zanmor/copyright ./usr/share/doc/zanmor/changelog.gz; do
    grep -q " $path\$" <<<"$listing" || fail "the package lacks $path"
done
for size in 16 32 48 64 128 256; do
    grep -q " ./usr/share/icons/hicolor/${size}x${size}/apps/zanmor.png\$" <<<"$listing" || fail "no ${size}px icon"
done
grep -q " ./usr/bin/zanmor -> ../lib/zanmor/zanmor\$" <<<"$listing" || fail "zanmor in /usr/bin is not a link to the program"
pictures=$(grep -c " ./usr/lib/zanmor/kep/.*\.jpg\$" <<<"$listing" || true)
((pictures > 0)) || fail "the package holds no question pictures"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-dejavu-core; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
echo "$pictures pictures; Depends: $depends"

echo "== The description"
# It reads as prose in apt show: the summary, then every line indented by one space, " ." between
# the paragraphs, and no ";" of a CMake list at the head of a line.
description=$(dpkg-deb -f "$deb" Description)
echo "$description"
if grep -q '^ ;' <<<"$description"; then
    fail "a line of the description begins with \";\": $description"
fi
grep -qx ' \.' <<<"$description" || fail "the description has no \" .\" between its paragraphs: $description"
if tail -n +2 <<<"$description" | grep -qv '^ [^ ]'; then
    fail "a line of the long description is not indented by one space: $description"
fi

echo "== lintian"
lintian --fail-on error --allow-root --suppress-tags no-manual-page "$deb"

echo "== The menu entry and the metadata"
root=$work/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/zanmor.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.zanmor.metainfo.xml"

echo "== The installed program, started from another folder"
cd "$work"
# The commands answer without a display, as in a script or over SSH; only the window needs one.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
"$root/usr/bin/zanmor" --version | grep -qx "zanmor [0-9.]*" || fail "--version"
# Through the link, the program finds its own folder, where the banks are.
"$root/usr/bin/zanmor" --help | grep -qF "$root/usr/lib/zanmor" || fail "--help does not name the installed folder"
"$root/usr/bin/zanmor-check" "$root/usr/lib/zanmor" | tail -1 | grep -q '^0 error' || fail "zanmor-check finds errors"
status=0
"$root/usr/bin/zanmor" --folder "$work/nincs" 2>/dev/null || status=$?
((status == 1)) || fail "--folder with a missing folder ended with $status, not 1"
status=0
"$root/usr/bin/zanmor" --nincs-ilyen 2>/dev/null || status=$?
((status == 2)) || fail "an unknown option ended with $status, not 2"
# The window opens and keeps running until it is closed; here the timeout closes it.
status=0
timeout 5 "$root/usr/bin/zanmor" -platform offscreen || status=$?
((status == 124)) || fail "the installed program ended by itself with $status"
echo "The package is sound."
