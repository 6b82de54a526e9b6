# lxtools import clients as an office moving in uses it: the demo office's
# clients exported, imported into an empty office and exported again give the
# same clients.csv; a kill -9 before any write of --apply leaves the office as
# it was or with every client added, and lxtools check in order; an import
# while lxclient runs is refused with the lock's message.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/operators_lib.sh"
. "$(dirname "$0")/bytes_lib.sh"
tmux_require
tmux_require_programs lxtools lxclient lxdemo-office
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }

work="$(mktemp -d)"
trap 'rm -rf "$work"; tmux_stop' EXIT
tools="$LX_BIN_DIR/lxtools"

# An office of its own: $1 the program directory, drive C under it.
in_office() {  # HOME COMMAND...
  local home="$1"
  shift
  LX_HOME="$home" LX_DRIVE_C="$home/C" "$@"
}

# The demo office's setup and rates, with no client and no batch.
empty_office() {  # HOME
  mkdir -p "$1/C/DEMO"
  cp "$work/demo/LXDRIVE.DAT" "$1/"
  cp "$work/demo/C/DEMO/LXSCHED.DAT" "$1/C/DEMO/"
  local record
  for record in 22 23; do
    printf '\x00\x00\x00\x00' | dd of="$1/C/DEMO/LXSCHED.DAT" bs=1 seek=$(((record - 1) * 86 + 36)) conv=notrunc status=none
  done
}

step "round trip: the demo office's clients into an empty office and out again"
"$LX_BIN_DIR/lxdemo-office" "$work/demo" >/dev/null || fail "no demo office"
in_office "$work/demo" "$tools" export csv "$work/first" >/dev/null || fail "the first export failed"
empty_office "$work/empty"
in_office "$work/empty" "$tools" import clients "$work/first/clients.csv" >"$work/dry.txt" ||
  fail "the dry run refused: $(cat "$work/dry.txt")"
grep -qx '25 clients to add, 0 refusals, 0 warnings.' "$work/dry.txt" || fail "the dry run said: $(cat "$work/dry.txt")"
[ ! -e "$work/empty/C/DEMO/LXACCTS.DAT" ] || fail "the dry run made the client file"
in_office "$work/empty" "$tools" import clients "$work/first/clients.csv" --apply >/dev/null || fail "the apply failed"
in_office "$work/empty" "$tools" export csv "$work/second" >/dev/null || fail "the second export failed"
cmp "$work/first/clients.csv" "$work/second/clients.csv" || fail "the two clients.csv differ"
cmp "$work/demo/C/DEMO/LXACCTS.DAT" "$work/empty/C/DEMO/LXACCTS.DAT" || fail "the client files differ"
in_office "$work/empty" "$tools" check >/dev/null || fail "lxtools check finds the imported office wrong"
# Every imported balance is an opening balance of the books.
in_office "$work/empty" "$tools" export journal "$work/books.journal" >"$work/journal.txt" || fail "no journal"
opening="$(grep -c '^    assets:receivable:' "$work/books.journal")"  # postings, not the account declarations
[ "$opening" = "$(grep -c '' <(awk -F, 'NR > 1 && $7 != 0' "$work/first/clients.csv"))" ] ||
  fail "the journal opens $opening balances"

step "kill -9 before each write of --apply"
head -n 6 "$work/first/clients.csv" >"$work/five.csv"
empty_office "$work/start"
in_office "$work/start" "$tools" import clients "$work/first/clients.csv" --apply >/dev/null
# The office holds the demo's 25 clients; the five of the file come again under new numbers.
sed -e '2,$s/^\([0-9]*\),\([^,]*\),\([^,]*\),10/\1,\2 II,\3,20/' "$work/five.csv" >"$work/again.csv"
in_office "$work/start" "$tools" import clients "$work/again.csv" >/dev/null || fail "the kill test's file is refused"
before_records="$(head -c $((25 * 139)) "$work/start/C/DEMO/LXACCTS.DAT" | od -An -tx1 -v)"
# The sanitizers' leak check cannot run under strace: it would end every run.
untraced_leaks="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
kills=0 as_before=0 all_added=0
for call in write pwrite64 fsync mkdir unlink rename ftruncate; do
  for ((n = 1; ; n++)); do
    [ "$n" -le 2000 ] || fail "$call: the import still had not run to its end after 2000 kills"
    rm -rf "$work/killed"
    cp -a "$work/start" "$work/killed"
    in_office "$work/killed" env ASAN_OPTIONS="$untraced_leaks" strace -f -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$n" \
      "$tools" import clients "$work/again.csv" --apply >/dev/null 2>&1
    status=$?
    [ "$status" = 0 ] && break
    kills=$((kills + 1))
    data="$work/killed/C/DEMO"
    # A kill while the snapshot is made leaves it unfinished: the check names it, the next import removes it.
    in_office "$work/killed" "$tools" check >"$work/check.txt" ||
      { grep -q 'is a snapshot that was never finished' "$work/check.txt" && grep -q '^1 problem found.$' "$work/check.txt"; } ||
      fail "after a kill at $call $n: $(cat "$work/check.txt")"
    count="$(in_office "$work/killed" "$tools" export csv "$work/killed-csv" | sed -n 's/.*clients.csv  \([0-9]*\) clients/\1/p')"
    case "$count" in
      25) as_before=$((as_before + 1))
          [ "$(head -c $((25 * 139)) "$data/LXACCTS.DAT" | od -An -tx1 -v)" = "$before_records" ] ||
            fail "after a kill at $call $n the office's clients changed" ;;
      30) all_added=$((all_added + 1))
          cmp -s "$work/killed-csv/clients.csv" <(cat "$work/first/clients.csv"; tail -n 5 "$work/again.csv" |
            awk -F, -v OFS=, '{ $1 = NR + 25; print }') || fail "after a kill at $call $n the clients are not all there" ;;
      *) fail "after a kill at $call $n the office counts $count clients" ;;
    esac
    # The next import goes through and adds them all.
    if [ "$count" = 25 ]; then
      in_office "$work/killed" "$tools" import clients "$work/again.csv" --apply >/dev/null ||
        fail "the import after a kill at $call $n failed"
      in_office "$work/killed" "$tools" check >/dev/null || fail "check after the import after $call $n"
      [ "$(stat -c %s "$data/LXACCTS.DAT")" = $((30 * 139)) ] || fail "after $call $n the file is not 30 records long"
    fi
  done
done
[ "$as_before" -gt 5 ] && [ "$all_added" -gt 0 ] || fail "$as_before kills left the office as before, $all_added with all"
echo "  $kills kills: $as_before left the office as before, $all_added with every client added"

step "refused while lxclient runs, with the lock's message"
operators_start 1
operators_rates_file
operators_clients 3
before="$(snapshot "$OPERATORS_DATA")"
tmux_type 'lxclient'; tmux_keys Enter
tmux_wait_for 'Tap any key' || exit 1
printf 'ledger_name,file_number\r\nDunn,40\r\n' >"$work/one.csv"
LX_HOME="$TMUX_LIB_HOME" "$tools" import clients "$work/one.csv" --apply >"$work/out.txt" 2>"$work/err.txt"
[ "$?" = 1 ] || fail "the import was not refused"
grep -q "^lxtools: import clients: LXCLIENT is changing the office's files for .* since .*\. Nothing was imported; try again when it has ended\.$" \
  "$work/err.txt" || fail "the refusal says: $(cat "$work/err.txt")"
[ "$(snapshot "$OPERATORS_DATA")" = "$before" ] || fail "the refused import changed the files"
echo "PASS"
