#!/usr/bin/env bash
# A journal of another program brought in through the windows under a real
# X server with real keys: the first diary made, File, Import from Another
# Journal, the form chosen in its list, the journal's file typed into the
# standard open dialog, Import, Import Entries' success and the bookmark
# note answered; then a RedNotebook folder chosen in the folder dialog, and
# one journal of every other form, each as its file or folder. quillbook-tool
# dump reads back the joined day, the tags line, every form's day and the day
# left out for being after today.
#
# Usage: journal_import.sh QUILLBOOK QUILLBOOK_TOOL WORK_DIR
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -uo pipefail

. "$(dirname "$0")/x_session.sh" "$@"
main_title="Quillbook - Ann Lee's Diary"

# Last month's days, so they are before today whenever this runs.
day1=$(date -d "$(date +%Y-%m-01) -1 month" +%Y-%m-%d)
day2=$(date -d "$day1 +1 day" +%Y-%m-%d)
journal="$work/journal.json"
cat >"$journal" <<JSON
{"tags": {}, "entries": [
  {"date": "$day1", "time": "18:30", "title": "Evening", "body": "Tea.", "tags": ["@home"], "starred": true},
  {"date": "$day1", "time": "09:00", "title": "Morning", "body": "A walk.", "tags": ["@out"], "starred": false},
  {"date": "$day2", "time": "10:00", "title": "Second day", "body": "", "tags": [], "starred": false},
  {"date": "2999-01-01", "time": "10:00", "title": "Far ahead", "body": "x", "tags": [], "starred": false}
]}
JSON
# A RedNotebook data folder, chosen as a folder: its month file's third day.
day3=$(date -d "$day1 +2 day" +%Y-%m-%d)
notebook="$work/rednotebook"
mkdir -p "$notebook"
printf '%s: {text: "From RedNotebook"}\n' "$(date -d "$day3" +%-d)" >"$notebook/$(date -d "$day3" +%Y-%m).txt"

# One day of each of the other forms, on the days after.
day_after() { date -d "$day1 +$1 day" +%Y-%m-%d; }
day4=$(day_after 3) day5=$(day_after 4) day6=$(day_after 5) day7=$(day_after 6) day8=$(day_after 7)
printf '[%s 10:00] Plain jrnl\nFrom jrnl text\n' "$day4" >"$work/jrnl.txt"
mkdir -p "$work/jrnl-folder/${day5:0:4}/${day5:5:2}"
printf '[%s 11:00] Folder day\n' "$day5" >"$work/jrnl-folder/${day5:0:4}/${day5:5:2}/${day5:8:2}.txt"
mkdir -p "$work/Journal.dayone/entries"
cat >"$work/Journal.dayone/entries/A.doentry" <<PLIST
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>Creation Date</key><date>${day6}T12:00:00Z</date>
<key>Entry Text</key><string>From Day One</string>
<key>Time Zone</key><string>UTC</string>
</dict></plist>
PLIST
printf '{"entries": [{"creationDate": "%sT12:00:00Z", "timeZone": "UTC", "text": "From Day One JSON"}]}\n' \
  "$day7" >"$work/dayone.json"
mkdir -p "$work/dated"
printf 'Dated note\n' >"$work/dated/$day8.md"

# File, Import from Another Journal: the form DOWNS places down the list, its
# KIND ("File" or "Folder") chosen as PATH, and the merge's notes answered
# (the diary holds bookmarks once the first journal is in).
import_journal() {
  local downs=$1 kind=$2 path=$3
  keys alt+f j
  focus "Import from Another Journal"
  for _ in $(seq "$downs"); do keys Down; done
  keys alt+h
  focus "Choose the Journal's $kind"
  type_text "$path"
  keys Return
  focus "Import from Another Journal"
  keys space
  focus "Note on Bookmarks"
  keys Return
  focus "Successful"
  keys Return
  focus "$main_title"
}

"$program" --dir "$dir" >"$log" 2>&1 &
program_pid=$!
confirm_first_run_date
focus "Create KeyDisk"
keys n
create_ann_lees_diary
focus "$main_title"

keys alt+f j
focus "Import from Another Journal"
keys Down Down                     # the form list has the focus: jrnl JSON
keys alt+h
focus "Choose the Journal's File"
type_text "$journal"
keys Return
focus "Import from Another Journal"
keys space                         # Import has the focus once the journal is read
focus "Successful"
keys Return
focus "Bookmarks"
keys Return
focus "$main_title"

keys alt+f j
focus "Import from Another Journal"
keys Down Down Down Down Down      # RedNotebook data folder
keys alt+h
focus "Choose the Journal's Folder"
type_text "$notebook"
keys Return
focus "Import from Another Journal"
keys space
focus "Note on Bookmarks"          # the diary has the bookmark of the first import now
keys Return
focus "Successful"
keys Return
focus "$main_title"
import_journal 0 File "$work/jrnl.txt"
import_journal 1 Folder "$work/jrnl-folder"
import_journal 3 Folder "$work/Journal.dayone"
import_journal 4 File "$work/dayone.json"
import_journal 6 Folder "$work/dated"
keys alt+x
wait_for_exit

dumped=$("$tool" --dir "$dir" dump 1 2>&1) || fail "dump: $dumped"
d1=$(date -d "$day1" +%m-%d-%Y)
d2=$(date -d "$day2" +%m-%d-%Y)
d3=$(date -d "$day3" +%m-%d-%Y)
want="$d1	09:00 Morning\\nA walk.\\n\\n18:30 Evening\\nTea.\\nTags: @out, @home
$d2	Second day
$d3	From RedNotebook
$(date -d "$day4" +%m-%d-%Y)	Plain jrnl\\nFrom jrnl text
$(date -d "$day5" +%m-%d-%Y)	Folder day
$(date -d "$day6" +%m-%d-%Y)	From Day One
$(date -d "$day7" +%m-%d-%Y)	From Day One JSON
$(date -d "$day8" +%m-%d-%Y)	Dated note"
[ "$dumped" = "$want" ] || fail "dump shows: $(printf '%q' "$dumped")"
echo "PASSED: a journal of every form imported through the windows by real keys, read back by quillbook-tool"
