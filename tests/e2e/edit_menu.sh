#!/usr/bin/env bash
# The Edit menu, Find in Entry, the window's class and its remembered place,
# under a real X server with real keys: the first diary made, its entry
# edited through the Edit menu (Select All, Cut, Paste, Undo) and Find in
# Entry (Ctrl+F, Enter, Escape), the window's WM_CLASS checked against the
# desktop file's StartupWMClass, the window resized and moved, and after a
# restart back at that size and place. quillbook-tool reads the entry.
#
# Usage: edit_menu.sh QUILLBOOK QUILLBOOK_TOOL WORK_DIR
# Exits 77 (skipped) when Xvfb, xdotool or xprop is missing.
set -uo pipefail

if ! command -v xprop >/dev/null; then
  echo "SKIPPED: xprop is not installed (scripts/setup installs x11-utils)"
  exit 77
fi
. "$(dirname "$0")/x_session.sh" "$@"
desktop_file="$(dirname "$0")/../../packaging/org.quillbook.Quillbook.desktop.in"
main_title="Quillbook - Ann Lee's Diary"

start() {
  "$program" --dir "$dir" >"$log" 2>&1 &
  program_pid=$!
}
window_id() { xdotool search --onlyvisible --name "$(title_pattern "$main_title")" | tail -1; }

start
confirm_first_run_date
focus "Create KeyDisk"
keys n
create_ann_lees_diary
focus "$main_title"

# --- the window is the desktop file's --------------------------------------
wm_class=$(xprop -id "$(window_id)" WM_CLASS) || fail "no WM_CLASS"
class=$(sed -n 's/.*", "\(.*\)"$/\1/p' <<<"$wm_class")
wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ -n "$wanted" ] && [ "$class" = "$wanted" ] ||
  fail "WM_CLASS is $wm_class, the desktop file's StartupWMClass '$wanted'"

# --- editing through the menu ----------------------------------------------
type_text "alpha beta"
keys alt+e a                       # Select All
keys alt+e t                       # Cut: the entry is empty
keys alt+e u                       # Undo: "alpha beta" again
keys End alt+e p                   # Paste: "alpha betaalpha beta"
keys ctrl+f
type_text "BETA"                   # capitals ignored: the first "beta", round the end
keys Return Escape                 # the next one, and back in the entry
type_text "gamma"                  # typed over it: "alpha betaalpha gamma"

# --- a new size and place, kept at the exit --------------------------------
id=$(window_id)
xdotool windowsize --sync "$id" 900 650 2>/dev/null || xdotool windowsize "$id" 900 650
xdotool windowmove --sync "$id" 70 40 2>/dev/null || xdotool windowmove "$id" 70 40
sleep 0.5
left=$(xdotool getwindowgeometry "$id" | tail -2)
[[ "$left" == *"Geometry: 900x650"* ]] || fail "the window was not resized: $left"
focus "$main_title"
keys alt+x
wait_for_exit

start
focus "$main_title"
back=$(xdotool getwindowgeometry "$(window_id)" | tail -2)
[ "$back" = "$left" ] || fail "the window was left at $left and came back at $back"
keys alt+x
wait_for_exit

dumped=$("$tool" --dir "$dir" dump 1 2>&1) || fail "dump: $dumped"
today=$(date +%m-%d-%Y)
[ "$dumped" = "$today	alpha betaalpha gamma" ] || fail "dump shows: $(printf '%q' "$dumped")"
echo "PASSED: the Edit menu and Find in Entry by real keys, WM_CLASS, the window's place after a restart"
