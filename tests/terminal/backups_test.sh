# Snapshots and backups on a real terminal. A posting and an erase of the
# rates each leave a snapshot holding the files as they were just before; a
# restore puts one back byte for byte and is itself undone; a restore is
# refused while a program changes the books. On the backup screen F2 takes
# the backup folder and F1 copies the office into it, compared here with the
# data files; a folder that is not there is reported with nothing changed.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"  # generous: a loaded two-core machine must pass too
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/bytes_lib.sh"
tmux_require
tmux_require_programs lxmain lxfees lxpost lxtools

readonly S0=00000000 S1=0000803f S1_5=0000c03f S15=00007041 S60=00007042 S90=0000b442 S500=0000fa43

tmux_start_shell "LX_PRINTER=" "LX_DRIVE_C=" "LX_ERASE_CODE=" || exit 1
home="$TMUX_LIB_HOME"
data="$home/C/LEDGERS"
tools() { LX_HOME="$home" LX_DRIVE_C= "$LX_BIN_DIR/lxtools" "$@"; }
same_files() {  # FOLDER-A FOLDER-B WHAT
  local name
  for name in LXSCHED.DAT LXACCTS.DAT LXENTRY.DAT; do
    cmp -s "$1/$name" "$2/$name" || fail "$3: $name differs"
  done
}
keep_files() {  # FOLDER: the three data files copied there
  mkdir -p "$1" && cp "$data/LXSCHED.DAT" "$data/LXACCTS.DAT" "$data/LXENTRY.DAT" "$1/"
}

step "an office of one client, 0012, with a batch of one entry of 1.5 hours at 60 waiting"
write_location "$home"
append_hex "$data/LXSCHED.DAT" "$(rate_record DEC 1989 $S60 $S0 $S15 SMITH 100 $S0 $S500)"
for ((n = 2; n <= 20; n++)); do append_hex "$data/LXSCHED.DAT" "$(rate_record ___ ____ $S0 $S0 $S15 _____ ___ $S0 $S0)"; done
append_hex "$data/LXSCHED.DAT" "$(rate_record DEC 1989 $S0 $S0 $S15 _____ 100 $S0 $S500)"
append_hex "$data/LXSCHED.DAT" "$(rate_record ___ ____ $S0 $S0 $S15 _____ ___ $S1 $S0)"
append_hex "$data/LXSCHED.DAT" "$(rate_record ___ ____ $S0 $S0 $S15 _____ ___ $S1 $S0)"
append_hex "$data/LXACCTS.DAT" "$(ledger_record 'Acme Hardware Co.' ACME 0012 O)"
append_hex "$data/LXENTRY.DAT" "$(entry_record 0012 'Acme Hardware Co.' DT 5 T SMITH Review $S60 $S1_5 $S90 $S0)"
keep_files "$home/before-posting"

step "lxpost posts the batch; a snapshot of the files before it wrote"
tmux_type 'lxpost; echo "ended with $?"'
tmux_keys Enter
tmux_wait_for 'NEVER RUN THIS SECTION TWICE ON THE SAME DATA !!' || exit 1
tmux_keys Right Enter
tmux_wait_for 'Tap any Key When Ready' || exit 1
tmux_keys x
print_sheet new
tmux_wait_for 'When you tap <RETURN> the old daily data is erased.' || exit 1
tmux_keys Enter
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
cmp -s "$home/before-posting/LXACCTS.DAT" "$data/LXACCTS.DAT" && fail "the posting changed no ledger"
keep_files "$home/after-posting"
listing="$(tools snapshots)" || fail "lxtools snapshots: $listing"
echo "$listing"
posting_snapshot="$(ls "$data/LXSNAPS" | grep -- '-posting$')" || fail "no posting snapshot"
same_files "$home/before-posting" "$data/LXSNAPS/$posting_snapshot" "the posting's snapshot"
echo "$listing" | grep -qF "$posting_snapshot" || fail "the listing does not name $posting_snapshot"
echo "$listing" | grep -qF "1 client, 1 entry waiting" || fail "the listing does not give the snapshot's counts"

