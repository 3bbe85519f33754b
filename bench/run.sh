#!/usr/bin/env bash
# Builds the benchmarks into ./build and runs them. They print; they do not fail on time.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORTEIRA_BUILD_BENCH=ON
cmake --build build -j"$(nproc)"
build/bin/bench_cryptfile
build/bin/bench_startup
build/bin/bench_draws
build/bin/bench_bets
