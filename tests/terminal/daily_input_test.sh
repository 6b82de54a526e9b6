# An office's morning of daily input on a real terminal: the main menu's
# item 2, the rates confirmed in LXFEES, then in LXENTRY one entry of each
# type, a name search and an entry dropped with REDO, and THE END. Afterwards
# the entry file and the counter are read back byte by byte, the audit trail
# line by line, and the shell must have its terminal back.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/bytes_lib.sh"
tmux_require
tmux_require_programs lxmain lxfees lxentry

# Little-endian singles and doubles.
readonly S0=00000000 S0_25=0000803e S1_5=0000c03f S2=00000040 S7=0000e040 S15=00007041 S30=0000f041
readonly S45_5=00003642 S60=00007042 S85=0000aa42 S90=0000b442 S100=0000c842 S120=0000f042 S350=0000af43
readonly S500=0000fa43 S3=00004040 D120=0000000000005e40

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"

step "the office's files: drive C, path LEDGERS, the rates kept, two professionals, three clients"
write_location "$home"
rates="$data/LXSCHED.DAT"
append_hex "$rates" "$(rate_record DEC 1989 $S60 $S0_25 $S15 SMITH 100 $S0 $S500)"
append_hex "$rates" "$(rate_record DEC 1989 $S85 $S0_25 $S15 JONES 200 $S0 $S500)"
for ((n = 3; n <= 20; n++)); do append_hex "$rates" "$(rate_record ___ ____ $S0 $S0 $S0 _____ ___ $S0 $S0)"; done
append_hex "$rates" "$(rate_record DEC 1989 $S0 $S0_25 $S15 _____ 100 $S0 $S500)"
append_hex "$rates" "$(rate_record ___ ____ $S0 $S0 $S0 _____ ___ $S3 $S0)"
append_hex "$rates" "$(rate_record ___ ____ $S0 $S0 $S0 _____ ___ $S0 $S0)"
accounts="$data/LXACCTS.DAT"
append_hex "$accounts" "$(ledger_record 'Acme Hardware Co.' ACME 0012 O $D120)"
append_hex "$accounts" "$(ledger_record 'Baker & Sons' SELF 1200 O 0000000000000000)"
append_hex "$accounts" "$(ledger_record 'Carter Legal Group' INS 0031 O 0000000000000000)"
accounts_before="$(file_hex "$accounts" 0 417)"

step "item 2 of the main menu: the rates are shown, and N goes on to the daily input"
tmux_type 'lxmain; echo "ended with $?"'
tmux_keys Enter
start_section_from_menu 2 '[ #2 - Daily Input ]'
wait_all 'The Printer is not used in this section' 'Normally just tap <RETURN> key to proceed'
answer ''
wait_all '6  - 100  SMITH   $   60.00 /HR' 'Do You Want To Make Any Changes?  Y/N'
answer N
tmux_wait_for 'Do you want to return to the MENU?' || exit 1
answer N

step "the daily input's start-up: paper, printer, rates in effect, confirmation"
tmux_wait_for 'Charges/Receipts [ ver 3.00 ]' || exit 1
entry_startup '' 'Date ..................... DEC 1989' 'Mileage Charge ........... $ 0.25 /Mile' \
  'Markup ...................  15.00%' '100-SMITH  60.00 /Hr'

step "T: 1.5 hours of the default professional for 12, which is client 0012"
entry_head 5 12 '' T ''
tmux_wait_for ' Time - Hours/Tenths -- ' || exit 1
answer 1.5
tmux_wait_for '[ Comments / Subject ]' || exit 1
answer 'Review of file'
wait_all 'Time:  1.50   Rate: $ 60.00/Hr  Amount Charged:      $90.00' 'File Name: Acme Hardware Co.'
final_check ''

step "a name search for Baker, then M: 45.50 of copies for 1200 by JONES"
tmux_wait_for '[ Choices: ]' || exit 1
answer ''
tmux_wait_for 'LAST FILE NUMBER: 12' || exit 1
answer -1
tmux_wait_for 'This <IS> case sensitive' || exit 1
answer Baker
wait_all '1200  Baker & Sons' 'Tap ANY KEY When Ready.'
tmux_keys x
tmux_wait_for 'LAST FILE NUMBER: -1' || exit 1
answer 1200
tmux_wait_for '[ Consultant I.D./ Default ]' || exit 1
answer 200
tmux_wait_for 'Tap <RETURN> for type T' || exit 1
answer m
tmux_wait_for ' Source of Charge ----- ' || exit 1
answer PH
tmux_wait_for ' Miscellaneous Amount - ' || exit 1
answer 45.5
tmux_wait_for '[ Comments / Subject ]' || exit 1
answer Copies
tmux_wait_for 'Misc Chrg:      $45.50' || exit 1
final_check ''

