#!/usr/bin/env bash
# scripts/check-includes over a small tree made here: each wrong include is
# named with its file, line and rule, and a tree of right ones passes.
#   check_includes_test.sh CHECK_INCLUDES WORK_DIR
set -euo pipefail
check=$1
work=$2
rm -rf "$work"
mkdir -p "$work"/src/{platform/qt,data,ui,find,app} "$work"/tools "$work"/tests/tool
put() { printf '%s\n' "${@:2}" >"$work/$1"; }

# The right spellings, one of each kind.
put src/platform/numbers.cpp '#include "platform/numbers.h"' '#include <string>'
put src/platform/qt/keys.cpp '#include <QKeyEvent>' '#include "platform/qt/keys.h"'
put src/data/registry.cpp '#include "data/registry.h"' '#include "platform/env.h"'
put src/find/goto_dialog.cpp '#include "find/goto_dialog.h"' '#include "ui/context.h"' '#include <QDialog>'
put src/app/main_window.cpp '#include "find/goto_dialog.h"' '#include "app/main_window.h"'
put tools/main.cpp '#include "commands.h"' '#include "data/registry.h"'
put tests/tool/tool_test.cpp '#include "tool_messages.h"' '#include "app/main_window.h"'
if ! out=$("$check" --root "$work" 2>&1); then
  echo "a tree of right includes was refused:" >&2
  echo "$out" >&2
  exit 1
fi

# The wrong ones.
put src/platform/numbers.cpp '#include "platform/numbers.h"' '#include <data/registry.h>'
put src/find/goto_dialog.cpp '#include "find/goto_dialog.h"' '#include "../app/main_window.h"'
put src/data/registry.cpp '#include <qstring.h>' '#include "app/main_window.h"' '#include <QString>'
put src/ui/context.h '#include "transfer/export_dialog.h"'
put tools/main.cpp '#include "platform/qt/keys.h"'
put tests/tool/tool_test.cpp '#include "../../tools/tool_messages.h"' '#  include <QtCore/qstring.h>'
expected="src/data/registry.cpp:1: #include <qstring.h>: data uses no toolkit
src/data/registry.cpp:1: #include <qstring.h>: a Qt header is included by its class name (<QString>)
src/data/registry.cpp:2: #include \"app/main_window.h\": data includes no window or window service
src/data/registry.cpp:3: #include <QString>: data uses no toolkit
src/find/goto_dialog.cpp:2: #include \"../app/main_window.h\": a relative include reaches past the include tree; spell it from src/
src/platform/numbers.cpp:2: #include <data/registry.h>: platform includes nothing above it
src/platform/numbers.cpp:2: #include <data/registry.h>: a project header is included in quotes, spelled from src/
src/ui/context.h:1: #include \"transfer/export_dialog.h\": ui is below every window
tests/tool/tool_test.cpp:1: #include \"../../tools/tool_messages.h\": a relative include reaches past the include tree; spell it from src/
tests/tool/tool_test.cpp:2: #include <QtCore/qstring.h>: a Qt header is included by its class name (<QString>)
tools/main.cpp:1: #include \"platform/qt/keys.h\": the tool, the figure programs and the fuzz targets include no window"
if out=$("$check" --root "$work" 2>&1); then
  echo "wrong includes passed" >&2
  exit 1
fi
got=$(sort <<<"$out")
if [ "$got" != "$(sort <<<"$expected")" ]; then
  echo "expected:" >&2
  sort <<<"$expected" >&2
  echo "got:" >&2
  echo "$got" >&2
  exit 1
fi
echo "check-includes names every wrong include and passes the right ones"
