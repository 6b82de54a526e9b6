# An operator's first morning with the suite on a real terminal: from a fresh
# program directory the setup of drive C and path LEDGERS, the rates with two
# professionals, three new clients and their printed list, then a correction
# found through the name search and a file closed. Afterwards the data files
# are read back byte by byte, the printout line by line, and the shell must
# have its terminal back in its normal mode.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/bytes_lib.sh"
tmux_require
tmux_require_programs lxmain lxfees lxclient

# Little-endian singles of the figures typed.
readonly SINGLE_0=00000000 SINGLE_3=00004040 SINGLE_0_25=0000803e SINGLE_17_5=00008c41
readonly SINGLE_72_5=00009142 SINGLE_85=0000aa42 SINGLE_500=0000fa43

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"

step "the main menu from a fresh program directory; item 7 sets drive C and path LEDGERS"
tmux_type 'lxmain; echo "ended with $?"'
tmux_keys Enter
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
choose_item 7 '[ #7 - Setup ]'
tmux_wait_for 'New Drive:' || exit 1
answer C
tmux_wait_for 'New Path: C:\' || exit 1
answer LEDGERS
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
expect_size "$home/LXDRIVE.DAT" 72
expect_bytes "drive C and path LEDGERS" "$home/LXDRIVE.DAT" 0 \
  "$(hex_text C 1)$(hex_text LEDGERS 35)$(hex_zeros 36)"

step "item 2: the rates editor on its first start erases and warns that nothing is kept"
start_section_from_menu 2 '[ #2 - Daily Input ]'
wait_all 'The Printer is not used in this section' 'Normally just tap <RETURN> key to proceed'
answer ''
tmux_wait_for 'of these rates will be saved unless this is done.' || exit 1
tmux_keys Enter
wait_all '[ How to SAVE this data ]' '6  - ___  _____   $    0.00 /HR' 'Do You Want To Make Any Changes?  Y/N'

# One of lines 1 to 5: its prompt window, the answer, the rates shown again.
change_rate() {  # LINE PROMPT-TITLE ANSWER SHOWN
  answer Y
  tmux_wait_for 'Which Line Do You Want To Change?' || exit 1
  answer "$1"
  tmux_wait_for "$2" || exit 1
  answer "$3"
  wait_all "$4" 'Do You Want To Make Any Changes?  Y/N'
}

# One of lines 6 to 13, then the default identifier; a right default leads
# back to the code prompt, and Enter there to the rates again.
change_professional() {  # LINE ID NAME RATE DEFAULT SHOWN
  answer Y
  tmux_wait_for 'Which Line Do You Want To Change?' || exit 1
  answer "$1"
  tmux_wait_for 'Suggested numbers are 100 - 999' || exit 1
  answer "$2"
  tmux_wait_for 'You are limited to five (5)' || exit 1
  answer "$3"
  tmux_wait_for 'Do NOT use dollar signs or commas.' || exit 1
  answer "$4"
  tmux_wait_for "You MUST use one of the I.D.'s from the above list." || exit 1
  answer "$5"
  tmux_wait_for 'Normally just tap <RETURN> key to proceed' || exit 1
  answer ''
  wait_all "$6" 'Do You Want To Make Any Changes?  Y/N'
}

step "the flag amount first, so that the rates are kept; then month, year, mileage and mark-up"
change_rate 5 "[ The Client's Bill will be flagged when it exceeds this amount ]" 500 \
  "5  -  Client's Bill Flag Amount \$x,xxx  \$  500.00"
tmux_expect 'Quantity of Ledger Sheets    0' || exit 1
change_rate 1 '[ Enter the Month such as  JAN or FEB or Jan or Feb etc ]' JAN \
  '1  -  Month    JAN FEB etc                    JAN'
