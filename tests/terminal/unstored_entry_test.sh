# The daily input killed (-9) after an entry's audit line was printed and
# before the entry was stored: the next start shows that entry on the real
# terminal, and stores it or drops it as the operator answers. Paper and
# batch agree again, and the file check is content.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/bytes_lib.sh"
tmux_require
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
tmux_require_programs lxentry lxtools

# The sanitizers' leak check cannot run under strace: it would end every run.
tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" "LX_SOUND=off" \
  "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"
rates="$data/LXSCHED.DAT"
kept="$(mktemp)"
tmux_remove_at_exit "$kept"

write_location "$home"
write_smith_rates "$rates" 00004040
append_hex "$data/LXACCTS.DAT" "$(ledger_record 'Acme Hardware Co.' ACME 0012 O 0000000000005e40)"
append_hex "$data/LXACCTS.DAT" "$(ledger_record 'Baker & Sons' SELF 1200 O)"
append_hex "$data/LXACCTS.DAT" "$(ledger_record 'Carter Legal Group' INS 0031 O)"

entry_count() { od -An -tf4 -j $((22 * 86 + 36)) -N4 "$rates" | tr -d ' '; }
audit_lines() { cat "$home"/print/* 2>/dev/null | grep -c ' [TMAPNRF]$'; }
pending_files() { ls "$data"/LXPEND*.ENT 2>/dev/null; }

# One entry typed, and the daily input killed at its first write to the batch,
# which comes after its line is printed.
type_and_kill() {  # FILE-NUMBER HOURS SUBJECT
  tmux_type "strace -f -o /dev/null -P $data/LXENTRY.DAT -e trace=pwrite64,write -e inject=pwrite64,write:signal=KILL:when=1 lxentry"
  tmux_keys Enter
  entry_startup ''
  entry_with_figure 5 "$1" T '' ' Time - Hours/Tenths -- ' "$2" "$3"
  tmux_wait_for 'lx$' || exit 1
  # Killed, it could not put the terminal back.
  answer 'stty sane; tput rmcup; clear'
  tmux_wait_for 'lx$' || exit 1
}

# A start that settles the pending entry with ANSWERS, then THE END.
settle_with() {  # TOLD ANSWER...
  local told="$1"
  shift
  tmux_type 'lxentry'
  tmux_keys Enter
  wait_all '[ An Entry Was Printed But Not Stored ]' \
    "The daily input or an import stopped after this entry's line was" \
    'printed on the audit trail, before it was stored in the batch:' \
    "$EXPECT_DATE" "$EXPECT_FILE" "$EXPECT_CLIENT" "$EXPECT_TYPE" "$EXPECT_AMOUNT" \
    'Store it in the batch now?  Y/N'
  local reply
  for reply in "$@"; do answer "$reply"; done
  tmux_wait_for "$told" || exit 1
  tmux_keys x
  entry_startup ''
  tmux_wait_for '[ Choices: ]' || exit 1
  answer 'the end'
  end_suite_from_menu 'lx$'
}

step "an entry printed, then the daily input killed before it is stored"
type_and_kill 12 1.5 'Review of file'
[ "$(audit_lines)" = 1 ] || fail "the audit trail holds $(audit_lines) entry lines"
[ "$(entry_count)" = 0 ] || fail "the batch counts $(entry_count)"
[ "$(pending_files | wc -l)" = 1 ] || fail "pending files: $(pending_files)"
cp "$(pending_files)" "$kept"
expect_size "$kept" 152
# The entry is whole in it: its file number at the record's start.
expect_bytes "the pending entry's file number" "$kept" 12 "$(hex_text 0012 5)"
LX_HOME="$home" "$LX_BIN_DIR/lxtools" check >"$home/check.txt" && fail "the check passed with an entry pending"
grep -q "^$(basename "$(pending_files)"): an entry printed on the audit trail but not stored in the batch" \
  "$home/check.txt" || fail "the check does not name it: $(cat "$home/check.txt")"

step "the next start shows it; Enter stores it as the batch's entry 1"
EXPECT_DATE='Date ............. DEC 5 1989'
EXPECT_FILE='File Number ...... 0012'
EXPECT_CLIENT='Client ........... Acme Hardware Co.'
EXPECT_TYPE='Type ............. T'
EXPECT_AMOUNT='Amount ........... $    90.00'
settle_with 'Stored as entry 1 of the batch.  Tap any key' ''
[ "$(entry_count)" = 1 ] || fail "the batch counts $(entry_count) after storing"
cmp -s -i 12:0 -n 136 "$kept" "$data/LXENTRY.DAT" || fail "entry 1 is not the pending entry"
[ -z "$(pending_files)" ] || fail "the pending file is still there"
[ "$(audit_lines)" = 1 ] || fail "the stored entry was printed again"
LX_HOME="$home" "$LX_BIN_DIR/lxtools" check >"$home/check.txt" || fail "after storing: $(cat "$home/check.txt")"

step "another entry killed the same way; N, then Y drops it"
type_and_kill 1200 2 'Call'
[ "$(audit_lines)" = 2 ] || fail "the audit trail holds $(audit_lines) entry lines"
[ "$(pending_files | wc -l)" = 1 ] || fail "pending files: $(pending_files)"
EXPECT_FILE='File Number ...... 1200'
EXPECT_CLIENT='Client ........... Baker & Sons'
EXPECT_AMOUNT='Amount ........... $   120.00'
settle_with 'Dropped: strike its line out on the audit trail.  Tap any key' N Y
[ "$(entry_count)" = 1 ] || fail "the batch counts $(entry_count) after dropping"
[ "$(stat -c %s "$data/LXENTRY.DAT")" = 136 ] || fail "LXENTRY.DAT is $(stat -c %s "$data/LXENTRY.DAT") bytes"
[ -z "$(pending_files)" ] || fail "the pending file is still there"
LX_HOME="$home" "$LX_BIN_DIR/lxtools" check >"$home/check.txt" || fail "after dropping: $(cat "$home/check.txt")"
echo "PASS"
