#!/usr/bin/env bash
# Builds everything and runs every test (unit, program-flow, real-terminal).
# LX_BUILD_DIR and LX_CMAKE_ARGS choose another build (CI's sanitizer build).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${LX_BUILD_DIR:-$here/build}"
# shellcheck source=cmake/debian_packages.sh
. "$here/cmake/debian_packages.sh"
lx_require_packages build test
# shellcheck disable=SC2086
cmake -S "$here" -B "$build" -DLX_BUILD_TESTS=ON -DLX_BUILD_BENCH=ON ${LX_CMAKE_ARGS:-}
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 300
