# The posting history on a real terminal: the demo office's batch posted
# once straight through, and once killed (kill -9) part-way and finished by
# the next run. Both leave the same client file and a byte-identical history,
# every client in it once; the check finds the history in order and, where
# hledger is installed, the exported journal gives every client's balance due.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/posting_lib.sh"
tmux_require
tmux_require_programs lxpost lxtools lxdemo-office

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" || exit 1
home="$TMUX_LIB_HOME"

# Two copies of the demo office, side by side.
"$LX_BIN_DIR/lxdemo-office" "$home/straight" >/dev/null || fail "no demo office"
"$LX_BIN_DIR/lxdemo-office" "$home/stopped" >/dev/null || fail "no demo office"
history() { printf '%s' "$home/$1/C/DEMO/LXHIST.journal"; }
client_blocks() { grep -c '^; batch .* client ' "$(history "$1")" 2>/dev/null || echo 0; }

# Starts lxpost on the office; its process id goes into $home/pid.
start_posting() {
  tmux_type "LX_HOME=$home/$1 LX_DRIVE_C=$home/$1/C LX_PRINTER=$home/$1/printed.txt bash -c 'echo \$\$ >$home/pid; exec lxpost'; echo posting\" \"ended"
  tmux_keys Enter
}

# Every sheet answered until the final warning, or until the history holds
# STOP-AFTER clients.
history_holds() {  # OFFICE CLIENTS
  [ "$(client_blocks "$1")" -ge "$2" ]
}
answer_sheets() {  # OFFICE [STOP-AFTER]
  if [ "${2:-0}" -gt 0 ]; then answer_posting_sheets history_holds "$1" "$2"; else answer_posting_sheets; fi
}

# The posting ends on the main menu; item 6 and F3 leave the suite.
finish_posting() {
  tmux_wait_for "old daily data is erased" || exit 1
  tmux_keys Enter
  end_suite_from_menu 'posting ended'
}

step "the batch posted straight through"
start_posting straight
tmux_wait_for "NEVER RUN THIS SECTION TWICE" || exit 1
tmux_keys Right Enter
tmux_wait_for "Tap any Key When Ready" || exit 1
tmux_keys Space
answer_sheets straight
finish_posting
clients="$(client_blocks straight)"
[ "$clients" -ge 10 ] || fail "the history holds $clients clients"
tail -n 2 "$(history straight)" | grep -q '^; batch .* posted$' || fail "the batch's closing line is missing"

step "the same batch killed after six clients, then finished"
start_posting stopped
tmux_wait_for "NEVER RUN THIS SECTION TWICE" || exit 1
tmux_keys Right Enter
tmux_wait_for "Tap any Key When Ready" || exit 1
tmux_keys Space
answer_sheets stopped 6
kill -9 "$(cat "$home/pid")"
tmux_wait_for 'posting ended' || exit 1
# A killed program cannot put the terminal back; the operator would.
tmux_type 'stty sane; tput rmcup; clear'; tmux_keys Enter
grep -q '^; batch .* posted$' "$(history stopped)" && fail "a stopped posting closed its batch"

start_posting stopped
tmux_wait_for "These clients were posted and their ledger sheets printed:" || exit 1
tmux_keys Right Enter
tmux_wait_for "Tap any Key When Ready" || exit 1
tmux_keys Space
answer_sheets stopped
finish_posting

step "the same books from both"
cmp "$(history straight)" "$(history stopped)" || fail "the histories differ"
cmp "$home/straight/C/DEMO/LXACCTS.DAT" "$home/stopped/C/DEMO/LXACCTS.DAT" || fail "the client files differ"
duplicates="$(grep '^; batch' "$(history stopped)" | sort | uniq -d)"
[ -z "$duplicates" ] || fail "in the history twice: $duplicates"
LX_HOME="$home/stopped" LX_DRIVE_C="$home/stopped/C" "$LX_BIN_DIR/lxtools" check >"$home/check.txt" ||
  fail "the check found problems: $(cat "$home/check.txt")"

if command -v hledger >/dev/null 2>&1; then
  step "hledger gives every client's balance due"
  LX_HOME="$home/stopped" LX_DRIVE_C="$home/stopped/C" "$LX_BIN_DIR/lxtools" export journal "$home/books.journal" \
    >/dev/null || fail "the journal was not exported"
  LX_HOME="$home/stopped" LX_DRIVE_C="$home/stopped/C" "$LX_BIN_DIR/lxtools" export csv "$home/csv" >/dev/null ||
    fail "the tables were not exported"
  hledger -f "$home/books.journal" check --strict >"$home/strict.txt" 2>&1 ||
    fail "hledger check --strict refuses the journal: $(cat "$home/strict.txt")"
  if command -v ledger >/dev/null 2>&1; then
    for strictness in --pedantic --strict; do
      ledger "$strictness" -f "$home/books.journal" balance >"$home/strict.txt" 2>&1 ||
        fail "ledger $strictness refuses the journal: $(cat "$home/strict.txt")"
      ! grep -q Warning "$home/strict.txt" || fail "ledger $strictness warns: $(cat "$home/strict.txt")"
    done
  fi
  hledger -f "$home/books.journal" balance assets:receivable --flat --no-total >"$home/balances.txt" ||
    fail "hledger could not read the journal"
  # Every client's balance due, to the cent, against hledger's receivable of its file number.
  tail -n +2 "$home/csv/clients.csv" | tr -d '\r' | while IFS=, read -r record name responsibility number rest; do
    due="$(printf '%s' "$rest" | cut -d, -f3)"
    want="$(printf '$%.2f' "$due")"
    got="$(grep -E "assets:receivable:$number " "$home/balances.txt" | awk '{print $1}')"
    [ -n "$got" ] || got='$0.00'
    [ "$got" = "$want" ] || fail "client $number ($name): hledger has $got, the client file $want"
  done || exit 1
fi
echo "PASS"
