# One office, two logins, as an office sets it up: two accounts made for the
# test in one group, a folder of that group with the set-group-ID bit (2770),
# and the usual umask 022 for both. One account makes the office; the other
# types an entry, posts (a snapshot taken), imports, restores and backs up;
# then the first does each job again. Every job works, `lxtools check` is in
# order for both, nothing is readable by others and everything is the
# group's. A file made unwritable for the second account is named with its
# owner, rights and the command that puts it right, and nothing is written.
# The accounts are removed at the end. Needs root (exit 77 without).
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/operators_lib.sh"
tmux_require
tmux_require_programs lxmain lxentry lxpost lxtools lxdemo-office
if [ "$(id -u)" != 0 ]; then
  echo "SKIP: only root can make the test's two accounts"
  exit 77
fi
for tool in groupadd useradd userdel groupdel runuser; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

tag="$$"
group="lxoffice$tag"
first="lxfront$tag"
second="lxbooks$tag"
work="$(mktemp -d /tmp/lx-shared-XXXXXX)"
finish() {
  tmux_stop
  local account n
  for account in "$first" "$second"; do
    # The account's shells end with the tmux server, a moment later.
    for ((n = 0; n < 50; n++)); do
      userdel "$account" >/dev/null 2>&1 && break
      getent passwd "$account" >/dev/null || break
      sleep 0.1
    done
    getent passwd "$account" >/dev/null && userdel -f "$account" >/dev/null 2>&1
  done
  groupdel "$group" >/dev/null 2>&1
  rm -rf "$work"
}
trap finish EXIT
groupadd "$group" || fail "groupadd $group"
for account in "$first" "$second"; do
  useradd -M -d /nonexistent -s /bin/bash -U -G "$group" "$account" || fail "useradd $account"
done

# The programs where both accounts may run them (they start each other from their own folder).
chmod 755 "$work"
mkdir -m 755 "$work/bin"
cp "$LX_BIN_DIR"/lx* "$work/bin/"
chmod 755 "$work/bin"/*
office="$work/office"
backups="$work/backups"
for folder in "$office" "$backups"; do
  mkdir "$folder" && chgrp "$group" "$folder" && chmod 2770 "$folder"
done
data="$office/C/DEMO"
settings=("LX_HOME=$office" "LX_PRINTER=" "PATH=$work/bin:/usr/bin:/bin" "LANG=C.UTF-8" "LC_ALL=C.UTF-8"
          "TERM=xterm-256color")
# A sanitizer build's settings go along; its leak list is put where both accounts may read it.
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  value="${!name:-}"
  [ -n "$value" ] || continue
  if [[ "$value" =~ suppressions=([^:]*) ]] && [ -r "${BASH_REMATCH[1]}" ]; then
    cp "${BASH_REMATCH[1]}" "$work/leaks.supp" && chmod 644 "$work/leaks.supp"
    value="${value/${BASH_REMATCH[1]}/$work/leaks.supp}"
  fi
  settings+=("$name=$value")
done

as() {  # ACCOUNT COMMAND...: run with umask 022 as that account
  local account="$1"
  shift
  runuser -u "$account" -- env "${settings[@]}" sh -c 'umask 022; exec "$@"' sh "$@"
}

# A shell of ACCOUNT in a session of its own name, umask 022.
login() {  # ACCOUNT
  local command="runuser -u $1 -- env" setting
  for setting in "${settings[@]}"; do command+=" $(printf '%q' "$setting")"; done
  command+=" bash --norc --noprofile -c $(printf '%q' "umask 022; PS1='lx\$ ' exec bash --norc --noprofile -i")"
  tmux_run new-session -d -s "$1" -x 80 -y 25 "$command"
  tmux_run set-option -t "$1" status off >/dev/null
  at "$1"
  tmux_wait_for 'lx$' || exit 1
}

# Answers the posting's prompts for every client of the batch, to the end.
post_the_batch() {
  start_section_from_menu 3 "[ #3 - Post to a Client's Ledger or Journal Sheet ]"
  tmux_wait_for 'NEVER RUN THIS SECTION TWICE ON THE SAME DATA !!' || exit 1
  tmux_keys Right Enter
  tmux_wait_for 'Tap any Key When Ready' || exit 1
  tmux_keys x
  local deadline=$((SECONDS + 180)) screen
  while [ "$SECONDS" -le "$deadline" ]; do
    screen="$(tmux_capture)"
    case "$screen" in
      *'When you tap <RETURN> the old daily data is erased.'*) tmux_keys Enter; break ;;
      *'If you are SURE this account is being printed for the first time'*) tmux_keys x ;;
      *'Which ROW on the Ledger Sheet do you want to start Printing?'* | \
      *'Tap ANY Key When Ready to PRINT or Input  99  to re-select.'*) answer '' ;;
      *'Cannot Write'* | *'run-time error'*) fail "the posting stopped: $screen" ;;
      *) sleep 0.1; continue ;;
    esac
    tmux_wait_change "$screen" || exit 1
  done
  tmux_wait_for '[There may be a slight pause]' || exit 1
}

# Every job of the office as ACCOUNT: an entry typed, the batch posted, the
# imports, a restore of the import's snapshot, a backup on the backup screen.
every_job() {  # ACCOUNT
  local account="$1" said snapshot
  step "$account types an entry"
  at "$account"
  tmux_type 'lxentry; echo "ended with $?"'; tmux_keys Enter
  entry_startup ''
  operators_time_entry 5 1001 1.5 "typed by $account"
  operators_entry_stored
  operators_entry_ended
  step "$account posts the batch"
  post_the_batch
  [ -n "$(ls -d "$data"/LXSNAPS/*-posting* 2>/dev/null)" ] || fail "no posting snapshot"
  step "$account imports clients and entries, then restores the clients' import"
  said="$(as "$account" lxtools import clients "$work/clients-$account.csv" --apply 2>&1)" || fail "import clients: $said"
  snapshot="$(echo "$said" | sed -n 's/.*undo with: lxtools restore \([^ ]*\).*/\1/p')"
  said="$(as "$account" lxtools import entries "$work/entries.csv" --apply 2>&1)" || fail "import entries: $said"
  said="$(as "$account" lxtools restore "$snapshot" 2>&1)" || fail "restore $snapshot: $said"
  step "$account backs up on the backup screen, then ends the suite"
  menu_selections
  tmux_keys 6 Enter
  tmux_wait_for 'Make BACKUP DISKS !!!' || exit 1
  tmux_keys Enter
  tmux_wait_for 'Tap F1 to Backup.' || exit 1
  if ! tmux_capture | grep -qF "Backup path: $backups"; then
    tmux_keys F2
    tmux_wait_for 'Type the backup path' || exit 1
    answer "$backups"
    tmux_wait_for "Backup path: $backups" || exit 1
  fi
  tmux_keys F1
  tmux_wait_for 'Backup made and compared byte for byte.  Tap F3 to END.' || exit 1
  tmux_keys F3
  tmux_wait_for 'ended with 0' || exit 1
  tmux_keys C-l
}

