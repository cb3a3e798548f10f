#!/usr/bin/env bash
# Spelling under a real X server: a small dictionary made here in a temporary
# Enchant folder, today's entry typed with a misspelt word, the red wavy line
# found in a picture of the window (and none before the word), the menu key
# on that word, its first suggestion taken with Enter, the exit;
# quillbook-tool then reads the entry the program stored.
#
# Usage: spelling.sh QUILLBOOK QUILLBOOK_TOOL MAKE_DIARY WORK_DIR
# Exits 77 (skipped) when Xvfb, xdotool or imagemagick is missing.
set -uo pipefail

make_diary=$3
for need in import convert; do
  if ! command -v "$need" >/dev/null; then
    echo "SKIPPED: $need (imagemagick) is not installed (scripts/setup installs it)"
    exit 77
  fi
done
. "$(dirname "$0")/x_session.sh" "$1" "$2" "$4"

# The dictionary and the person's choices, apart from the machine's.
export ENCHANT_CONFIG_DIR="$work/enchant" XDG_CONFIG_HOME="$work/config"
mkdir -p "$ENCHANT_CONFIG_DIR/hunspell" "$XDG_CONFIG_HOME/Quillbook"
printf 'SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ\n' >"$ENCHANT_CONFIG_DIR/hunspell/qx_QB.aff"
printf '6\ntoday\nI\nwrote\na\nlittle\nmore\n' >"$ENCHANT_CONFIG_DIR/hunspell/qx_QB.dic"
printf '[Spelling]\nCheck=true\nLanguage=qx_QB\n' >"$XDG_CONFIG_HOME/Quillbook/Quillbook.conf"

# A diary whose entries end long ago: today's is a new, empty one.
"$make_diary" "$dir" --entries 3 --words 250 --first 01-01-2000 >/dev/null || fail "make_diary"

"$program" --dir "$dir" >"$log" 2>&1 &
program_pid=$!
title="Quillbook - Bench Diary's Diary"
focus "$title"
window=$(xdotool search --onlyvisible --name "$(title_pattern "$title")" | tail -1)
# Pixels of the underline's red in a picture of the window.
red_pixels() {
  import -window "$window" "$work/$1.png" 2>/dev/null || fail "no picture of the window"
  # The line is drawn smooth: its pixels are red over pink, never grey.
  convert "$work/$1.png" -fx "(r > 0.78 && r - g > 0.3 && r - b > 0.3) ? 1 : 0" \
    -format "%[fx:round(mean*w*h)]" info:
}
# The program's windows that show, by the process id Qt gives each.
shown_windows() {
  xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l
}
# Waits until `shown_windows` is $1.
windows_shown() {
  for _ in $(seq 100); do
    [ "$(shown_windows)" -eq "$1" ] && return 0
    sleep 0.05
  done
  fail "$(shown_windows) windows show, not $1"
}

type_text "Today I wrote a "
before=$(red_pixels before)
type_text "littel more"
# The wavy line under one word: a few dozen red pixels more than before. It
# is drawn once the word is checked, which takes a moment after it is typed.
for _ in $(seq 50); do
  after=$(red_pixels after)
  [ "$after" -gt $((before + 10)) ] && break
  sleep 0.1
done
[ "$after" -gt $((before + 10)) ] || fail "no red wavy line under the misspelt word ($before, then $after red pixels)"
# Into the misspelt word, then its menu: the first item is the suggestion.
alone=$(shown_windows)
keys ctrl+Left Left Left Menu
windows_shown $((alone + 1))
keys Down Return
windows_shown "$alone"
keys alt+x
wait_for_exit

dumped=$("$tool" --dir "$dir" dump 1 2>&1) || fail "dump: $dumped"
today=$(date +%m-%d-%Y)
last=$(tail -n 1 <<<"$dumped")
[ "$last" = "$today	Today I wrote a little more" ] || fail "the entry stored is: $(printf '%q' "$last")"
echo "PASSED: a misspelt word marked and its suggestion taken under Xvfb"
