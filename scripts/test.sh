#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# after a 30-second smoke run of each fuzz target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build-test -DCMAKE_BUILD_TYPE=Debug -DKARVEL_SANITIZE=ON -DKARVEL_STRICT=ON
# A short run of every fuzz target first; a finding fails the tests.
"$root/scripts/fuzz.sh" 30
export QT_QPA_PLATFORM=offscreen
cd "$root/build-test"
ctest --output-on-failure -j "$(nproc)" --timeout 600
