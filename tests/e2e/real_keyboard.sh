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

program=$1
tool=$2
work=$3

for need in Xvfb xdotool; do
  if ! command -v "$need" >/dev/null; then
    echo "SKIPPED: $need is not installed (scripts/setup installs it)"
    exit 77
  fi
done

rm -rf "$work"
mkdir -p "$work/diaries"
dir="$work/diaries"
log="$work/program.log"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAILED: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

fail() {
  echo "FAILED: $*"
  echo "--- windows on the display:"
  xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null
  echo "--- program output:"
  cat "$log"
  exit 1
}

# The exact title as a pattern for xdotool search.
title_pattern() {
  printf '^%s$' "$(sed 's/[][\.*^$?+(){}|]/\\&/g' <<<"$1")"
}

# Waits for a visible window of this exact title and gives it the keyboard.
# There is no window manager, so the focus is set directly.
focus() {
  local title=$1 id=
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$(title_pattern "$title")" 2>/dev/null | tail -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window \"$title\""
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.3
}

keys() { xdotool key --delay 60 "$@"; }
type_text() { xdotool type --delay 60 "$1"; }

start() {
  "$program" --dir "$dir" >"$log" 2>&1 &
  program_pid=$!
}

wait_for_exit() {
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || { program_pid=; return; }
    sleep 0.1
  done
  fail "the program did not end after Exit"
}

# --- the first run -------------------------------------------------------
start
focus "Verify System Date/Time"   # the notice
keys Return
focus "Verify System Date/Time"   # the date dialog: month .. AM/PM, then OK
keys Return Return Return Return Return Return Return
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
