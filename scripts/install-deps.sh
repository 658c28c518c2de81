#!/usr/bin/env bash
# Installs every Debian package the build, the Debian package, the tests, the
# benchmarks and the demo need. Idempotent: running it again only checks what
# is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6sql6-sqlite libgl-dev
  libsqlite3-dev sqlite3
  unixodbc unixodbc-dev libsqliteodbc
  libxlsxwriter-dev zlib1g-dev
  qpdf
  poppler-utils fonts-liberation2 python3-openpyxl
  libzint-dev libzxing-dev zxing-cpp-tools
  qt6-multimedia-dev qt6-serialport-dev
  libkreport3-dev
  cups cups-client printer-driver-cups-pdf libcups2-dev
  qt6-translations-l10n
  dpkg-dev groff-base
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
