#!/usr/bin/env bash
# Fuzzes one input of the program for a while: scripts/fuzz.sh TARGET SECONDS
# (sorteira-fuzz --list names the targets). Builds the fuzzer in ./build;
# SORTEIRA_FUZZ_BUILD names another build folder (build-asan for the
# sanitizers). A finding is kept in fuzz-findings/ of that folder; add it to
# tests/fuzz/corpus/TARGET once its fault is mended, so CI replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [--seed N] [--runs N]" >&2
  exit 2
fi
build="${SORTEIRA_FUZZ_BUILD:-build}"
cmake --build "$build" --target sorteira-fuzz > /dev/null
export QT_QPA_PLATFORM=offscreen
exec "$build/tests/sorteira-fuzz" "$1" "$2" --findings "$build/fuzz-findings" "${@:3}"
