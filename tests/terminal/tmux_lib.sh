# Shell functions for tests that run the suite's programs in a real terminal
# (a detached tmux session of 80 x 25) and read the screen back.
#
#   . "$LX_SOURCE_DIR/tests/terminal/tmux_lib.sh"
#   tmux_require                      # exit 77 (skipped) without tmux
#   tmux_start_shell                  # a plain shell in an 80 x 25 pane, fresh LX_HOME
#   tmux_type 'lxdemo'; tmux_keys Enter
#   tmux_wait_for 'Key: none'         # fails with a screen dump after a timeout
#   screen=$(tmux_capture)
#   answer 55                         # typed text and Enter
#
# Below them, the suite's own screens: main menu, daily input, posting.
#
#   start_section_from_menu 2 '[ #2 - Daily Input ]'
#   end_suite_from_menu 'ended with 0'   # item 6 and F3, until the shell shows that
#
# Every session runs on a private tmux server that is killed on exit.

TMUX_LIB_SOCKET="lx-test-$$"
TMUX_LIB_SESSION="lx"
TMUX_LIB_TIMEOUT="${TMUX_LIB_TIMEOUT:-10}"

tmux_require() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIP: tmux is not installed"
    exit 77
  fi
  : "${LX_BIN_DIR:?LX_BIN_DIR must name the folder of the built programs}"
}

# Fails unless every named program is built in $LX_BIN_DIR.
tmux_require_programs() {
  local program
  for program in "$@"; do
    if [ ! -x "$LX_BIN_DIR/$program" ]; then
      echo "FAIL: $LX_BIN_DIR/$program is not built"
      exit 1
    fi
  done
}

# Names the step a test is at, so a failure shows where it happened.
step() { echo "-- $*"; }

fail() { echo "FAIL: $*"; exit 1; }

tmux_run() {
  TERM=xterm-256color tmux -L "$TMUX_LIB_SOCKET" -f /dev/null "$@"
}

# What the test made beside the shells' homes, removed at its exit with them.
TMUX_LIB_LEFTOVERS=()
tmux_remove_at_exit() {
  TMUX_LIB_LEFTOVERS+=("$@")
}

tmux_stop() {
  tmux_run kill-server >/dev/null 2>&1 || true
  if [ "${#TMUX_LIB_LEFTOVERS[@]}" -gt 0 ]; then rm -rf "${TMUX_LIB_LEFTOVERS[@]}"; fi
  TMUX_LIB_LEFTOVERS=()
}

# Starts a shell without start-up files in a detached 80 x 25 pane, with
# TERM=xterm-256color, the built programs on PATH and a fresh LX_HOME
# ($TMUX_LIB_HOME). Extra arguments are NAME=VALUE settings for the shell.
# A test may start several shells one after the other: each home is removed
# at the end, with whatever tmux_remove_at_exit named.
tmux_start_shell() {
  TMUX_LIB_HOME="$(mktemp -d)"
  tmux_remove_at_exit "$TMUX_LIB_HOME"
  # A test's own exit trap that stops tmux too (and removes its own folders) is kept.
  case "$(trap -p EXIT)" in
    *tmux_stop*) ;;
    *) trap tmux_stop EXIT ;;
  esac
  local settings=("TERM=xterm-256color" "LX_HOME=$TMUX_LIB_HOME" "PATH=$LX_BIN_DIR:$PATH"
                  "LANG=C.UTF-8" "LC_ALL=C.UTF-8" "$@")
  local command="env" setting
  for setting in "${settings[@]}"; do command+=" $(printf '%q' "$setting")"; done
  command+=" PS1='lx\$ ' bash --norc --noprofile -i"
  tmux_run new-session -d -s "$TMUX_LIB_SESSION" -x 80 -y 25 "$command"
  tmux_run set-option -t "$TMUX_LIB_SESSION" status off >/dev/null
  tmux_run resize-window -t "$TMUX_LIB_SESSION" -x 80 -y 25 >/dev/null 2>&1 || true
  tmux_wait_for 'lx$'
}

