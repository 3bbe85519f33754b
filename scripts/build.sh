#!/usr/bin/env bash
# Configures and builds into ./build (release with debug information).
# SORTEIRA_WERROR=ON turns compiler warnings into errors, as CI builds do.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DSORTEIRA_WERROR="${SORTEIRA_WERROR:-OFF}" "$@"
cmake --build build -j"$(nproc)"
