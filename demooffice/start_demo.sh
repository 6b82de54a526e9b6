#!/usr/bin/env bash
# Starts the suite's main menu on the demo office: a program directory of its
# own (never the office's $LX_HOME, drive mappings or printer), written when
# missing or when --afresh is given.
#   demooffice/start_demo.sh BIN-DIR [--afresh]   (./start.sh --demo)
#   lxmain-demo [--afresh]                        (installed beside the programs)
set -euo pipefail
if [ $# -ge 1 ] && [ -d "$1" ]; then
  bin="$1"
  shift
else
  bin="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fi
name="$(basename "$0")"
# Answered, or refused, before anything is written.
case "$#:${1:-}" in
  1:--help | 1:-h)
    echo "Usage: $name [--afresh | --help | --version]"
    echo "Starts the billing suite's main menu on a demo office of its own, in"
    echo "\$LX_DEMO_HOME, else \$XDG_DATA_HOME/lx-demo (an absolute path), else"
    echo "~/.local/share/lx-demo; --afresh writes it anew. It never touches the office's"
    echo "own program directory, drives or printer: its printouts go to print/ inside"
    echo "the demo folder. See lxmain-demo(1)."
    exit 0 ;;
  1:--version)
    echo "$name (TIME & EXPENSE billing suite) $("$bin/lxmain" --version | sed 's/.* //')"
    exit 0 ;;
  0: | 1: | 1:--afresh) ;;
  *)
    echo "$name: unknown argument '${2:-$1}'" >&2
    echo "Try '$name --help'." >&2
    exit 2 ;;
esac
afresh="${1:-}"
# A relative XDG_DATA_HOME is ignored, as the XDG rules say.
data_home="${XDG_DATA_HOME:-}"
case "$data_home" in /*) ;; *) data_home="$HOME/.local/share" ;; esac
home="${LX_DEMO_HOME:-$data_home/lx-demo}"
if [ "$afresh" = "--afresh" ] || [ ! -e "$home/LXDRIVE.DAT" ]; then
  rm -rf "$home"
  "$bin/lxdemo-office" "$home"
  echo "The demo office is in $home"
fi
# Every LX_ setting of the office is dropped, so nothing of it can be reached.
for setting in $(env | sed -n 's/^\(LX_[A-Z_0-9]*\)=.*/\1/p'); do unset "$setting"; done
export LX_HOME="$home" LX_DRIVE_C="$home/C"
exec "$bin/lxmain"
