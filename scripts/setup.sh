#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing, then configures and
# builds into the folder given as $1 with the CMake options that follow.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
          clang-format fonts-dejavu-core libpng-dev libfreetype-dev libicu-dev
          fonts-terminus-otb fonts-unifont xfonts-terminus
          help2man librsvg2-bin desktop-file-utils appstream lintian dpkg-dev file)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
# A compiler cache, when the machine has one, makes the next build of unchanged files quick.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$root/$build" -G Ninja "${launcher[@]}" "$@"
cmake --build "$root/$build" -j "$(nproc)"
