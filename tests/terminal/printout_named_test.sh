# Every printout is named on the main menu, as an operator sees it: a listing
# to the default text printer, one to the PDF printer and the aged list from
# the file tool each come back to a menu screen whose row under the title
# names the file and its pages; the file is there, its pages are counted from
# it (form feeds, PDF pages), and the next key takes the line down.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/ledger_files_lib.sh"
tmux_require
tmux_require_programs lxmain lxlists lxtools

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" "LX_SOUND=off" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"

step "three clients"
write_location "$home"
write_rates "$data" "$SINGLE_500" "$SINGLE_3"
append_client "$data" 'alpha inc' SELF 20 O "$DOUBLE_500"
append_client "$data" 'Mid Co' SELF 0012 O "$DOUBLE_1234_5"
append_client "$data" 'Beta' SELF 0005 O "$DOUBLE_MINUS_25"

# The one file in the printouts folder that is not in KNOWN (the files before).
# Both sides sorted alike: two printouts of one second need not be listed in order.
new_printout() {  # KNOWN
  LC_ALL=C comm -13 <(printf '%s\n' "$1" | LC_ALL=C sort) <(ls -1 "$home"/print/* 2>/dev/null | LC_ALL=C sort)
}

# Pages of a text printout: a sheet per form feed, one more for lines after the last.
text_pages() {  # FILE
  local feeds tail_lines
  feeds="$(grep -c $'^\f$' "$1")"
  tail_lines="$(awk 'BEGIN { n = 0 } /^\f$/ { n = 0; next } { n++ } END { print n }' "$1")"
  [ "$tail_lines" -gt 0 ] && feeds=$((feeds + 1))
  echo "$feeds"
}

pdf_pages() {  # FILE
  if command -v pdfinfo >/dev/null; then
    pdfinfo "$1" | awk '/^Pages:/ { print $2 }'
  else
    grep -ac '/Type */Page[^s]' "$1"
  fi
}

pages_text() { if [ "$1" = 1 ]; then echo "1 page"; else echo "$1 pages"; fi; }

# At the menu screen: row 2 names FILE with PAGES, and the digit 4 takes it down.
expect_named_on_menu() {  # FILE PAGES
  local row
  tmux_wait_for '[ Selections ]' || exit 1
  row="$(tmux_capture | sed -n 2p)"
  case "$row" in
    *"Printed $(pages_text "$2") to $1 "*) ;;
    *) fail "row 2 of the menu is '$row', not the printout $1 with $(pages_text "$2")" ;;
  esac
  tmux_keys 4
  tmux_wait_for '[ #4 - Financial Summary of all Client Accounts ]' || exit 1
  if tmux_capture | sed -n 2p | grep -q Printed; then fail "the line stayed after the next key"; fi
}

# From the menu screen through the listing CHOICE back to the menu screen.
to_listing() {  # CHOICE
  tmux_keys 5
  tmux_wait_for '[ #5 - Sorted Listings of ALL Accounts ]' || exit 1
  tmux_keys Enter
  tmux_wait_for 'Set Lines per Page = 66' || exit 1
  tmux_keys Enter
  tmux_wait_for 'Tap any Key When Ready' || exit 1
  tmux_keys Space
  tmux_wait_for '4 .. Return to MAIN MENU' || exit 1
  tmux_type "$1"
  tmux_keys Enter
  menu_selections
}

step "a listing by name to the default printer"
tmux_type 'lxmain; echo "ended with $?"'
tmux_keys Enter
menu_selections
if tmux_capture | sed -n 2p | grep -q Printed; then fail "a printout named before anything was printed"; fi
to_listing 2
listing="$(new_printout '')"
[ -n "$listing" ] && [ -f "$listing" ] || fail "no listing file in $home/print"
case "$listing" in "$home"/print/LXLISTS-*.txt) ;; *) fail "the listing went to $listing" ;; esac
expect_named_on_menu "$listing" "$(text_pages "$listing")"

step "item 6 ends the suite; the PDF printer next"
tmux_keys 6 Enter
end_suite_at_reminder 'ended with 0'
tmux_keys C-l
tmux_type 'LX_PRINTER=pdf lxmain; echo "pdf run ended with $?"'
tmux_keys Enter
menu_selections
to_listing 3
pdf="$(new_printout "$listing")"
case "$pdf" in "$home"/print/LXLISTS-*.pdf) ;; *) fail "the PDF listing went to '$pdf'" ;; esac
expect_named_on_menu "$pdf" "$(pdf_pages "$pdf")"

step "the aged list from the file tool, through the utility area"
tmux_keys Z
tmux_wait_for '1 --- Read LXACCTS.DAT' || exit 1
tmux_keys 1
tmux_wait_for 'Tab: files' || exit 1
tmux_keys Tab
tmux_wait_for '[ Choose a File ]' || exit 1
tmux_keys 8
tmux_wait_for 'The aged list of 3 clients printe' || exit 1
tmux_keys 6
menu_selections
aged="$(new_printout "$(printf '%s\n' "$listing" "$pdf")")"
case "$aged" in "$home"/print/LXTOOLS-*.pdf) ;; *) fail "the aged list went to '$aged'" ;; esac
expect_named_on_menu "$aged" "$(pdf_pages "$aged")"

step "item 6 ends the suite"
tmux_keys 6 Enter
end_suite_at_reminder 'pdf run ended with 0'
tmux_expect_shell_restored || exit 1
echo "PASS"