step "item 2 to the rates, erased with the code; a restore is refused while the rates program holds the files"
start_section_from_menu 2 '[ #2 - Daily Input ]'
tmux_wait_for 'Normally just tap <RETURN> key to proceed' || exit 1
answer WIPEEVERYFIGUREBEGINFRESHLY
tmux_wait_for 'This ERASES ALL Professional' || exit 1
answer YES
tmux_wait_for 'of these rates will be saved unless this is done.' || exit 1
tmux_keys Enter
tmux_wait_for 'Do You Want To Make Any Changes?  Y/N' || exit 1
# The first erase's snapshot: the confirmed erase is followed by the automatic
# one (the flag amount is 0 then), whose snapshot may fall into another second.
erase_snapshot="$(ls "$data/LXSNAPS" | grep -- '-erase' | head -1)"
[ -n "$erase_snapshot" ] || fail "no erase snapshot"
same_files "$home/after-posting" "$data/LXSNAPS/$erase_snapshot" "the erase's snapshot"
refused="$(tools restore "$posting_snapshot" 2>&1)" && fail "a restore ran beside the rates program: $refused"
echo "$refused" | grep -qF "LXFEES is changing the office's files" || fail "the refusal says: $refused"
cmp -s "$home/after-posting/LXACCTS.DAT" "$data/LXACCTS.DAT" || fail "the refused restore changed the ledgers"
answer N
tmux_wait_for 'Do you want to return to the MENU?' || exit 1
answer Y
tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
keep_files "$home/after-erase"

step "the posting's snapshot restored byte for byte, then the restore undone"
restored="$(tools restore "$posting_snapshot")" || fail "restore: $restored"
echo "$restored"
same_files "$home/before-posting" "$data" "after the restore"
undo="$(echo "$restored" | sed -n 's/.*undo with: lxtools restore //p')"
[ -n "$undo" ] || fail "the restore names no snapshot to undo it"
tools restore "$undo" >/dev/null || fail "the undo failed"
same_files "$home/after-erase" "$data" "after the undo"

step "a damaged snapshot is refused, nothing changed"
printf 'x' >>"$data/LXSNAPS/$posting_snapshot/LXACCTS.DAT"
refused="$(tools restore "$posting_snapshot" 2>&1)" && fail "a damaged snapshot was restored"
echo "$refused" | grep -qF "LXACCTS.DAT is 140 bytes, but 139 were copied." || fail "the refusal says: $refused"
same_files "$home/after-erase" "$data" "after the refused restore"

step "item 6, the backup screen: F2 a folder that is not there, F1 fails and says so"
menu_selections
tmux_keys 6 Enter
tmux_wait_for 'Make BACKUP DISKS !!!' || exit 1
tmux_keys Enter
tmux_wait_for 'No backup folder is chosen yet.  Tap F2 to choose one, then F1.' || exit 1
tmux_wait_for 'F1 backs up,  F2 chooses the backup folder,  F3 ends.' || exit 1
tmux_keys F2
tmux_wait_for 'Type the backup path' || exit 1
answer "$home/usb"
tmux_wait_for "Backup path: $home/usb" || exit 1
tmux_wait_for 'The backup path is not there: connect the disk, then tap F1.' || exit 1
tmux_keys F1
tmux_wait_for 'BACKUP FAILED - nothing was changed in the data files:' || exit 1
tmux_wait_for 'is not there. Is the disk in its' || exit 1
[ -e "$home/usb" ] && fail "the missing backup folder was made"
[ "$(cat "$home/LXBACKUP.CFG")" = "$home/usb" ] || fail "LXBACKUP.CFG holds $(cat "$home/LXBACKUP.CFG")"

step "the folder there: F1 backs up, the copies are the data files"
mkdir "$home/usb"
tmux_keys F1
tmux_wait_for 'Copied and compared byte for byte into the folder:' || exit 1
tmux_wait_for 'Backup made and compared byte for byte.  Tap F3 to END.' || exit 1
backup="$(ls -d "$home"/usb/LXBACKUP-*)" || fail "no backup folder"
same_files "$data" "$backup" "the backup"
cmp -s "$home/LXDRIVE.DAT" "$backup/LXDRIVE.DAT" || fail "the backup's LXDRIVE.DAT differs"
tmux_keys F3
tmux_wait_for 'ended with 0' || exit 1
tmux_expect_shell_restored || exit 1

step "the backup folder restored, after the files were changed"
cp "$home/before-posting/LXACCTS.DAT" "$data/LXACCTS.DAT"
tools restore "$backup" >/dev/null || fail "the restore of the backup failed"
same_files "$home/after-erase" "$data" "after restoring the backup"
echo "PASS"
