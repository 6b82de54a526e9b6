# What a stopped run leaves, and anything but the suite's own file or folder
# where one belongs, is named by `lxtools check` (exit 1) with the command
# that clears it; that command, run as the check gives it, leaves the office
# in order. A snapshot that was never finished and a restore's work folder
# are also removed by the next run that makes one.
set -u
# What the test plants is closed to others, as the office's own folders are.
umask 077
: "${LX_BIN_DIR:?LX_BIN_DIR must name the folder of the built programs}"
tools="$LX_BIN_DIR/lxtools"
fail() { echo "FAIL: $*"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
in_office() { LX_HOME="$work/office" LX_PRINTER= LX_DRIVE_C= "$@"; }
"$LX_BIN_DIR/lxdemo-office" "$work/base" >/dev/null || fail "no demo office"
data="$work/office/C/DEMO"
# A process that has ended, for the part file of a printout whose program is gone.
sh -c 'exit 0' & gone=$!; wait "$gone"

# what is left | how it is planted (in the office's data folder, its program folder beside it)
cases=(
  "a folder in place of the lock|rm -f LXINUSE.LCK; mkdir LXINUSE.LCK"
  "a pipe in place of the office's heading|rm -f ../../LXOFFICE.TXT; mkfifo ../../LXOFFICE.TXT"
  "a folder in place of the backup folder's setting|mkdir ../../LXBACKUP.CFG"
  "a folder in place of the mark of an import of clients|mkdir LXIMPORT.RUN"
  "a file in place of the audit copies' folder|echo x >LXAUDIT"
  "a file in place of the snapshots' folder|echo x >LXSNAPS"
  "a file in place of the printouts' folder|echo x >../../print"
  "a restore's work folder|mkdir -p LXRESTORE.TMP && echo part >LXRESTORE.TMP/LXACCTS.DAT"
  "a snapshot without its list|mkdir -p LXSNAPS/20261222-070530-posting && cp LXACCTS.DAT LXSNAPS/20261222-070530-posting/"
  "the part file of a printout whose program is gone|mkdir -p ../../print && echo '%PDF' >../../print/.LXPOST-20261222-070530.pdf.$gone.part"
)
for row in "${cases[@]}"; do
  IFS='|' read -r what plant <<<"$row"
  echo "-- $what"
  rm -rf "$work/office" && cp -a "$work/base" "$work/office"
  in_office "$tools" check >/dev/null || fail "the office is not in order before $what"
  (cd "$data" && eval "$plant") || fail "cannot plant $what"
  in_office "$tools" check >"$work/check.txt"; status=$?
  [ "$status" = 1 ] || fail "check exits $status with $what: $(cat "$work/check.txt")"
  line="$(grep -E ': (rm|mv) ' "$work/check.txt")" || fail "check names no command for $what: $(cat "$work/check.txt")"
  [ "$(echo "$line" | wc -l)" = 1 ] || fail "check names $what more than once: $line"
  command="${line##*: }"
  echo "   $command"
  (cd "$work" && eval "$command") || fail "the check's command for $what fails: $command"
  in_office "$tools" check >"$work/check.txt" || fail "after $command: $(cat "$work/check.txt")"
done

echo "-- the next run that makes one removes an unfinished snapshot and a restore's work folder"
rm -rf "$work/office" && cp -a "$work/base" "$work/office"
printf 'ledger_name,file_number\r\nDunn,4000\r\n' >"$work/one.csv"
in_office "$tools" import clients "$work/one.csv" --apply >/dev/null || fail "the import failed"
snapshot="$(ls "$data/LXSNAPS")"
mkdir "$data/LXSNAPS/20000101-000000-posting" "$data/LXRESTORE.TMP"
in_office "$tools" restore "$snapshot" >"$work/restore.txt" 2>&1 || fail "the restore failed: $(cat "$work/restore.txt")"
[ ! -e "$data/LXSNAPS/20000101-000000-posting" ] || fail "the unfinished snapshot is still there"
[ ! -e "$data/LXRESTORE.TMP" ] || fail "the restore's work folder is still there"
in_office "$tools" check >"$work/check.txt" || fail "after the restore: $(cat "$work/check.txt")"
echo "PASS"