change_rate 2 '[ Enter the Year such as  1987 or 1988 ]' 1989 '2  -  Year     1989 etc                      1989'
change_rate 3 '[ Enter the Mileage Rate:  25 cents/mile entered as 0.25 ]' 0.25 \
  '3  -  Mileage rates $x.xx/mile          $    0.25'
change_rate 4 '[ The Percentage pre-paid items are marked up.  17.5% entered as 17.5 ]' 17.5 \
  '4  -  Markup Factor   xx.xx%                17.50%'

step "two professionals, names typed in small letters, with default identifier 100"
change_professional 6 100 Smith 85 100 '6  - 100  SMITH   $   85.00 /HR'
change_professional 7 200 jones 72.50 100 '7  - 200  JONES   $   72.50 /HR'
tmux_expect '14 - 100' || exit 1

step "back to the menu"
answer N
tmux_wait_for 'Do you want to return to the MENU?' || exit 1
answer Y
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1

step "LXSCHED.DAT: the 26 erased records, the two professionals, the rates, the ledger count"
rates="$data/LXSCHED.DAT"
expect_size "$rates" $((26 * 86))
# A professional's record is written from the buffer that holds record 21, so
# it carries the rates too; record 21 keeps the last professional's rate and name.
expect_bytes "record 1 (professional 100)" "$rates" 0 \
  "$(rate_record JAN 1989 $SINGLE_85 $SINGLE_0_25 $SINGLE_17_5 SMITH 100 $SINGLE_0 $SINGLE_500)"
expect_bytes "record 2 (professional 200)" "$rates" 86 \
  "$(rate_record JAN 1989 $SINGLE_72_5 $SINGLE_0_25 $SINGLE_17_5 JONES 200 $SINGLE_0 $SINGLE_500)"
expect_bytes "record 3 (still erased)" "$rates" $((2 * 86)) \
  "$(rate_record ___ ____ $SINGLE_0 $SINGLE_0 $SINGLE_0 _____ ___ $SINGLE_0 $SINGLE_0)"
expect_bytes "record 21 (the rates and the default identifier)" "$rates" $((20 * 86)) \
  "$(rate_record JAN 1989 $SINGLE_72_5 $SINGLE_0_25 $SINGLE_17_5 JONES 100 $SINGLE_0 $SINGLE_500)"
expect_bytes "record 22 (erased, no clients yet)" "$rates" $((21 * 86)) \
  "$(rate_record ___ ____ $SINGLE_0 $SINGLE_0 $SINGLE_0 _____ ___ $SINGLE_0 $SINGLE_0)"

step "item 1: three new clients, the check, and the printed client list"
start_section_from_menu 1 '[ #1 - Master List Of all File Numbers & Names ]'
wait_all 'Compressed Font Optional' 'Tap any key'
tmux_keys x
tmux_wait_for 'Are you adding a new client / ledger sheet    YES/NO' || exit 1
answer YES

add_client() {  # RECORD NAME FILE-NUMBER RESPONSIBILITY LAST-SHEET-ANSWER
  wait_all "This is RECORD #  $1" 'NAME on Ledger Sheet'
  answer "$2"
  tmux_wait_for 'File NUMBER' || exit 1
  answer "$3"
  tmux_wait_for 'Payment RESPONSIBILITY' || exit 1
  answer "$4"
  tmux_wait_for 'Is this the last new ledger sheet?  YES/NO' || exit 1
  answer "$5"
}
# The second client's file number is mistyped; it is corrected later.
add_client 1 'Acme Hardware Co.' 1001 ACME NO
add_client 2 'Baker & Sons' 1020 SELF no
add_client 3 'Carter Legal Group' 1003 INS YES

tmux_wait_for 'Is The Printer Ready To Accept Printed Output or Errors  Y/N' || exit 1
print_date_before="$(date +%m-%d-%Y)"
answer Y
tmux_wait_for 'Do you want to make any changes ?  Y/N' || exit 1
answer N
tmux_wait_for 'Do you want a Complete Printed Client List ?  Y/N' || exit 1
answer Y
tmux_wait_for 'Are you ready to return to the Main Menu?  Y/N' || exit 1
print_date_after="$(date +%m-%d-%Y)"
answer Y
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1

