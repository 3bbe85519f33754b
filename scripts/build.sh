#!/usr/bin/env bash
# Configures and builds into ./build (release with debug information).
# Warnings are errors, as CI builds them; SORTEIRA_WERROR=OFF turns that off.
# Without SORTEIRA_WERROR an existing build folder keeps the choice it was
# made with, so the program and the tests share one build and a second
# command rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
werror=()
if [ -n "${SORTEIRA_WERROR:-}" ]; then
  werror=(-DSORTEIRA_WERROR="$SORTEIRA_WERROR")
elif [ ! -f build/CMakeCache.txt ]; then
  werror=(-DSORTEIRA_WERROR=ON)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${werror[@]}" "$@"
cmake --build build -j"$(nproc)"
