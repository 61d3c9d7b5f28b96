#!/usr/bin/env bash
# Gathers the window's texts into the given .ts files: new texts come in unfinished, and texts
# gone from the sources are dropped, or kept marked vanished with --keep-vanished. The texts
# that the Qt-free layers compose are listed, by their forms, in ui/ModelText.cpp; the command
# line shows none of them translated.
# Usage: lupdate.sh [--keep-vanished] LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
drop=(-no-obsolete)
if [ "$1" = --keep-vanished ]; then
  drop=()
  shift
fi
lupdate=$1
src=$2
shift 2
"$lupdate" -silent "${drop[@]}" -locations none -I "$src" -extensions cpp,h "$src/ui" "$src/app/gui" -ts "$@"
