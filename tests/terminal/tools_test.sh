# The office's file tool on a real terminal: from the main menu's utility
# area, key 1 opens the client file and key 3 the rates file, the cursor keys
# page to a client, and Esc goes back to the menu; alone, the tool opens on
# its file choice; the files are the same bytes afterwards, and the check from
# the shell says they are in order.
set -u
. "$(dirname "$0")/tmux_lib.sh"
tmux_require
tmux_require_programs lxmain lxtools

tmux_start_shell NO_COLOR= COLORTERM= || exit 1
data="$TMUX_LIB_HOME/C/LEDGERS"
mkdir -p "$data"

zeros() { head -c "$1" /dev/zero; }
text() { printf '%-*s' "$2" "$1"; }
# A client: name, responsibility, file number, status, the nine numbers
# (the balance due given as its 8 bytes), the reserved blanks and zeros.
client() {
  text "$1" 30; text "$2" 5; text "$3" 5; printf 'O'
  zeros 8; printf "$4"; zeros 56; text '' 10; zeros 16
}
step "an office of two clients"
{ text C 1; text LEDGERS 35; zeros 36; } > "$TMUX_LIB_HOME/LXDRIVE.DAT"
{ zeros $((20 * 86)); printf 'JAN1990'; zeros 79
  zeros 36; printf '\x00\x00\x00\x40'; zeros 46; } > "$data/LXSCHED.DAT"   # ledger_count 2
{ client 'Acme Ltd' SELF 12 '\x00\x00\x00\x00\x00\x40\x6f\x40'         # balance due 250
  client 'Baker & Sons' BANK 0013 '\x00\x00\x00\x00\x00\x00\x00\x00'; } > "$data/LXACCTS.DAT"
before="$(cd "$TMUX_LIB_HOME" && find . -type f | sort | xargs md5sum)"

step "the utility area's key 1 opens the tool on the client file"
tmux_type 'lxmain; echo "ended with $?"'
tmux_keys Enter
menu_selections
tmux_keys Z
tmux_wait_for '1 --- Read LXACCTS.DAT' || exit 1
tmux_keys 1
tmux_wait_for 'Record 1 of 2' || exit 1
tmux_expect 'LXACCTS.DAT  client ledgers' || exit 1
tmux_expect 'Live: client record 1 of ledger_count 2' || exit 1
tmux_expect '"Acme Ltd                      "' || exit 1
tmux_expect 'balance_due          49 250' || exit 1
tmux_keys Down
tmux_wait_for 'Record 2 of 2' || exit 1
tmux_expect '"Baker & Sons                  "' || exit 1
tmux_expect 'file_number          35 "0013 "' || exit 1

step "Esc goes back to the main menu, whose key 3 opens the rates file"
tmux_keys Escape
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
menu_selections
tmux_keys Z
tmux_wait_for '3 --- Read LXSCHED.DAT' || exit 1
tmux_keys 3
tmux_wait_for 'LXSCHED.DAT  rates and counters' || exit 1
tmux_expect 'Record 1 of 22' || exit 1
tmux_keys Escape
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
menu_selections

step "item 6 ends the suite"
tmux_keys 6 Enter
end_suite_at_reminder 'ended with 0'
tmux_expect_shell_restored || exit 1

step "alone, the tool opens on its file choice, whose 6 goes to the main menu"
tmux_keys C-l
tmux_type 'lxtools; echo "tool ended with $?"'
tmux_keys Enter
tmux_wait_for '[ Choose a File ]' || exit 1
tmux_expect 'LXSCHED.DAT  1892 bytes, 22 records; ledger_count 2, entry_count 0' || exit 1
tmux_keys 6
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
menu_selections
tmux_keys 6 Enter
end_suite_at_reminder 'tool ended with 0'
tmux_expect_shell_restored || exit 1

step "nothing was written"
after="$(cd "$TMUX_LIB_HOME" && find . -type f | sort | xargs md5sum)"
if [ "$before" != "$after" ]; then
  echo "FAIL: the files changed:"; diff <(echo "$before") <(echo "$after"); exit 1
fi

step "the check from the shell: in order, exit status 0, no colours through a pipe"
tmux_keys C-l
tmux_type 'lxtools check | cat -v; echo "check ended with ${PIPESTATUS[0]}"'
tmux_keys Enter
tmux_wait_for 'check ended with 0' || exit 1
tmux_expect 'All the files are in order.' || exit 1
if tmux_capture | grep -qF '^['; then echo "FAIL: colours through a pipe"; tmux_capture; exit 1; fi
echo "PASS"
