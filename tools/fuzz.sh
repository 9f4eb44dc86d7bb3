#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the address and undefined-behaviour sanitizers
# into build-fuzz/ and runs each for SECONDS seconds, all at once, one core each:
#   bash tools/fuzz.sh SECONDS [TARGET...]     (targets: ini postava hlavniSav nedokonceno svet recovery)
# Needs clang 14 and Debian's libclang-rt-14-dev (libFuzzer and the sanitizer runtimes) besides the
# game's Qt packages. Seeds are the game's own files in tests/fuzz/corpus and the worlds of
# tests/worlds and of build/game/Maps when the game is built; an input that breaks a target is kept in
# build-fuzz/findings/TARGET/ and belongs in tests/fuzz/regressions/TARGET/ once fixed. The recovery
# target makes a game folder per run under build-fuzz/tmp, so a stopped run leaves nothing in /tmp.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: bash tools/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(ini postava hlavniSav nedokonceno svet recovery)

cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel 8

# World seeds: the .map bytes, one NUL byte, the .obk bytes.
mkdir -p build-fuzz/seeds/svet
for map in tests/worlds/*.map build/game/Maps/*.map; do
  [ -f "$map" ] || continue
  { cat "$map"; printf '\0'; cat "${map%.map}.obk"; } >"build-fuzz/seeds/svet/$(basename "$(dirname "$map")")_$(basename "$map" .map)"
done

mkdir -p build-fuzz/tmp
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t" "tests/fuzz/corpus/$t" "tests/fuzz/regressions/$t"
  seeds=("tests/fuzz/corpus/$t" "tests/fuzz/regressions/$t")
  [ -d "build-fuzz/seeds/$t" ] && seeds+=("build-fuzz/seeds/$t")
  TMPDIR="$PWD/build-fuzz/tmp" QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 \
    -timeout=10 -print_final_stats=1 -dict=tests/fuzz/varhelin.dict -artifact_prefix="build-fuzz/findings/$t/" \
    "build-fuzz/corpus/$t" "${seeds[@]}" >"build-fuzz/$t.log" 2>&1 &
done
status=0
wait || status=$?
for t in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$t.log" | grep -o '[0-9]*$' || echo '?')
  found=$(ls "build-fuzz/findings/$t" | wc -l)
  echo "$t: $runs executions, $found findings (log: build-fuzz/$t.log)"
  [ "$found" -eq 0 ] || status=1
done
exit $status
