# The posting on a real terminal, answered as an operator does: sourced by
# the tests that post the demo office's batch (after tmux_lib.sh).

# Starts the posting with COMMAND typed at the shell (lxpost, with whatever
# settings before it) and answers its start: the warning, the printer.
start_demo_posting() {  # COMMAND
  tmux_type "$1; echo posting\" \"ended with \$?"
  tmux_keys Enter
  tmux_wait_for "NEVER RUN THIS SECTION TWICE" || exit 1
  tmux_keys Right Enter
  tmux_wait_for "Tap any Key When Ready" || exit 1
  tmux_keys Space
}

# Answers each sheet's prompts in turn until the final warning or the end of
# the program, or until STOP-COMMAND (when given) succeeds. A key goes only to
# a prompt on the screen, and the next waits until that prompt has gone: a
# key sent ahead of its screen would answer the wrong one.
answer_posting_sheets() {  # [STOP-COMMAND ARGUMENT...]
  local screen
  while :; do
    if [ $# -gt 0 ] && "$@"; then return 0; fi
    screen="$(tmux_capture)"
    case "$screen" in
      *"old daily data is erased"* | *"posting ended with"*) return 0 ;;
      *"Tap ANY Key When Ready to PRINT"*)
        tmux_keys Enter; tmux_wait_gone "Tap ANY Key When Ready to PRINT" || exit 1 ;;
      *"Which ROW on the Ledger Sheet"*)
        tmux_keys Enter; tmux_wait_for "Tap ANY Key When Ready to PRINT" || exit 1 ;;
      *"If you are SURE this account is being printed for the first time"*)
        tmux_keys Space; tmux_wait_gone "If you are SURE this account" || exit 1 ;;
      *"CHANGE PAPER"*)
        tmux_keys Enter; tmux_wait_gone "CHANGE PAPER" || exit 1 ;;
      *) tmux_wait_change "$screen" || exit 1 ;;
    esac
  done
}
