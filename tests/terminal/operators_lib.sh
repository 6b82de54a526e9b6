# Shell functions for real-terminal tests with several operators on one
# office: more tmux sessions on the same private server and program
# directory, and a data directory made ready for them.
#
#   . "$(dirname "$0")/operators_lib.sh"
#   operators_start 2          # sessions "lx" and "op2", one LX_HOME, data at C:\LEDGERS
#   at op2; tmux_type lxclient; tmux_keys Enter
#   at lx;  tmux_wait_for '...'
#
# fail, answer and the main menu's screens come from tmux_lib.sh.
. "$(dirname "${BASH_SOURCE[0]}")/tmux_lib.sh"

# The session the tmux_* functions act on from here. Named exactly ("=NAME:"):
# a bare name would also match, as a prefix, a window named after the
# program running in another session ("lx" in "lxmain").
at() { TMUX_LIB_SESSION="=$1:"; }

# Skips the test (exit 77) unless every named program is built.
operators_skip_unless_built() {
  local program
  for program in "$@"; do
    if [ ! -x "$LX_BIN_DIR/$program" ]; then
      echo "SKIP: $program is not built yet"
      exit 77
    fi
  done
}

# Starts N shells (sessions lx, op2, op3, ...) on one program directory whose
# data location is C:\LEDGERS, with an empty data directory ($OPERATORS_DATA).
operators_start() {
  local count="$1" n
  tmux_start_shell || exit 1
  OPERATORS_DATA="$TMUX_LIB_HOME/C/LEDGERS"
  mkdir -p "$OPERATORS_DATA"
  { printf 'C'; printf '%-35s' LEDGERS; } >"$TMUX_LIB_HOME/LXDRIVE.DAT"
  local settings=("TERM=xterm-256color" "LX_HOME=$TMUX_LIB_HOME" "PATH=$LX_BIN_DIR:$PATH"
                  "LANG=C.UTF-8" "LC_ALL=C.UTF-8")
  local command="env" setting
  for setting in "${settings[@]}"; do command+=" $(printf '%q' "$setting")"; done
  command+=" PS1='lx\$ ' bash --norc --noprofile -i"
  for ((n = 2; n <= count; n++)); do
    tmux_run new-session -d -s "op$n" -x 80 -y 25 "$command"
    tmux_run set-option -t "op$n" status off >/dev/null
    at "op$n"
    tmux_wait_for 'lx$' || exit 1
  done
  at lx
}

# Rates records 1 to 26 (zero bytes) with a flag amount of 100 in record 21,
# so the rates editor keeps them; the ledger count (record 22) is $1.
operators_rates_file() {
  local count="${1:-0}"
  head -c $((26 * 86)) /dev/zero >"$OPERATORS_DATA/LXSCHED.DAT"
  printf '\x00\x00\xc8\x42' | dd of="$OPERATORS_DATA/LXSCHED.DAT" bs=1 seek=$((20 * 86 + 52)) conv=notrunc status=none
  operators_set_counter 22 "$count"
}

# The little-endian single of a whole number 0 to 32767, as \x escapes.
single_bytes() {
  local n="$1" e=0 bits=0
  if [ "$n" -gt 0 ]; then
    while [ $((1 << (e + 1))) -le "$n" ]; do e=$((e + 1)); done
    bits=$(( ((127 + e) << 23) | ((n - (1 << e)) << (23 - e)) ))
  fi
  printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((bits & 255)) $(((bits >> 8) & 255)) $(((bits >> 16) & 255)) $((bits >> 24))
}

# Stores a whole number in the counter of record $1 (22 or 23).
operators_set_counter() {
  # shellcheck disable=SC2059
  printf "$(single_bytes "$2")" |
    dd of="$OPERATORS_DATA/LXSCHED.DAT" bs=1 seek=$((($1 - 1) * 86 + 36)) conv=notrunc status=none
}

# The counter of record $1, as the single it holds.
operators_counter() {
  od -An -tf4 -j $((($1 - 1) * 86 + 36)) -N4 "$OPERATORS_DATA/LXSCHED.DAT" | tr -d ' '
}

# Client ledger records 1 to N named "CLIENT n" with file number n.
operators_clients() {
  local n
  : >"$OPERATORS_DATA/LXACCTS.DAT"
  for ((n = 1; n <= $1; n++)); do
    { printf '%-30s%-5s%-5sO' "CLIENT $n" "" "$n"; head -c 72 /dev/zero; printf '%10s' ''; head -c 16 /dev/zero; } \
      >>"$OPERATORS_DATA/LXACCTS.DAT"
  done
  operators_set_counter 22 "$1"
}

