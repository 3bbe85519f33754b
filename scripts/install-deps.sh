#!/usr/bin/env bash
# Installs what building, running and testing Sorteira needs on Debian 12.
set -euo pipefail
packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev libssl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev qt6-multimedia-dev
  qt6-charts-dev libqt6opengl6-dev famfamfam-flag-png qt6-translations-l10n
  fonts-dejavu-core fonts-liberation2 fonts-wine
  openssl xvfb xauth x11-utils desktop-file-utils clang-format
  poppler-utils python3-xlrd libquazip1-qt6-dev libboost-math-dev
  appstream man-db file lintian dbus-daemon
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
