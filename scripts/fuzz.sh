#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer;
# XML through a TinyXML built from Debian's source with the same sanitizers) and runs each one
# for a bounded time on its corpus.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target (default 10); no TARGET runs them all. QF_FUZZ_PARALLEL targets run at a
# time (default 1). QF_FUZZ_BUILD names a tree configured with -DQF_FUZZ=ON already (the test
# command's sanitizer tree, which builds the tests and the fuzz targets together); without it the
# targets are built alone in build/fuzz. Each target starts from its seeds in
# fuzz/corpus/<target>/ and keeps what it learns in <tree>/corpus/<target>/; an input that
# crashes a target, breaks one of its checks or runs too long is written to
# <tree>/findings/<target>/. Prints the executions of every
# target and exits non-zero when any target found something.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${1:-10}"
[ $# -gt 0 ] && shift
parallel="${QF_FUZZ_PARALLEL:-1}"
build="${QF_FUZZ_BUILD:-}"

if [ -z "$build" ]; then
  build=build/fuzz
  bash scripts/install-deps.sh >&2
  tinyxml=""
  if tinyxml="$(bash scripts/fetch-tinyxml-source.sh "$root/build/fuzz-deps/tinyxml")"; then
    :
  else
    echo "warning: no TinyXML source; the fuzz targets use the system library, whose reads are not checked" >&2
    tinyxml=""
  fi
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQF_FUZZ=ON -DQF_BUILD_TESTS=OFF \
    -DQF_BUILD_VIEW=OFF -DQF_WERROR=ON -DQF_FUZZ_TINYXML_SOURCE="$tinyxml" "${launcher[@]}" >/dev/null
fi
mapfile -t all < "$build/fuzz/targets.txt"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
cmake --build "$build" -j "${QF_JOBS:-$(nproc)}" --target "${targets[@]}"

# Targets that write seeds of their own from the build: one text or reply per registered record
# class, so that classes added later are seeded too; a backup of every item of the emulator's
# configured camera, so that items added later are seeded too.
seed_writers=(XmlRecordsFuzzer ReplyFuzzer BackupImportFuzzer)

run_target() {
  local target="$1" corpus="$build/corpus/$1" findings="$build/findings/$1" log="$build/logs/$1.log"
  local seeds=("fuzz/corpus/$target")
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  if [[ " ${seed_writers[*]} " == *" $target "* ]]; then
    rm -rf "$build/seeds/$target" && mkdir -p "$build/seeds/$target"
    QF_FUZZ_WRITE_SEEDS="$build/seeds/$target" "$build/fuzz/$target" >/dev/null 2>&1
    seeds+=("$build/seeds/$target")
  fi
  # -close_fd_mask=1: the library's own prints on standard output are not wanted here.
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 \
       -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") executions, no finding"
  else
    echo "$target: FINDING (see $log and $findings/)"
    grep -E "^(==[0-9]+==ERROR|SUMMARY|.*check failed)" "$log" | head -3 | sed 's/^/  /'
    return 1
  fi
}

failed=0
pids=()
names=()
for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=($!)
  names+=("$target")
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit $failed
