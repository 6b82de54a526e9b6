# The sorted listings on a real terminal, started from the main menu as an
# operator does: the printer note, the menu under its reserved window, a
# refused number, the listing by payment responsibility, a run left by choice
# 4 (a form feed only) and the listing by name. The printouts are read back
# line by line, the client file byte by byte, and the shell must have its
# terminal back afterwards.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/ledger_files_lib.sh"
tmux_require
tmux_require_programs lxmain lxlists

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" "LX_SOUND=off" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"

step "four clients with a flag amount of 500, three paying alike, one file closed"
write_location "$home"
write_rates "$data" "$SINGLE_500" "$SINGLE_4"
append_client "$data" 'alpha inc' SELF 20 O "$DOUBLE_500"
append_client "$data" 'Zeta Corp' INS 100 C "$DOUBLE_500_01"
append_client "$data" 'Mid Co' SELF 0012 O "$DOUBLE_0"
append_client "$data" 'Beta' SELF 0005 O "$DOUBLE_MINUS_25"
accounts_before="$(od -An -tx1 -v "$data/LXACCTS.DAT")"

# From the main menu to the listings' menu.
to_listings_menu() {
  start_section_from_menu 5 '[ #5 - Sorted Listings of ALL Accounts ]'
  tmux_wait_for 'Compressed Font REQUIRED' || exit 1
  tmux_expect 'Tap any Key When Ready' || exit 1
  tmux_keys Space
  tmux_wait_for '1 .. File NUMBER on the Ledger Sheet' || exit 1
  tmux_expect '[ Reserved for Future Use ]' || exit 1
  tmux_expect '4 .. Return to MAIN MENU' || exit 1
}

step "item 5: the printer note and the menu; a number off the menu brings the menu back"
tmux_type 'lxmain; echo "ended with $?"'
tmux_keys Enter
to_listings_menu
tmux_type 9
tmux_keys Enter
# The 3 shows only once the refused 9 has been read and the menu asks again.
tmux_type 3
tmux_wait_row 14 3 || exit 1
tmux_expect '3 .. Payment Responsibility' || exit 1
if tmux_capture | sed -n 14p | grep -q 9; then fail "the refused 9 still stands at the menu's input"; fi

step "choice 3: by payment responsibility"
tmux_keys Enter
tmux_wait_for '[There may be a slight pause]' || exit 1

step "item 5 again, choice 4: back to the menu after a form feed"
to_listings_menu
tmux_type 4
tmux_keys Enter
tmux_wait_for '[There may be a slight pause]' || exit 1

step "item 5 once more, choice 2: by name"
to_listings_menu
tmux_type 2
tmux_keys Enter
end_suite_from_menu 'ended with 0'

step "three printouts, line by line"
mapfile -t printouts < <(ls -1tr "$home"/print/* 2>/dev/null)  # in the order they were printed
[ "${#printouts[@]}" = 3 ] || fail "expected three printouts, found: ${printouts[*]}"
expected="$(mktemp)"
tmux_remove_at_exit "$expected"
printf '%s\n' \
  '' \
  '         100  Zeta Corp                       INS    $      500.01  **** [Over Limits]' \
  '         0005 Beta                            SELF   $      -25.00' \
  '         20   alpha inc                       SELF   $      500.00' \
  '         0012 Mid Co                          SELF   $        0.00' \
  $'\f' >"$expected"
expect_printout "${printouts[0]}" '   ** Listing by PAYMENT RESPONSIBILITY **' "$expected"
[ "$(od -An -tx1 -v "${printouts[1]}")" = "$(printf '\f\n' | od -An -tx1 -v)" ] ||
  fail "choice 4 printed more than a form feed: $(od -c "${printouts[1]}")"
printf '%s\n' \
  '' \
  '         0005 Beta                            SELF   $      -25.00' \
  '         0012 Mid Co                          SELF   $        0.00' \
  '         100  Zeta Corp                       INS    $      500.01  **** [Over Limits]' \
  '         20   alpha inc                       SELF   $      500.00' \
  $'\f' >"$expected"
expect_printout "${printouts[2]}" '   ** Listing by FILE NAME **' "$expected"

step "the client file is as it was"
[ "$(od -An -tx1 -v "$data/LXACCTS.DAT")" = "$accounts_before" ] || fail "LXACCTS.DAT was changed"

step "the shell has its terminal back in its normal mode"
tmux_expect_shell_restored || exit 1
