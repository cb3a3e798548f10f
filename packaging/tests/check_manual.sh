#!/bin/sh
# The manual pages: man formats them without a warning (it exits 0 even when
# it warns, so its standard error is what counts), the version is filled in,
# and every option and command that a program's --help prints is in its page.
# Arguments: the folder of the built pages, quillbook, quillbook-tool.
set -eu
pages=$1 quillbook=$2 tool=$3

if ! command -v man >/dev/null; then
  [ -z "${CI:-}" ] || { echo "manual check: man is missing (scripts/setup installs man-db)" >&2; exit 1; }
  echo "manual check skipped: man is missing (scripts/setup installs man-db)"
  exit 77
fi
fail() { echo "manual check: $*" >&2; exit 1; }
status=0

# The words of --help that name an option (-x, --long) or, for the tool, a
# command (a line indented by two spaces that starts with a lower-case word).
help_words() {
  "$1" --help | grep -oE '(^|[[:space:][(|])--?[a-z][a-z0-9-]*' | sed 's/^[^-]*//' | sort -u
  [ "$2" = commands ] && "$1" --help | grep -oE '^  [a-z]+( |$)' | tr -d ' ' | sort -u
  return 0
}

check_page() {
  page=$1 program=$2 kind=$3
  [ -s "$page" ] || fail "$page is missing"
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man cannot format $page"
  if [ -n "$warnings" ]; then
    echo "manual check: man warns about $page:" >&2
    echo "$warnings" >&2
    status=1
  fi
  ! grep -q '@[A-Z_]*@' "$page" || fail "$page has a placeholder left: $(grep -o '@[A-Z_]*@' "$page" | head -1)"
  # The page as a reader sees it, in lines too long to be broken or hyphenated.
  text=$(MANWIDTH=1000 man -E ascii -l "$page" 2>/dev/null | col -b)
  words=$(help_words "$program" "$kind")
  [ -n "$words" ] || fail "$program --help names no option"
  for w in $words; do
    if ! printf '%s\n' "$text" | grep -qE -- "(^|[^a-z-])$w([^a-z-]|\$)"; then
      echo "manual check: $(basename "$page") does not mention $w, which $(basename "$program") --help names" >&2
      status=1
    fi
  done
}

check_page "$pages/quillbook.1" "$quillbook" options
check_page "$pages/quillbook-tool.1" "$tool" commands
# The sections a manual page of a program is expected to have.
for page in "$pages/quillbook.1" "$pages/quillbook-tool.1"; do
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES '"EXIT STATUS"' EXAMPLES '"SEE ALSO"'; do
    grep -qx "\.SH $section" "$page" || { echo "manual check: $page has no section $section" >&2; status=1; }
  done
done
exit $status
