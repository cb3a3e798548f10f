#!/usr/bin/env bash
# The built program under a real X server, driven by xdotool with the key
# events a keyboard sends: a first run (the notice, the date dialog and the
# wizard with Enter only), typing with Backspace, Delete, Home, End and a
# selection, the exit, and a restart behind the password. quillbook-tool then
# reads what the program wrote. The offscreen tests cannot catch what only a
# real keyboard and X server do, such as Delete arriving as the text "\x7f".
#
# Usage: real_keyboard.sh QUILLBOOK QUILLBOOK_TOOL WORK_DIR
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -uo pipefail

. "$(dirname "$0")/x_session.sh" "$@"

start() {
  "$program" --dir "$dir" >"$log" 2>&1 &
  program_pid=$!
}

# --- the first run -------------------------------------------------------
start
confirm_first_run_date
focus "Create KeyDisk"            # the key-disk offer: No
keys n
focus "Create a New Diary?"
keys Return                        # Yes, the default button
focus "Create a New Diary"
type_text "john smith"
keys Return
focus "Name Changed"
keys Return                        # Yes: "John Smith"
focus "Create a New Diary"
keys Return Return                 # the proposed file name, 250 words
type_text "quill"
keys Return
type_text "Quill"
keys Return Return                 # to Create New, and press it
focus "Quillbook - John Smith's Diary"

# --- typing with the editing keys ------------------------------------------
type_text "Hello wrold"
keys BackSpace BackSpace BackSpace BackSpace    # "Hello w"
type_text "orld"                                # "Hello world"
keys Home Delete                                # "ello world"
type_text "J"                                   # "Jello world"
keys End
type_text "s!"                                  # "Jello worlds!"
keys shift+Left shift+Left Delete               # "Jello world"
type_text "."                                   # "Jello world."
keys alt+x                                      # Exit
wait_for_exit

# --- again, behind the password --------------------------------------------
start
focus "Password Protected Diary"
type_text "quill"
keys Return
focus "Quillbook - John Smith's Diary"
keys alt+x
wait_for_exit

# --- what the program wrote, read by the tool ------------------------------
listed=$("$tool" --dir "$dir" list 2>&1) || fail "list: $listed"
[[ "$listed" == *"John Smith"*"JOHNSMIT.QBJ"* ]] || fail "list shows: $listed"
dumped=$(printf 'quill\n' | "$tool" --dir "$dir" dump 1 2>&1) || fail "dump: $dumped"
today=$(date +%m-%d-%Y)
[ "$dumped" = "$today	Jello world." ] || fail "dump shows: $(printf '%q' "$dumped")"
[ -f "$dir/JOHNSMIT.bak" ] || fail "no back-up made at the exit"
echo "PASSED: first run, editing keys, exit and password restart under Xvfb"
