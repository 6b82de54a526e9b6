# Two operators typing daily entries on one office at once, each entry
# stored while the other has one waiting at its final check: every entry
# gets a record of its own, none overwrites another, and the count takes in
# all of them.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/operators_lib.sh"
tmux_require
operators_skip_unless_built lxmain lxentry
# Runs once the daily input stores each entry under the office lock's batch hold.
if ! grep -qs 'office_lock()' "${LX_SOURCE_DIR:-$(dirname "$0")/../..}"/entry/*.cpp; then
  echo "SKIP: the daily input does not store its entries under the batch hold yet"
  exit 77
fi

operators_start 2
operators_daily_office 3

step "both operators start the daily input"
at lx
operators_entry_started
at op2
operators_entry_started

step "each types an entry; both wait at the final check; then both are stored"
at lx
operators_time_entry 5 1 1 'first of operator one'
at op2
operators_time_entry 5 2 2 'first of operator two'
at lx
operators_entry_stored
at op2
operators_entry_stored

step "one more each, stored in the other order"
operators_time_entry 6 3 3 'second of operator two'
at lx
operators_time_entry 6 1 4 'second of operator one'
at op2
operators_entry_stored
at lx
operators_entry_stored

step "both end; four entries held, each once, and counted"
operators_entry_ended
at op2
operators_entry_ended
subjects="$(operators_entry_subjects | tr '\n' '|')"
[ "$subjects" = "first of operator one|first of operator two|second of operator two|second of operator one|" ] ||
  fail "the entries hold: $subjects"
[ "$(operators_counter 23)" = 4 ] || fail "the entry count is $(operators_counter 23), not 4"
echo "PASS"
