#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# after a 30-second smoke run of each fuzz target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build-test -DCMAKE_BUILD_TYPE=Debug -DKARVEL_SANITIZE=ON -DKARVEL_STRICT=ON
# A short run of every fuzz target first; a finding fails the tests.
"$root/scripts/fuzz.sh" 30
# Where the mingw-w64 compiler is installed, platform/ and the model layers are compiled for
# Windows too: a system call outside platform/ fails the tests.
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  "$root/scripts/check-windows-compile.sh"
fi
export QT_QPA_PLATFORM=offscreen
cd "$root/build-test"
ctest --output-on-failure -j "$(nproc)" --timeout 600
