#!/usr/bin/env bash
# Builds the suite and starts its main menu in this terminal.
#   ./start.sh                 the office's own data ($LX_HOME)
#   ./start.sh --demo          a demo office of its own to look around in
#   ./start.sh --demo --afresh the demo office written anew
set -euo pipefail
case "${1:-}" in
  "" | --demo) ;;
  --help | -h)
    cat <<'HELP'
Usage: ./start.sh [--demo [--afresh]]
Builds the suite (a release build in build-release/, or $LX_BUILD_DIR) and
starts its main menu in this terminal.
  (no option)        on the office's own data: $LX_HOME, else $XDG_DATA_HOME/lx
                     (an absolute path), else ~/.local/share/lx
  --demo             on a demo office of its own, to look around in: in
                     $LX_DEMO_HOME, else $XDG_DATA_HOME/lx-demo, else
                     ~/.local/share/lx-demo; never the office's own files
  --demo --afresh    the demo office written anew first
  --help             this help
The programs' own settings (LX_DRIVE_<letter>, LX_PRINTER, ...): lxmain --help.
HELP
    exit 0 ;;
  *) echo "start.sh: unknown option '$1'; try ./start.sh --help" >&2; exit 2 ;;
esac
if [ "${1:-}" = --demo ] && [ -n "${2:-}" ] && [ "${2:-}" != --afresh ] || [ $# -gt 2 ]; then
  echo "start.sh: unknown option '${*: -1}'; try ./start.sh --help" >&2
  exit 2
fi
if [ "${1:-}" = "" ] && [ $# -gt 1 ]; then
  echo "start.sh: unknown option '$2'; try ./start.sh --help" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# A build folder of its own (a release build): ./test.sh builds in build/.
build="${LX_BUILD_DIR:-$here/build-release}"
# shellcheck source=cmake/debian_packages.sh
. "$here/cmake/debian_packages.sh"
lx_require_packages build
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
echo "Building the suite in $build ..."
if ! { cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLX_BUILD_TESTS=OFF -DLX_BUILD_BENCH=OFF &&
       cmake --build "$build" -j "$(nproc)"; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "The build failed; see above." >&2
  exit 1
fi
if [ ! -x "$build/bin/lxmain" ]; then
  echo "The main menu (lxmain) is not built yet." >&2
  exit 1
fi
rm -f "$log"
trap - EXIT
if [ "${1:-}" = "--demo" ]; then exec "$here/demooffice/start_demo.sh" "$build/bin" "${2:-}"; fi
exec "$build/bin/lxmain"
