#!/usr/bin/env bash
# Builds the suite and starts its main menu in this terminal.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${LX_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLX_BUILD_TESTS=OFF -DLX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
if [ ! -x "$build/bin/lxmain" ]; then
  echo "The main menu (lxmain) is not built yet." >&2
  exit 1
fi
exec "$build/bin/lxmain"
