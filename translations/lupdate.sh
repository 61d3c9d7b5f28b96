#!/usr/bin/env bash
# Gathers the window's texts into the given .ts files: new texts come in unfinished, and texts
# gone from the sources are dropped, or kept marked vanished with --keep-vanished. The texts of
# the Qt-free layers are read from their catalogues (the *Messages.h files beside each layer);
# the command line shows none of them translated.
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
catalogues=$(find "$src/core" "$src/firmware" "$src/fonts" "$src/files" "$src/views" -name '*Messages.h' | sort)
# shellcheck disable=SC2086 # the catalogues' paths hold no blanks
"$lupdate" -silent "${drop[@]}" -locations none -I "$src" -extensions cpp,h "$src/ui" "$src/app/gui" $catalogues \
  -ts "$@"