step "a T entry for 0031 dropped with REDO at the final check"
entry_head '' 31 '' T ''
tmux_wait_for ' Time - Hours/Tenths -- ' || exit 1
answer 2
tmux_wait_for '[ Comments / Subject ]' || exit 1
answer 'typed in error'
final_check REDO

step "A: 1000 to 880 miles for 31 (the last file number)"
entry_head '' '' '' A ''
tmux_wait_for 'Starting Mileage ----- ' || exit 1
answer 1000
tmux_wait_for 'Ending Mileage ------- ' || exit 1
answer 880
tmux_wait_for '[ Comments / Subject ]' || exit 1
answer 'to court'
wait_all 'Distance Driven:    120 Miles' 'Amount Charged:      $30.00'
final_check ''

step "P: 100 paid out for 12 on day 6, marked up 15 %"
entry_head 6 12 '' P ''
tmux_wait_for ' Prepaid/Paidout Amount ' || exit 1
answer 100
tmux_wait_for 'Comments:    Markup>>   15.00' || exit 1
answer 'Filing fee'
tmux_wait_for 'Mark-up Amount      $15.00' || exit 1
final_check ''

step "N: 2 hours not charged, confirmed"
entry_head '' '' '' N ''
tmux_wait_for ' Hours Involved ------- ' || exit 1
answer 2
tmux_wait_for '[ Comments / Subject ]' || exit 1
answer 'Courtesy call'
tmux_wait_for 'This is a NO-CHARGE item,  Is it correct ?  Y/N ?' || exit 1
answer Y
final_check ''

step "R: 120 received on the balance of 120, check 1001"
entry_head '' '' '' R
tmux_wait_for ' Amount Received ------ ' || exit 1
answer 120
tmux_wait_for 'Enter the Check Register' || exit 1
answer 1001
tmux_wait_for 'Subject: Received 12-1001' || exit 1
final_check ''

step "F: a flat fee of 350 for 1200, no hours"
entry_head '' 1200 '' F ''
tmux_wait_for ' Hours Involved ------- ' || exit 1
answer 0
tmux_wait_for ' Miscellaneous Flat Fee ' || exit 1
answer 350
tmux_wait_for '[ Comments / Subject ]' || exit 1
answer 'Annual return'
tmux_wait_for 'Hours Worked  0.00' || exit 1
final_check ''

step "THE END: the reminder, then the main menu; item 6 ends the suite"
tmux_wait_for '[ Choices: ]' || exit 1
answer 'the end'
tmux_wait_for 'Be <SURE> you have printed out the raw input data.' || exit 1
tmux_keys Enter
end_suite_from_menu 'ended with 0'

step "LXENTRY.DAT: seven records, each byte as the entry was typed; the count 7"
entries="$data/LXENTRY.DAT"
expect_size "$entries" $((7 * 136))
expect_bytes "record 1 (T)" "$entries" 0 \
  "$(entry_record 0012 'Acme Hardware Co.' DT 5 T SMITH 'Review of file' $S60 $S1_5 $S90 $S0)"
expect_bytes "record 2 (M)" "$entries" 136 \
  "$(entry_record 1200 'Baker & Sons' PH 5 M JONES Copies $S0 $S0 $S45_5 $S0)"
expect_bytes "record 3 (A)" "$entries" $((2 * 136)) \
  "$(entry_record 0031 'Carter Legal Group' DT 5 A SMITH ' 120 MILES to court' $S60 $S0 $S30 $S0)"
expect_bytes "record 4 (P)" "$entries" $((3 * 136)) \
  "$(entry_record 0012 'Acme Hardware Co.' DT 6 P SMITH 'Filing fee' $S0 $S0 $S100 $S15)"
expect_bytes "record 5 (N)" "$entries" $((4 * 136)) \
  "$(entry_record 0012 'Acme Hardware Co.' DT 6 N SMITH 'Courtesy call' $S0 $S2 $S0 $S0)"
