#!/usr/bin/env bash
# Builds the Debian package from a Release build of its own (no tests, no benchmarks) and
# checks it with lintian, which must report no errors, and with dpkg for its name, version,
# dependencies and files.
# Usage: DebianPackageTest.sh SOURCE_DIR PACKAGE_BUILD_DIR PACKAGE_VERSION
#        DebianPackageTest.sh --build SOURCE_DIR PACKAGE_BUILD_DIR   (only the build)
set -euo pipefail
build_only=""
if [ "$1" = --build ]; then
  build_only=yes
  shift
fi
src=$1
build=$2
version=${3:-}
# The folder stays between runs, so that a later run rebuilds only what changed; a compiler
# cache, when there is one, spares most of the first build too.
launcher=()
if command -v ccache >/dev/null; then
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache")
fi
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKARVEL_TESTS=OFF -DKARVEL_BENCH=OFF "${launcher[@]}" >/dev/null
# Everything the package installs, and no more: the test helpers are not part of "all".
cmake --build "$build" -j "$(nproc)" >/dev/null
[ -z "$build_only" ] || exit 0
rm -f "$build"/karvel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/karvel_*.deb)
echo "Package: $deb"
dpkg-deb --info "$deb"
failed=0
[ "$(dpkg-deb -f "$deb" Package)" = karvel ] || { echo "FAIL: package name"; failed=1; }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "FAIL: version is not $version"; failed=1; }
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "FAIL: no dependency on Qt found"; failed=1; }
# Loaded when first needed, these two are not linked but still needed.
for library in libpng16-16 libfreetype6; do
  dpkg-deb -f "$deb" Depends | grep -qw $library || { echo "FAIL: no dependency on $library"; failed=1; }
done
dpkg-deb -c "$deb" | grep '\./usr/bin/karvel-cli$' >/dev/null || { echo "FAIL: karvel-cli not packaged"; failed=1; }
# As root lintian warns that it should not run so, and goes on.
lintian --fail-on error --tag-display-limit 0 "$deb" || { echo "FAIL: lintian"; failed=1; }
exit $failed
