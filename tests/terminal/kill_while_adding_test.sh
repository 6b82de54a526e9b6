# A client master list killed outright (kill -9, as a power cut would stop
# it) at the name prompt of a new client: nothing was counted, so the next
# run starts without a complaint, gives the next client the same record
# number, and the file holds no blank record.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/operators_lib.sh"
tmux_require
tmux_require_programs lxmain lxclient

operators_start 1
operators_rates_file
operators_clients 3
before="$(od -An -tx1 -v "$OPERATORS_DATA/LXACCTS.DAT" "$OPERATORS_DATA/LXSCHED.DAT")"

# Opens the client master list and starts adding, up to the name prompt of record 4.
to_the_name_prompt() {
  tmux_type 'lxclient'; tmux_keys Enter
  operators_new_client 4
}

step "killed at the name prompt"
to_the_name_prompt
shell_pid="$(tmux_run display-message -p -t "$TMUX_LIB_SESSION" '#{pane_pid}')"
program_pid=""
for child in $(cat "/proc/$shell_pid/task/$shell_pid/children" 2>/dev/null); do
  [ "$(readlink "/proc/$child/exe")" = "$LX_BIN_DIR/lxclient" ] && program_pid="$child"
done
[ -n "$program_pid" ] || fail "no lxclient under the shell"
kill -9 "$program_pid"
tmux_wait_for 'lx$' || exit 1
[ "$(od -An -tx1 -v "$OPERATORS_DATA/LXACCTS.DAT" "$OPERATORS_DATA/LXSCHED.DAT")" = "$before" ] ||
  fail "the killed run left a change in the data files"

step "the next run starts cleanly and adds the client as record 4"
tmux_type 'stty sane; clear'; tmux_keys Enter
to_the_name_prompt
if tmux_capture | grep -qF 'client records, but'; then fail "the next run found the count wrong"; fi
operators_last_client 'AFTER THE KILL' 4444 AK

step "no blank record, the count equal to the records held"
names="$(operators_client_names | tr '\n' '|')"
[ "$names" = "CLIENT 1|CLIENT 2|CLIENT 3|AFTER THE KILL|" ] || fail "the client file holds: $names"
[ "$(operators_counter 22)" = 4 ] || fail "the count is $(operators_counter 22), not 4"
[ "$(stat -c %s "$OPERATORS_DATA/LXACCTS.DAT")" = $((4 * 139)) ] || fail "the client file is not 4 records long"
echo "PASS"
