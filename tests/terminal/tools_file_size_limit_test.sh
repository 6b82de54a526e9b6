# The file tool's commands under a file-size limit (ulimit -f) at several
# sizes: each either finishes, or says the file is too large, exits 1 (never
# ends on the signal) and leaves the office's files byte for byte as they
# were; `lxtools check` finds them in order; and the same command run again
# without the limit leaves exactly what a run that never met the limit leaves.
set -u
: "${LX_BIN_DIR:?LX_BIN_DIR must name the folder of the built programs}"
tools="$LX_BIN_DIR/lxtools"
fail() { echo "FAIL: $*"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

in_office() { local home="$1"; shift; LX_HOME="$home" LX_PRINTER= LX_DRIVE_C= "$@"; }
# Every file under a folder with its checksum (the lock's own file left out:
# it is made by whichever command runs first).
fingerprint() { (cd "$1" && find . \( -type f -o -type d \) ! -name LXINUSE.LCK -print0 | sort -z |
  xargs -0 -I{} sh -c 'if [ -d "{}" ]; then echo "{}/"; else echo "{} $(md5sum <"{}" | cut -c1-32)"; fi'); }
# The same, with the names that carry the time of a run (snapshots, audit
# copies, printouts) reduced to what they are, and a copy's list (it says
# when it was taken) only named.
shape() { fingerprint "$1" | sed -E -e 's/[0-9]{8}-[0-9]{6}(\.[0-9]{3}-[0-9]{7}-[0-9]{2})?/STAMP/g' \
  -e 's/(STAMP-[a-z]+)-[0-9]+/\1/' -e 's/(LXCOPY.TXT) .*/\1/' | sort; }

step() { echo "-- $*"; }

step "an office of 25 clients, a batch of 30 entries with its audit copy, a snapshot"
"$LX_BIN_DIR/lxdemo-office" "$work/base" >/dev/null || fail "no demo office"
# The demo's batch was never printed: its entries go, so that the batch is
# the imported one, all of it on the audit copy.
rm "$work/base/C/DEMO/LXENTRY.DAT"
printf '\0\0\0\0' | dd of="$work/base/C/DEMO/LXSCHED.DAT" bs=1 seek=$((22 * 86 + 36)) conv=notrunc status=none
{
  printf '%s\r\n' 'day,file_number,professional,type,hours,amount,start_mileage,end_mileage,source,subject'
  for day in $(seq 1 30); do printf '%s\r\n' "$day,1001,,T,1.5,,,,,Review of file $day"; done
} >"$work/entries.csv"
in_office "$work/base" "$tools" import entries "$work/entries.csv" --apply >/dev/null || fail "the entries import failed"
printf 'ledger_name,file_number\r\nDunn,4000\r\nEvans,4001\r\n' >"$work/clients.csv"
in_office "$work/base" "$tools" import clients "$work/clients.csv" --apply >/dev/null || fail "the clients import failed"
snapshot="$(ls "$work/base/C/DEMO/LXSNAPS")"
rm -rf "$work/base/print"
printf 'Avery & Brooks\nMain Street 1\n555-0100\noffice@example.com\n' >"$work/base/LXOFFICE.TXT"
printf 'ledger_name,file_number\r\nFrost,4002\r\nGrant,4003\r\n' >"$work/more.csv"

# An office whose client file is its largest: 95 clients (13,205 bytes).
cp -a "$work/base" "$work/large"
{ printf 'ledger_name,file_number\r\n'; for n in $(seq 5000 5067); do printf 'Client %s,%s\r\n' "$n" "$n"; done; } >"$work/many.csv"
in_office "$work/large" "$tools" import clients "$work/many.csv" --apply >/dev/null || fail "the large office failed"
rm -rf "$work/large/C/DEMO/LXSNAPS"

# An office whose count of clients is one short.
cp -a "$work/base" "$work/miscounted"
printf '\0\0\xd0\x41' | dd of="$work/miscounted/C/DEMO/LXSCHED.DAT" bs=1 seek=$((21 * 86 + 36)) conv=notrunc status=none

# name | office | limits in KiB | the command's words ("OUT" stands for a folder outside the office)
everywhere="1 2 3 5 8 16"
cases=(
  "import clients|base|$everywhere|import clients $work/more.csv --apply"
  "import clients, the snapshot taken and the client file at the limit|large|13|import clients $work/more.csv --apply"
  "restore|base|$everywhere|restore $snapshot"
  "repair counts|miscounted|$everywhere|repair counts --write"
  "export csv|base|$everywhere|export csv OUT/csv"
  "export journal|base|$everywhere|export journal OUT/journal.ledger"
  "reprint audit|base|$everywhere|reprint audit"
  "aged list as CSV|base|$everywhere|aging --csv OUT/aged.csv"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name office limits words <<<"$row"
  step "$name"
  # What the command leaves when no limit stops it (in the same folders: a
  # journal names the office's folder).
  rm -rf "$work/run" "$work/out" && cp -a "$work/$office" "$work/run" && mkdir "$work/out"
  # shellcheck disable=SC2086
  in_office "$work/run" "$tools" ${words//OUT/$work/out} >"$work/whole.txt" 2>&1 ||
    fail "$name without a limit: $(cat "$work/whole.txt")"
  expected="$(shape "$work/run"; echo ==; shape "$work/out")"
  for blocks in $limits; do
    rm -rf "$work/run" "$work/out" && cp -a "$work/$office" "$work/run" && mkdir "$work/out"
    # A snapshot taken before the failing write may stay (sound): the files themselves must be as they were.
    before="$(fingerprint "$work/run/C" | grep -v /LXSNAPS/)"
    checked_before="$(in_office "$work/run" "$tools" check)"
    # shellcheck disable=SC2086
    # Its output goes through pipes to files the limit does not reach.
    { { (ulimit -f "$blocks"; in_office "$work/run" "$tools" ${words//OUT/$work/out}); echo $? >"$work/status"; } \
      2>&1 1>&3 | cat >"$work/err.txt"; } 3>&1 | cat >"$work/out.txt"
    status="$(cat "$work/status")"
    case "$status" in
      0) ;;
      1)
        grep -Eq 'the file is too large|File too large' "$work/err.txt" || fail "$name at $blocks KiB says: $(cat "$work/err.txt")"
        [ "$(fingerprint "$work/run/C" | grep -v /LXSNAPS/)" = "$before" ] ||
          fail "$name at $blocks KiB changed the office: $(diff <(echo "$before") <(fingerprint "$work/run/C"))"
        in_office "$work/run" "$tools" snapshots >"$work/snapshots.txt" ||
          fail "$name at $blocks KiB left a snapshot: $(cat "$work/snapshots.txt")"
        [ -z "$(find "$work/out" -name '*.part')" ] || fail "$name at $blocks KiB left $(find "$work/out" -name '*.part')"
        # What reached the printer ends with a whole page (or nothing); the run again prints it all.
        for printout in "$work/run/print"/*; do
          [ -f "$printout" ] || continue
          [ ! -s "$printout" ] || [ "$(tail -c 2 "$printout" | od -An -tx1 | tr -d ' ')" = 0c0a ] ||
            fail "$name at $blocks KiB left $printout cut: $(tail -c 40 "$printout" | od -c | tail -3)"
          rm "$printout"
        done
        ;;
      *) fail "$name at $blocks KiB ended with status $status: $(cat "$work/out.txt" "$work/err.txt")" ;;
    esac
    if [ "$status" = 1 ]; then
      # The check finds the office as it found it before the run (in order, but for the miscounted one).
      in_office "$work/run" "$tools" check >"$work/check.txt"
      [ "$(cat "$work/check.txt")" = "$checked_before" ] ||
        fail "$name at $blocks KiB: $(diff <(echo "$checked_before") "$work/check.txt")"
      # shellcheck disable=SC2086
      in_office "$work/run" "$tools" ${words//OUT/$work/out} >"$work/again.txt" 2>&1 ||
        fail "$name at $blocks KiB, run again: $(cat "$work/again.txt")"
    fi
    in_office "$work/run" "$tools" check >"$work/check.txt" || fail "$name at $blocks KiB, then again: $(cat "$work/check.txt")"
    got="$(shape "$work/run"; echo ==; shape "$work/out")"
    [ "$got" = "$expected" ] || fail "$name at $blocks KiB (status $status) left other files: $(diff <(echo "$expected") <(echo "$got"))"
    echo "   $blocks KiB: status $status"
  done
done
echo "PASS"
