#!/usr/bin/env bash
# The hostile tester's run: both fuzz targets for a bounded time each, then
# the key storm over every program, all built with clang under the address
# and undefined-behaviour sanitizers. Prints the figures (executions, keys,
# findings); fails on the first finding, leaving the input that shows it as
# crash-* / leak-* / timeout-* in the build folder's fuzz/ folder.
#
#   tests/fuzz/run.sh                                        # CI: 60 s a target, 20,000 keys a program
#   LX_FUZZ_SECONDS=1800 LX_STORM_KEYS=1000000 LX_STORM_SEEDS=5 tests/fuzz/run.sh   # the long run
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${LX_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${LX_FUZZ_SECONDS:-60}"
keys="${LX_STORM_KEYS:-20000}"
seeds="${LX_STORM_SEEDS:-1}"

if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: no fuzzing"; exit 1
fi
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLX_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  -DLX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_records fuzz_startup test_storm

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tests/sanitizer/leaks.supp"
mkdir -p "$build/fuzz"
for target in fuzz_records fuzz_startup; do
  corpus="$build/fuzz/$target.corpus"
  mkdir -p "$corpus"
  echo "=== $target: $seconds s ==="
  (cd "$build/fuzz" && "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus" 2>"$target.log") || { tail -60 "$build/fuzz/$target.log"; exit 1; }
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$build/fuzz/$target.log"
  echo "findings: 0"
done

for ((seed = 1; seed <= seeds; seed++)); do
  echo "=== key storm: $keys keys a program, seed $seed ==="
  status=0
  LX_STORM_KEYS="$keys" LX_STORM_SEED="$seed" "$build/bin/test_storm" >"$build/fuzz/storm.log" 2>&1 || status=$?
  grep -E '^\[ storm \]' "$build/fuzz/storm.log" || true
  if [ "$status" != 0 ]; then tail -60 "$build/fuzz/storm.log"; exit 1; fi
  echo "findings: 0"
done
