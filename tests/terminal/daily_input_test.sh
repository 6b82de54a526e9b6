# An office's morning of daily input on a real terminal: the main menu's
# item 2, the rates confirmed in LXFEES, then in LXENTRY one entry of each
# type, a name search and an entry dropped with REDO, and THE END. Afterwards
# the entry file and the counter are read back byte by byte, the audit trail
# line by line, and the shell must have its terminal back.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
tmux_require
tmux_require_programs lxmain lxfees lxentry

fail() { echo "FAIL: $*"; exit 1; }

answer() {
  if [ -n "$1" ]; then tmux_type "$1"; fi
  tmux_keys Enter
}

wait_all() {
  local text
  for text in "$@"; do tmux_wait_for "$text" || exit 1; done
}

# --- bytes as hex ---

hex_text() {  # TEXT WIDTH: the text padded with blanks (or cut) to WIDTH
  printf "%-${2}.${2}s" "$1" | od -An -tx1 -v | tr -d ' \n'
}
hex_zeros() { local i; for ((i = 0; i < $1; i++)); do printf '00'; done; }
file_hex() {  # FILE OFFSET LENGTH
  od -An -tx1 -v -j "$2" -N "$3" "$1" | tr -d ' \n'
}
write_hex() {  # FILE HEX: appends the bytes
  printf "$(printf '%s' "$2" | sed 's/../\\x&/g')" >>"$1"
}
expect_bytes() {  # WHAT FILE OFFSET HEX
  local actual
  actual="$(file_hex "$2" "$3" $((${#4} / 2)))"
  if [ "$actual" != "$4" ]; then
    echo "FAIL: $1 at byte $3 of $2"
    echo "  expected: $4"
    echo "  found:    $actual"
    exit 1
  fi
}
expect_size() {  # FILE BYTES
  local size
  size="$(stat -c %s "$1" 2>/dev/null || echo missing)"
  [ "$size" = "$2" ] || fail "$1 is $size bytes long, not $2"
}

# Little-endian singles and doubles.
readonly S0=00000000 S0_25=0000803e S1_5=0000c03f S2=00000040 S7=0000e040 S15=00007041 S30=0000f041
readonly S45_5=00003642 S60=00007042 S85=0000aa42 S90=0000b442 S100=0000c842 S120=0000f042 S350=0000af43
readonly S500=0000fa43 S3=00004040 D120=0000000000005e40

# A record of LXSCHED.DAT: month, year, hourly rate, mileage, mark-up, name,
# identifier, counter, flag amount.
rate_record() {
  printf '%s' "$(hex_text "$1" 3)$(hex_text "$2" 4)$3$S0$4$5$(hex_text "$6" 10)$(hex_text "$7" 3)$8"
  printf '%s' "$(hex_zeros 12)$9$(hex_zeros 30)"
}
# A record of LXACCTS.DAT: name, responsibility, file number, balance due.
ledger_record() {
  printf '%s' "$(hex_text "$1" 30)$(hex_text "$2" 5)$(hex_text "$3" 5)$(hex_text O 1)$(hex_zeros 8)$4"
  printf '%s' "$(hex_zeros 56)$(hex_text '' 10)$(hex_zeros 16)"
}
# A record of LXENTRY.DAT: file number, name, source, day, type, associate,
# subject, hourly rate, hours, amount, mark-up.
entry_record() {
  printf '%s' "$(hex_text "$1" 5)$(hex_text "$2" 30)$(hex_text "$3" 3)$(hex_text "$4" 2)$(hex_text DEC 3)"
  printf '%s' "$(hex_text 1989 4)$(hex_text "$5" 1)$(hex_text "$6" 10)$(hex_text "$7" 30)$8$9$(hex_zeros 4)"
  printf '%s' "${10}${11}$(hex_zeros 28)"
}

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"

