# The main menu on a real terminal: from a fresh program directory the notice
# screen, the menu, the setup storing the data drive and path, the end of the
# suite through the backup screen, and the shell's terminal given back as it was.
set -u
. "$(dirname "$0")/tmux_lib.sh"
tmux_require
tmux_require_programs lxmain

# Row N of the screen with its colours as escape sequences.
row_with_colours() { tmux_run capture-pane -p -e -t "$TMUX_LIB_SESSION" | sed -n "$1p"; }
# The default ANSI colours, whatever the calling terminal has, so that the
# colour checks below read the same everywhere.
tmux_start_shell NO_COLOR= COLORTERM= || exit 1
location="$TMUX_LIB_HOME/LXDRIVE.DAT"

step "a fresh start shows the notice screen and stores nothing"
tmux_type 'lxmain; echo "ended with $?"'
tmux_keys Enter
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
tmux_expect 'TIME & EXPENSE billing suite for small professional offices' || exit 1
tmux_expect 'There are NO Warranties, but the author uses the program regularly.' || exit 1
tmux_wait_for '[There may be a slight pause]' || exit 1
if [ -e "$location" ]; then echo "FAIL: LXDRIVE.DAT exists before the setup ran"; exit 1; fi
# Blinking is off: the notice window's bit 7 gives a bright red background.
if ! row_with_colours 3 | grep -qF $'\e[101m'; then
  echo "FAIL: the notice window has no bright background:"; row_with_colours 3 | cat -v; exit 1
fi

step "any key brings the menu with its idle display"
tmux_keys a
tmux_wait_for '[ Selections ]' || exit 1
tmux_expect '[ Please make a Selection ]' || exit 1
tmux_expect '2 -- DAILY INPUT-TIME / EXPENSE / RECEIPTS    [ RAW INPUT ]' || exit 1
tmux_expect '7 -- SETUP [ Drive and Path ]' || exit 1
# Blinking is on again: "IN" of "[ RAW INPUT ]" blinks.
if ! row_with_colours 15 | grep -qF $'\e[5mIN'; then
  echo "FAIL: IN does not blink in the menu:"; row_with_colours 15 | cat -v; exit 1
fi
tmux_wait_for 'Select a numeric item and then tap <RETURN>' || exit 1
if ! tmux_capture | grep -qE '[0-9]:[0-5][0-9]:[0-5][0-9] [AP]M +[0-1][0-9]-[0-3][0-9]-[0-9]{4}'; then
  echo "FAIL: no time of day and date on row 9:"; tmux_capture | sed 's/^/  | /'; exit 1
fi

step "a digit shows its help window"
tmux_keys 6
tmux_wait_for '[ #6 - The End ]' || exit 1

step "item 7 stores drive C and path LEDGERS"
tmux_keys 7 Enter
tmux_wait_for '[ Present Configuration Setup ]' || exit 1
tmux_wait_for 'New Drive:' || exit 1
tmux_type 'C'
tmux_keys Enter
tmux_wait_for 'New Path: C:\' || exit 1
tmux_type 'LEDGERS'
tmux_keys Enter
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
expected="43$(printf 'LEDGERS' | od -An -tx1 -v | tr -d ' \n')$(printf '20%.0s' $(seq 28))$(printf '00%.0s' $(seq 36))"
actual="$(od -An -tx1 -v "$location" | tr -d ' \n')"
if [ "$actual" != "$expected" ]; then
  echo "FAIL: LXDRIVE.DAT holds"; od -Ax -tx1z -v "$location"; exit 1
fi
size="$(stat -c %s "$location")"
if [ "$size" != 72 ]; then echo "FAIL: LXDRIVE.DAT is $size bytes long, not 72"; exit 1; fi

step "item 6: the backup reminder, the backup screen ignoring the characters of F1, F2 and F3's codes, then F3 ends"
tmux_keys a
tmux_wait_for '[ Selections ]' || exit 1
tmux_keys 6 Enter
tmux_wait_for 'Make BACKUP DISKS !!!' || exit 1
tmux_keys Enter
tmux_wait_for 'Tap F3 to END' || exit 1
tmux_wait_for 'No backup folder is chosen yet.  Tap F2 to choose one, then F1.' || exit 1
# F2 after them: its folder question comes up with nothing typed, so the
# three characters did nothing (as F1 or F3 they would have asked or ended).
tmux_type ';<='
tmux_keys F2
tmux_wait_for 'Type the backup path' || exit 1
tmux_wait_row 21 '│ Path: +│' || exit 1
tmux_keys Enter
tmux_wait_for 'F1 backs up,  F2 chooses the backup folder,  F3 ends.' || exit 1
tmux_keys F3
tmux_wait_for 'ended with 0' || exit 1

step "the shell has its terminal back in its normal mode"
tmux_expect_shell_restored || exit 1
echo "PASS"
