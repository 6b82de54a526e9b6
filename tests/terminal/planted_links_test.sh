# A link planted in the place of a file or folder the suite makes, leading to
# a file or folder the test owns (as another member of a shared office could
# plant one): every job that would write there refuses, names the link, and
# what the link leads to keeps every byte. A link higher up (the data
# directory itself) is the office's own and still works.
set -u
. "$(dirname "$0")/tmux_lib.sh"
: "${LX_BIN_DIR:?LX_BIN_DIR must name the folder of the built programs}"
tmux_require_programs lxtools lxdemo-office

work="$(mktemp -d "${TMPDIR:-/tmp}/lx-links-XXXXXX")"
trap 'rm -rf "$work"' EXIT
tools() { LX_HOME="$office" LX_DRIVE_C="$office/C" LX_PRINTER= "$LX_BIN_DIR/lxtools" "$@"; }
listing() { [ ! -d "$1" ] || (cd "$1" && find . -printf '%p %s\n' | sort); }

printf '%s\r\n' 'day,file_number,professional,type,hours,amount,start_mileage,end_mileage,source,subject' \
  '5,1001,,T,1.5,,,,,Review of file' >"$work/entries.csv"
printf '%s\n' 'record,ledger_name,responsibility,file_number,status,charged_this_period,balance_due,last_line,received_this_period,total_hours,total_dollars,services_dollars,prepaid_this_period,prepaid_addon' \
  ',New Client,SELF,2001,O,0,0,0,0,0,0,0,0,0' >"$work/clients.csv"

# A fresh demo office with one snapshot in it (a client import takes it).
fresh_office() {
  office="$work/office-$1"
  data="$office/C/DEMO"
  "$LX_BIN_DIR/lxdemo-office" "$office" || fail "the demo office was not written"
  tools import clients "$work/clients.csv" --apply >/dev/null || fail "the first import failed"
  snapshot="$(ls "$data/LXSNAPS" | head -1)"
}

# WHERE (data or program) NAME KIND (file or folder) and the lxtools command that writes there.
cases=(
  "data LXINUSE.LCK file import entries $work/entries.csv --apply"
  "data LXENTRY.DAT file import entries $work/entries.csv --apply"
  "data LXSCHED.DAT file import entries $work/entries.csv --apply"
  "data LXAUDIT folder import entries $work/entries.csv --apply"
  "data LXACCTS.DAT file import clients $work/clients.csv --apply"
  "data LXIMPORT.RUN file import clients $work/clients.csv --apply"
  "data LXSNAPS folder import clients $work/clients.csv --apply"
  "data LXHIST.journal file restore SNAPSHOT"
  "data LXPOST.JNL file restore SNAPSHOT"
  "program print folder import entries $work/entries.csv --apply"
  "program LXOFFICE.TXT file statements"
  "program exports/clients.csv file export csv PROGRAM/exports"
)
n=0
for row in "${cases[@]}"; do
  n=$((n + 1))
  read -r where name kind command <<<"$row"
  step "$name planted as a link, then: lxtools $command"
  fresh_office "$n"
  folder="$data"
  [ "$where" = program ] && folder="$office"
  planted="$folder/$name"
  victim="$work/victim-$n"
  if [ "$kind" = folder ]; then
    mkdir "$victim" && echo "another member's" >"$victim/theirs.txt"
  else
    echo "another member's file" >"$victim"
  fi
  before="$(listing "$victim"; cat "$victim" 2>/dev/null)"
  mkdir -p "$(dirname "$planted")"
  rm -rf "$planted"
  ln -s "$victim" "$planted"
  command="${command//SNAPSHOT/$snapshot}"
  command="${command//PROGRAM/$office}"
  # shellcheck disable=SC2086
  said="$(tools $command 2>&1)" && fail "lxtools $command went through the link: $said"
  echo "$said" | grep -qF "$planted is a link to $victim" || fail "the message does not name the link: $said"
  [ "$(listing "$victim"; cat "$victim" 2>/dev/null)" = "$before" ] || fail "what $planted leads to was changed"
  [ -L "$planted" ] || fail "the link itself was taken away"
done

step "a link to the data directory itself is the office's own: the jobs work through it"
fresh_office linked
mv "$office/C/DEMO" "$work/real-data"
ln -s "$work/real-data" "$office/C/DEMO"
tools import entries "$work/entries.csv" --apply >/dev/null || fail "an import through the office's own link failed"
tools check >/dev/null || fail "check through the office's own link: $(tools check)"
echo "PASS"
