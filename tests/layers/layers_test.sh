#!/usr/bin/env bash
# The layer check passes on the tree as it is and fails on a copy of it with
# an include planted against the layers.
set -euo pipefail
source_dir="${LX_SOURCE_DIR:?LX_SOURCE_DIR must name the source tree}"
check="$source_dir/tests/layers/check_layers.sh"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

bash "$check" "$source_dir" >/dev/null || { bash "$check" "$source_dir"; exit 1; }

# A copy of the sources, then one planted include a case; each must be named.
plant_and_check() {
  local file="$1" include="$2" words="$3"
  rm -rf "${copy:?}"/*
  (cd "$source_dir" && find . \( -name build -o -name 'build-*' -o -name .git -o -name tests -o -name bench \) -prune -o \
    \( -name '*.h' -o -name '*.cpp' \) -print | tar -cf - -T -) | tar -xf - -C "$copy"
  printf '#include "%s"\n' "$include" >>"$copy/$file"
  if out=$(bash "$check" "$copy"); then
    echo "FAIL: $file including $include passed the layer check"
    exit 1
  fi
  case "$out" in
    *"$words: $file includes $include"*) ;;
    *) echo "FAIL: the check did not name $file including $include:"; echo "$out"; exit 1 ;;
  esac
}

plant_and_check records/money.cpp tools/program.h "upward include"
plant_and_check screens/window.h records/money.h "upward include"
plant_and_check books/posting_history.h safekeeping/office_lock.h "upward include"
plant_and_check tools/imports/csv_reader.cpp tools/commands.h "upward include"
plant_and_check entry/program.cpp posting/program.h "one program includes another's"
echo "the layer check names every planted include"
