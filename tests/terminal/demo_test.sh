# The demo program on a real terminal: glyphs and colours drawn, keys decoded
# as the programs see them, starting a program by name, and the shell's
# terminal given back in its normal mode at the end.
set -u
. "${BASH_SOURCE[0]%/*}/tmux_lib.sh"
tmux_require
tmux_require_programs lxdemo

tmux_start_shell || exit 1

step "the demo draws its frame, the control-range glyphs and the colours"
tmux_type 'lxdemo; echo "ended with $?"'
tmux_keys Enter
tmux_wait_for 'Key: none' || exit 1
tmux_expect '╔═' || exit 1
tmux_expect '☺ ☻ ♥ ♦ ♣ ♠ ♫ ☼ ► ◄ ← →' || exit 1
tmux_expect 'Colour 15 text' || exit 1

step "keys arrive as the programs read them"
for case in "Up|Key: 0 72" "F1|Key: 0 59" "Home|Key: 0 71" "Delete|Key: 0 83" "a|Key: 97" "Enter|Key: 13"; do
  key="${case%%|*}"; shown="${case#*|}"
  tmux_keys "$key"
  tmux_wait_for "$shown" || exit 1
done

step "C starts the program again by name"
tmux_keys C
tmux_wait_for 'Key: none' || exit 1
tmux_expect '╔═' || exit 1
tmux_keys Down
tmux_wait_for 'Key: 0 80' || exit 1

step "F3 ends the run and the shell gets its terminal back"
tmux_keys F3
tmux_wait_for 'ended with 0' || exit 1
tmux_expect_shell_restored || exit 1

demo_pid() { pgrep -P "$(tmux_run display-message -p -t "$TMUX_LIB_SESSION" '#{pane_pid}')" -x lxdemo; }

step "a stop gives the shell its screen back; fg brings the page back whole"
tmux_keys C-l
tmux_type 'lxdemo'
tmux_keys Enter
tmux_wait_for 'Key: none' || exit 1
tmux_keys Left
tmux_wait_for 'Key: 0 75' || exit 1
kill -TSTP "$(demo_pid)"
tmux_wait_for 'Stopped' || exit 1
tmux_type 'fg'
tmux_keys Enter
tmux_wait_for 'Key: 0 75' || exit 1
tmux_expect 'Colour 15 text' || exit 1

step "a termination signal gives the terminal back"
kill -TERM "$(demo_pid)"
tmux_wait_for 'Terminated' || exit 1
tmux_wait_gone 'Colour 15 text' || exit 1

step "starting a program that is not there says so and gives the terminal back"
lonely="$TMUX_LIB_HOME/alone"
mkdir -p "$lonely" && cp "$LX_BIN_DIR/lxdemo" "$lonely/lxlonely"
tmux_keys C-l
tmux_type "$lonely/lxlonely; echo \"ended with \$?\""
tmux_keys Enter
tmux_wait_for 'Key: none' || exit 1
tmux_keys C
tmux_wait_for "Program not found: LXDEMO.EXE (looked for $lonely/lxdemo)" || exit 1
tmux_wait_for 'ended with 1' || exit 1
echo "PASS"
