#!/usr/bin/env bash
# Installs what is missing, then checks everything CI checks: the formatting
# of every C++ file, a build without a single compiler warning, every test,
# and every test once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
export SORTEIRA_WERROR=ON
bash scripts/build.sh
(
  export QT_QPA_PLATFORM=offscreen
  cd build
  ctest --output-on-failure --timeout 600 -j2
)
bash scripts/test-sanitizers.sh
