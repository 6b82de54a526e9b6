# The account summaries on a real terminal, started from the main menu as an
# operator does: the printer note, the menu, a refused number, the listing of
# all balances and that of positive ones, and a run left by choice 4 that
# prints nothing. The printouts are read back line by line, the client file
# byte by byte, and the shell must have its terminal back afterwards.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/ledger_files_lib.sh"
tmux_require
tmux_require_programs lxmain lxsumm

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" "LX_SOUND=off" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"

step "five clients with a flag amount of 500"
write_location "$home"
write_rates "$data" "$SINGLE_500" "$SINGLE_5"
append_client "$data" 'Baker & Sons' SELF 20 O "$DOUBLE_500"
append_client "$data" 'Adams Ltd' INS 100 C "$DOUBLE_500_01"
append_client "$data" 'Carter' SELF 0012 O "$DOUBLE_0"
append_client "$data" 'Davis' '' 0005 O "$DOUBLE_MINUS_25"
append_client "$data" 'Evans' CO 0130 O "$DOUBLE_1234_5"
accounts_before="$(od -An -tx1 -v "$data/LXACCTS.DAT")"

step "item 4: the printer note, then the menu"
tmux_type 'lxmain; echo "ended with $?"'
tmux_keys Enter
start_section_from_menu 4 '[ #4 - Financial Summary of all Client Accounts ]'
tmux_wait_for 'Compressed Font REQUIRED' || exit 1
tmux_expect 'Tap any Key When Ready' || exit 1
tmux_keys Space
tmux_wait_for '1 .. Positive Amounts Due Only' || exit 1
tmux_expect '4 .. Return to MAIN MENU' || exit 1

step "a number off the menu: the menu again; then 2, all balances"
# The menu's answer does not echo: a 7 taken for anything but a refusal
# leaves the 2 at another screen, and the listing's notice below never shows.
tmux_type 7
tmux_keys Enter
tmux_type 2
tmux_keys Enter
tmux_wait_for '[There may be a slight pause]' || exit 1

step "item 4 again, choice 4: back to the menu, nothing printed"
start_section_from_menu 4 '[ #4 - Financial Summary of all Client Accounts ]'
tmux_wait_for 'Compressed Font REQUIRED' || exit 1
tmux_keys Space
tmux_wait_for '1 .. Positive Amounts Due Only' || exit 1
tmux_type 4
tmux_keys Enter

step "item 4 once more, choice 1: positive balances"
start_section_from_menu 4 '[ #4 - Financial Summary of all Client Accounts ]'
tmux_wait_for 'Compressed Font REQUIRED' || exit 1
tmux_keys Space
tmux_wait_for '1 .. Positive Amounts Due Only' || exit 1
tmux_type 1
tmux_keys Enter
end_suite_from_menu 'ended with 0'

step "two printouts, line by line"
mapfile -t printouts < <(ls -1tr "$home"/print/* 2>/dev/null)  # in the order they were printed
[ "${#printouts[@]}" = 2 ] || fail "expected two printouts, found: ${printouts[*]}"
expected="$(mktemp)"
tmux_remove_at_exit "$expected"
printf '%s\n' \
  '' \
  '         0005 Davis                                  $      -25.00' \
  '         0012 Carter                          SELF   $        0.00' \
  '         0130 Evans                           CO     $    1,234.50 <<**** [Over Limits]' \
  '         100  Adams Ltd                       INS    $      500.01 <<**** [Over Limits]' \
  '         20   Baker & Sons                    SELF   $      500.00' \
  $'\f' >"$expected"
expect_printout "${printouts[0]}" '    ** Listing of ALL Values **' "$expected"
printf '%s\n' \
  '' \
  '         0130 Evans                           CO     $    1,234.50  **** [Over Limits]' \
  '         100  Adams Ltd                       INS    $      500.01  **** [Over Limits]' \
  '         20   Baker & Sons                    SELF   $      500.00' \
  $'\f' >"$expected"
expect_printout "${printouts[1]}" '   ** Listing of POSITIVE Values ONLY **' "$expected"

step "the client file is as it was"
[ "$(od -An -tx1 -v "$data/LXACCTS.DAT")" = "$accounts_before" ] || fail "LXACCTS.DAT was changed"

step "the shell has its terminal back in its normal mode"
tmux_expect_shell_restored || exit 1
