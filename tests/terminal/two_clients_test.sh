# Two operators on one office both open the client master list: the second
# is told who holds the files and goes back to the main menu with nothing
# written; once the first has added a client and left, the second adds one
# too. Both clients are kept, each in its own record, and counted.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/operators_lib.sh"
tmux_require
tmux_require_programs lxmain lxclient

operators_start 2
operators_rates_file
operators_clients 3

step "operator 1 starts adding a client (record 4)"
at lx
tmux_type 'lxclient'; tmux_keys Enter
operators_new_client 4

step "operator 2 is refused, told who holds the files, and nothing is written"
before="$(od -An -tx1 -v "$OPERATORS_DATA/LXACCTS.DAT" "$OPERATORS_DATA/LXSCHED.DAT")"
at op2
tmux_type 'lxclient'; tmux_keys Enter
tmux_wait_for '[ Files in Use ]' || exit 1
tmux_expect "LXCLIENT is changing the office's files for $(id -un)" || exit 1
tmux_expect 'Nothing has been changed. Try again once it has ended.' || exit 1
tmux_keys Space
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
[ "$(od -An -tx1 -v "$OPERATORS_DATA/LXACCTS.DAT" "$OPERATORS_DATA/LXSCHED.DAT")" = "$before" ] ||
  fail "the refused program wrote to the data files"

step "operator 1 finishes the client and leaves for the main menu"
at lx
operators_last_client 'FIRST OPERATOR CLIENT' 4001 F1

step "operator 2 now gets the client master list from the main menu and adds record 5"
at op2
operators_client_list_from_menu
operators_new_client 5
operators_last_client 'SECOND OPERATOR CLIENT' 5001 S2

step "both clients are held and counted"
names="$(operators_client_names | tr '\n' '|')"
[ "$names" = "CLIENT 1|CLIENT 2|CLIENT 3|FIRST OPERATOR CLIENT|SECOND OPERATOR CLIENT|" ] ||
  fail "the client file holds: $names"
[ "$(operators_counter 22)" = 5 ] || fail "the count is $(operators_counter 22), not 5"
echo "PASS"
