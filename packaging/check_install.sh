#!/bin/sh
# Installs the build into a scratch DESTDIR under a prefix of its own and
# checks the files and what the installed programs say about their version.
# Arguments: cmake, the build directory, a scratch directory, the version.
set -eu
cmake=$1 build=$2 scratch=$3 version=$4
prefix=/opt/quillbook-test
rm -rf "$scratch"
DESTDIR="$scratch" "$cmake" --install "$build" --prefix "$prefix" >/dev/null
root=$scratch$prefix

fail() { echo "install check: $*" >&2; exit 1; }
for f in bin/quillbook bin/quillbook-tool; do
  [ -x "$root/$f" ] || fail "$f is missing or not executable"
done
for f in share/applications/quillbook.desktop share/icons/hicolor/scalable/apps/quillbook.svg \
         share/doc/quillbook/README.md share/doc/quillbook/file-format.md \
         share/doc/quillbook/help/contents.html; do
  [ -s "$root/$f" ] || fail "$f is missing or empty"
done

desktop=$root/share/applications/quillbook.desktop
grep -qx 'Type=Application' "$desktop" || fail "the desktop entry is not an application"
grep -qx 'Icon=quillbook' "$desktop" || fail "the desktop entry names no icon"
# The entry starts the installed program (under the prefix, not the build).
grep '^Exec=' "$desktop" | grep -qF "$prefix/bin/quillbook" ||
  fail "the desktop entry does not start $prefix/bin/quillbook: $(grep '^Exec=' "$desktop")"
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/quillbook.svg" || fail "the icon is not an SVG"
if command -v xmllint >/dev/null; then
  xmllint --noout "$root/share/icons/hicolor/scalable/apps/quillbook.svg" || fail "the icon is not well-formed"
fi

# --version needs no display and no installation directory.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/quillbook" --version)
[ "$out" = "quillbook $version" ] || fail "quillbook --version said '$out'"
out=$("$root/bin/quillbook-tool" --version)
[ "$out" = "quillbook-tool $version" ] || fail "quillbook-tool --version said '$out'"
rm -rf "$scratch"
echo "installed and checked under $prefix"
