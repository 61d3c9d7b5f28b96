#!/usr/bin/env bash
# Keeps the operating system behind platform/: compiles platform/ and the model layers (core/
# to views/, no Qt) for Windows with Debian's mingw-w64 compiler into build-mingw-check/: object
# files, and one small program that links platform/ alone. A call of a POSIX function outside
# platform/ fails the compile; a system header included outside platform/ fails the check
# below even where mingw happens to have it.
# Needs x86_64-w64-mingw32-g++-posix (g++-mingw-w64-x86-64-posix) and the host's development
# headers of libpng, FreeType, xxHash and ICU, which the set-up installs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

outside=$(grep -rlE '#include <(unistd|fcntl|dirent|pwd|grp|pthread|windows|io)\.h>|#include <(sys|linux)/' \
            --include='*.h' --include='*.cpp' core firmware fonts files views ui app || true)
if [ -n "$outside" ]; then
  echo "These files include system headers outside platform/; move the calls behind it:" >&2
  echo "$outside" >&2
  exit 1
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$root/build-mingw-check" -G Ninja "${launcher[@]}" \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MingwW64.cmake" -DCMAKE_BUILD_TYPE=Debug \
      -DKARVEL_MODEL_ONLY=ON -DKARVEL_STRICT=ON >/dev/null
cmake --build "$root/build-mingw-check" -j 2
echo "The model layers and platform/windows compile for Windows."
