#!/usr/bin/env bash
# Fails when a source file includes one from a higher layer, or when a program
# includes another program's files: the folders, bottom up, are the layers.
#   tests/layers/check_layers.sh [SOURCE_DIR]
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"

# A folder's layer; the programs share one layer and know none of each other.
layer_of() {
  case "$1" in
    platform/*) echo 0 ;;
    screens/*) echo 1 ;;
    records/*) echo 2 ;;
    books/*) echo 3 ;;
    safekeeping/*) echo 4 ;;
    sections/*) echo 5 ;;
    reports/* | documents/*) echo 6 ;;
    mainmenu/* | clients/* | rates/* | entry/* | posting/* | summary/* | listings/*) echo 7 ;;
    tools/office/*) echo 8 ;;
    tools/imports/* | tools/exports/* | tools/reader/*) echo 9 ;;
    tools/*) echo 10 ;;
    demo/* | demooffice/*) echo 11 ;;
    *) echo "" ;;
  esac
}

program_of() {
  case "$1" in
    mainmenu/* | clients/* | rates/* | entry/* | posting/* | summary/* | listings/*) echo "${1%%/*}" ;;
    *) echo "" ;;
  esac
}

failures=0
cd "$root"
while IFS= read -r file; do
  file="${file#./}"
  own=$(layer_of "$file")
  [ -n "$own" ] || continue
  while IFS= read -r included; do
    theirs=$(layer_of "$included")
    [ -n "$theirs" ] || continue
    if [ "$theirs" -gt "$own" ]; then
      echo "upward include: $file includes $included"
      failures=$((failures + 1))
    elif [ "$theirs" -eq 7 ] && [ "$own" -eq 7 ] && [ "$(program_of "$file")" != "$(program_of "$included")" ]; then
      echo "one program includes another's: $file includes $included"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . \( -name build -o -name 'build-*' -o -name .git -o -name tests -o -name bench \) -prune -o \
  \( -name '*.h' -o -name '*.cpp' \) -print | sort)

if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures include(s) against the layers"
  exit 1
fi
echo "the layers hold"
