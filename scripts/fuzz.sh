#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs each for the given number of seconds (default 600), printing its executions and coverage.
# Targets run side by side, one per processor (KARVEL_FUZZ_JOBS to change that). New inputs
# that raise coverage are kept in build-fuzz/fuzz/work/<target>; findings are written to
# build-fuzz/fuzz/findings/<target>. Fails when any target finds something.
# With --packages instead of SECONDS it only installs what it needs; with --build it stops
# after the build.
set -euo pipefail
seconds=${1:-600}
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-packages.sh" clang libclang-rt-14-dev
[ "$seconds" != --packages ] || exit 0
echo "Building the fuzz targets in build-fuzz"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARVEL_FUZZ=ON)
[ "$seconds" = --build ] || options+=(-DKARVEL_FUZZ_SMOKE_SECONDS="$seconds")
CC=clang CXX=clang++ "$root/scripts/setup.sh" build-fuzz "${options[@]}" >/dev/null
[ "$seconds" != --build ] || exit 0
cd "$root/build-fuzz/fuzz"
jobs=${KARVEL_FUZZ_JOBS:-$(nproc)}
names=()
for exe in karvel_fuzz_*; do
  names+=("${exe#karvel_fuzz_}")
done
echo "Running ${#names[@]} fuzz targets for $seconds s each, $jobs at a time"

run() {
  local name=$1
  local log="findings/$name/last-run.log"
  mkdir -p "work/$name" "findings/$name"
  if ./"karvel_fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=4096 -timeout=25 \
      -artifact_prefix="findings/$name/" "work/$name" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    echo 0 >"findings/$name/status"
  else
    echo 1 >"findings/$name/status"
  fi
}

for name in "${names[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do
    wait -n || true
  done
  run "$name" &
done
wait

status=0
for name in "${names[@]}"; do
  log="findings/$name/last-run.log"
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' || true)
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  cov=$(grep -o 'cov: [0-9]*' <<<"$last" | awk '{print $2}' || true)
  ft=$(grep -o 'ft: [0-9]*' <<<"$last" | awk '{print $2}' || true)
  printf '%-10s executions %-10s coverage %s edges, %s features\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}"
  if [ "$(cat "findings/$name/status")" != 0 ]; then
    status=1
    echo "$name: FINDING, see build-fuzz/fuzz/$log:"
    grep -E 'SUMMARY|Test unit written' "$log" | sed 's/^/  /' || true
  fi
done
exit $status
