# The summaries and the sorted listings run beside each other and beside the
# daily input; the client master list is refused while any of them runs, and
# told which program holds the files.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/operators_lib.sh"
. "$(dirname "$0")/bytes_lib.sh"
tmux_require
operators_skip_unless_built lxclient lxsumm lxlists lxentry

operators_start 4
operators_daily_office 3
before="$(snapshot "$OPERATORS_DATA")"

step "the summaries, the listings and the daily input start side by side"
at lx
tmux_type 'lxsumm'; tmux_keys Enter
tmux_wait_for 'Tap any Key When Ready' || exit 1
at op2
tmux_type 'lxlists'; tmux_keys Enter
tmux_wait_for 'Tap any Key When Ready' || exit 1
if tmux_capture | grep -qF '[ Files in Use ]'; then fail "the listings were refused beside the summaries"; fi
at op3
tmux_type 'lxentry'; tmux_keys Enter
tmux_wait_for 'Compressed Font REQUIRED' || exit 1

step "the client master list is refused, told of one of them, and writes nothing"
at op4
tmux_type 'lxclient'; tmux_keys Enter
tmux_wait_for '[ Files in Use ]' || exit 1
tmux_capture | grep -qE "(LXSUMM|LXLISTS|LXENTRY) is using the office's files for $(id -un)" ||
  fail "the refusal does not name a program that runs: $(tmux_capture)"
[ "$(snapshot "$OPERATORS_DATA")" = "$before" ] || fail "a data file changed"
echo "PASS"
