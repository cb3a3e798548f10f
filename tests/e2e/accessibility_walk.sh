#!/usr/bin/env bash
# Every window as a screen reader finds it: the program runs under a real X
# server with Qt's AT-SPI bridge on, over an accessibility bus of this run's
# own (a D-Bus session with at-spi2-core's bus), and each window it opens is
# walked with pyatspi (tests/e2e/atspi_walk.py): every control has a name,
# every combo box is named by its label, Statistics' figures are spoken as
# their numbers with their headings, the calendar's month buttons are named.
#
# Usage: accessibility_walk.sh QUILLBOOK QUILLBOOK_TOOL WORK_DIR MAKE_DIARY
# Exits 77 (skipped) when Xvfb, xdotool, dbus-run-session, the AT-SPI bus,
# pyatspi or the diary generator is missing.
set -uo pipefail

skip() {
  echo "SKIPPED: $*"
  exit 77
}
walker="$(cd "$(dirname "$0")" && pwd)/atspi_walk.py"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (scripts/setup installs dbus)"
ls /usr/libexec/at-spi-bus-launcher >/dev/null 2>&1 ||
  skip "the AT-SPI bus is missing (scripts/setup installs at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is missing (scripts/setup installs python3-pyatspi)"
make_diary=${4:-}
[ -n "$make_diary" ] && [ -x "$make_diary" ] ||
  skip "the diary generator make_diary is not built (it comes with the benchmarks)"
# A session bus of this run alone, so that the accessibility bus is too.
# Its socket goes in a runtime folder of this run too: in the home's cache,
# where it goes without one, two runs at once take each other's bus.
if [ -z "${QB_OWN_SESSION_BUS:-}" ]; then
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  XDG_RUNTIME_DIR=$runtime QB_OWN_SESSION_BUS=1 dbus-run-session -- "$0" "$@" \
    2> >(grep -v -e 'fd limit' -e 'dbus-daemon' -e 'SpiRegistry' >&2)
  exit $?
fi
. "$(dirname "$0")/x_session.sh" "$1" "$2" "$3"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

start_on_month_diary

main=
for _ in $(seq 150); do
  main=$(xdotool search --onlyvisible --name '^Quillbook - ' getwindowname 2>/dev/null | head -1)
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || fail "the main window did not come"

faults="$work/faults"
: >"$faults"
walked=0
# Walks the window of this title, then closes it with Escape.
walk() {
  local title=$1
  shift
  focus "$title"
  /usr/bin/python3 "$walker" "$title" "$@" >>"$faults" 2>&1
  [ $? -le 1 ] && walked=$((walked + 1))
  if [ "$title" != "$main" ]; then
    keys Escape
    focus "$main"
  fi
}

focus "$main"
walk "$main"
keys alt+g
walk "Goto..." --named "Previous month" --named "Next month"
keys alt+s
walk "Quillbook Memory Search"
keys alt+o t
walk "Writing Statistics" --figures 4
keys alt+p                         # yesterday's entry, stored: it can be marked
focus "$main"
keys alt+o b
walk "Bookmark"
keys alt+o p
walk "Change Name/Password"
keys alt+o s
walk "Optional Settings"
keys alt+f p
walk "Print Entry"
keys alt+f e
walk "Export Entries"
keys alt+f i
walk "Import Entries"
keys alt+f t
walk "Save Entries as Text"
keys alt+f c
walk "Reconfigure Diary File"
keys alt+f k
walk "Create a Key Disk"
keys alt+h a
walk "About Quillbook"
keys alt+x
wait_for_exit

[ -s "$faults" ] && fail "what a screen reader cannot announce:
$(cat "$faults")"
[ "$walked" -eq 14 ] || fail "only $walked of 14 windows were walked"
echo "PASSED: $walked windows walked over the AT-SPI bus, every control named by its label"
