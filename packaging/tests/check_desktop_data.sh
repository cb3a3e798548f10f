#!/bin/sh
# What a desktop and a software centre read: the desktop entry (no error or
# warning from desktop-file-validate, one main category), the AppStream
# metainfo (valid, the same id, its newest release the project's version),
# the changelog's newest version, and the PNG icons drawn at their sizes.
# Arguments: the packaging source folder, its build folder, the version, the
# desktop id, then the icon sizes.
set -eu
src=$1 build=$2 version=$3 app_id=$4
shift 4
sizes=$*

for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    why="${tool%%:*} is missing (scripts/setup installs ${tool#*:})"
    [ -z "${CI:-}" ] || { echo "desktop data check: $why" >&2; exit 1; }
    echo "desktop data check skipped: $why"
    exit 77
  fi
done
status=0
problem() { echo "desktop data check: $*" >&2; status=1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The entry as the package installs it.
desktop=$scratch/$app_id.desktop
sed 's|@QB_INSTALLED_PROGRAM@|/usr/bin/quillbook|g' "$src/$app_id.desktop.in" >"$desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || problem "desktop-file-validate failed: $out"
# Hints are advice; errors and warnings are not.
complaints=$(printf '%s\n' "$out" | grep -v -e '^$' -e ': hint: ' || true)
[ -z "$complaints" ] || problem "desktop-file-validate: $complaints"
value() { sed -n "s/^$1=//p" "$desktop"; }
main=0
for c in $(value Categories | tr ';' ' '); do
  case $c in
    AudioVideo | Audio | Video | Development | Education | Game | Graphics | Network | Office | Science | \
      Settings | System | Utility) main=$((main + 1)) ;;
  esac
done
[ "$main" -eq 1 ] || problem "the entry has $main main categories ($(value Categories)); it needs one"
for key in Keywords TryExec Exec Icon Name Comment 'Name\[de\]' 'Comment\[de\]' 'Name\[fr\]' 'Comment\[fr\]'; do
  [ -n "$(value "$key")" ] || problem "the entry has no $key"
done
[ "$(value TryExec)" = /usr/bin/quillbook ] || problem "TryExec is '$(value TryExec)'"

metainfo=$src/$app_id.metainfo.xml
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || problem "appstreamcli validate failed: $out"
printf '%s\n' "$out" | grep -q '^[EW]:' && problem "appstreamcli validate: $out"
grep -q "<id>$app_id</id>" "$metainfo" || problem "the metainfo's id is not $app_id"
for lang in de fr; do
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || problem "the metainfo has no summary in $lang"
done
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  problem "the metainfo does not launch $app_id.desktop"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || problem "the metainfo's licence"
grep -q '<control>keyboard</control>' "$metainfo" || problem "the metainfo does not name the keyboard"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || problem "the metainfo has no content rating"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || problem "the metainfo's newest release is '$newest', the project is $version"

first=$(head -1 "$src/debian/changelog")
case $first in
  "quillbook ($version) "*) ;;
  *) problem "the changelog's newest entry is '$first', the project is $version" ;;
esac

# A PNG's width and height are the 32-bit big-endian numbers at bytes 16 and 20.
for size in $sizes; do
  png=$build/icons/${size}x$size/quillbook.png
  if [ ! -s "$png" ]; then
    problem "$png is missing"
    continue
  fi
  signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || problem "$png is not a PNG"
  width=$(od -An -tu4 --endian=big -j16 -N4 "$png" | tr -d ' ')
  height=$(od -An -tu4 --endian=big -j20 -N4 "$png" | tr -d ' ')
  [ "$width x $height" = "$size x $size" ] || problem "$png is $width x $height, not $size x $size"
done
exit $status
