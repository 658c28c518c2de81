#!/usr/bin/env bash
# Installs what is missing, builds from scratch and runs every test: once in
# the dev build, once under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the libFuzzer targets briefly on their seed corpus (clang).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

for preset in dev asan; do
  echo "== ${preset}: configure, build, test"
  cmake --preset "${preset}" >/dev/null
  cmake --build --preset "${preset}" -j "${jobs}"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset "${preset}" -j "${jobs}"
done

# The libFuzzer targets (clang): their seed corpus and a short run each.
echo "== fuzz: configure, build, run the corpus"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${jobs}"
ctest --preset fuzz