step "the office's files: drive C, path LEDGERS, the rates kept, two professionals, three clients"
mkdir -p "$data"
write_hex "$home/LXDRIVE.DAT" "$(hex_text C 1)$(hex_text LEDGERS 35)$(hex_zeros 36)"
rates="$data/LXSCHED.DAT"
write_hex "$rates" "$(rate_record DEC 1989 $S60 $S0_25 $S15 SMITH 100 $S0 $S500)"
write_hex "$rates" "$(rate_record DEC 1989 $S85 $S0_25 $S15 JONES 200 $S0 $S500)"
for ((n = 3; n <= 20; n++)); do write_hex "$rates" "$(rate_record ___ ____ $S0 $S0 $S0 _____ ___ $S0 $S0)"; done
write_hex "$rates" "$(rate_record DEC 1989 $S0 $S0_25 $S15 _____ 100 $S0 $S500)"
write_hex "$rates" "$(rate_record ___ ____ $S0 $S0 $S0 _____ ___ $S3 $S0)"
write_hex "$rates" "$(rate_record ___ ____ $S0 $S0 $S0 _____ ___ $S0 $S0)"
accounts="$data/LXACCTS.DAT"
write_hex "$accounts" "$(ledger_record 'Acme Hardware Co.' ACME 0012 $D120)"
write_hex "$accounts" "$(ledger_record 'Baker & Sons' SELF 1200 0000000000000000)"
write_hex "$accounts" "$(ledger_record 'Carter Legal Group' INS 0031 0000000000000000)"
accounts_before="$(file_hex "$accounts" 0 417)"

step "item 2 of the main menu: the rates are shown, and N goes on to the daily input"
tmux_type 'lxmain; echo "ended with $?"'
tmux_keys Enter
tmux_wait_for '[There may be a slight pause]' || exit 1
tmux_keys a
tmux_wait_for '[ Selections ]' || exit 1
tmux_keys 2
tmux_wait_for '[ #2 - Daily Input ]' || exit 1
tmux_keys Enter
tmux_wait_for 'Set Lines per Page = 66' || exit 1
tmux_keys Enter
wait_all 'The Printer is not used in this section' 'Normally just tap <RETURN> key to proceed'
answer ''
wait_all '6  - 100  SMITH   $   60.00 /HR' 'Do You Want To Make Any Changes?  Y/N'
answer N
tmux_wait_for 'Do you want to return to the MENU?' || exit 1
answer N

step "the daily input's start-up: paper, printer, rates in effect, confirmation"
wait_all 'Charges/Receipts [ ver 3.00 ]' 'Compressed Font REQUIRED'
tmux_keys x
tmux_wait_for 'How many lines OF DATA can you print on this sheet - 55 MAX ?' || exit 1
answer 55
tmux_wait_for 'Is the printer ready   Y/N  ?' || exit 1
answer y
wait_all 'These are the Rates & Dates in Effect for this Session' 'Date ..................... DEC 1989' \
  'Mileage Charge ........... $ 0.25 /Mile' 'Markup ...................  15.00%' '100-SMITH  60.00 /Hr'
tmux_keys x
tmux_wait_for 'Tap <RETURN> or type REDO when ready.' || exit 1
answer ''

# Day, file number, consultant and type; the source unless a receipt.
entry_head() {  # DAY FILE-NUMBER CONSULTANT TYPE [SOURCE]
  tmux_wait_for '[ Choices: ]' || exit 1
  answer "$1"
  tmux_wait_for 'LAST FILE NUMBER:' || exit 1
  answer "$2"
  tmux_wait_for '[ Consultant I.D./ Default ]' || exit 1
  answer "$3"
  tmux_wait_for 'Tap <RETURN> for type T' || exit 1
  answer "$4"
  if [ $# -ge 5 ]; then
    tmux_wait_for ' Source of Charge ----- ' || exit 1
    answer "$5"
  fi
}
final_check() {  # ANSWER
  tmux_wait_for 'Please type REDO or if all is O.K. then tap <RETURN>' || exit 1
  answer "$1"
}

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
tmux_wait_for '[There may be a slight pause]' || exit 1
tmux_keys a
tmux_wait_for '[ Selections ]' || exit 1
tmux_keys 6
tmux_wait_for '[ #6 - The End ]' || exit 1
tmux_keys Enter
tmux_wait_for 'Make BACKUP DISKS !!!' || exit 1
tmux_keys Enter
tmux_wait_for 'Tap F3 to END' || exit 1
tmux_keys F3
tmux_wait_for 'ended with 0' || exit 1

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
