# A printer that takes its lines slowly (a command that sleeps before it
# reads): what the listing and the summary have drawn is on the screen while
# they wait on it, not the menu with the choice typed. The office is large
# enough that the printed lines fill the command's pipe before the page ends.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/ledger_files_lib.sh"
tmux_require
tmux_require_programs lxmain lxlists lxsumm lxtools

tmux_start_shell "LX_PRINTER=|sleep 4; cat >/dev/null" "LX_DRIVE_C=" "LX_SOUND=off" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"

step "an office of 1,000 clients"
write_location "$home"
write_rates "$data" "$SINGLE_500" "$(hex_zeros 4)"
{
  echo 'ledger_name,responsibility,file_number,status,balance_due'
  for ((n = 1; n <= 1000; n++)); do echo "Client $n,SELF,$((1000 + n)),O,$n.25"; done
} >"$home/clients.csv"
LX_HOME="$home" LX_DRIVE_C= "$LX_BIN_DIR/lxtools" import clients "$home/clients.csv" --apply >/dev/null ||
  fail "the clients could not be imported"

# Waits for TEXT, then finds it still on the screen a second later, while
# the printer has not read a line yet.
shown_while_printer_sleeps() {  # TEXT
  tmux_wait_for "$1" 10 || fail "'$1' was not on the screen while the printer slept"
  sleep 1
  tmux_expect "$1" || fail "'$1' did not stay on the screen while the printer slept"
}

step "the listing by name: its sort window, all its gaps shown, stays on the screen while the printer sleeps"
tmux_type 'lxlists; echo "ended with $?"'
tmux_keys Enter
tmux_wait_for 'Tap any Key When Ready' || exit 1
tmux_keys Space
tmux_wait_for '2 .. File NAME on the Ledger Sheet' || exit 1
tmux_type 2
tmux_keys Enter
shown_while_printer_sleeps '[ Multiple Shell Sorts ]'
if tmux_capture | grep -qF '2 .. File NAME on the Ledger Sheet'; then fail "the menu is still on the screen"; fi
tmux_wait_for 'Tap any key' 20 || exit 1
end_suite_from_menu 'ended with 0'

step "the summary of all balances: its preview lines stay on the screen while the printer sleeps"
tmux_type 'clear; lxsumm; echo "ended with $?"'
tmux_keys Enter
tmux_wait_for 'Tap any Key When Ready' || exit 1
tmux_keys Space
tmux_wait_for '2 .. ALL Values, Positive / Zero / Credits' || exit 1
tmux_type 2
tmux_keys Enter
shown_while_printer_sleeps 'Client 1000'
if tmux_capture | grep -qF '2 .. ALL Values'; then fail "the menu is still on the screen"; fi
tmux_wait_for 'Tap any key' 20 || exit 1
end_suite_from_menu 'ended with 0'
echo "PASS"
