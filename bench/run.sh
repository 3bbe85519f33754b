#!/usr/bin/env bash
# Runs the benchmarks of a build configured with -DSORTEIRA_BUILD_BENCH=ON:
#   bench/run.sh BUILD_DIR
# Each prints the program's figure next to its baseline's and their ratio
# (interleaved rounds, median and minimum; SORTEIRA_BENCH_ROUNDS sets how many).
# Needs `openssl` and the `sqlite3` program; the bets window is measured on
# Xvfb when xvfb-run is there. Nothing is written into the source tree: the
# build goes into BUILD_DIR and the data into temporary folders.
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: bench/run.sh BUILD_DIR" >&2
    exit 2
fi
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$(mkdir -p "$1" && cd "$1" && pwd)"
for tool in openssl sqlite3; do
    command -v "$tool" >/dev/null || { echo "bench/run.sh: $tool is needed" >&2; exit 2; }
done
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORTEIRA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_cryptfile bench_startup bench_draws bench_bets \
    bench_relabel bench_import bench_fetch bench_stats bench_overview bench_reports >/dev/null
cd "${TMPDIR:-/tmp}"
echo "| Work | Sorteira, median (min) | Baseline, median (min) | Ratio | Target |"
echo "|---|---|---|---|---|"
"$build/bin/bench_cryptfile"
"$build/bin/bench_startup"
"$build/bin/bench_draws"
"$build/bin/bench_relabel"
"$build/bin/bench_import"
"$build/bin/bench_fetch"
"$build/bin/bench_stats"
"$build/bin/bench_overview"
"$build/bin/bench_reports"
if command -v xvfb-run >/dev/null; then
    xvfb-run -a "$build/bin/bench_bets"
else
    "$build/bin/bench_bets"
fi
