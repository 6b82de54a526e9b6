# A batch typed through the daily input for three clients (one of them new)
# and posted through item 3 of the main menu on a real terminal. Afterwards
# the client file and the count are read back, the printed sheets line by
# line; a second posting of the same batch is refused, and the shell must
# have its terminal back.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/bytes_lib.sh"
tmux_require
tmux_require_programs lxmain lxfees lxentry lxpost

# Little-endian singles and doubles.
readonly S0=00000000 S0_25=0000803e S15=00007041 S60=00007042 S500=0000fa43 S3=00004040

readonly D0=0000000000000000 D2=0000000000000040 D5=0000000000001440 D10=0000000000002440
readonly D20=0000000000003440 D120=0000000000005e40 D200=0000000000006940 D400=0000000000007940

# A double of a record, as od prints it.
double_at() {  # FILE RECORD OFFSET
  od -An -tf8 -j $((($2 - 1) * 139 + $3)) -N8 "$1" | tr -d ' '
}
expect_figures() {  # RECORD NAME BALANCE LAST-LINE HOURS DOLLARS
  local field offset want got
  for field in "balance_due 49 $3" "last_line 57 $4" "total_hours 73 $5" "total_dollars 81 $6"; do
    set -- "$1" "$2" $field
    got="$(double_at "$accounts" "$1" "$4")"
    [ "$got" = "$5" ] || fail "$2: $3 is $got, not $5"
  done
}

