# Data files for the real-terminal tests of the programs that only read the
# client file (the summaries, the listings), written byte by byte, and the
# printouts read back. The hex and the records come from bytes_lib.sh.
#
#   . "$(dirname "$0")/ledger_files_lib.sh"
#   write_location "$home"                      # drive C, path LEDGERS
#   write_rates "$data" "$SINGLE_500" "$SINGLE_5"   # flag amount, ledger count
#   append_client "$data" 'Baker & Sons' SELF 20 O "$DOUBLE_500"
. "$(dirname "${BASH_SOURCE[0]}")/bytes_lib.sh"

# Little-endian singles and doubles of the figures the tests use.
readonly SINGLE_500=0000fa43 SINGLE_3=00004040 SINGLE_4=00008040 SINGLE_5=0000a040
readonly DOUBLE_0=0000000000000000 DOUBLE_500=0000000000407f40 DOUBLE_500_01=5c8fc2f528407f40
readonly DOUBLE_MINUS_25=00000000000039c0 DOUBLE_1234_5=00000000004a9340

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
  append_hex "$1/LXACCTS.DAT" "$(ledger_record "$2" "$3" "$4" "$5" "$6")"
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
