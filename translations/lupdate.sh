#!/usr/bin/env bash
# Gathers the window's texts into the given .ts files: new texts come in unfinished, and texts
# gone from the sources are dropped, or kept marked vanished with --keep-vanished. The Qt-free
# layers mark the texts the window shows with KARVEL_TR_NOOP, which lupdate reads as
# QT_TRANSLATE_NOOP; the command line shows none of them translated.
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
folders=()
for layer in ui app/gui views core firmware fonts files; do
  [ -d "$src/$layer" ] && folders+=("$src/$layer")
done
"$lupdate" -silent "${drop[@]}" -locations none -tr-function-alias QT_TRANSLATE_NOOP+=KARVEL_TR_NOOP \
  -I "$src" -extensions cpp,h "${folders[@]}" -ts "$@"
