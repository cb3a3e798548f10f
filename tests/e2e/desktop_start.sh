#!/usr/bin/env bash
# The program started as a desktop starts it, under a real X server: no
# --dir, no drive folder, some unrelated current directory. The installation
# is made in ~/Quillbook; the first run's key disk asks for drive A:'s folder
# with the folder chooser, typed into from the keyboard, and so does drive B:'s
# button in Settings; the folders are kept in the user's configuration. In today's entry, words a diary cannot keep are
# left out and the rest is stored. quillbook-tool, also without --dir, reads
# the entry back.
#
# Usage: desktop_start.sh QUILLBOOK QUILLBOOK_TOOL WORK_DIR
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -uo pipefail

. "$(dirname "$0")/x_session.sh" "$@"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
unset QUILLBOOK_DIR QUILLBOOK_DRIVE_A QUILLBOOK_DRIVE_B
mkdir -p "$HOME" "$work/stick" "$work/stick-b" "$work/elsewhere"
mkdir -m 700 "$XDG_RUNTIME_DIR"
today=$(date +%m-%d-%Y)

(cd "$work/elsewhere" && exec "$program") >"$log" 2>&1 &
program_pid=$!

confirm_first_run_date

# --- the key disk: no folder for drive A: yet, so the chooser comes first ----
focus "Create KeyDisk"
keys Return                        # Yes
focus "Create a Key Disk"
keys Return                        # Make Disk has the focus
focus "Choose the folder for drive A:"
type_text "$work/stick"
keys Return
focus "Contents Erased"
keys Return
focus "Key Disk Created"
keys Return
[ -f "$work/stick/GenInfo.qbg" ] || fail "no key disk in the chosen folder"
grep -q "A=$work/stick" "$XDG_CONFIG_HOME/Quillbook/Quillbook.conf" ||
  fail "the folder was not kept: $(cat "$XDG_CONFIG_HOME/Quillbook/Quillbook.conf" 2>&1)"

# --- a diary, and today's entry with words it cannot keep ---------------------
create_ann_lees_diary
# --- Settings: drive B:'s folder picked from the keyboard --------------------
focus "Quillbook - Ann Lee's Diary"
keys alt+o s
focus "Optional Settings"
keys alt+r
focus "Choose the folder for drive B:"
type_text "$work/stick-b"
keys Return
focus "Optional Settings"
keys alt+o
grep -q "B=$work/stick-b" "$XDG_CONFIG_HOME/Quillbook/Quillbook.conf" ||
  fail "drive B:'s folder was not kept: $(cat "$XDG_CONFIG_HOME/Quillbook/Quillbook.conf" 2>&1)"

focus "Quillbook - Ann Lee's Diary"
type_text "Café Привет ok"
keys alt+x
wait_for_exit

[ -f "$HOME/Quillbook/GenInfo.qbg" ] || fail "no installation in ~/Quillbook"
[ "$(stat -c %a "$HOME/Quillbook")" = 700 ] || fail "~/Quillbook is not private"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files where the program was started: $(ls -A "$work/elsewhere")"
dumped=$(cd "$work/elsewhere" && "$tool" dump 1 2>&1) || fail "dump: $dumped"
[ "$dumped" = "$today	Café  ok" ] || fail "dump shows: $(printf '%q' "$dumped")"
echo "PASSED: a desktop start keeps its diaries in ~/Quillbook, asks for a drive folder, and stores what it can keep"
