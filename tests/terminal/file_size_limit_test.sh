# A file-size limit (ulimit -f) reached while writing: the program stops with
# the run-time's message that the file is too large, the terminal is given
# back in its normal mode, and the file is byte for byte as it was: neither
# a client record half written nor the rates half erased.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/operators_lib.sh"
. "$(dirname "$0")/bytes_lib.sh"
tmux_require
tmux_require_programs lxfees lxclient

operators_start 1

step "the erase of the rates stopped by the limit leaves LXSCHED.DAT as it was"
# 23 records (1978 bytes) with a flag amount of 100, two professionals and
# both counters; the erase writes 26 records (2236 bytes) past a 2048-byte limit.
operators_rates_file 3
printf '100Anna      ' | dd of="$OPERATORS_DATA/LXSCHED.DAT" bs=1 seek=$((23)) conv=notrunc status=none
printf '200Bert      ' | dd of="$OPERATORS_DATA/LXSCHED.DAT" bs=1 seek=$((86 + 23)) conv=notrunc status=none
operators_set_counter 23 12
truncate -s $((23 * 86)) "$OPERATORS_DATA/LXSCHED.DAT"
before="$(snapshot "$OPERATORS_DATA")"
tmux_type '(ulimit -f 2; lxfees); echo "ended with $?"'; tmux_keys Enter
tmux_wait_for 'Normally just tap <RETURN> key to proceed' || exit 1
answer WIPEEVERYFIGUREBEGINFRESHLY
tmux_wait_for "O.K?  Yes/No" || exit 1
answer YES
tmux_wait_for 'ended with 2' || exit 1
tmux_expect 'the file is too large' || exit 1
[ "$(snapshot "$OPERATORS_DATA")" = "$before" ] || fail "the rates file changed: $(od -Ax -tx1 "$OPERATORS_DATA/LXSCHED.DAT" | head -20)"
tmux_expect_shell_restored || exit 1

step "a new client that would grow LXACCTS.DAT past the limit: the same"
tmux_type 'clear'; tmux_keys Enter
operators_rates_file 0
operators_clients 7  # 973 bytes; record 8 would end at 1112, past a 1024-byte limit
before="$(snapshot "$OPERATORS_DATA")"
tmux_type '(ulimit -f 1; lxclient); echo "ended with $?"'; tmux_keys Enter
operators_new_client 8
answer 'PAST THE LIMIT'
answer '8888'
answer 'PL'
tmux_wait_for 'ended with 2' || exit 1
tmux_expect 'the file is too large' || exit 1
[ "$(snapshot "$OPERATORS_DATA")" = "$before" ] || fail "a data file changed"
tmux_expect_shell_restored || exit 1
echo "PASS"
