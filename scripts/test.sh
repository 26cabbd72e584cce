#!/usr/bin/env bash
# Builds everything and runs every test, in two trees, both with Clang:
#  - build/release: the program as scripts/run.sh builds it (RelWithDebInfo), with the code under
#    tests/ built without optimisation or debug information (it is most of the build; the code
#    under test keeps its flags); then every test.
#  - build/asan: every library under AddressSanitizer and UndefinedBehaviorSanitizer at -O1 with
#    libFuzzer's coverage, XML through a TinyXML built with the same sanitizers
#    (scripts/fetch-tinyxml-source.sh; the system library where its source cannot be had), the
#    test code under the same sanitizers at -O0 without coverage, and the fuzz targets, all in one
#    tree; then the same tests (skip this pass with QF_SKIP_SANITIZE=1), then every fuzz target
#    for a few seconds on its corpus (QF_FUZZ_SECONDS each, default 5; skip with QF_SKIP_FUZZ=1).
#    A target that finds a crash fails the run.
# QF_JOBS sets the build's and the tests' parallelism (default: the number of cores). At its end
# the command prints the wall time of each phase.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="${QF_JOBS:-$(nproc)}"

phase_names=()
phase_seconds=()
phase_start=0
begin_phase() { phase_start=$SECONDS; echo "== $1 =="; }
end_phase() { phase_names+=("$1"); phase_seconds+=($((SECONDS - phase_start))); }
report() {
  local i total=0
  echo "== wall time by phase =="
  for i in "${!phase_names[@]}"; do
    printf '%-34s %4d min %02d s\n' "${phase_names[$i]}" $((phase_seconds[i] / 60)) $((phase_seconds[i] % 60))
    total=$((total + phase_seconds[i]))
  done
  printf '%-34s %4d min %02d s\n' "total" $((total / 60)) $((total % 60))
}
trap report EXIT

begin_phase "set-up (packages)"
bash scripts/install-deps.sh
end_phase "set-up (packages)"

# run_pass NAME DIR cmake-arguments...
run_pass() {
  local name="$1" dir="$2"; shift 2
  begin_phase "$name: configure"
  cmake -S . -B "$dir" -DQF_WERROR=ON "$@" >/dev/null
  end_phase "$name: configure"
  begin_phase "$name: build"
  cmake --build "$dir" -j "$jobs"
  end_phase "$name: build"
  begin_phase "$name: tests"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
  end_phase "$name: tests"
}

run_pass "release" build/release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DQF_TEST_CODE_OPTIONS=-O0;-g0"

if [ "${QF_SKIP_SANITIZE:-0}" != "1" ]; then
  begin_phase "sanitizer: TinyXML source"
  tinyxml=""
  if ! tinyxml="$(bash scripts/fetch-tinyxml-source.sh "$root/build/fuzz-deps/tinyxml")"; then
    echo "warning: no TinyXML source; the sanitizer tree uses the system library, whose reads are not checked" >&2
    tinyxml=""
  fi
  end_phase "sanitizer: TinyXML source"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_pass "sanitizer" build/asan -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" \
      "-DCMAKE_C_FLAGS_DEBUG=-O1 -gline-tables-only" "-DQF_TEST_CODE_OPTIONS=-O0;-fno-sanitize=fuzzer-no-link" \
      -DQF_SANITIZE=ON -DQF_FUZZ=ON -DQF_FUZZ_TINYXML_SOURCE="$tinyxml"
  if [ "${QF_SKIP_FUZZ:-0}" != "1" ]; then
    begin_phase "fuzz targets"
    QF_FUZZ_BUILD=build/asan QF_FUZZ_PARALLEL="${QF_FUZZ_PARALLEL:-2}" bash scripts/fuzz.sh "${QF_FUZZ_SECONDS:-5}"
    end_phase "fuzz targets"
  fi
elif [ "${QF_SKIP_FUZZ:-0}" != "1" ]; then
  begin_phase "fuzz targets (build and runs)"
  QF_FUZZ_PARALLEL="${QF_FUZZ_PARALLEL:-2}" bash scripts/fuzz.sh "${QF_FUZZ_SECONDS:-5}"
  end_phase "fuzz targets (build and runs)"
fi
