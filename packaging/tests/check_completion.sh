#!/usr/bin/env bash
# The bash completion of quillbook-tool, sourced and asked what it offers for
# a table of command lines. The diaries' rows come from a stand-in tool whose
# `list` prints two rows and which records how it was called; one case asks
# the real tool about an installation without a registry.
# Arguments: the completion file, the built quillbook-tool, a scratch folder.
set -euo pipefail
completion=$1 real_tool=$2 scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch/diaries" "$scratch/home/Quillbook" "$scratch/empty"
touch "$scratch/notes.txt"
cd "$scratch"
export HOME=$scratch/home

cat >"$scratch/quillbook-tool" <<'EOF'
#!/bin/sh
echo "$*" >>"$(dirname "$0")/calls"
if [ "$*" != "${*%list}" ]; then
  printf '1\tAnn Lee\tANNLEE.QBJ\t250\tpassword\t12\n2\tBob Ray\tBOBRAY.QBJ\t100\t-\t?\n'
  echo "quillbook-tool: warning: row 2: the diary file BOBRAY.QBJ cannot be read" >&2
fi
EOF
chmod +x "$scratch/quillbook-tool"

# shellcheck source=/dev/null
source "$completion"
status=0

# What the completion offers for LINE, the cursor at its end (a trailing space
# starts a new, empty word), sorted and joined by spaces.
offers() {
  local tool=$1 line=$2
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_WORDS[0]=$tool
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _quillbook_tool
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//'
}

# line | what it offers
cases=(
  "quillbook-tool |check convert dump export list search"
  "quillbook-tool e|export"
  "quillbook-tool -|--dir --help --version"
  "quillbook-tool --dir |diaries empty home"
  "quillbook-tool --dir d|diaries"
  "quillbook-tool --dir diaries |check convert dump export list search"
  "quillbook-tool dump |1 2"
  "quillbook-tool dump 2|2"
  "quillbook-tool dump 1 |"
  "quillbook-tool list |"
  "quillbook-tool check |"
  "quillbook-tool unknown |"
  "quillbook-tool export |1 2"
  "quillbook-tool export 1 |--format --from --to"
  "quillbook-tool export 1 --f|--format --from"
  "quillbook-tool export --to 12-31-1996 |1 2"
  "quillbook-tool export 1 --from 01-01-1996 |--format --to"
  "quillbook-tool export 1 --from |"
  "quillbook-tool export 1 --to |"
  "quillbook-tool export 1 --format |json markdown text"
  "quillbook-tool export 1 --format m|markdown"
  "quillbook-tool export 1 --format text --from 01-01-1996 --to 12-31-1996 |"
  "quillbook-tool search |1 2"
  "quillbook-tool search 1 |"
  "quillbook-tool search 1 -|"
  "quillbook-tool search 1 holiday |--from --limit --to"
  "quillbook-tool search 1 --from |"
  "quillbook-tool search 1 holiday --limit |"
  "quillbook-tool search 1 holiday --limit 5 --|--from --to"
  "quillbook-tool search 1 holiday --format |"
  "quillbook-tool convert --from |dated-files dayone dayone-json jrnl jrnl-json rednotebook"
  "quillbook-tool convert --from d|dated-files dayone dayone-json"
  "quillbook-tool convert --from jrnl n|notes.txt"
  "quillbook-tool convert --from jrnl notes.txt -|--to"
  "quillbook-tool convert --from jrnl notes.txt --to e|empty"
)
for c in "${cases[@]}"; do
  line=${c%%|*} want=${c#*|}
  # Under set -eu as well, as some users run their shells.
  got=$(set -eu; offers "$scratch/quillbook-tool" "$line" 2>"$scratch/stderr") || got="(stopped by an error)"
  if [[ $got != "$want" ]]; then
    echo "completion of '$line': offered '$got', expected '$want'" >&2
    status=1
  fi
  if [[ -s $scratch/stderr ]]; then
    echo "completion of '$line' wrote to the terminal: $(cat "$scratch/stderr")" >&2
    status=1
  fi
done

# The rows come from the installation named before the command; ~/ is the
# home folder, and what was typed is passed on, never run.
rm -f "$scratch/calls"
cases=(
  "quillbook-tool dump |list"
  "quillbook-tool --dir diaries dump |--dir diaries list"
  "quillbook-tool --dir ~/Quillbook export |--dir $HOME/Quillbook list"
  "quillbook-tool --dir \$(date>pwned) search |--dir \$(date>pwned) list"
)
for c in "${cases[@]}"; do
  line=${c%%|*} want=${c#*|}
  rm -f "$scratch/calls"
  got=$(offers "$scratch/quillbook-tool" "$line")
  if [[ $got != "1 2" || $(cat "$scratch/calls") != "$want" ]]; then
    echo "completion of '$line': offered '$got' after calling the tool with '$(cat "$scratch/calls")'," \
      "expected '1 2' after '$want'" >&2
    status=1
  fi
done
if [[ -e $scratch/pwned ]]; then
  echo "completion ran a command typed as the installation directory" >&2
  status=1
fi

# The real tool on an installation without a registry: no rows, and its
# complaint stays off the terminal.
got=$(offers "$real_tool" "quillbook-tool --dir $scratch/empty dump " 2>"$scratch/stderr")
if [[ -n $got || -s $scratch/stderr ]]; then
  echo "completion with no registry offered '$got' and wrote '$(cat "$scratch/stderr")'" >&2
  status=1
fi

registered=$(complete -p quillbook-tool)
[[ $registered == *"-F _quillbook_tool"* ]] || {
  echo "the completion is not registered for quillbook-tool: $registered" >&2
  status=1
}
cd /
rm -rf "$scratch"
exit $status
