# The office's data files byte by byte, for the real-terminal tests: records
# built as hex (two digits a byte, singles and doubles as their little-endian
# bytes), files written from hex, and their bytes read back and compared.
#
#   . "$(dirname "$0")/bytes_lib.sh"
#   write_location "$home"            # LXDRIVE.DAT: drive C, path LEDGERS
#   append_hex "$data/LXACCTS.DAT" "$(ledger_record 'Acme Hardware Co.' ACME 0012 O)"
#   expect_bytes "record 1" "$data/LXACCTS.DAT" 0 "$(ledger_record 'Acme Hardware Co.' ACME 0012 O)"
#   before="$(snapshot "$data")"      # later: [ "$(snapshot "$data")" = "$before" ]

hex_text() {  # TEXT WIDTH: the text padded with blanks (or cut) to WIDTH
  printf "%-${2}.${2}s" "$1" | od -An -tx1 -v | tr -d ' \n'
}
hex_zeros() { local i; for ((i = 0; i < $1; i++)); do printf '00'; done; }

append_hex() {  # FILE HEX: the bytes appended to FILE
  # shellcheck disable=SC2059  # the format is nothing but the bytes as \x escapes
  printf "$(printf '%s' "$2" | sed 's/../\\x&/g')" >>"$1"
}

file_hex() {  # FILE OFFSET LENGTH
  od -An -tx1 -v -j "$2" -N "$3" "$1" | tr -d ' \n'
}

# Fails unless FILE holds the bytes HEX from OFFSET on; WHAT names them.
expect_bytes() {  # WHAT FILE OFFSET HEX
  local actual
  actual="$(file_hex "$2" "$3" $((${#4} / 2)))"
  if [ "$actual" != "$4" ]; then
    echo "FAIL: $1 at byte $3 of $2"
    echo "  expected: $4"
    echo "  found:    $actual"
    exit 1
  fi
}

expect_size() {  # FILE BYTES
  local size
  size="$(stat -c %s "$1" 2>/dev/null || echo missing)"
  if [ "$size" != "$2" ]; then
    echo "FAIL: $1 is $size bytes long, not $2"
    exit 1
  fi
}

# Every data file of a data directory as hex, to compare before and after.
snapshot() {  # DATA-DIRECTORY
  od -An -tx1 -v "$1"/LX*.DAT
}

# --- records ---

# LXDRIVE.DAT in the program directory naming drive C and path LEDGERS, and
# the data directory it names (drive C is <program directory>/C).
write_location() {  # HOME
  append_hex "$1/LXDRIVE.DAT" "$(hex_text C 1)$(hex_text LEDGERS 35)$(hex_zeros 36)"
  mkdir -p "$1/C/LEDGERS"
}

# A record of LXSCHED.DAT: month, year, hourly rate, (a spare rate, 0),
# mileage, mark-up, name, identifier, counter, (12 bytes 0), flag amount,
# (30 bytes 0).
rate_record() {  # MONTH YEAR HOURLY MILEAGE MARKUP NAME ID COUNTER FLAG
  printf '%s' "$(hex_text "$1" 3)$(hex_text "$2" 4)$3$(hex_zeros 4)$4$5$(hex_text "$6" 10)$(hex_text "$7" 3)$8"
  printf '%s' "$(hex_zeros 12)$9$(hex_zeros 30)"
}

# A record of LXACCTS.DAT: name, responsibility, file number, status, then the
# balance due, the last line, total hours and total dollars (doubles, 0 where
# left out); every other figure 0 and the reserved text blank.
ledger_record() {  # NAME RESPONSIBILITY FILE-NUMBER STATUS [BALANCE [LAST-LINE [HOURS [DOLLARS]]]]
  local zero
  zero="$(hex_zeros 8)"
  printf '%s' "$(hex_text "$1" 30)$(hex_text "$2" 5)$(hex_text "$3" 5)$(hex_text "$4" 1)$zero${5:-$zero}${6:-$zero}"
  printf '%s' "$zero${7:-$zero}${8:-$zero}$(hex_zeros 24)$(hex_text '' 10)$(hex_zeros 16)"
}

# A record of LXENTRY.DAT for DEC 1989: file number, name, source, day, type,
# associate, subject, hourly rate, hours, amount, mark-up (singles).
entry_record() {  # FILE NAME SOURCE DAY TYPE ASSOCIATE SUBJECT RATE HOURS AMOUNT MARKUP
  printf '%s' "$(hex_text "$1" 5)$(hex_text "$2" 30)$(hex_text "$3" 3)$(hex_text "$4" 2)$(hex_text DEC 3)"
  printf '%s' "$(hex_text 1989 4)$(hex_text "$5" 1)$(hex_text "$6" 10)$(hex_text "$7" 30)$8$9$(hex_zeros 4)"
  printf '%s' "${10}${11}$(hex_zeros 28)"
}

# LXSCHED.DAT for DEC 1989: SMITH (identifier 100) at 60 an hour, a mileage
# rate of 0.25, a mark-up of 15 %, a flag amount of 500, the default
# identifier 100, and the ledger count COUNT (a single's hex; the entry count 0).
write_smith_rates() {  # FILE COUNT-SINGLE
  local zero=00000000 n
  append_hex "$1" "$(rate_record DEC 1989 00007042 0000803e 00007041 SMITH 100 $zero 0000fa43)"
  for ((n = 2; n <= 20; n++)); do append_hex "$1" "$(rate_record ___ ____ $zero $zero $zero _____ ___ $zero $zero)"; done
  append_hex "$1" "$(rate_record DEC 1989 $zero 0000803e 00007041 _____ 100 $zero 0000fa43)"
  append_hex "$1" "$(rate_record ___ ____ $zero $zero $zero _____ ___ "$2" $zero)"
  append_hex "$1" "$(rate_record ___ ____ $zero $zero $zero _____ ___ $zero $zero)"
}
