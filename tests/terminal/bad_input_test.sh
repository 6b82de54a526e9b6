# Bad input on a real terminal: a rates file whose ledger count is not a
# number is reported in full and left as it was, and a long paste into a typed
# answer stops at the edge of the screen instead of scrolling the screen away.
set -u
. "$(dirname "$0")/tmux_lib.sh"
tmux_require
tmux_require_programs lxfees

tmux_start_shell || exit 1
data="$TMUX_LIB_HOME/C/LEDGERS"
mkdir -p "$data"
{ printf 'C'; printf '%-35s' LEDGERS; } >"$TMUX_LIB_HOME/LXDRIVE.DAT"
# 26 records of 86 zero bytes; then the ledger count (record 22, byte 36) is a NaN.
head -c $((26 * 86)) /dev/zero >"$data/LXSCHED.DAT"
printf '\x00\x00\xc0\x7f' | dd of="$data/LXSCHED.DAT" bs=1 seek=$((21 * 86 + 36)) conv=notrunc status=none
before="$(od -An -tx1 -v "$data/LXSCHED.DAT")"

step "a damaged ledger count is told in full, and the file is not written"
tmux_type 'lxfees; echo "ended with $?"'
tmux_keys Enter
tmux_wait_for '[ Data File Problem ]' || exit 1
tmux_expect 'holds no number)' || exit 1
tmux_expect 'Nothing has been changed in the rates file.' || exit 1
if [ "$(od -An -tx1 -v "$data/LXSCHED.DAT")" != "$before" ]; then
  echo "FAIL: LXSCHED.DAT was written"; exit 1
fi

step "a paste of 2000 characters at the code prompt keeps to its row"
# A sound rates file: zero bytes but for a flag amount of 100 in record 21.
head -c $((26 * 86)) /dev/zero >"$data/LXSCHED.DAT"
printf '\x00\x00\xc8\x42' | dd of="$data/LXSCHED.DAT" bs=1 seek=$((20 * 86 + 52)) conv=notrunc status=none
tmux_keys q
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
tmux_keys q
tmux_wait_for '[ Selections ]' || exit 1
tmux_keys 2 Enter
tmux_wait_for 'a] -- Set Internal Font  = 09' || exit 1
tmux_keys Enter
tmux_wait_for 'Normally just tap <RETURN> key to proceed' || exit 1
printf 'A%.0s' $(seq 2000) >"$TMUX_LIB_HOME/paste"
tmux_run load-buffer "$TMUX_LIB_HOME/paste"
tmux_run paste-buffer -t "$TMUX_LIB_SESSION"
# Backspace and a B after the paste: once the row ends in AB, every pasted
# key has been read, so what the screen shows then is all the paste did.
tmux_keys BSpace
tmux_type B
tmux_wait_for "proceed $(printf 'A%.0s' $(seq 30))" || exit 1
tmux_wait_for "AB" || exit 1
if [ "$(tmux_capture | grep -c AAAAAAAAAA)" != 1 ]; then
  echo "FAIL: the paste ran over the screen:"; tmux_capture | sed 's/^/  | /'; exit 1
fi
if ! tmux_capture | sed -n 1p | grep -qF 'From Main Menu Section #2 or #6'; then
  echo "FAIL: the screen scrolled:"; tmux_capture | sed 's/^/  | /'; exit 1
fi

step "Enter goes on as for any long answer; the rates editor then ends to the main menu and the suite ends"
tmux_keys Enter
tmux_wait_for 'The Printer is not used in this section' || exit 1
tmux_wait_for 'Normally just tap <RETURN> key to proceed' || exit 1
tmux_keys Enter
tmux_wait_for 'Do You Want To Make Any Changes?' || exit 1
tmux_type 'N'
tmux_keys Enter
tmux_wait_for 'Do you want to return to the MENU?' || exit 1
tmux_type 'Y'
tmux_keys Enter
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
tmux_keys q
tmux_wait_for '[ Selections ]' || exit 1
tmux_keys 6 Enter
end_suite_at_reminder 'ended with 0'
tmux_expect_shell_restored || exit 1
echo "PASS"
