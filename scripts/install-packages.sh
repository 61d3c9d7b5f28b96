#!/usr/bin/env bash
# Installs the Debian packages named as arguments that are not installed yet, with apt-get,
# as root or through sudo. Another package manager may hold the package lock (a fresh desktop
# runs its automatic updates at the first boot): then it waits for the lock, up to ten
# minutes, and says so.
set -euo pipefail
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
wait_limit=600
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# apt-get with the arguments, tried again every five seconds while another package manager
# holds a lock, for ten minutes in all. apt-get's own timeout covers the dpkg lock; the loop
# also covers the lock of the package lists, which apt-get update takes.
apt_get() {
  local start=$SECONDS status said=""
  while true; do
    status=0
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get \
      -o DPkg::Lock::Timeout=$((wait_limit - (SECONDS - start))) "$@" 2>"$errors" || status=$?
    cat "$errors" >&2
    ((status != 0)) || return 0
    if ! grep -q "Could not get lock" "$errors" || ((SECONDS - start >= wait_limit)); then
      return "$status"
    fi
    if [ -z "$said" ]; then
      echo "Another package manager holds the package lock; waiting for it to finish (up to ten minutes)..."
      said=yes
    fi
    sleep 5
  done
}

apt_get update -qq
apt_get install -y -qq "${missing[@]}"
