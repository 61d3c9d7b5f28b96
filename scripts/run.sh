#!/usr/bin/env bash
# Builds the editor and starts it, optionally with an image file. The program runs in
# share/, which holds its companion files (help, history, language databases, plug-ins)
# and receives krv.ini and exported fonts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build -DCMAKE_BUILD_TYPE=Release -DKARVEL_BENCH=OFF >/dev/null
args=()
if [ $# -ge 1 ]; then
  args+=("$(realpath -m -- "$1")")
fi
cd "$root/share"
exec "$root/build/app/karvel" "${args[@]}"
