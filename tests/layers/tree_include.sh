#!/usr/bin/env bash
# Compiles one include through a library's include tree, as that library's
# own sources see the project's headers.
#   tree_include.sh COMPILER TREE HEADER refused|found
# "refused": the header must not be found there (a layer above, or another
# window folder); "found": it must compile, so a refusal is for the tree and
# not for the command.
set -euo pipefail
compiler=$1
tree=$2
header=$3
want=$4
[ -d "$tree" ] || { echo "no include tree $tree" >&2; exit 1; }
if out=$(printf '#include "%s"\n' "$header" | "$compiler" -std=c++20 -fsyntax-only -x c++ -I"$tree" - 2>&1); then
  got=found
else
  got=refused
fi
if [ "$got" != "$want" ]; then
  echo "$header through $tree: $got, not $want" >&2
  echo "$out" >&2
  exit 1
fi
if [ "$got" = refused ] && ! grep -qE "$header.*(No such file|not found)" <<<"$out"; then
  echo "$header through $tree failed for another reason:" >&2
  echo "$out" >&2
  exit 1
fi
echo "$header through $(basename "$tree"): $got"
