#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing (waiting for another
# package manager to finish, up to ten minutes), then configures and
# builds into the folder given as $1 with the CMake options that follow.
# With --packages instead of a folder it only installs the packages.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
          clang-format fonts-dejavu-core libpng-dev libfreetype-dev libxxhash-dev libicu-dev
          fonts-terminus-otb fonts-unifont xfonts-terminus
          help2man librsvg2-bin desktop-file-utils appstream lintian dpkg-dev file
          qt6-l10n-tools qt6-translations-l10n lld)
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-packages.sh" "${packages[@]}"
[ "$1" != --packages ] || exit 0
build=$1
shift
# A compiler cache, when the machine has one, makes the next build of unchanged files quick.
launcher=()
if command -v ccache >/dev/null; then
  # Precompiled headers are cached only when ccache may ignore their defines and time macros.
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache")
fi
cmake -S "$root" -B "$root/$build" -G Ninja "${launcher[@]}" "$@"
cmake --build "$root/$build" -j "$(nproc)"
