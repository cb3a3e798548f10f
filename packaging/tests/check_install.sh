#!/bin/sh
# Installs the build into a scratch DESTDIR under a prefix of its own and
# checks the files and what the installed programs say about their version.
# Arguments: cmake, the build directory, a scratch directory, the version,
# the desktop id.
set -eu
cmake=$1 build=$2 scratch=$3 version=$4 app_id=$5
prefix=/opt/quillbook-test
rm -rf "$scratch"
DESTDIR="$scratch" "$cmake" --install "$build" --prefix "$prefix" >/dev/null
root=$scratch$prefix

fail() { echo "install check: $*" >&2; exit 1; }
for f in bin/quillbook bin/quillbook-tool; do
  [ -x "$root/$f" ] || fail "$f is missing or not executable"
done
for f in share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/quillbook.svg \
         share/icons/hicolor/16x16/apps/quillbook.png share/icons/hicolor/256x256/apps/quillbook.png \
         share/man/man1/quillbook.1.gz share/man/man1/quillbook-tool.1.gz \
         share/bash-completion/completions/quillbook-tool \
         share/doc/quillbook/README.md share/doc/quillbook/file-format.md \
         share/doc/quillbook/copyright share/doc/quillbook/changelog.gz share/doc/quillbook/LICENSE \
         share/doc/quillbook/help/contents.html \
         share/quillbook/translations/quillbook_de.qm share/quillbook/translations/quillbook_fr.qm; do
  [ -s "$root/$f" ] || fail "$f is missing or empty"
done
# Nothing is installed in a place the files above do not account for.
unexpected=$(cd "$root" && find . -type f | grep -v -e '^./bin/quillbook$' -e '^./bin/quillbook-tool$' \
  -e '^./share/applications/' -e '^./share/metainfo/' -e '^./share/icons/hicolor/' -e '^./share/man/man1/' \
  -e '^./share/bash-completion/completions/' -e '^./share/doc/quillbook/' \
  -e '^./share/quillbook/translations/quillbook_[a-z][a-z]\.qm$' || true)
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"
cmp -s "$root/share/doc/quillbook/LICENSE" "$(dirname "$0")/../../LICENSE" || fail "LICENSE differs from the source"

desktop=$root/share/applications/$app_id.desktop
grep -qx 'Type=Application' "$desktop" || fail "the desktop entry is not an application"
grep -qx 'Icon=quillbook' "$desktop" || fail "the desktop entry names no icon"
# The entry starts and looks for the installed program (under the prefix, not the build).
grep -qx "Exec=$prefix/bin/quillbook" "$desktop" ||
  fail "the desktop entry does not start $prefix/bin/quillbook: $(grep '^Exec=' "$desktop")"
grep -qx "TryExec=$prefix/bin/quillbook" "$desktop" ||
  fail "the desktop entry does not try $prefix/bin/quillbook: $(grep '^TryExec=' "$desktop")"
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/quillbook.svg" || fail "the icon is not an SVG"
if command -v xmllint >/dev/null; then
  xmllint --noout "$root/share/icons/hicolor/scalable/apps/quillbook.svg" || fail "the icon is not well-formed"
  xmllint --noout "$root/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo is not well-formed"
fi
for f in share/man/man1/quillbook.1.gz share/man/man1/quillbook-tool.1.gz share/doc/quillbook/changelog.gz; do
  gzip -t "$root/$f" || fail "$f is not gzip"
done
zcat "$root/share/man/man1/quillbook.1.gz" | grep -q "^\.TH QUILLBOOK 1 .*\"Quillbook $version\"" ||
  fail "the installed manual page does not carry version $version"

# bash-completion finds the completion where it was put, through the data
# folders it searches.
if [ -f /usr/share/bash-completion/bash_completion ]; then
  found=$(XDG_DATA_DIRS="$root/share" bash -c '. /usr/share/bash-completion/bash_completion
    __load_completion quillbook-tool && complete -p quillbook-tool' 2>&1) ||
    fail "bash-completion does not find the completion under $prefix/share: $found"
  case $found in *"-F _quillbook_tool"*) ;; *) fail "bash-completion loaded '$found'" ;; esac
fi

# --version needs no display and no installation directory.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/quillbook" --version)
[ "$out" = "quillbook $version" ] || fail "quillbook --version said '$out'"
out=$("$root/bin/quillbook-tool" --version)
[ "$out" = "quillbook-tool $version" ] || fail "quillbook-tool --version said '$out'"
rm -rf "$scratch"
echo "installed and checked under $prefix"
