#!/usr/bin/env bash
# The built program on a German or a French desktop (LANG=de_DE.UTF-8 or
# fr_FR.UTF-8, nothing chosen in Settings) under a real X server: the main
# window, its first menu, the date dialog, Search, a message box and Qt's own
# font dialog come up in that language, found by their titles in it, and are
# photographed into WORK_DIR/shots (or $QB_SCREENSHOT_DIR) to be looked at.
#
# Usage: languages_desktop.sh QUILLBOOK QUILLBOOK_TOOL WORK_DIR MAKE_DIARY de|fr
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick's import, the locale or
# the diary generator is missing.
set -uo pipefail

skip() {
  echo "SKIPPED: $*"
  exit 77
}
language=${5:-de}
case $language in
  de) locale_name=de_DE.UTF-8 ;;
  fr) locale_name=fr_FR.UTF-8 ;;
  *) echo "FAILED: the language is de or fr, not $language"; exit 1 ;;
esac
command -v import >/dev/null || skip "ImageMagick's import is not installed (scripts/setup installs it)"
locale -a 2>/dev/null | grep -qix "${locale_name/UTF-8/utf8}" ||
  skip "the locale $locale_name is not generated (scripts/setup generates it)"
make_diary=${4:-}
[ -n "$make_diary" ] && [ -x "$make_diary" ] ||
  skip "the diary generator make_diary is not built (it comes with the benchmarks)"
. "$(dirname "$0")/x_session.sh" "$1" "$2" "$3"
shots=${QB_SCREENSHOT_DIR:-$work/shots}
mkdir -p "$shots"

# The desktop's language, as a session of that language sets it.
export LANG=$locale_name LC_ALL=$locale_name
unset LANGUAGE

# What the program's windows are called, and the keys of their commands.
if [ "$language" = de ]; then
  main_title='^Quillbook - Tagebuch von '
  file_menu=alt+d
  date_keys=(alt+o d) date_title='Systemdatum/-uhrzeit bestätigen'
  search_key=alt+s search_title='Quillbook-Suche' searching_title='Suche'
  nothing_title='Kein Suchbegriff' done_key=alt+f
  font_keys=(alt+o h) font_title='Schrift'
  exit_keys=(alt+d b)
else
  main_title='^Quillbook - Journal de '
  file_menu=alt+f
  date_keys=(alt+o d) date_title="Vérifier la date et l'heure du système"
  search_key=alt+r search_title='Recherche dans Quillbook' searching_title='Recherche'
  nothing_title='Rien à rechercher' done_key=alt+t
  font_keys=(alt+o l) font_title='Police'
  exit_keys=(alt+f q)
fi

start_on_month_diary --word coffee --share 30

# A window, or with "root" the whole screen (a menu is a window of its own).
shoot() {
  sleep 0.3
  import -window "$1" "$shots/$2.png" 2>>"$work/import.log" || fail "import could not photograph $2"
  echo "$2: $shots/$2.png"
}

window_like "$main_title"
main=$found
type_text "Coffee at the office."
shoot "$main" "$language-main"

keys "$file_menu"
shoot root "$language-menu"
keys Escape

window_like "$main_title"
keys "${date_keys[@]}"
focus "$date_title"
shoot "$(xdotool getactivewindow)" "$language-date"
keys Escape
gone "$date_title"

window_like "$main_title"
keys "$search_key"
focus "$search_title"
keys Return                      # nothing typed: the box that says so
focus "$nothing_title"
shoot "$(xdotool getactivewindow)" "$language-message"
keys Return
focus "$search_title"
type_text "coffee"
keys Return
for _ in $(seq 40); do
  xdotool search --name "$(title_pattern "$searching_title")" >/dev/null 2>&1 && break
  sleep 0.05
done
gone "$searching_title"
focus "$search_title"
shoot "$(xdotool getactivewindow)" "$language-search"
keys "$done_key"
gone "$search_title"

window_like "$main_title"
keys "${font_keys[@]}"
focus "$font_title"
shoot "$(xdotool getactivewindow)" "$language-font"
keys Escape
gone "$font_title"

window_like "$main_title"
keys "${exit_keys[@]}"
wait_for_exit
echo "PASSED: the main window, its menu, the date dialog, Search, a message box and the font dialog in $language"
