# The PDF printer reaching a file-size limit (ulimit -f) part-way through the
# demo office's posting: the program stops with the printer's message naming
# the sheet it could not write and the sheets the PDF holds, exit status 2,
# the terminal given back; the PDF opens with those sheets, whole, and no
# part file is left beside it.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/posting_lib.sh"
tmux_require
tmux_require_programs lxpost lxdemo-office
for tool in pdftotext pdfinfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool (poppler-utils) is not installed"; exit 77; }
done

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" "LX_PAPER=A4" || exit 1
home="$TMUX_LIB_HOME"
"$LX_BIN_DIR/lxdemo-office" "$home/office" >/dev/null || fail "no demo office"
pdf="$home/sheets/posting.pdf"
mkdir -p "$home/sheets"

step "the posting's sheets to a PDF that may grow to 40 KB"
start_demo_posting "(ulimit -f 40; LX_HOME=$home/office LX_DRIVE_C=$home/office/C LX_PRINTER=$pdf exec lxpost)"
answer_posting_sheets
tmux_wait_for "posting ended with 2" || exit 1
message="$(tmux_capture | tr -d '\n')"
case "$message" in
  *"Printer $pdf: cannot write sheet "*"; $pdf holds the "*" before it"*"(File too large)"*) ;;
  *) fail "the message is not the printer's: $message" ;;
esac
held="$(printf '%s' "$message" | sed -E 's/.* holds the ([0-9]+) before it.*/\1/')"
tmux_expect_shell_restored || exit 1

step "the PDF opens with the $held sheets drawn, each to its closing line, and nothing beside it"
[ "$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')" = "$held" ] || fail "the PDF holds $(pdfinfo "$pdf" 2>&1 | grep -i pages)"
[ "$held" -ge 2 ] || fail "only $held sheets fit"
closing="$(pdftotext -layout "$pdf" - | grep -c '^ *\*\*\*\*\*\*\*\*\*\*\*\*\*\*\*\*\*\*$')"
[ "$closing" = "$held" ] || fail "$closing of the $held sheets end with their closing line"
[ "$(ls -A "$home/sheets")" = "posting.pdf" ] || fail "left in the folder: $(ls -A "$home/sheets")"
echo "PASS"
