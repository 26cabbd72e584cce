#!/usr/bin/env bash
# Builds everything and runs every test: first a normal build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer (skip that pass with QF_SKIP_SANITIZE=1), then
# every fuzz target for a few seconds on its corpus (QF_FUZZ_SECONDS each, default 5; skip that
# pass with QF_SKIP_FUZZ=1); a target that finds a crash fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh
jobs="${QF_JOBS:-$(nproc)}"

run_pass() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -DQF_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
}

echo "== build and test =="
run_pass build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "${QF_SKIP_SANITIZE:-0}" != "1" ]; then
  echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer =="
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_pass build/asan -DCMAKE_BUILD_TYPE=Debug -DQF_SANITIZE=ON
fi
if [ "${QF_SKIP_FUZZ:-0}" != "1" ]; then
  echo "== fuzz targets, briefly on their corpora =="
  QF_FUZZ_PARALLEL="${QF_FUZZ_PARALLEL:-2}" bash scripts/fuzz.sh "${QF_FUZZ_SECONDS:-5}"
fi