expect_bytes "record 6 (R)" "$entries" $((5 * 136)) \
  "$(entry_record 0012 'Acme Hardware Co.' CR 6 R SMITH 'Received 12-1001' $S0 $S0 $S120 $S0)"
expect_bytes "record 7 (F)" "$entries" $((6 * 136)) \
  "$(entry_record 1200 'Baker & Sons' DT 6 F SMITH 'Annual return' $S0 $S0 $S350 $S0)"
expect_bytes "the entry count" "$rates" $((22 * 86 + 36)) "$S7"
expect_size "$rates" $((23 * 86))
expect_bytes "the client file, untouched" "$accounts" 0 "$accounts_before"

step "the audit trail, line by line"
shopt -s nullglob
printouts=("$home"/print/LXENTRY-*)
shopt -u nullglob
[ "${#printouts[@]}" = 1 ] || fail "expected one printout of the daily input, found: ${printouts[*]:-none}"
# A printed line from COLUMN:TEXT pieces, each padded with blanks up to its column.
line() {
  local out="" piece column text
  for piece in "$@"; do
    column="${piece%%:*}"
    text="${piece#*:}"
    while [ "${#out}" -lt $((column - 1)) ]; do out+=" "; done
    out+="$text"
  done
  printf '%s\n' "$out"
}
pad() { printf "%-${2}.${2}s" "$1"; }
head_of() {  # DAY FILE NAME SOURCE SUBJECT
  printf '5:DEC\n9:%s\n12:1989\n17:%s\n22:%s\n54:%s\n58:%s\n' "$1" "$(pad "$2" 5)" "$(pad "$3" 30)" \
    "$(pad "$4" 3)" "$(pad "$5" 24)"
}
entry_line() {  # DAY FILE NAME SOURCE SUBJECT then COLUMN:TEXT pieces
  local pieces=()
  mapfile -t pieces < <(head_of "$1" "$2" "$3" "$4" "$5")
  shift 5
  line "${pieces[@]}" "$@"
}
empty_slot='___-_____   0.00 /Hr  '
expected="$(
  line '9:DATE: DEC 1989  Default I.D. Number = 100    $ 0.25 /Mile   MARKUP   15.00%'
  echo
  line "9:100-SMITH  60.00 /Hr  200-JONES  85.00 /Hr  $empty_slot$empty_slot"
  line "9:$empty_slot$empty_slot$empty_slot$empty_slot"
  echo
  entry_line 5 0012 'Acme Hardware Co.' DT 'Review of file' \
    '83:SMITH ' '90:$ 60.00/Hr ' '101: 1.5 Hrs' '110:$    90.00' '121:' '131:T'
  entry_line 5 1200 'Baker & Sons' PH Copies '90:' '110:$    45.50' '121:' '131:M'
  entry_line 5 0031 'Carter Legal Group' DT ' 120 MILES to court' \
    '83:SMITH ' '90:$  0.25/Mi ' '110:$    30.00' '121:' '131:A'
  entry_line 6 0012 'Acme Hardware Co.' DT 'Filing fee' '110:$   100.00' '121:$   15.00' '131:P'
  entry_line 6 0012 'Acme Hardware Co.' DT 'Courtesy call' \
    '83:SMITH ' '90:NO CHARGE' '101: 2.0 Hrs' '110:$     0.00' '121:' '131:N'
  entry_line 6 0012 'Acme Hardware Co.' CR 'Received 12-1001' '110:$   120.00' '121:' '131:R'
  entry_line 6 1200 'Baker & Sons' DT 'Annual return' '83:SMITH ' '90: 0.0 Hrs' '110:$   350.00' '121:' '131:F'
  echo
  echo '    NO ADDITIONAL ENTRIES ON THIS RUN T=Time M=Misc A=Auto P=Prepaid N=No Charge R=Receipt F=Flat Fee      Receipts = $    120.00'
  printf '\f'
)"
actual="$(cat "${printouts[0]}")"
if [ "$actual" != "$expected" ]; then
  echo "FAIL: the audit trail differs"
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | sed 's/^/  /'
  exit 1
fi
echo "-- the audit trail as printed:"
sed 's/^/  | /' "${printouts[0]}"

step "the shell has its terminal back in its normal mode"
tmux_expect_shell_restored || exit 1
echo "PASS"
