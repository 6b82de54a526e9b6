# The PDF printer on a real terminal, set as an operator sets it: the same
# summary printed from the main menu once on the text printer and once with
# LX_PRINTER=pdf. The PDF is one file under print/, on the locale's paper,
# its font embedded, and its text reads back as the text printout's lines;
# the end of the suite names the folder. A paper setting it does not know
# stops the program with its message and the terminal given back.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/ledger_files_lib.sh"
tmux_require
tmux_require_programs lxmain lxsumm
for tool in pdftotext pdfinfo pdffonts; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool (poppler-utils) is not installed"; exit 77; }
done

# The listing of all balances, from the main menu; then the end of the suite.
print_summary() {
  tmux_type 'lxmain; echo "ended with $?"'
  tmux_keys Enter
  start_section_from_menu 4 '[ #4 - Financial Summary of all Client Accounts ]'
  tmux_wait_for 'Compressed Font REQUIRED' || exit 1
  tmux_keys Space
  tmux_wait_for '1 .. Positive Amounts Due Only' || exit 1
  tmux_type 2
  tmux_keys Enter
  end_suite_from_menu 'ended with 0'
}

# Lines without trailing blanks or form feeds, blank lines kept: what a
# reader of either printout sees in order; the heading's date and time as
# such (the two runs are seconds apart); the blank lines after a page's last
# line dropped (a reader of a PDF cannot tell them).
lines_of() {
  sed -E -e 's/\f//g' -e 's/ *$//' -e 's/[0-9]{2}-[0-9]{2}-[0-9]{4}   [0-9]{2}:[0-9]{2}:[0-9]{2}/DATE   TIME/' |
    sed -e ':a' -e '/^\n*$/{$d;N;ba' -e '}'
}

kept="$(mktemp -d)"
write_office() {  # HOME
  local data="$1/C/LEDGERS"
  write_location "$1"
  write_rates "$data" "$SINGLE_500" "$SINGLE_3"
  append_client "$data" 'Baker & Sons' SELF 20 O "$DOUBLE_500"
  append_client "$data" 'Carter' SELF 0012 O "$DOUBLE_0"
  append_client "$data" 'Evans' CO 0130 O "$DOUBLE_1234_5"
}

step "the summary on the text printer"
tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" "LX_SOUND=off" || exit 1
write_office "$TMUX_LIB_HOME"
print_summary
cp "$TMUX_LIB_HOME"/print/LXSUMM-*.txt "$kept/summary.txt" || fail "no text printout"
text="$kept/summary.txt"
tmux_stop

step "the same on the PDF printer, LC_PAPER naming a US locale"
tmux_start_shell "LX_PRINTER=pdf" "LX_DRIVE_C=" "LX_SOUND=off" "LC_ALL=" "LC_PAPER=en_US.UTF-8" || exit 1
trap 'rm -rf "$kept"; tmux_stop' EXIT
write_office "$TMUX_LIB_HOME"
print_summary
tmux_expect "Printouts are in $TMUX_LIB_HOME/print" || exit 1
shopt -s nullglob
pdfs=("$TMUX_LIB_HOME"/print/*)
shopt -u nullglob
[ "${#pdfs[@]}" = 1 ] || fail "expected one PDF under print/, found: ${pdfs[*]:-none}"
pdf="${pdfs[0]}"
case "${pdf##*/}" in LXSUMM-*.pdf) ;; *) fail "the PDF is named ${pdf##*/}" ;; esac
pdfinfo "$pdf" | grep -q '^Page size: *612 x 792 pts (letter)' || fail "not on Letter: $(pdfinfo "$pdf" | grep 'Page size')"
pdfinfo "$pdf" | grep -q '^Pages: *1$' || fail "not one page"
pdffonts "$pdf" | grep 'DejaVuSansMono' | grep -q ' yes yes yes ' || fail "the font is not embedded: $(pdffonts "$pdf")"
if [ "$(pdftotext -layout "$pdf" - | lines_of)" != "$(lines_of <"$text")" ]; then
  echo "FAIL: the PDF's text is not the text printout's"
  diff <(lines_of <"$text") <(pdftotext -layout "$pdf" - | lines_of)
  exit 1
fi

step "a paper it does not know: the message, nothing printed, the shell's terminal back"
tmux_type 'LX_PAPER=B5 lxsumm; echo "ended with $?"'
tmux_keys Enter
tmux_wait_for 'LXSUMM: LX run-time error: Printer setting LX_PAPER is "B5": it must be A4 or Le' || exit 1
tmux_wait_for 'ended with 2' || exit 1
tmux_expect_shell_restored || exit 1
[ "$(ls "$TMUX_LIB_HOME"/print | wc -l)" = 1 ] || fail "the refused run printed"
echo "the summary as the PDF reads back:"
pdftotext -layout "$pdf" - | sed 's/^/  | /'
