# The demo office: started afresh it has the setup made and something real
# behind every menu item, and it never touches the office's own $LX_HOME.
set -u
. "$(dirname "$0")/tmux_lib.sh"
tmux_require
tmux_require_programs lxmain lxdemo-office lxclient lxfees lxentry lxpost lxsumm lxlists

demo_home="$(mktemp -d)/lx-demo"
tmux_start_shell "LX_DEMO_HOME=$demo_home" "LX_DRIVE_C=/nonexistent/office-share" "LX_PRINTER=/nonexistent/printer" || exit 1
office_home="$TMUX_LIB_HOME"
tmux_remove_at_exit "$(dirname "$demo_home")"
snapshot() { find "$office_home" -printf "%P %s %T@\n" | sort; }
before=$(snapshot)

start_demo() {  # [--afresh]
  tmux_type "$LX_SOURCE_DIR/demooffice/start_demo.sh $LX_BIN_DIR ${1:-}"
  tmux_keys Enter
  tmux_wait_for '[There may be a slight pause]' || exit 1
  tmux_keys a
  tmux_wait_for '[ Selections ]' || exit 1
}
choose() {  # DIGIT HELP-TITLE
  tmux_keys "$1"
  tmux_wait_for "$2" || exit 1
  tmux_keys Enter
  tmux_wait_for 'Set Lines per Page = 66' || exit 1
  tmux_keys Enter
}
back_to_menu() {  # KEYS... until the notice screen shows again
  tmux_wait_for '[There may be a slight pause]' 20 || exit 1
  tmux_keys a
  tmux_wait_for '[ Selections ]' || exit 1
}

step "the demo office is written afresh and the menu comes up on it"
start_demo --afresh
if [ ! -s "$demo_home/C/DEMO/LXACCTS.DAT" ]; then echo "FAIL: no client file in the demo office"; exit 1; fi

step "item 2: the rates editor shows the month's rates and the waiting batch; the daily input follows"
choose 2 '[ #2 - Daily Input ]'
tmux_wait_for 'Normally just tap <RETURN> key to proceed' || exit 1
tmux_keys Enter
tmux_wait_for 'Do You Want To Make Any Changes?  Y/N' || exit 1
tmux_expect 'DEC' || exit 1
tmux_expect 'AVERY' || exit 1
tmux_expect 'Quantity of Daily Sheets    40' || exit 1
tmux_type N; tmux_keys Enter
tmux_wait_for 'Do you want to return to the MENU?' || exit 1
tmux_type N; tmux_keys Enter
entry_startup REDO
back_to_menu

step "item 1: the client master list holds the demo's clients"
choose 1 '[ #1 - Master List Of all File Numbers & Names ]'
tmux_wait_for 'Compressed Font Optional' || exit 1
tmux_keys x
tmux_wait_for 'Are you adding a new client / ledger sheet    YES/NO' || exit 1
tmux_type NO; tmux_keys Enter

step "item 3: the posting has a batch of 40 to post (left at its first warning)"
tmux_run kill-server >/dev/null 2>&1 || true
tmux_start_shell "LX_DEMO_HOME=$demo_home" "LX_DRIVE_C=/nonexistent/office-share" "LX_PRINTER=/nonexistent/printer" || exit 1
start_demo
choose 3 "[ #3 - Post to a Client's Ledger or Journal Sheet ]"
tmux_wait_for 'NEVER RUN THIS SECTION TWICE ON THE SAME DATA !!' || exit 1
tmux_keys Enter  # Cancel is the choice the box starts on
back_to_menu

step "item 4: the summaries' menu over the demo's clients"
choose 4 '[ #4 - Financial Summary of all Client Accounts ]'
tmux_wait_for 'Compressed Font REQUIRED' || exit 1
tmux_keys Space
tmux_wait_for '1 .. Positive Amounts Due Only' || exit 1
tmux_type 4; tmux_keys Enter
back_to_menu

step "item 5: the listings' menu"
choose 5 '[ #5 - Sorted Listings of ALL Accounts ]'
tmux_wait_for 'Compressed Font REQUIRED' || exit 1
tmux_keys Space
tmux_wait_for '1 .. File NUMBER on the Ledger Sheet' || exit 1
tmux_type 4; tmux_keys Enter
back_to_menu

step "the office's own program directory is untouched"
tmux_run kill-server >/dev/null 2>&1 || true
after=$(snapshot)
if [ "$before" != "$after" ]; then
  echo "FAIL: the demo changed \$LX_HOME:"; diff <(echo "$before") <(echo "$after"); exit 1
fi
echo "PASS"
