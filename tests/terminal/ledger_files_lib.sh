# Data files for the real-terminal tests of the programs that only read the
# client file (the summaries, the listings), written byte by byte, and the
# printouts read back.
#
#   . "$(dirname "$0")/ledger_files_lib.sh"
#   write_location "$home"                      # drive C, path LEDGERS
#   write_rates "$data" "$SINGLE_500" "$SINGLE_5"   # flag amount, ledger count
#   append_client "$data" 'Baker & Sons' SELF 20 O "$DOUBLE_500"

# Little-endian singles and doubles of the figures the tests use.
readonly SINGLE_500=0000fa43 SINGLE_3=00004040 SINGLE_4=00008040 SINGLE_5=0000a040
readonly DOUBLE_0=0000000000000000 DOUBLE_500=0000000000407f40 DOUBLE_500_01=5c8fc2f528407f40
readonly DOUBLE_MINUS_25=00000000000039c0 DOUBLE_1234_5=00000000004a9340

hex_text() {  # TEXT WIDTH: the text padded with blanks (or cut) to WIDTH
  printf "%-${2}.${2}s" "$1" | od -An -tx1 -v | tr -d ' \n'
}
hex_zeros() { local i; for ((i = 0; i < $1; i++)); do printf '00'; done; }

append_hex() {  # FILE HEX
  local hex="$2" escaped=""
  while [ -n "$hex" ]; do
    escaped+="\\x${hex:0:2}"
    hex="${hex:2}"
  done
  printf "$escaped" >>"$1"
}

# LXDRIVE.DAT in the program directory naming drive C and path LEDGERS, and
# the data directory it names (drive C is <program directory>/C).
write_location() {  # HOME
  append_hex "$1/LXDRIVE.DAT" "$(hex_text C 1)$(hex_text LEDGERS 35)$(hex_zeros 36)"
  mkdir -p "$1/C/LEDGERS"
}

# LXSCHED.DAT: records 1 to 20 empty, record 21 with the flag amount at byte
# 52, record 22 with the ledger count at byte 36.
write_rates() {  # DATA-DIRECTORY FLAG-SINGLE COUNT-SINGLE
  local file="$1/LXSCHED.DAT"
  append_hex "$file" "$(hex_zeros $((20 * 86)))"
  append_hex "$file" "$(hex_zeros 52)$2$(hex_zeros 30)"
  append_hex "$file" "$(hex_zeros 36)$3$(hex_zeros 46)"
}

# One record of LXACCTS.DAT: the texts, the balance due, every other figure 0.
append_client() {  # DATA-DIRECTORY NAME RESPONSIBILITY FILE-NUMBER STATUS BALANCE-DOUBLE
  append_hex "$1/LXACCTS.DAT" \
    "$(hex_text "$2" 30)$(hex_text "$3" 5)$(hex_text "$4" 5)$(hex_text "$5" 1)$(hex_zeros 8)$6$(hex_zeros 56)$(hex_text '' 10)$(hex_zeros 16)"
}

# The main menu: from its notice screen to the menu, then an item's help
# window, Enter, and the printer reminder.
start_section_from_menu() {  # DIGIT HELP-TITLE
  tmux_wait_for '[There may be a slight pause]' || exit 1
  tmux_keys a
  tmux_wait_for '[ Selections ]' || exit 1
  tmux_keys "$1"
  tmux_wait_for "$2" || exit 1
  tmux_keys Enter
  tmux_wait_for 'Set Lines per Page = 66' || exit 1
  tmux_keys Enter
}

# Item 6 of the main menu ends the suite.
end_suite_from_menu() {
  tmux_wait_for '[There may be a slight pause]' || exit 1
  tmux_keys a
  tmux_wait_for '[ Selections ]' || exit 1
  tmux_keys 6
  tmux_wait_for '[ #6 - The End ]' || exit 1
  tmux_keys Enter
  tmux_wait_for 'Make BACKUP DISKS !!!' || exit 1
  tmux_keys Enter
  tmux_wait_for 'Tap F3 to END' || exit 1
  tmux_keys F3
  tmux_wait_for 'ended with 0' || exit 1
}

# Fails unless FILE holds a listing heading (the date, the time, HEADING),
# then exactly the lines of EXPECTED-FILE.
expect_printout() {  # FILE HEADING EXPECTED-FILE
  local first
  first="$(head -n 1 "$1")"
  if ! printf '%s\n' "$first" | grep -qE "^         [0-9]{2}-[0-9]{2}-[0-9]{4}   [0-9]{2}:[0-9]{2}:[0-9]{2}"; then
    echo "FAIL: $1 begins with '$first', not the date and time at column 10"
    exit 1
  fi
  if [ "${first:30}" != "$2" ]; then
    echo "FAIL: $1 has the heading '${first:30}', not '$2'"
    exit 1
  fi
  if ! tail -n +2 "$1" | diff -u "$3" - >/dev/null; then
    echo "FAIL: $1 differs from the expected listing:"
    tail -n +2 "$1" | diff -u "$3" - | sed 's/^/  | /'
    exit 1
  fi
}
