# The client master list and the daily input on one office: whichever runs
# first keeps the other out, the refused operator is told which program holds
# the files and for whom, and nothing is written by the refused program; the
# entry typed meanwhile is stored and counted.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/operators_lib.sh"
. "$(dirname "$0")/bytes_lib.sh"
tmux_require
tmux_require_programs lxmain lxclient
operators_skip_unless_built lxentry

operators_start 2
operators_daily_office 3

step "the daily input runs; the client master list is refused"
at lx
operators_entry_started
before="$(snapshot "$OPERATORS_DATA")"
at op2
tmux_type 'lxclient'; tmux_keys Enter
tmux_wait_for '[ Files in Use ]' || exit 1
tmux_expect "LXENTRY is using the office's files for $(id -un)" || exit 1
[ "$(snapshot "$OPERATORS_DATA")" = "$before" ] || fail "the refused client master list wrote to the data files"
tmux_keys Space
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1

step "the entry typed meanwhile is stored"
at lx
operators_time_entry 5 1 1.5 'typed beside a refusal'
operators_entry_stored

step "the client master list runs; the daily input is refused"
operators_entry_ended
end_suite_from_menu 'lx$'
at op2
operators_client_list_from_menu
before="$(snapshot "$OPERATORS_DATA")"
at lx
tmux_type 'lxentry'; tmux_keys Enter
tmux_wait_for '[ Files in Use ]' || exit 1
tmux_expect "LXCLIENT is changing the office's files for $(id -un)" || exit 1
tmux_keys Space
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
[ "$(snapshot "$OPERATORS_DATA")" = "$before" ] || fail "the refused daily input wrote to the data files"

step "the one entry is held and counted"
[ "$(operators_entry_subjects | tr '\n' '|')" = "typed beside a refusal|" ] ||
  fail "the entries hold: $(operators_entry_subjects | tr '\n' '|')"
[ "$(operators_counter 23)" = 1 ] || fail "the entry count is $(operators_counter 23), not 1"
echo "PASS"