# Keys by tmux's names: Up, F1, Enter, Escape, C-c, or single characters.
tmux_keys() {
  tmux_run send-keys -t "$TMUX_LIB_SESSION" "$@"
}

# Text typed exactly as given.
tmux_type() {
  tmux_run send-keys -t "$TMUX_LIB_SESSION" -l -- "$1"
}

# Typed text (nothing when empty) and Enter.
answer() {
  if [ -n "$1" ]; then tmux_type "$1"; fi
  tmux_keys Enter
}

# The screen as UTF-8 text, one line per row.
tmux_capture() {
  tmux_run capture-pane -p -t "$TMUX_LIB_SESSION"
}

# Waits until the screen shows TEXT (a fixed string), up to TIMEOUT seconds
# (default $TMUX_LIB_TIMEOUT). On a timeout prints the screen and fails.
tmux_wait_for() {
  local text="$1" timeout="${2:-$TMUX_LIB_TIMEOUT}"
  local deadline=$((SECONDS + timeout))
  while [ "$SECONDS" -le "$deadline" ]; do
    if tmux_capture | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: the screen did not show '$text' within ${timeout}s; it shows:"
  tmux_capture | sed 's/^/  | /'
  return 1
}

# Waits for every text in turn; the test fails at the first that does not show.
wait_all() {
  local text
  for text in "$@"; do tmux_wait_for "$text" || exit 1; done
}

# Waits until the screen no longer shows TEXT.
tmux_wait_gone() {
  local text="$1" timeout="${2:-$TMUX_LIB_TIMEOUT}"
  local deadline=$((SECONDS + timeout))
  while [ "$SECONDS" -le "$deadline" ]; do
    if ! tmux_capture | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: the screen still shows '$text' after ${timeout}s:"
  tmux_capture | sed 's/^/  | /'
  return 1
}

# Waits until the screen differs from SCREEN (an earlier tmux_capture).
tmux_wait_change() {
  local before="$1" timeout="${2:-$TMUX_LIB_TIMEOUT}"
  local deadline=$((SECONDS + timeout))
  while [ "$SECONDS" -le "$deadline" ]; do
    if [ "$(tmux_capture)" != "$before" ]; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: the screen stayed the same for ${timeout}s:"
  tmux_capture | sed 's/^/  | /'
  return 1
}

# Waits until row ROW (from 1) of the screen matches the extended regular
# expression PATTERN.
tmux_wait_row() {  # ROW PATTERN
  local row="$1" pattern="$2" timeout="${3:-$TMUX_LIB_TIMEOUT}"
  local deadline=$((SECONDS + timeout))
  while [ "$SECONDS" -le "$deadline" ]; do
    if tmux_capture | sed -n "${row}p" | grep -qE -- "$pattern"; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: row $row did not match '$pattern' within ${timeout}s; the screen shows:"
  tmux_capture | sed 's/^/  | /'
  return 1
}

# Fails with a screen dump unless the screen shows TEXT now.
tmux_expect() {
  if tmux_capture | grep -qF -- "$1"; then return 0; fi
  echo "FAIL: expected '$1' on the screen; it shows:"
  tmux_capture | sed 's/^/  | /'
  return 1
}

# After a program has ended: the shell's terminal is in its normal mode again
# (canonical input, echo, output processing) and typed text echoes.
tmux_expect_shell_restored() {
  tmux_type 'stty -a | tr " ;" "\n\n" | grep -xE "icanon|echo|opost|-icanon|-echo|-opost" | sort | tr "\n" " "; echo MODES'
  tmux_keys Enter
  tmux_wait_for 'echo icanon opost MODES' || return 1
  tmux_type 'echo typed-text-echoes'
  tmux_keys Enter
  tmux_wait_for 'typed-text-echoes' || return 1
}

# --- the main menu ---

# From the main menu's opening notice to its selections.
menu_selections() {
  tmux_wait_for '[There may be a slight pause]' || exit 1
  tmux_keys a
  tmux_wait_for '[ Selections ]' || exit 1
}

