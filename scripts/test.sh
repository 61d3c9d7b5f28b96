#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# after a 20-second smoke run of each fuzz target. At the end it prints how long each phase
# took, and then CTest's summary once more, so that the run still ends with it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
phases=()
started=$SECONDS

# Notes how long the phase named $1 took since $2 (in $SECONDS).
took() {
  phases+=("$(printf '  %-18s %3d:%02d' "$1" $(((SECONDS - $2) / 60)) $(((SECONDS - $2) % 60)))")
}

# Runs the command given after the phase's name and notes how long it took.
phase() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  took "$name" "$start"
}

packages() {
  "$root/scripts/setup.sh" --packages
  "$root/scripts/fuzz.sh" --packages
}

phase "set-up" packages
# Line tables (-g1) are all the sanitizers' reports need, and cost a sixth less to compile
# than full debugging information.
phase "sanitizer build" "$root/scripts/setup.sh" build-test -DCMAKE_BUILD_TYPE=Debug -DKARVEL_SANITIZE=ON \
  -DKARVEL_STRICT=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1
# A short run of every fuzz target first; a finding fails the tests.
phase "fuzz build" "$root/scripts/fuzz.sh" --build
phase "fuzz run" "$root/scripts/fuzz.sh" 20
# Where the mingw-w64 compiler is installed, platform/ and the model layers are compiled for
# Windows too: a system call outside platform/ fails the tests.
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  phase "windows compile" "$root/scripts/check-windows-compile.sh"
fi
# The package test's own Release build, which the test then finds done.
phase "package build" bash "$root/tests/install/DebianPackageTest.sh" --build "$root" "$root/build-test/package"

export QT_QPA_PLATFORM=offscreen
cd "$root/build-test"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
start=$SECONDS
ctest --output-on-failure -j "$(nproc)" --timeout 600 2>&1 | tee "$log" || status=$?
took "tests" "$start"
took "all" "$started"
echo
echo "Phase times (minutes:seconds):"
printf '%s\n' "${phases[@]}"
echo
sed -n '/% tests passed, /,$p' "$log"
exit $status
