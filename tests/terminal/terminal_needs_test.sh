# A terminal that cannot show the screens (TERM=dumb, a locale without UTF-8)
# is told so in one line, and sent no screen: the shell's terminal stays as it
# was and no file is written.
set -u
. "$(dirname "$0")/tmux_lib.sh"
tmux_require
tmux_require_programs lxmain lxclient

tmux_start_shell || exit 1
# Each run's end is told with its own number: the last run's words may still
# be on the screen until the shell has cleared it.
run=0
for setting in "TERM=dumb" "LC_ALL=C" "LANG=POSIX LC_ALL="; do
  step "$setting"
  run=$((run + 1))
  tmux_type "clear; $setting lxmain 2>$TMUX_LIB_HOME/said.txt; echo \"run $run ended with \$?\""
  tmux_keys Enter
  tmux_wait_for "run $run ended with 2" || exit 1
  said="$(cat "$TMUX_LIB_HOME/said.txt")"
  [ "$(printf '%s\n' "$said" | wc -l)" = 1 ] || fail "not one line: $said"
  case "$setting" in
    TERM=*) expected="lxmain: this terminal cannot show the screens (TERM=dumb)" ;;
    *) expected="has no UTF-8, which the screens' frames and characters are sent in: run it with LANG=C.UTF-8" ;;
  esac
  printf '%s' "$said" | grep -qF "$expected" || fail "$setting: $said"
  screen="$(tmux_capture)"
  printf '%s' "$screen" | grep -q '[╔═║]' && fail "$setting: a screen was drawn: $screen"
  [ -e "$TMUX_LIB_HOME/LXDRIVE.DAT" ] && fail "$setting: the data location was written"
done

step "a section program is told the same"
tmux_type "clear; TERM=dumb lxclient 2>$TMUX_LIB_HOME/said.txt; echo \"lxclient ended with \$?\""
tmux_keys Enter
tmux_wait_for 'lxclient ended with 2' || exit 1
grep -qF "lxclient: this terminal cannot show the screens" "$TMUX_LIB_HOME/said.txt" || fail "$(cat "$TMUX_LIB_HOME/said.txt")"
echo "PASS"
