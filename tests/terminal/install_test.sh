# An install into a prefix of its own: the programs land side by side in its
# bin/, and the main menu started from there finds and starts a section
# program beside it.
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
for program in lxmain lxclient lxfees; do
  if [ ! -x "$prefix/bin/$program" ]; then echo "FAIL: $prefix/bin/$program was not installed"; exit 1; fi
done

step "lxmain from the prefix reaches the menu and starts the client master list from there"
# PATH without the build folder, so nothing can be found there by mistake.
tmux_start_shell "PATH=/usr/bin:/bin" "LX_DRIVE_C=" || exit 1
tmux_remove_at_exit "$prefix"
tmux_type "$prefix/bin/lxmain"
tmux_keys Enter
start_section_from_menu 1 '[ #1 - Master List Of all File Numbers & Names ]'
# No setup made yet: the client master list itself says so.
tmux_wait_for 'Please run item 7 of the main menu (SETUP) first.' || exit 1
tmux_keys x
tmux_wait_for '[There may be a slight pause]' || exit 1
echo "PASS"
