#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build-test -DCMAKE_BUILD_TYPE=Debug -DKARVEL_SANITIZE=ON -DKARVEL_STRICT=ON
export QT_QPA_PLATFORM=offscreen
cd "$root/build-test"
ctest --output-on-failure -j "$(nproc)" --timeout 600