# A printed line: each text starting at its column (from 1).
line_at() {
  local out="" column
  while [ $# -gt 0 ]; do
    column=$1
    out="$(printf '%-*s' $((column - 1)) "$out")$2"
    shift 2
  done
  printf '%s\n' "$out"
}

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"

step "the office's files: drive C, path LEDGERS, the rates kept, SMITH at 60, three clients"
write_location "$home"
rates="$data/LXSCHED.DAT"
write_smith_rates "$rates" "$S3"
accounts="$data/LXACCTS.DAT"
# Acme carries a balance of 120 from line 10; Baker is new; Carter owes 200 from line 20.
append_hex "$accounts" "$(ledger_record 'Acme Hardware Co.' ACME 0012 O $D120 $D10 $D5 $D400)"
append_hex "$accounts" "$(ledger_record 'Baker & Sons' SELF 1200 O $D0 $D0 $D0 $D0)"
append_hex "$accounts" "$(ledger_record 'Carter Legal Group' INS 0031 O $D200 $D20 $D2 $D0)"

step "item 2: the rates as they are, on to the daily input"
tmux_type 'lxmain; echo "ended with $?"'
tmux_keys Enter
start_section_from_menu 2 '[ #2 - Daily Input ]'
wait_all 'The Printer is not used in this section' 'Normally just tap <RETURN> key to proceed'
answer ''
tmux_wait_for 'Do You Want To Make Any Changes?  Y/N' || exit 1
answer N
tmux_wait_for 'Do you want to return to the MENU?' || exit 1
answer N
tmux_wait_for 'Charges/Receipts [ ver 3.00 ]' || exit 1
entry_startup ''

step "the batch: 1.5 hours for 12 on day 5, copies for the new client 1200, a receipt from 31, 2 hours for 12 on day 3"
entry_with_figure 5 12 T '' ' Time - Hours/Tenths -- ' 1.5 'Review of file'
entry_with_figure '' 1200 M PH ' Miscellaneous Amount - ' 45.5 Copies
entry_head '' 31 '' R
tmux_wait_for ' Amount Received ------ ' || exit 1
answer 50
tmux_wait_for 'Please Check CURRENT RECEIPTS' || exit 1  # a part of the balance only
answer ''
tmux_wait_for 'Enter the Check Register' || exit 1
answer 2002
final_check ''
entry_with_figure 3 12 T '' ' Time - Hours/Tenths -- ' 2 Meeting
tmux_wait_for '[ Choices: ]' || exit 1
answer 'the end'
tmux_wait_for 'Be <SURE> you have printed out the raw input data.' || exit 1
tmux_keys Enter
[ "$(od -An -tf4 -j $((22 * 86 + 36)) -N4 "$rates" | tr -d ' ')" = 4 ] || fail "the batch is not 4 entries"
audit="$(ls -d "$home"/print/LXENTRY-* 2>/dev/null | head -1)"
[ -n "$audit" ] || fail "the daily input printed no audit trail: $(ls "$home/print" 2>&1)"
expect_printout_named "$audit" "$(grep -c $'^\f$' "$audit")"

step "item 3: the warning, the printer, then the three sheets in file-number order"
start_section_from_menu 3 "[ #3 - Post to a Client's Ledger or Journal Sheet ]"
tmux_wait_for 'NEVER RUN THIS SECTION TWICE ON THE SAME DATA !!' || exit 1
tmux_keys Right Enter
wait_all '80 Column Printers' 'Tap any Key When Ready'
tmux_keys x

sheet() {  # FILE-NUMBER-AND-NAME LINES [new]
  wait_all "$1" "There will be  $2  lines of data."
  shift 2
  print_sheet "$@"
}
sheet '0012 -- Acme Hardware Co.' 6
sheet '0031 -- Carter Legal Group' 5
sheet '1200 -- Baker & Sons' 5 new
tmux_wait_for 'When you tap <RETURN> the old daily data is erased.' || exit 1
tmux_keys Enter
tmux_wait_for '[There may be a slight pause]' || exit 1
expect_printout_named "$(ls -d "$home"/print/LXPOST-* 2>/dev/null | head -1)" 3

step "the client file: the posted figures, everything else as it was"
expect_figures 1 Acme 330 16 8.5 610
expect_figures 2 Baker 45.5 5 0 45.5
expect_figures 3 Carter 150 25 2 0
[ "$(stat -c %s "$accounts")" = 417 ] || fail "LXACCTS.DAT changed its length"
[ "$(od -An -c -j $((139 + 30)) -N10 "$accounts" | tr -d ' ')" = "SELF1200" ] || fail "Baker's texts changed"
[ "$(od -An -tf4 -j $((22 * 86 + 36)) -N4 "$rates" | tr -d ' ')" = -1 ] || fail "the count is not -1"
[ ! -e "$data/LXPOST.JNL" ] || fail "the recovery journal was left behind"

step "the printed sheets, Acme's line by line"
printout="$(ls -d "$home"/print/* 2>/dev/null | grep -i 'lxpost' | head -1)"
[ -n "$printout" ] || fail "nothing was printed by the posting: $(ls "$home/print" 2>&1)"
rules="$(printf '\xe2\x95\x90%.0s' 1 2 3 4 5 6 7 8 9)"
subject() { printf '%-25s' "$1"; }
expected_acme="$(
  for ((n = 0; n < 10; n++)); do echo; done
  line_at 8 '   12' 20 'Acme Hardware Co.             ' 65 'DEC   1989  ' 107 "[[    12 ]]<<$rules"
  line_at 8 '   12' 20 'Opening Amounts: Amount Invested $    400.00' 107 'Balance Due $    120.00 '
  line_at 9 '0012 ' 14 'DT ' 18 '3 ' 21 'SMITH' 29 "$(subject Meeting)" 62 ' 2.0 Hrs' 72 ' 60.00 /Hr' \
    86 '   120.00 [ Time ]' 120 '    240.00'
  line_at 9 '0012 ' 14 'DT ' 18 '5 ' 21 'SMITH' 29 "$(subject 'Review of file')" 62 ' 1.5 Hrs' 72 ' 60.00 /Hr' \
    86 '    90.00 [ Time ]' 120 '    330.00'
  line_at 8 '   12' 20 'Closing Amounts: Amount Invested $    610.00' 68 '  3.5 Hrs This Run /   8.5 Hrs Total' \
    107 'Balance Due $    330.00 '
  line_at 8 '******************'
  printf '\f\n'
)"
actual_acme="$(awk 'BEGIN { RS = "\f\n" } NR == 1 { printf "%s\f\n", $0 }' "$printout")"
if [ "$actual_acme" != "$expected_acme" ]; then
  echo "FAIL: Acme's sheet differs"
  diff <(printf '%s\n' "$expected_acme" | cat -A) <(printf '%s\n' "$actual_acme" | cat -A)
  exit 1
fi
[ "$(grep -c $'^\f$' "$printout")" = 3 ] || fail "not three sheets, each ejected"
grep -qF '[ Receipts ]' "$printout" || fail "Carter's receipt is not printed"
grep -qF 'Closing Amounts: Amount Invested $     45.50' "$printout" || fail "Baker's closing line is wrong"

step "a second item 3 on the same batch is refused"
start_section_from_menu 3 "[ #3 - Post to a Client's Ledger or Journal Sheet ]"
tmux_wait_for 'NEVER RUN THIS SECTION TWICE ON THE SAME DATA !!' || exit 1
tmux_keys Right Enter
tmux_wait_for 'This data has already been printed.' || exit 1
tmux_keys Enter
tmux_wait_for '[There may be a slight pause]' || exit 1
expect_figures 1 Acme 330 16 8.5 610

step "item 6 ends the suite; the shell has its terminal back"
end_suite_from_menu 'ended with 0'
tmux_expect_shell_restored || exit 1
echo "the posted sheets, as printed:"
sed 's/^/  | /' "$printout"
