#!/usr/bin/env bash
# Gathers the window's texts from the sources into copies of the .ts files and fails on any
# text without a finished translation: one new in the sources, one marked unfinished, one
# translated as empty, or one that is gone from the sources but still kept.
# Usage: CompleteTranslationsTest.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1
src=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "$@"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
bash "$src/translations/lupdate.sh" --keep-vanished "$lupdate" "$src" "${copies[@]}"
failed=0
for ts in "${copies[@]}"; do
  name=$(basename "$ts")
  count=$(grep -c '<message' "$ts" || true)
  [ "$count" -gt 0 ] || { echo "FAIL: $name holds no texts"; failed=1; }
  # The source of each entry that is not finished, for the report.
  bad=$(awk '/<source>/ { source = $0 }
             /<translation type="(unfinished|vanished|obsolete)"/ || /<translation><\/translation>/ ||
             /<translation\/>/ { print "  " source }' "$ts")
  if [ -n "$bad" ]; then
    echo "FAIL: unfinished entries in $name:"
    echo "$bad"
    failed=1
  fi
done
exit $failed
