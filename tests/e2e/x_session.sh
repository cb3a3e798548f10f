# Sourced by the runs under a real X server with their own arguments
# (QUILLBOOK QUILLBOOK_TOOL WORK_DIR): checks the tools, starts Xvfb for this
# run alone and gives the helpers that wait for a window by its title and
# send it keys. It sets `program`, `tool`, `work` (a scratch folder, emptied
# here), `dir` (the installation directory, made empty in it) and `log` (the
# program's output). The caller starts the program itself, keeping its
# process id in `program_pid`.
# Exits 77 (skipped) when Xvfb or xdotool is missing.
#
# The display has a window manager, as a desktop has: openbox when it is
# installed (scripts/setup installs it). QB_WINDOW_MANAGER=none runs on the
# bare X server instead, where nothing but the program hands the keyboard
# back when a dialog closes; QB_WINDOW_MANAGER=openbox insists on openbox.
# Either way a window is given the keyboard and the run waits until it has it,
# never for a fixed time.

for need in Xvfb xdotool; do
  if ! command -v "$need" >/dev/null; then
    echo "SKIPPED: $need is not installed (scripts/setup installs it)"
    exit 77
  fi
done

program=$1
tool=$2
work=$3
dir="$work/diaries"
log="$work/program.log"

rm -rf "$work"
mkdir -p "$work" "$dir"

xvfb=
program_pid=
wm_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
# Xvfb says its display number once it takes connections. On a shared
# machine a server has been seen to give a number nobody could then connect
# to; such a start is thrown away and tried again.
for attempt in 1 2 3 4 5; do
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  if [ -s "$work/display" ]; then
    for _ in $(seq 20); do
      xprop -display ":$(head -1 "$work/display")" -root >/dev/null 2>&1 && break 2
      sleep 0.1
    done
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=
  [ "$attempt" = 5 ] && { echo "FAILED: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
done
export DISPLAY=":$(head -1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
# The user's own settings (drive folders) are neither read nor written.
export XDG_CONFIG_HOME="$work/config"

wm=${QB_WINDOW_MANAGER:-openbox}
case "$wm" in
  none) ;;
  openbox)
    if command -v openbox >/dev/null; then
      openbox --sm-disable >"$work/openbox.log" 2>&1 &
      wm_pid=$!
      # Ready once it has claimed the screen. A machine busy with a parallel
      # build can take many seconds to get there, so the wait is long and
      # ends early only when openbox itself has gone.
      for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.1
      done
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
        { echo "FAILED: openbox did not start"; cat "$work/openbox.log"; exit 1; }
    elif [ -n "${QB_WINDOW_MANAGER:-}" ]; then
      echo "SKIPPED: openbox is not installed (scripts/setup installs it)"
      exit 77
    else
      echo "note: openbox is not installed; running without a window manager"
      wm=none
    fi
    ;;
  *)
    echo "FAILED: QB_WINDOW_MANAGER is openbox or none, not $wm"
    exit 1
    ;;
esac

fail() {
  echo "FAILED: $*"
  echo "--- windows on the display:"
  xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null
  echo "--- program output:"
  cat "$log"
  exit 1
}

# A diary of a month of entries up to yesterday (the date in `yesterday`),
# written by the caller's diary generator `make_diary` with any further
# options given, and the program started on it: today's entry is new, and
# Go-to and Search have entries to show.
start_on_month_diary() {
  yesterday=$(date -d yesterday +%m-%d-%Y)
  "${make_diary:?}" "$dir" --entries 30 --words 250 --last "$yesterday" "$@" >/dev/null 2>&1 ||
    fail "make_diary did not write the diary"
  "$program" --dir "$dir" >"$log" 2>&1 &
  program_pid=$!
}

# The exact title as a pattern for xdotool search.
title_pattern() {
  printf '^%s$' "$(sed 's/[][\.*^$?+(){}|]/\\&/g' <<<"$1")"
}

# Gives the window the keyboard and waits until it has it: the window
# manager's active window, or on a bare X server the input focus. Keys sent
# after this reach the program behind the change of focus, in order.
activate() {
  local id=$1
  for _ in $(seq 50); do
    if [ "$wm" = none ]; then
      xdotool windowfocus --sync "$id" 2>/dev/null
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && return 0
    else
      timeout 2 xdotool windowactivate --sync "$id" 2>/dev/null
      [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ] && return 0
    fi
    sleep 0.1
  done
  return 1
}

# Waits for a visible window of this exact title and gives it the keyboard.
focus() {
  local title=$1 id=
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$(title_pattern "$title")" 2>/dev/null | tail -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window \"$title\""
  activate "$id" || fail "\"$title\" never became active"
}

# The one visible window whose title matches the pattern, given the keyboard;
# its id is left in `found`. The program must still run meanwhile.
found=
window_like() {
  found=
  for _ in $(seq 150); do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before a window like \"$1\" came"
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
    [ -n "$found" ] && break
    sleep 0.1
  done
  [ -n "$found" ] || fail "no window like \"$1\""
  activate "$found" || fail "the window like \"$1\" never became active"
}

# Waits until no visible window has this exact title.
gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$(title_pattern "$1")" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "\"$1\" is still open"
}

# A box that may come (a command another part of the program registers) is
# answered with Escape when it does.
maybe_escape() {
  local title=$1
  for _ in $(seq 15); do
    if xdotool search --onlyvisible --name "$(title_pattern "$title")" >/dev/null 2>&1; then
      focus "$title"
      xdotool key Escape
      return
    fi
    sleep 0.1
  done
}

keys() { xdotool key --delay 60 "$@"; }
type_text() { xdotool type --delay 60 "$1"; }

# A first run's date check: the notice, then the date dialog, Enter through
# month .. AM/PM and on OK.
confirm_first_run_date() {
  focus "Verify System Date/Time"
  keys Return
  focus "Verify System Date/Time"
  keys Return Return Return Return Return Return Return
}

# The first diary through the wizard from the keyboard, owned by Ann Lee:
# the offer, the name (which the wizard capitalises), the proposed file name
# and words setting, no password, Create New.
create_ann_lees_diary() {
  focus "Create a New Diary?"
  keys Return
  focus "Create a New Diary"
  type_text "ann lee"
  keys Return
  focus "Name Changed"
  keys Return
  focus "Create a New Diary"
  keys Return Return Return Return Return
}

wait_for_exit() {
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || { program_pid=; return; }
    sleep 0.1
  done
  fail "the program did not end after Exit"
}
