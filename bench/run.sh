#!/usr/bin/env bash
# Runs the benchmarks of a build configured with -DSORTEIRA_BUILD_BENCH=ON:
#   bench/run.sh BUILD_DIR
# Each puts the program's figure next to its baseline's and their ratio
# (interleaved rounds, median and minimum; SORTEIRA_BENCH_ROUNDS sets how
# many); the script ends with the table of all of them, as the README holds it.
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
    bench_relabel bench_import bench_fetch bench_stats bench_overview bench_reports bench_wheels \
    >/dev/null
cd "${TMPDIR:-/tmp}"
# Each benchmark writes its notes (rounds, rows compared) and its rows of the
# table; the notes go to the error output as they come, the table is printed
# whole at the end. A benchmark whose rows or output differ from its
# baseline's ends with a failure, and so does this script.
table=""
run() {
    local out
    if ! out="$("$@")"; then
        printf '%s\n' "$out" >&2
        echo "bench/run.sh: $(basename "$1") failed; its figures are not shown" >&2
        exit 1
    fi
    printf '%s\n' "$out" | grep -v '^| ' >&2 || true
    table+="$(printf '%s\n' "$out" | grep '^| ' || true)"$'\n'
}
run "$build/bin/bench_cryptfile"
run "$build/bin/bench_startup"
run "$build/bin/bench_draws"
run "$build/bin/bench_relabel"
run "$build/bin/bench_import"
run "$build/bin/bench_fetch"
run "$build/bin/bench_stats"
run "$build/bin/bench_overview"
run "$build/bin/bench_reports"
# The wheel cases with a 10 s budget; `bench_wheels --long` adds the 60 s ones.
run "$build/bin/bench_wheels"
if command -v xvfb-run >/dev/null; then
    run xvfb-run -a "$build/bin/bench_bets"
else
    run "$build/bin/bench_bets"
fi
echo "| Work | Sorteira, median (min) | Baseline, median (min) | Ratio | Target |"
echo "|---|---|---|---|---|"
printf '%s' "$table" | grep -v '^$'
