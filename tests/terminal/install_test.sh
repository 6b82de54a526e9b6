# An install into a prefix of its own: the programs, the demo office's writer
# and its starter land side by side in its bin/, the man pages in share/man;
# the main menu started from there finds and starts a section program beside
# it, and the demo office starts from the prefix alone.
set -u
. "$(dirname "$0")/tmux_lib.sh"
tmux_require
tmux_require_programs lxmain lxclient

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

step "cmake --install puts the programs into the prefix's bin/"
if ! cmake --install "$LX_BIN_DIR/.." --prefix "$prefix" >/dev/null; then
  echo "FAIL: cmake --install failed"; exit 1
fi
for program in lxmain lxclient lxfees lxdemo-office lxmain-demo; do
  if [ ! -x "$prefix/bin/$program" ]; then echo "FAIL: $prefix/bin/$program was not installed"; exit 1; fi
done
for program in "$prefix"/bin/*; do
  page="$(basename "$program").1"
  [ -f "$prefix/share/man/man1/$page" ] || { echo "FAIL: the man page $page was not installed"; exit 1; }
done
[ -f "$prefix/share/bash-completion/completions/lxtools" ] || { echo "FAIL: lxtools' completion was not installed"; exit 1; }

step "lxmain from the prefix reaches the menu and starts the client master list from there"
# PATH without the build folder, so nothing can be found there by mistake.
tmux_start_shell "PATH=/usr/bin:/bin" "LX_DRIVE_C=" || exit 1
tmux_remove_at_exit "$prefix"
tmux_type "$prefix/bin/lxmain; echo suite\" \"ended"
tmux_keys Enter
start_section_from_menu 1 '[ #1 - Master List Of all File Numbers & Names ]'
# No setup made yet: the client master list itself says so.
tmux_wait_for 'Please run item 7 of the main menu (SETUP) first.' || exit 1
tmux_keys x
tmux_wait_for '[There may be a slight pause]' || exit 1
end_suite_from_menu 'suite ended'

step "the demo office started from the prefix alone"
tmux_type "LX_DEMO_HOME=$TMUX_LIB_HOME/demo $prefix/bin/lxmain-demo; echo demo\" \"ended"
tmux_keys Enter
tmux_wait_for '[There may be a slight pause]' || exit 1
[ -f "$TMUX_LIB_HOME/demo/C/DEMO/LXACCTS.DAT" ] || { echo "FAIL: the demo office was not written"; exit 1; }
end_suite_from_menu 'demo ended'
echo "PASS"
