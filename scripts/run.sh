#!/usr/bin/env bash
# Installs what is missing, builds, creates the data files on first use and
# starts Sorteira. Without a display it runs inside a virtual one (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
home="${SORTEIRA_HOME:-$PWD/build/bin}"
if [ ! -e "$home/eurob.dll" ] && [ ! -e "$home/eurok.dll" ]; then
  build/bin/sorteira-datafile init "$home"
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/sorteira "$@"
else
  exec xvfb-run -a -s "-screen 0 1280x900x24" build/bin/sorteira "$@"
fi
