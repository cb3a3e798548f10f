#!/usr/bin/env bash
# The program on a Wayland compositor (weston, headless): its window's app_id
# is the desktop file's id, so a dock matches the window to its launcher, and
# the first run's question has the main window as its parent instead of
# floating free. Read from the client's own protocol log (WAYLAND_DEBUG).
#
# Usage: wayland_app_id.sh QUILLBOOK WORK_DIR
# Exits 77 (skipped) when weston or Qt's Wayland platform is missing.
set -uo pipefail
program=$1
work=$2
desktop_id=org.quillbook.Quillbook
desktop_file="$(dirname "$0")/../../packaging/$desktop_id.desktop.in"

if ! command -v weston >/dev/null; then
  echo "SKIPPED: weston is not installed (scripts/setup installs it)"
  exit 77
fi
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
  echo "SKIPPED: Qt's Wayland platform is not installed (scripts/setup installs qt6-wayland)"
  exit 77
fi
[ -f "$desktop_file" ] || { echo "FAILED: no desktop file $desktop_file"; exit 1; }

rm -rf "$work"
mkdir -p "$work/diaries" "$work/config"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
weston --backend=headless-backend.so --socket=quillbook-test --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  kill "$weston_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/quillbook-test" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/quillbook-test" ] || { echo "FAILED: weston did not start"; cat "$work/weston.log"; exit 1; }

log="$work/protocol.log"
WAYLAND_DISPLAY=quillbook-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" --dir "$work/diaries" \
  >"$log" 2>&1 &
program_pid=$!
# The first run shows the main window, then asks to verify the date over it.
for _ in $(seq 150); do
  grep -q 'set_title("Verify System Date/Time")' "$log" && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
fail() {
  echo "FAILED: $*"
  grep -E 'get_toplevel|set_parent|set_title|set_app_id' "$log"
  exit 1
}
# Each top-level surface by its id: its title, app_id and parent.
main=$(sed -n 's/.*xdg_toplevel@\([0-9]*\)\.set_title("Quillbook")$/\1/p' "$log" | head -1)
box=$(sed -n 's/.*xdg_toplevel@\([0-9]*\)\.set_title("Verify System Date\/Time")$/\1/p' "$log" | head -1)
[ -n "$main" ] || fail "no main window was shown"
[ -n "$box" ] || fail "no first-run question was shown"
app_id=$(sed -n "s/.*xdg_toplevel@$main\.set_app_id(\"\(.*\)\")$/\1/p" "$log" | tail -1)
[ "$app_id" = "$desktop_id" ] || fail "the main window's app_id is '$app_id', the desktop file's id $desktop_id"
grep -q "xdg_toplevel@$box\.set_parent(xdg_toplevel@$main)" "$log" ||
  fail "the first-run question has no parent"
echo "PASSED: app_id $app_id, the first-run question over the main window"