printf '%s\r\n' 'day,file_number,professional,type,hours,amount,start_mileage,end_mileage,source,subject' \
  '6,1002,,T,0.5,,,,,Imported call' >"$work/entries.csv"
number=2000
for account in "$first" "$second"; do
  number=$((number + 1))
  printf '%s\n' 'record,ledger_name,responsibility,file_number,status,charged_this_period,balance_due,last_line,received_this_period,total_hours,total_dollars,services_dollars,prepaid_this_period,prepaid_addon' \
    ",Client of $account,SELF,$number,O,0,0,0,0,0,0,0,0,0" >"$work/clients-$account.csv"
done
chmod 644 "$work"/*.csv

step "$first makes the office"
as "$first" lxdemo-office "$office" || fail "lxdemo-office as $first"
login "$first"
login "$second"

every_job "$second"
every_job "$first"

step "check is in order for both; nothing is readable by others; everything is the group's"
for account in "$first" "$second"; do
  said="$(as "$account" lxtools check 2>&1)" || fail "lxtools check as $account: $said"
done
open="$(find "$office" "$backups" -mindepth 1 ! -type l -perm /o=rwx)"
[ -z "$open" ] || fail "readable by others: $open"
foreign="$(find "$office" "$backups" ! -group "$group")"
[ -z "$foreign" ] || fail "not the group's: $foreign"
unshared="$(find "$office" "$backups" -type f ! -perm -g=rw)"
[ -z "$unshared" ] || fail "not writable by the group: $unshared"
echo "the rights of what the suite made, by kind:"
find "$office" "$backups" -mindepth 1 -printf '%M %p\n' | sed -E "s|$work/||; s/[0-9]{8}-[0-9]{6}[^/ ]*/<stamp>/g" | sort -u -k2

step "a file $first made unwritable for $second: named with owner, rights and command; nothing written"
chmod g-w "$data/LXACCTS.DAT"
before="$(md5sum "$data"/LXACCTS.DAT "$data"/LXENTRY.DAT "$data"/LXSCHED.DAT)"
said="$(as "$second" lxtools import clients "$work/clients-$second.csv" --apply 2>&1)" &&
  fail "the import went on: $said"
echo "$said" | grep -qF "$data/LXACCTS.DAT belongs to $first (group $group, rw-r-----): $second may not write it." ||
  fail "the refusal says: $said"
echo "$said" | grep -qF "Put it right, as $first, with: chmod g+w $data/LXACCTS.DAT" || fail "no command: $said"
said="$(as "$second" lxtools check 2>&1)" && fail "check is in order with LXACCTS.DAT unwritable for the group"
echo "$said" | grep -qF "chmod g+w $data/LXACCTS.DAT" || fail "check says: $said"
at "$second"
tmux_type 'lxentry; echo "ended with $?"'; tmux_keys Enter
tmux_wait_for '[ Cannot Write ]' || exit 1
tmux_wait_for 'Nothing has been changed.' || exit 1
# The window breaks the message at blanks: read back as one line.
shown="$(tmux_capture | sed 's/║//g' | tr '\n' ' ' | tr -s ' ')"
case "$shown" in
  *"$second may not write it. Put it right, as $first, with: chmod g+w $data/LXACCTS.DAT"*) ;;
  *) fail "the window says: $shown" ;;
esac
tmux_keys x
tmux_wait_for '[There may be a slight pause]' || exit 1
[ "$(md5sum "$data"/LXACCTS.DAT "$data"/LXENTRY.DAT "$data"/LXSCHED.DAT)" = "$before" ] ||
  fail "a refused job wrote to the data files"
echo "PASS"
