#!/usr/bin/env bash
# The built program on a dark desktop, set from outside as a desktop sets it:
# Qt's settings tool (qt6ct) as the platform theme, through a configuration
# folder of this run's own, with its "darker" colour scheme, the Fusion style
# and an 11 pt Noto Sans. Under a real X server the main window (today's
# entry and a permanent one), the date dialog, Search and Go-to are shown and
# photographed, Escape leaves the date dialog from a field, and Go-to opens
# over the main window and takes Alt+B, no mnemonic of it, for nothing. The
# pictures are left in WORK_DIR/shots (or $QB_SCREENSHOT_DIR) to be looked
# at, and each must hold the scheme's dark window colour, so the theme was
# really in use.
#
# Usage: dark_desktop.sh QUILLBOOK QUILLBOOK_TOOL WORK_DIR MAKE_DIARY
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick's import, the qt6ct
# theme, the Noto Sans font or the diary generator is missing.
set -uo pipefail

skip() {
  echo "SKIPPED: $*"
  exit 77
}
command -v import >/dev/null || skip "ImageMagick's import is not installed (scripts/setup installs it)"
scheme=/usr/share/qt6ct/colors/darker.conf
[ -f "$scheme" ] || skip "the qt6ct colour scheme $scheme is missing (scripts/setup installs qt6ct)"
ls /usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so >/dev/null 2>&1 ||
  skip "the qt6ct platform theme is not installed (scripts/setup installs qt6ct)"
fc-list 'Noto Sans:style=Regular' family | grep -qx 'Noto Sans' ||
  skip "the Noto Sans font is not installed (scripts/setup installs fonts-noto-core)"

make_diary=${4:-}
[ -n "$make_diary" ] && [ -x "$make_diary" ] ||
  skip "the diary generator make_diary is not built (it comes with the benchmarks)"
. "$(dirname "$0")/x_session.sh" "$1" "$2" "$3"
shots=${QB_SCREENSHOT_DIR:-$work/shots}
mkdir -p "$shots" "$work/config/qt6ct"

# The desktop's settings: only this run reads them.
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORMTHEME=qt6ct
cat >"$work/config/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
standard_dialogs=default

[Fonts]
fixed="DejaVu Sans Mono,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="Noto Sans,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
EOF

# "coffee" in some entries, for Search to find.
start_on_month_diary --word coffee --share 30

# Photographs a window, and checks the picture shows the dark scheme: the
# scheme's window colour (#222020) covers a good part of it.
shoot() {
  local id=$1 name=$2
  sleep 0.3
  import -window "$id" "$shots/$name.png" 2>>"$work/import.log" || fail "import could not photograph $name"
  local dark
  dark=$(convert "$shots/$name.png" -fill black -opaque '#222020' -fill white +opaque black \
    -colorspace gray -format '%[fx:1-mean]' info:)
  awk -v d="$dark" 'BEGIN { exit !(d > 0.15) }' ||
    fail "$name shows no dark window colour ($dark of it): the theme's palette was not used"
  echo "$name: $shots/$name.png (dark window colour over $(awk -v d="$dark" 'BEGIN { printf "%d", d * 100 }')%)"
}

window_like '^Quillbook - '
main=$found
type_text "Coffee at the office."
shoot "$main" dark-main

# The date dialog; opening the Options menu records the typed entry first.
keys alt+o c
window_like '^Verify System Date/Time$'
date_dialog=$found
keys plus
shoot "$date_dialog" dark-date
keys Escape                        # in the month field: Cancel, as in every dialog
gone "Verify System Date/Time"

window_like '^Quillbook - '
main=$found
keys alt+s
window_like '^Quillbook Memory Search$'
search=$found
type_text "coffee"
keys Return
# The progress window comes and closes by itself; keys sent while it is up
# would be its own. A window too quick to be seen was over by the next look.
for _ in $(seq 40); do
  xdotool search --name "$(title_pattern Searching)" >/dev/null 2>&1 && break
  sleep 0.05
done
gone "Searching"
window_like '^Quillbook Memory Search$'
search=$found
keys alt+p
shoot "$search" dark-search
keys alt+c alt+d

# The middle of a window on the screen, "x y".
centre() {
  xdotool getwindowgeometry --shell "$1" |
    awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 }
             END { printf "%d %d", x + w / 2, y + h / 2 }'
}

window_like '^Quillbook - '
main=$found
keys alt+g
window_like '^Goto\.\.\.$'
goto=$found
shoot "$goto" dark-goto
read -r mx my <<<"$(centre "$main")"
read -r gx gy <<<"$(centre "$goto")"
[ $(((gx - mx) * (gx - mx) + (gy - my) * (gy - my))) -le 400 ] ||
  fail "Go-to opened with its middle at $gx,$gy, the main window's is at $mx,$my"
# Alt+B is no mnemonic of Go-to: it types nothing, so the date goes in whole.
keys alt+b
type_text "$yesterday"
keys Return
gone "Goto..."
xdotool search --onlyvisible --name '^Invalid Date$' >/dev/null 2>&1 && fail "Go-to took Alt+B for a letter"
window_like '^Quillbook - '
shoot "$found" dark-main-permanent   # yesterday's entry, permanent

window_like '^Quillbook - '
main=$found
keys alt+x
wait_for_exit
echo "PASSED: the main window, the date dialog, Search and Go-to were shown on a dark desktop under Xvfb"
