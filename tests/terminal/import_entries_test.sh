# Entries imported from a time tracker's CSV file are the entries the daily
# input stores when the same are typed: one of each type typed through
# lxentry on a real terminal into one office, imported into a copy of it, and
# the two batches are the same bytes and the two audit trails the same lines.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/bytes_lib.sh"
tmux_require
tmux_require_programs lxentry lxtools

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" "LX_SOUND=off" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"; tmux_stop' EXIT

step "an office with SMITH at 60, a mileage rate of 0.25, a mark-up of 15 %, three clients"
write_location "$home"
rates="$data/LXSCHED.DAT"
write_smith_rates "$rates" 00004040
append_hex "$data/LXACCTS.DAT" "$(ledger_record 'Acme Hardware Co.' ACME 0012 O 0000000000005e40)"
append_hex "$data/LXACCTS.DAT" "$(ledger_record 'Baker & Sons' SELF 1200 O)"
append_hex "$data/LXACCTS.DAT" "$(ledger_record 'Carter Legal Group' INS 0031 O 0000000000006940)"
cp -a "$home/." "$copy/"

step "one entry of each type typed through the daily input"
tmux_type 'lxentry'; tmux_keys Enter
entry_startup ''
entry_with_figure 5 12 T '' ' Time - Hours/Tenths -- ' 1.5 'Review of file'
entry_with_figure '' 1200 M PH ' Miscellaneous Amount - ' 45.5 Copies
entry_head 6 31 '' A ''
tmux_wait_for 'Starting Mileage ----- ' || exit 1
answer 1000
tmux_wait_for 'Ending Mileage ------- ' || exit 1
answer 880
tmux_wait_for '[ Comments / Subject ]' || exit 1
answer 'to court'
final_check ''
entry_with_figure 6 12 P '' ' Prepaid/Paidout Amount ' 100 'Filing fee'
entry_head 7 31 '' N ''
tmux_wait_for ' Hours Involved ------- ' || exit 1
answer 2
tmux_wait_for '[ Comments / Subject ]' || exit 1
answer 'Courtesy call'
tmux_wait_for 'This is a NO-CHARGE item,' || exit 1
answer Y
final_check ''
entry_head 7 31 '' R
tmux_wait_for ' Amount Received ------ ' || exit 1
answer 200
tmux_wait_for 'Enter the Check Register' || exit 1
answer 2002
final_check ''
entry_head 8 1200 '' F ''
tmux_wait_for ' Hours Involved ------- ' || exit 1
answer 3
tmux_wait_for ' Miscellaneous Flat Fee ' || exit 1
answer 350
tmux_wait_for '[ Comments / Subject ]' || exit 1
answer 'Flat fee'
final_check ''
tmux_wait_for '[ Choices: ]' || exit 1
answer 'the end'
tmux_wait_for 'Be <SURE> you have printed out the raw input data.' || exit 1
tmux_keys Enter
[ "$(od -An -tf4 -j $((22 * 86 + 36)) -N4 "$rates" | tr -d ' ')" = 7 ] || fail "the typed batch is not 7 entries"

step "the same entries imported into the copy"
printf '%s\r\n' 'day,file_number,professional,type,hours,amount,start_mileage,end_mileage,source,subject' \
  '5,12,,T,1.5,,,,,Review of file' '5,1200,,M,,45.5,,,PH,Copies' '6,31,,A,,,1000,880,,to court' \
  '6,12,,P,,100,,,,Filing fee' '7,31,,N,2,,,,,Courtesy call' '7,31,,R,,200,,,,2002' '8,1200,,F,3,350,,,,Flat fee' \
  >"$copy/entries.csv"
LX_HOME="$copy" LX_PRINTER= "$LX_BIN_DIR/lxtools" import entries "$copy/entries.csv" >"$copy/dry.txt" ||
  fail "the dry run refused: $(cat "$copy/dry.txt")"
[ ! -d "$copy/print" ] || fail "the dry run printed"
LX_HOME="$copy" LX_PRINTER= "$LX_BIN_DIR/lxtools" import entries "$copy/entries.csv" --apply >"$copy/apply.txt" ||
  fail "the import failed: $(cat "$copy/apply.txt")"

