#!/usr/bin/env bash
# Builds the program and runs it (with Clang, as the test command builds and tests it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "${QF_JOBS:-$(nproc)}" --target quillfen
exec build/release/src/Quillfen/quillfen "$@"