# From the opening notice to an item's help window, and Enter there.
choose_item() {  # DIGIT HELP-TITLE
  menu_selections
  tmux_keys "$1"
  tmux_wait_for "$2" || exit 1
  tmux_keys Enter
}

# A section program started from the opening notice: the item, then Enter at
# the printer reminder.
start_section_from_menu() {  # DIGIT HELP-TITLE
  choose_item "$1" "$2"
  tmux_wait_for 'Set Lines per Page = 66' || exit 1
  tmux_keys Enter
}

# At the opening notice after a program printed FILE: the menu screen names
# it with its PAGES on the row under the title; Z and 5 (the utility area and
# back) bring the opening notice again.
expect_printout_named() {  # FILE PAGES
  local row pages="$2 pages"
  [ "$2" = 1 ] && pages="1 page"
  menu_selections
  row="$(tmux_capture | sed -n 2p)"
  case "$row" in
    *"Printed $pages to $1 "*) ;;
    *) fail "the menu's row 2 is '$row', not the printout $1 with $pages" ;;
  esac
  tmux_keys Z
  tmux_wait_for '5 --- Return to the MAIN MENU' || exit 1
  tmux_keys 5
}

# From item 6's backup reminder: Enter to the backup screen, F3 there ends the
# suite; then waits for SHOWN, the shell's line once the suite has ended.
end_suite_at_reminder() {  # SHOWN
  tmux_wait_for 'Make BACKUP DISKS !!!' || exit 1
  tmux_keys Enter
  tmux_wait_for 'Tap F3 to END' || exit 1
  tmux_keys F3
  tmux_wait_for "$1" || exit 1
}

# From the opening notice, item 6 ends the suite; SHOWN as above.
end_suite_from_menu() {  # SHOWN
  choose_item 6 '[ #6 - The End ]'
  end_suite_at_reminder "$1"
}

# --- the daily input ---

# Its start-up from the paper notice: 55 lines a sheet, the printer ready, the
# rates in effect (each RATES-SHOWN text among them), and ANSWER at the
# confirmation ('' goes on to the first entry, REDO back to the menu).
entry_startup() {  # ANSWER [RATES-SHOWN...]
  local confirmation="$1"
  shift
  tmux_wait_for 'Compressed Font REQUIRED' || exit 1
  tmux_keys x
  tmux_wait_for 'How many lines OF DATA can you print on this sheet - 55 MAX ?' || exit 1
  answer 55
  tmux_wait_for 'Is the printer ready   Y/N  ?' || exit 1
  answer y
  wait_all 'These are the Rates & Dates in Effect for this Session' "$@"
  tmux_keys x
  tmux_wait_for 'Tap <RETURN> or type REDO when ready.' || exit 1
  answer "$confirmation"
}

# An entry's day, file number, consultant and type; the source unless a receipt.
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

# An entry whose type asks one figure: its head, FIGURE at the prompt that
# shows PROMPT, SUBJECT as its comment, and the final check passed.
entry_with_figure() {  # DAY FILE-NUMBER TYPE SOURCE PROMPT FIGURE SUBJECT
  entry_head "$1" "$2" '' "$3" "$4"
  tmux_wait_for "$5" || exit 1
  answer "$6"
  tmux_wait_for '[ Comments / Subject ]' || exit 1
  answer "$7"
  final_check ''
}

# The entry's final check: '' stores it, REDO drops it.
final_check() {  # ANSWER
  tmux_wait_for 'Please type REDO or if all is O.K. then tap <RETURN>' || exit 1
  answer "$1"
}

# --- the posting ---

# A client's sheet printed from the first row; with "new", the account's
# first printing confirmed before.
print_sheet() {  # [new]
  if [ $# -ge 1 ]; then
    tmux_wait_for 'If you are SURE this account is being printed for the first time' || exit 1
    tmux_keys x
  fi
  tmux_wait_for 'Which ROW on the Ledger Sheet do you want to start Printing?' || exit 1
  answer ''
  tmux_wait_for 'Tap ANY Key When Ready to PRINT or Input  99  to re-select.' || exit 1
  answer ''
}