# The names of the client records held, one a line (empty for a blank record).
operators_client_names() {
  local file="$OPERATORS_DATA/LXACCTS.DAT" size n
  size=$(stat -c %s "$file")
  for ((n = 0; n < size / 139; n++)); do
    dd if="$file" bs=1 skip=$((n * 139)) count=30 status=none | tr -d '\0' | sed 's/ *$//'
    echo
  done
}

# Professional slot $1 (1 to 8): identifier, name, whole hourly rate.
operators_professional() {
  local offset=$((($1 - 1) * 86))
  # shellcheck disable=SC2059
  printf "$(single_bytes "$4")" | dd of="$OPERATORS_DATA/LXSCHED.DAT" bs=1 seek=$((offset + 7)) conv=notrunc status=none
  printf '%-10.10s%-3.3s' "$3" "$2" | dd of="$OPERATORS_DATA/LXSCHED.DAT" bs=1 seek=$((offset + 23)) conv=notrunc status=none
}

# Record 21: month, year and the default identifier (the flag amount stays).
operators_rates_dates() {
  local offset=$((20 * 86))
  printf '%-3.3s%-4.4s' "$1" "$2" | dd of="$OPERATORS_DATA/LXSCHED.DAT" bs=1 seek=$offset conv=notrunc status=none
  printf '%-3.3s' "$3" | dd of="$OPERATORS_DATA/LXSCHED.DAT" bs=1 seek=$((offset + 33)) conv=notrunc status=none
}

# An office ready for the daily input: one professional (100 SMITH at 60 an
# hour, the default), DEC 1989, and N clients.
operators_daily_office() {
  operators_rates_file
  operators_professional 1 100 SMITH 60
  operators_rates_dates DEC 1989 100
  operators_clients "$1"
}

# In the current session: the daily input started from the shell, through
# its start-up questions, to the first entry's day prompt.
operators_entry_started() {
  tmux_type 'lxentry'; tmux_keys Enter
  entry_startup ''
  tmux_wait_for '[ Choices: ]' || exit 1
}

# A time entry typed up to the final check: day, file number, hours, subject.
operators_time_entry() {
  entry_head "$1" "$2" '' T ''
  tmux_wait_for ' Time - Hours/Tenths -- ' || exit 1
  answer "$3"
  tmux_wait_for '[ Comments / Subject ]' || exit 1
  answer "$4"
  tmux_wait_for 'Please type REDO or if all is O.K. then tap <RETURN>' || exit 1
}

# The entry at its final check stored, back at the day prompt.
operators_entry_stored() {
  answer ''
  tmux_wait_for '[ Choices: ]' || exit 1
}

# THE END of the daily input, to the main menu.
operators_entry_ended() {
  answer 'the end'
  tmux_wait_for 'Be <SURE> you have printed out the raw input data.' || exit 1
  tmux_keys Enter
  tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
}

# The subjects of the daily entries held (bytes 58 to 87), one a line.
operators_entry_subjects() {
  local file="$OPERATORS_DATA/LXENTRY.DAT" size n
  size=$(stat -c %s "$file")
  for ((n = 0; n < size / 136; n++)); do
    dd if="$file" bs=1 skip=$((n * 136 + 58)) count=30 status=none | tr -d '\0' | sed 's/ *$//'
    echo
  done
}

# In the current session: the client master list from the main menu's opening
# notice (item 1), to its first screen.
operators_client_list_from_menu() {
  menu_selections
  tmux_keys 1 Enter
  tmux_wait_for 'Tap <RETURN> when ready' || exit 1
  tmux_keys Enter
  tmux_wait_for 'Tap any key' || exit 1
}

# From the client master list's first screen to the name prompt of a new
# client, which is to be record RECORD.
operators_new_client() {  # RECORD
  tmux_wait_for 'Tap any key' || exit 1
  tmux_keys Space
  tmux_wait_for 'Are you adding a new client' || exit 1
  answer YES
  tmux_wait_for "This is RECORD #  $1" || exit 1
}

# At the name prompt: the client typed as the last new one, then the printer
# ready, no changes, no printed list, back to the main menu.
operators_last_client() {  # NAME FILE-NUMBER RESPONSIBILITY
  answer "$1"
  answer "$2"
  answer "$3"
  tmux_wait_for 'Is this the last new ledger sheet?' || exit 1
  answer YES
  tmux_wait_for 'Is The Printer Ready' || exit 1
  answer Y
  tmux_wait_for 'Do you want to make any changes ?' || exit 1
  answer N
  tmux_wait_for 'Do you want a Complete Printed Client List ?' || exit 1
  answer N
  tmux_wait_for '[ About the TIME & EXPENSE billing suite ]' || exit 1
}
