#!/usr/bin/env bash
# Dialogs worked with the keyboard alone under a real X server, where a key
# reaches a control as it does for a user: Enter in the key disk's and the
# export's drive choice presses the main button, Down to the range option of
# Print Entry leaves the focus in the From box, so the dates typed next are
# there, and Save Entries as Text goes from its boxes to the save dialog and
# a document on Enter. quillbook-tool then reads the entry the run wrote.
#
# Usage: dialog_keys.sh QUILLBOOK QUILLBOOK_TOOL WORK_DIR
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -uo pipefail

. "$(dirname "$0")/x_session.sh" "$@"
mkdir -p "$work/A" "$work/B"
today=$(date +%m-%d-%Y)

# A box or window that must come next; another one in its place fails the run.
expect() {
  focus "$1"
}

"$program" --dir "$dir" --drive-a "$work/A" --drive-b "$work/B" >"$log" 2>&1 &
program_pid=$!

# --- the first run: the notice and the date dialog ----------------------------
confirm_first_run_date

# --- the key disk: Tab to the drive choice, B, Enter makes the disk ------------
focus "Create KeyDisk"
keys Return                        # Yes
focus "Create a Key Disk"
keys Tab Down Return
expect "Contents Erased"
keys Return
expect "Key Disk Created"
keys Return
[ -f "$work/B/GenInfo.qbg" ] || fail "no key disk on drive B"

# --- a diary without password, and today's entry ------------------------------
create_ann_lees_diary
focus "Quillbook - Ann Lee's Diary"
type_text "Keys only."

# --- Print Entry: Down to the range, the dates typed, Print -------------------
keys alt+f p                       # opening the menu records the entry first
focus "Print Entry"
keys Down
type_text "$today"
keys Return
type_text "$today"
keys Return space                  # Enter moves on to Print; Space presses it
expect "Print"                     # an "Invalid Date" box here: the dates were lost
keys Escape                        # no printer wanted: nothing is printed

# --- Export: the dates, Tab to the drive choice, Enter starts ------------------
focus "Quillbook - Ann Lee's Diary"
keys alt+f e
focus "Export Entries"
type_text "$today"
keys Return
type_text "$today"
keys Tab Return
expect "Insert BLANK Disk"
keys Return
expect "Export Successful"
keys Return
[ -f "$work/A/TempFile.mrg" ] || fail "no transfer file on drive A"

# --- Save Entries as Text: Markdown, FIRST to LAST, a name typed in the save dialog
focus "Quillbook - Ann Lee's Diary"
keys alt+f t
focus "Save Entries as Text"
keys alt+m alt+f Return Return     # Enter in From moves on; in To it goes to the file
focus "Choose a File for the Entries"
type_text "$work/keys.md"
keys Return
expect "Entries Saved"
keys Return
expected_md="## $(LC_ALL=C date '+%A, %B %-d, %Y')

Keys only."
[ "$(cat "$work/keys.md" 2>/dev/null)" = "$expected_md" ] ||
  fail "the saved document reads: $(printf '%q' "$(cat "$work/keys.md" 2>/dev/null)")"

focus "Quillbook - Ann Lee's Diary"
keys alt+x
wait_for_exit

dumped=$("$tool" --dir "$dir" dump 1 2>&1) || fail "dump: $dumped"
[ "$dumped" = "$today	Keys only." ] || fail "dump shows: $(printf '%q' "$dumped")"
echo "PASSED: key disk, Print Entry, export and Save Entries as Text worked with the keyboard alone under Xvfb"
