#!/usr/bin/env bash
# Runs the libFuzzer targets of the kept files (tests/fuzz) for longer than the tests do: each
# for SECONDS (default 300), from the seed corpus and what earlier runs found, kept in
# build-fuzz/corpus/. Any crash, hang or sanitizer report stops the target and fails the run,
# leaving the input that did it beside the target (crash-*, timeout-*).
#
# usage: bench/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
ttf="$(scripts/ttf-source)"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPARTNERS_FUZZ=ON -DPARTNERS_WERROR=ON -DPARTNERS_SDL_TTF_SOURCE="$ttf" >/dev/null
cmake --build build-fuzz
for kind in settings statistics game start; do
  target=fuzz_${kind}_file
  [ "$kind" = start ] && target=fuzz_start
  corpus="build-fuzz/corpus/$kind"
  mkdir -p "$corpus"
  echo "== $target, $seconds s"
  (cd build-fuzz && "./tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=3072 -print_final_stats=1 "../$corpus" "../tests/fuzz/corpus/$kind" 2>&1 |
    grep -E '^(Done|stat::number_of_executed_runs|stat::peak_rss_mb|==[0-9]+==|SUMMARY)')
done
