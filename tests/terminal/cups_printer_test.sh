# Printing for real through a spooler: a CUPS scheduler of the test's own
# (its configuration, spool and socket in a temporary folder) with a queue on
# cups-pdf's printer, and the demo office's batch posted on a real terminal
# with LX_PDF_COMMAND='lp -d ...' as the only printer setting. The posting's
# PDF is kept under print/ and arrives as one job: the job's file is the PDF
# byte for byte, its pages read back as the PDF's text, and cups-pdf prints
# it on as many pages of the same paper. Skipped where the scheduler or
# cups-pdf is not installed, or cannot start.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/posting_lib.sh"
tmux_require
tmux_require_programs lxpost lxdemo-office
skip() { echo "SKIP: $1"; exit 77; }
for tool in cupsd lp lpadmin lpstat pdftotext pdfinfo; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (cups, cups-client, poppler-utils)"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] || skip "cups-pdf is not installed (printer-driver-cups-pdf)"
# cups-pdf's backend runs only under a scheduler started by root.
[ "$(id -u)" = 0 ] || skip "cups-pdf prints only under a scheduler run by root"

spooler="$(mktemp -d)"
chmod 755 "$spooler"
socket="$spooler/cups.sock"
mkdir -p "$spooler/spool" "$spooler/cache" "$spooler/state" "$spooler/log"
cat >"$spooler/cupsd.conf" <<EOF
Listen $socket
LogLevel warn
PreserveJobFiles Yes
PreserveJobHistory Yes
Browsing No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
EOF
cat >"$spooler/cups-files.conf" <<EOF
ServerRoot $spooler
RequestRoot $spooler/spool
TempDir $spooler/spool
CacheDir $spooler/cache
StateDir $spooler/state
ErrorLog $spooler/log/error_log
AccessLog $spooler/log/access_log
PageLog $spooler/log/page_log
Printcap /dev/null
User lp
Group lp
SystemGroup root
EOF
cupsd -f -c "$spooler/cupsd.conf" -s "$spooler/cups-files.conf" >"$spooler/log/cupsd.out" 2>&1 &
cupsd_pid=$!
title="lx-cups-test-$$"
# cups-pdf writes where its own configuration says, for the job's owner.
owner_home="$(getent passwd "$(id -un)" | cut -d: -f6)"
out_dir="$(sed -n 's/^Out[[:space:]]\{1,\}//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -1)"
out_dir="${out_dir:-\${HOME\}/PDF}"
out_dir="${out_dir//\$\{HOME\}/$owner_home}"
stop_spooler() {
  kill "$cupsd_pid" 2>/dev/null
  wait "$cupsd_pid" 2>/dev/null
  rm -f "$out_dir/$title"*
  rm -rf "$spooler"
}
trap stop_spooler EXIT
export CUPS_SERVER="$socket"
for _ in $(seq 50); do
  [ -S "$socket" ] && lpstat -r >/dev/null 2>&1 && break
  sleep 0.1
done
lpstat -r >/dev/null 2>&1 || skip "the scheduler did not start: $(cat "$spooler/log/cupsd.out" "$spooler/log/error_log" 2>/dev/null)"
lpadmin -p lxtest -E -v cups-pdf:/ -P "$ppd" 2>/dev/null || skip "the scheduler refused the cups-pdf queue"

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" "LX_PAPER=A4" "CUPS_SERVER=$socket" || exit 1
trap 'stop_spooler; tmux_stop' EXIT
home="$TMUX_LIB_HOME"
"$LX_BIN_DIR/lxdemo-office" "$home/office" >/dev/null || fail "no demo office"

step "the demo office's batch posted, LX_PDF_COMMAND the only printer setting"
start_demo_posting "LX_HOME=$home/office LX_DRIVE_C=$home/office/C LX_PDF_COMMAND='lp -d lxtest -t $title' lxpost"
answer_posting_sheets
tmux_keys Enter
# The posting goes back to the main menu, which names the PDF and its pages.
tmux_wait_for '[There may be a slight pause]' || exit 1
shopt -s nullglob
pdfs=("$home"/office/print/LXPOST-*.pdf)
shopt -u nullglob
[ "${#pdfs[@]}" = 1 ] || fail "expected the posting's one PDF under print/, found: ${pdfs[*]:-none}"
pdf="${pdfs[0]}"
pages="$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')"
[ "${pages:-0}" -ge 10 ] || fail "the PDF has ${pages:-no} pages"
pdfinfo "$pdf" | grep -q "^Title: *Ledger sheets, posting of $(date +%Y-%m-%d)$" || fail "the PDF is titled: $(pdfinfo "$pdf" | grep Title)"
expect_printout_named ".../office/print/${pdf##*/}" "$pages"
end_suite_from_menu "posting ended with 0"

step "the spooler took it as one job, the PDF byte for byte"
for _ in $(seq 100); do
  [ -n "$(lpstat -W completed -o lxtest 2>/dev/null)" ] && break
  sleep 0.1
done
jobs="$(lpstat -W completed -o lxtest | wc -l)"
[ "$jobs" = 1 ] || fail "the queue finished $jobs jobs: $(lpstat -W all -o)"
job_file="$(ls "$spooler"/spool/d*-001 2>/dev/null | head -1)"
[ -n "$job_file" ] || fail "no job file in the spool: $(ls "$spooler/spool")"
cmp "$job_file" "$pdf" || fail "the job is not the PDF"
[ "$(pdftotext -layout "$job_file" -)" = "$(pdftotext -layout "$pdf" -)" ] || fail "the job's pages do not read as the PDF's"

step "cups-pdf printed it on as many pages of the same paper"
printed=""
for _ in $(seq 100); do
  printed="$(ls "$out_dir/$title"* 2>/dev/null | head -1)"
  [ -n "$printed" ] && break
  sleep 0.1
done
[ -n "$printed" ] || fail "cups-pdf wrote nothing to $out_dir: $(tail -5 "$spooler/log/error_log" 2>/dev/null)"
[ "$(pdfinfo "$printed" | sed -n 's/^Pages: *//p')" = "$pages" ] || fail "cups-pdf printed $(pdfinfo "$printed" | grep Pages)"
pdfinfo "$printed" | grep -q '^Page size: *595 x 842 pts (A4)' || fail "cups-pdf printed on $(pdfinfo "$printed" | grep 'Page size')"
echo "PASS"
