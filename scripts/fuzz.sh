#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs each for the given number of seconds (default 600), printing its executions and coverage.
# New inputs that raise coverage are kept in build-fuzz/fuzz/work/<target>; findings are
# written to build-fuzz/fuzz/findings/<target>.
set -euo pipefail
seconds=${1:-600}
root=$(cd "$(dirname "$0")/.." && pwd)
need=(clang libclang-rt-14-dev)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
CC=clang CXX=clang++ "$root/scripts/setup.sh" build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARVEL_FUZZ=ON \
  -DKARVEL_FUZZ_SMOKE_SECONDS="$seconds" >/dev/null
cd "$root/build-fuzz/fuzz"
status=0
for exe in karvel_fuzz_*; do
  name=${exe#karvel_fuzz_}
  mkdir -p "work/$name" "findings/$name"
  log="findings/$name/last-run.log"
  if ! ./"$exe" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=4096 -timeout=25 \
      -artifact_prefix="findings/$name/" "work/$name" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    status=1
    echo "$name: FINDING, see build-fuzz/fuzz/$log"
  fi
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}')
  cov=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -o 'cov: [0-9]*' | awk '{print $2}')
  ft=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -o 'ft: [0-9]*' | awk '{print $2}')
  printf '%-12s executions %-12s coverage %s edges, %s features\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}"
done
exit $status