step "LXACCTS.DAT holds the three clients and LXSCHED.DAT counts them"
accounts="$data/LXACCTS.DAT"
expect_size "$accounts" 417
expect_bytes "record 2 as added" "$accounts" 139 "$(ledger_record 'Baker & Sons' SELF 1020 O)"
expect_bytes "the ledger count, with the rest of record 22 as it was" "$rates" $((21 * 86)) \
  "$(rate_record ___ ____ $SINGLE_0 $SINGLE_0 $SINGLE_0 _____ ___ $SINGLE_3 $SINGLE_0)"

step "the printed client list, in file-number order"
shopt -s nullglob
printouts=("$home"/print/*)
shopt -u nullglob
[ "${#printouts[@]}" = 1 ] || fail "expected one printout in $home/print, found: ${printouts[*]:-none}"
printout="${printouts[0]}"
case "${printout##*/}" in LXCLIENT-*.txt) ;; *) fail "the printout is named ${printout##*/}" ;; esac
heading="$(head -n 1 "$printout")"
heading_pattern='^ {18}\*\*\*\* THIS IS A LIST WITH NO DUPLICATES \*\*\*\* ([0-9]{2}-[0-9]{2}-[0-9]{4}) ([0-2][0-9]:[0-5][0-9]:[0-5][0-9]) \*\*\*\*$'
[[ "$heading" =~ $heading_pattern ]] || fail "the heading of the list reads '$heading'"
printed_date="${BASH_REMATCH[1]}"
printed_time="${BASH_REMATCH[2]}"
if [ "$printed_date" != "$print_date_before" ] && [ "$printed_date" != "$print_date_after" ]; then
  fail "the list is dated $printed_date, not $print_date_before"
fi
# file number at column 25, name at column 34, responsibility, record number
entry() { printf '%24s%-5.5s%4s%-30.30s %-5.5s .... %2s \n' '' "$1" '' "$2" "$3" "$4"; }
expected_printout="$(mktemp)"
{
  printf '                  **** THIS IS A LIST WITH NO DUPLICATES **** %s %s ****\n\n' \
    "$printed_date" "$printed_time"
  entry 1001 'Acme Hardware Co.' ACME 1
  entry 1003 'Carter Legal Group' INS 3
  entry 1020 'Baker & Sons' SELF 2
  printf '\f\n'
} >"$expected_printout"
if ! cmp -s "$expected_printout" "$printout"; then
  echo "FAIL: the printed client list differs (- expected, + printed):"
  diff -u "$expected_printout" "$printout" | sed -n '3,$p' | cat -A
  rm -f "$expected_printout"
  exit 1
fi
rm -f "$expected_printout"
sed 's/^/  | /' "$printout" | cat -A | sed 's/\$$//'

step "item 1 again: the name search finds Baker; its file number is corrected and confirmed"
start_section_from_menu 1 '[ #1 - Master List Of all File Numbers & Names ]'
tmux_wait_for 'Compressed Font Optional' || exit 1
tmux_keys x
tmux_wait_for 'Are you adding a new client / ledger sheet    YES/NO' || exit 1
answer NO
tmux_wait_for 'Is The Printer Ready To Accept Printed Output or Errors  Y/N' || exit 1
answer Y
tmux_wait_for 'Do you want to make any changes ?  Y/N' || exit 1
answer Y
tmux_wait_for 'Which COMPUTER RECORD do you want to change (0 to end)' || exit 1
answer -1
tmux_wait_for 'Search for what string?    [ This <IS> case sensitive ]' || exit 1
answer Baker
wait_all 'Baker & Sons                   ... Record Number --  2' 'Tap <RETURN> When Ready.'
tmux_expect '[ Possible Names and Their RECORD NUMBERS ]' || exit 1
if tmux_capture | grep -qE 'Acme|Carter'; then fail "the search for Baker listed other clients"; fi
tmux_keys Enter
tmux_wait_for 'Which COMPUTER RECORD do you want to change (0 to end)' || exit 1
answer 2
wait_all 'Computer Record #  2   and the status of this file is Open' 'Correct File Number .....'
answer 1002
tmux_wait_for 'Correct Name ............' || exit 1
answer ''
tmux_wait_for "Correct 'Responsibility'" || exit 1
answer ''
tmux_wait_for 'OPEN-CLOSED Status   O/C' || exit 1
answer ''
wait_all '[ New Data for this Record. ]' 'File 1002      Name Baker & Sons' 'File 1020      Name Baker & Sons'
answer ''
tmux_wait_for 'Type the words  NEW ACCOUNT' || exit 1
answer ''
# Enter on every total keeps it as it was.
for label in 'AMOUNTS CHARGED this session' 'BALANCE DUE at START of session' \
  'Line Position of LAST Ledger item.' 'AMOUNTS RECEIVED this session' \
  'TOTAL HOURS worked on this file' 'TOTAL DOLLARS charged to file' \
  'TOTAL DOLLARS - SERVICES *ONLY*' 'PREPAID DOLLARS this session' 'PREPAID ADD-ON CHARGES'; do
  tmux_wait_for "$label" || exit 1
  answer ''
done
tmux_wait_for 'Is the displayed new and corrected data O.K.   YES/NO' || exit 1
answer YES
tmux_wait_for 'Do you want to make other changes  Y/N' || exit 1

step "Carter's file is closed with a small c, then back to the menu without a new list"
answer Y
tmux_wait_for 'Which COMPUTER RECORD do you want to change (0 to end)' || exit 1
answer 3
wait_all 'Computer Record #  3   and the status of this file is Open' 'Correct File Number .....'
answer ''
tmux_wait_for 'Correct Name ............' || exit 1
answer ''
tmux_wait_for "Correct 'Responsibility'" || exit 1
answer ''
tmux_wait_for 'OPEN-CLOSED Status   O/C' || exit 1
answer c
tmux_wait_for 'Do you want to make other changes  Y/N' || exit 1
answer N
tmux_wait_for 'Do you want to print out the complete list?  Y/N' || exit 1
answer N
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1

step "item 6: the backup reminder, the backup screen, and F3 ends the suite"
end_suite_from_menu 'ended with 0'
# The printer is the default folder of text files: the last line says where.
tmux_expect "Printouts are in $home/print" || exit 1

step "LXACCTS.DAT: the corrected file number, the closed file, nothing else changed"
expect_size "$accounts" 417
expect_bytes "record 1" "$accounts" 0 "$(ledger_record 'Acme Hardware Co.' ACME 1001 O)"
expect_bytes "record 2 with its file number corrected" "$accounts" 139 "$(ledger_record 'Baker & Sons' SELF 1002 O)"
expect_bytes "record 3 closed" "$accounts" 278 "$(ledger_record 'Carter Legal Group' INS 1003 C)"
expect_bytes "the corrected file number" "$accounts" $((139 + 35)) "$(hex_text 1002 5)"
expect_bytes "the C of the closed record at byte 40" "$accounts" $((278 + 40)) "$(hex_text C 1)"
expect_size "$rates" $((26 * 86))
expect_bytes "the ledger count after the corrections" "$rates" $((21 * 86 + 36)) "$SINGLE_3"
shopt -s nullglob
printouts=("$home"/print/*)
shopt -u nullglob
[ "${#printouts[@]}" = 1 ] || fail "the corrections printed something: ${printouts[*]}"

step "the shell has its terminal back in its normal mode"
tmux_expect_shell_restored || exit 1
echo "PASS"
