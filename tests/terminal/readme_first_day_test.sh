# The README's first day, followed step by step on a real terminal from a
# fresh program directory: the setup, the rates (the erase code passed with
# Return, the flag amount first), two clients, the daily input to THE END,
# the posting, a summary, a listing, the statements and a backup; each step
# leaves the printout the README says.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/tmux_lib.sh"
tmux_require
tmux_require_programs lxmain lxclient lxfees lxentry lxpost lxsumm lxlists lxtools

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" || exit 1
home="$TMUX_LIB_HOME"
printed() { ls "$home"/print/"$1"-* >/dev/null 2>&1 || fail "no printout of $1: $(ls "$home/print" 2>&1)"; }

step "1. the setup: item 7, drive C and path LEDGERS"
tmux_type 'lxmain; echo "suite ended with $?"'
tmux_keys Enter
choose_item 7 '[ #7 - Setup ]'
tmux_wait_for 'New Drive:' || exit 1
answer C
tmux_wait_for 'New Path: C:\' || exit 1
answer LEDGERS

step "2. the rates: Return at the erase code, the flag amount first, one professional"
start_section_from_menu 2 '[ #2 - Daily Input ]'
tmux_wait_for 'Normally just tap <RETURN> key to proceed' || exit 1
answer ''
tmux_wait_for 'of these rates will be saved unless this is done.' || exit 1
tmux_keys Enter
rate() {  # LINE PROMPT ANSWER
  tmux_wait_for 'Do You Want To Make Any Changes?  Y/N' || exit 1
  answer Y
  tmux_wait_for 'Which Line Do You Want To Change?' || exit 1
  answer "$1"
  tmux_wait_for "$2" || exit 1
  answer "$3"
}
rate 5 "[ The Client's Bill will be flagged" 500
rate 1 '[ Enter the Month such as' DEC
rate 2 '[ Enter the Year such as' 2026
rate 3 '[ Enter the Mileage Rate:' 0.35
rate 4 '[ The Percentage pre-paid' 15
rate 6 'Suggested numbers are 100 - 999' 100
tmux_wait_for 'You are limited to five (5)' || exit 1
answer AVERY
tmux_wait_for 'Do NOT use dollar signs or commas.' || exit 1
answer 150
tmux_wait_for "You MUST use one of the I.D.'s from the above list." || exit 1
answer 100
tmux_wait_for 'Normally just tap <RETURN> key to proceed' || exit 1
answer ''
tmux_wait_for '6  - 100  AVERY   $  150.00 /HR' || exit 1
answer N
tmux_wait_for 'Do you want to return to the MENU?' || exit 1
answer Y

step "3. the clients: item 1, two new ledger sheets and the printed list"
start_section_from_menu 1 '[ #1 - Master List Of all File Numbers & Names ]'
tmux_wait_for 'Tap any key' || exit 1
tmux_keys x
tmux_wait_for 'Are you adding a new client / ledger sheet    YES/NO' || exit 1
answer YES
for client in "Harbor View Dental|1001|CORP|NO" "Margaret O'Neill|1002|SELF|YES"; do
  IFS='|' read -r name number pays last <<<"$client"
  tmux_wait_for 'NAME on Ledger Sheet' || exit 1
  answer "$name"
  tmux_wait_for 'File NUMBER' || exit 1
  answer "$number"
  tmux_wait_for 'Payment RESPONSIBILITY' || exit 1
  answer "$pays"
  tmux_wait_for 'Is this the last new ledger sheet?  YES/NO' || exit 1
  answer "$last"
done
tmux_wait_for 'Is The Printer Ready To Accept Printed Output or Errors  Y/N' || exit 1
answer Y
tmux_wait_for 'Do you want to make any changes ?  Y/N' || exit 1
answer N
tmux_wait_for 'Do you want a Complete Printed Client List ?  Y/N' || exit 1
answer Y
tmux_wait_for 'Are you ready to return to the Main Menu?  Y/N' || exit 1
answer Y
printed LXCLIENT

step "4. the daily input: item 2 again, two entries, THE END"
start_section_from_menu 2 '[ #2 - Daily Input ]'
tmux_wait_for 'Normally just tap <RETURN> key to proceed' || exit 1
answer ''
tmux_wait_for 'Do You Want To Make Any Changes?  Y/N' || exit 1
answer N
tmux_wait_for 'Do you want to return to the MENU?' || exit 1
answer N
entry_startup ''
entry_with_figure 18 1001 '' '' ' Time - Hours/Tenths -- ' 1.5 'Review of lease'
entry_with_figure '' 1002 '' '' ' Time - Hours/Tenths -- ' 2 'Estate papers'
tmux_wait_for '[ Choices: ]' || exit 1
answer 'THE END'
tmux_wait_for 'Be <SURE> you have printed out the raw input data.' || exit 1
tmux_keys Enter
printed LXENTRY

step "5. the posting: item 3, each new client's sheet"
start_section_from_menu 3 "[ #3 - Post to a Client's Ledger or Journal Sheet ]"
tmux_wait_for 'NEVER RUN THIS SECTION TWICE ON THE SAME DATA !!' || exit 1
tmux_keys Right Enter
tmux_wait_for 'Tap any Key When Ready' || exit 1
tmux_keys x
print_sheet new
print_sheet new
tmux_wait_for 'When you tap <RETURN> the old daily data is erased.' || exit 1
tmux_keys Enter
printed LXPOST

step "6. a summary (item 4, 1) and a listing (item 5, 1)"
for item in "4|[ #4 - " "5|[ #5 - "; do
  start_section_from_menu "${item%%|*}" "${item#*|}"
  tmux_wait_for 'Compressed Font REQUIRED' || exit 1
  tmux_keys Space
  tmux_wait_for '1 .. ' || exit 1
  tmux_keys 1 Enter
  tmux_wait_for '[There may be a slight pause]' || exit 1
done
printed LXSUMM
printed LXLISTS

step "7. the statements: Z, 1, Tab, 7, then 6"
tmux_keys a
tmux_wait_for '[ Selections ]' || exit 1
tmux_keys Z
tmux_wait_for '1 --- Read LXACCTS.DAT' || exit 1
tmux_keys 1
tmux_wait_for 'Tab: files' || exit 1
tmux_keys Tab
tmux_wait_for '[ Choose a File ]' || exit 1
tmux_keys 7
tmux_wait_for 'printe' || exit 1
tmux_keys 6
printed LXTOOLS
grep -q 'Harbor View Dental' "$home"/print/LXTOOLS-* || fail "the statements name no client"

step "8. a backup, and the end: item 6, F2, F1, F3"
mkdir "$home/usb"
menu_selections
tmux_keys 6 Enter
tmux_wait_for 'Make BACKUP DISKS !!!' || exit 1
tmux_keys Enter
tmux_wait_for 'Tap F2 to choose one, then F1.' || exit 1
tmux_keys F2
tmux_wait_for 'Type the backup path' || exit 1
answer "$home/usb"
tmux_keys F1
tmux_wait_for 'Backup made and compared byte for byte.  Tap F3 to END.' || exit 1
tmux_keys F3
tmux_wait_for 'suite ended with 0' || exit 1
ls -d "$home"/usb/LXBACKUP-* >/dev/null 2>&1 || fail "no backup"
echo "PASS"