step "the batches byte for byte, the audit trails line by line"
cmp "$data/LXENTRY.DAT" "$copy/C/LEDGERS/LXENTRY.DAT" ||
  { diff <(od -An -c "$data/LXENTRY.DAT") <(od -An -c "$copy/C/LEDGERS/LXENTRY.DAT"); fail "the batches differ"; }
cmp "$rates" "$copy/C/LEDGERS/LXSCHED.DAT" || fail "the counts differ"
typed="$(ls "$home"/print/LXENTRY-* 2>/dev/null | head -1)"
imported="$(ls "$copy"/print/LXTOOLS-* 2>/dev/null | head -1)"
[ -n "$typed" ] && [ -n "$imported" ] || fail "an audit trail is missing: $(ls "$home/print" "$copy/print" 2>&1)"
diff "$typed" "$imported" || fail "the audit trails differ"
[ "$(grep -c " [TMAPNRF]$" "$typed")" = 7 ] || fail "the audit trail does not hold the seven lines: $(cat "$typed")"
step "kill -9 before each write of --apply: nothing half stored, every printed line stored or pending, a rerun stores each once"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
# The sanitizers' leak check cannot run under strace: it would end every run.
untraced_leaks="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# The entries of an import's pending file, one after another without their lines.
pending_entries() {
  local file="$1" source copy at i
  source="$(od -An -tu2 -j16 -N2 "$file" | tr -d ' ')"
  copy="$(od -An -tu2 -j$((18 + source)) -N2 "$file" | tr -d ' ')"
  at=$((20 + source + copy))
  for ((i = 0; i < 7; i++)); do dd if="$file" bs=1 skip=$((at + i * 140 + 4)) count=136 status=none; done
}
count_of() { od -An -tf4 -j $((22 * 86 + 36)) -N4 "$1/C/LEDGERS/LXSCHED.DAT" | tr -d ' '; }
kills=0
pending_kills=0
declare -A reruns=([redone]=0 [stored_now]=0 [skipped]=0)
for call in pwrite64 write fsync fdatasync rename; do
  for ((n = 1; ; n++)); do
    [ "$n" -le 2000 ] || fail "$call: the import still had not run to its end after 2000 kills"
    killed="$(mktemp -d)"
    cp -a "$copy/." "$killed/"
    rm -rf "$killed/print" "$killed/C/LEDGERS/LXENTRY.DAT" "$killed/C/LEDGERS/LXAUDIT"
    cp "$home/C/LEDGERS/LXSCHED.DAT" "$killed/C/LEDGERS/LXSCHED.DAT"
    printf '\x00\x00\x00\x00' | dd of="$killed/C/LEDGERS/LXSCHED.DAT" bs=1 seek=$((22 * 86 + 36)) conv=notrunc status=none
    (LX_HOME="$killed" LX_PRINTER= ASAN_OPTIONS="$untraced_leaks" strace -f -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$n" \
      "$LX_BIN_DIR/lxtools" import entries "$copy/entries.csv" --apply >"$killed/out.txt" 2>&1) 2>/dev/null
    status=$?
    if [ "$status" = 0 ]; then rm -rf "$killed"; break; fi
    kills=$((kills + 1))
    at="after a kill at $call $n"
    # The only finding a kill may leave is the entries printed but not stored.
    LX_HOME="$killed" "$LX_BIN_DIR/lxtools" check >"$killed/check.txt" ||
      ! grep -v '^LXPEND' "$killed/check.txt" | grep -q ': ' || fail "$at: $(cat "$killed/check.txt")"
    stored="$(count_of "$killed")"
    [ "$stored" = 0 ] || [ "$stored" = 7 ] || fail "$at the batch counts $stored: the entries are stored all or none"
    [ "$stored" = 0 ] || cmp -s -n $((stored * 136)) "$data/LXENTRY.DAT" "$killed/C/LEDGERS/LXENTRY.DAT" ||
      fail "$at the $stored stored entries are not those typed"
    printed="$(cat "$killed"/print/* 2>/dev/null | grep -c ' [TMAPNRF]$')"
    pending=("$killed"/C/LEDGERS/LXPEND*.ENT)
    [ -e "${pending[0]}" ] || pending=()
    [ "${#pending[@]}" -le 1 ] || fail "$at ${#pending[@]} files are pending"
    [ "$printed" -le 7 ] || fail "$at $printed lines are printed"
    [ "$stored" = 7 ] || [ "$printed" = 0 ] || [ "${#pending[@]}" = 1 ] ||
      fail "$at $printed lines are printed, but nothing is stored or pending"
    if [ "${#pending[@]}" = 1 ]; then
      grep -q "^${pending[0]##*/}: the 7 entries of an import of $copy/entries.csv, lines 2 to 8, printed on the audit trail" "$killed/check.txt" ||
        fail "$at the check does not name the pending entries: $(cat "$killed/check.txt")"
      cmp -s <(pending_entries "${pending[0]}") "$data/LXENTRY.DAT" ||
        fail "$at the pending file does not hold the seven entries as typed"
      pending_kills=$((pending_kills + 1))
    fi
    # A run killed after it said it added them (the run-time's own writes at
    # the exit) is done: run again, it would add them again, as asked.
    if grep -q '^Added 7 entries' "$killed/out.txt"; then
      [ "$stored" = 7 ] && [ "${#pending[@]}" = 0 ] || fail "$at the run said it added the entries: $stored stored"
      rm -rf "$killed"
      continue
    fi
    # The same import run again stores each entry once and leaves nothing pending.
    LX_HOME="$killed" LX_PRINTER= "$LX_BIN_DIR/lxtools" import entries "$copy/entries.csv" --apply >"$killed/rerun.txt" 2>&1 ||
      fail "$at the rerun failed: $(cat "$killed/rerun.txt")"
    [ "$(count_of "$killed")" = 7 ] && cmp -s "$data/LXENTRY.DAT" "$killed/C/LEDGERS/LXENTRY.DAT" ||
      fail "$at the rerun left the batch at $(count_of "$killed") entries: $(cat "$killed/rerun.txt")"
    LX_HOME="$killed" "$LX_BIN_DIR/lxtools" check >"$killed/check.txt" ||
      fail "$at the office is not in order after the rerun: $(cat "$killed/check.txt")"
    # The kept copies of the audit trail, which reprint audit prints again, hold each line once.
    [ "$(cat "$killed"/C/LEDGERS/LXAUDIT/*.txt 2>/dev/null | grep -c ' [TMAPNRF]$')" = 7 ] ||
      fail "$at the kept copies hold $(cat "$killed"/C/LEDGERS/LXAUDIT/*.txt | grep -c ' [TMAPNRF]$') entry lines"
    if grep -q 'stopped while printing' "$killed/rerun.txt"; then
      reruns[redone]=$((reruns[redone] + 1))
      [ "$(cat "$killed"/print/* | grep -c ' [TMAPNRF]$')" = $((printed + 7)) ] || fail "$at the rerun did not print all again"
    elif grep -q 'stored now as records 1 to 7, their lines not printed again' "$killed/rerun.txt"; then
      reruns[stored_now]=$((reruns[stored_now] + 1))
      [ "$printed" = 7 ] || fail "$at the entries were stored with $printed of their lines printed"
    elif grep -q 'had stored its 7 entries already, as records 1 to 7' "$killed/rerun.txt"; then
      reruns[skipped]=$((reruns[skipped] + 1))
    fi
    rm -rf "$killed"
  done
done
[ "$kills" -gt 7 ] || fail "only $kills kills"
[ "$pending_kills" -gt 0 ] || fail "no kill came between the entries' pending file and their store"
for path in redone stored_now skipped; do
  [ "${reruns[$path]}" -gt 0 ] || fail "no rerun after a kill was $path: ${reruns[*]}"
done
echo "  $kills kills, $pending_kills with the entries pending; reruns: ${reruns[redone]} printed and stored all again, ${reruns[stored_now]} stored what was printed, ${reruns[skipped]} found them stored"
echo "PASS"
