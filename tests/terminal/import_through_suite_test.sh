# Clients imported from a spreadsheet's CSV file are clients like any other:
# the daily input finds one by its name search and by its number typed
# without its zeros, the posting posts the entry onto its sheet from the
# imported balance and line, and the listing by file number lists them all.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/bytes_lib.sh"
tmux_require
tmux_require_programs lxmain lxfees lxentry lxpost lxlists lxtools

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" "LX_SOUND=off" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"

step "an office with its rates and no client; three clients imported from CSV"
write_location "$home"
rates="$data/LXSCHED.DAT"
write_smith_rates "$rates" 00000000
printf '%s\r\n' 'ledger_name,responsibility,file_number,balance_due,last_line,total_hours,total_dollars' \
  'Acme Hardware Co.,ACME,0012,120,10,5,400' '"Baker & Sons",SELF,1200,,,,' \
  'Carter Legal Group,INS,0031,200,20,2,0' >"$home/clients.csv"
LX_HOME="$home" "$LX_BIN_DIR/lxtools" import clients "$home/clients.csv" --apply >"$home/import.txt" ||
  fail "the import failed: $(cat "$home/import.txt")"
accounts="$data/LXACCTS.DAT"
[ "$(stat -c %s "$accounts")" = $((3 * 139)) ] || fail "the client file is not three records"

step "the daily input: a name search finds Carter; 31 finds 0031"
tmux_type 'lxmain; echo "ended with $?"'
tmux_keys Enter
start_section_from_menu 2 '[ #2 - Daily Input ]'
wait_all 'Normally just tap <RETURN> key to proceed'
answer ''
tmux_wait_for 'Do You Want To Make Any Changes?  Y/N' || exit 1
answer N
tmux_wait_for 'Do you want to return to the MENU?' || exit 1
answer N
entry_startup ''
tmux_wait_for '[ Choices: ]' || exit 1
answer 5
tmux_wait_for 'LAST FILE NUMBER:' || exit 1
answer -1
tmux_wait_for 'Search for what string?' || exit 1
answer Carter
tmux_wait_for 'Tap ANY KEY When Ready.' || exit 1
tmux_expect '0031  Carter Legal Group' || exit 1
tmux_keys x
tmux_wait_for 'LAST FILE NUMBER:' || exit 1
answer 31
tmux_wait_for '[ Consultant I.D./ Default ]' || exit 1
tmux_expect 'Carter Legal Group' || exit 1
answer ''
tmux_wait_for 'Tap <RETURN> for type T' || exit 1
answer T
tmux_wait_for ' Source of Charge ----- ' || exit 1
answer ''
tmux_wait_for ' Time - Hours/Tenths -- ' || exit 1
answer 1.5
tmux_wait_for '[ Comments / Subject ]' || exit 1
answer 'Review of file'
final_check ''
tmux_wait_for '[ Choices: ]' || exit 1
answer 'the end'
tmux_wait_for 'Be <SURE> you have printed out the raw input data.' || exit 1
tmux_keys Enter
[ "$(od -An -tf4 -j $((22 * 86 + 36)) -N4 "$rates" | tr -d ' ')" = 1 ] || fail "the batch is not 1 entry"
[ "$(od -An -c -N5 "$data/LXENTRY.DAT" | tr -d ' ')" = 0031 ] || fail "the entry is not for 0031"

step "the posting: Carter's sheet from its imported line, its balance carried on"
start_section_from_menu 3 "[ #3 - Post to a Client's Ledger or Journal Sheet ]"
tmux_wait_for 'NEVER RUN THIS SECTION TWICE ON THE SAME DATA !!' || exit 1
tmux_keys Right Enter
wait_all '80 Column Printers' 'Tap any Key When Ready'
tmux_keys x
wait_all '0031 -- Carter Legal Group' 'There will be  5  lines of data.'
print_sheet
tmux_wait_for 'When you tap <RETURN> the old daily data is erased.' || exit 1
tmux_keys Enter
tmux_wait_for '[There may be a slight pause]' || exit 1
double_at() { od -An -tf8 -j $((($1 - 1) * 139 + $2)) -N8 "$accounts" | tr -d ' '; }
[ "$(double_at 3 49)" = 290 ] || fail "Carter's balance due is $(double_at 3 49), not 290"
[ "$(double_at 3 73)" = 3.5 ] || fail "Carter's hours are $(double_at 3 73), not 3.5"
[ "$(double_at 3 57)" = 25 ] || fail "Carter's last line is $(double_at 3 57), not 25"
printout="$(ls -d "$home"/print/* 2>/dev/null | grep -i 'lxpost' | head -1)"
grep -qF 'Opening Amounts: Amount Invested $      0.00' "$printout" || fail "the sheet does not open from the import"
grep -qF 'Balance Due $    200.00' "$printout" || fail "the sheet does not carry the imported balance"

step "the listing by file number lists the three imported clients"
start_section_from_menu 5 '[ #5 - Sorted Listings of ALL Accounts ]'
tmux_wait_for 'Compressed Font REQUIRED' || exit 1
tmux_keys Space
tmux_wait_for '1 .. File NUMBER on the Ledger Sheet' || exit 1
tmux_type 1
tmux_keys Enter
end_suite_from_menu 'ended with 0'
listing="$(ls -1tr "$home"/print/* | tail -1)"
for client in '0012 Acme Hardware Co.' '0031 Carter Legal Group' '1200 Baker & Sons'; do
  grep -qF "$client" "$listing" || fail "the listing lacks $client: $(cat "$listing")"
done
echo "PASS"
