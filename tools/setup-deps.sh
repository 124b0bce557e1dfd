#!/usr/bin/env bash
# Installs the Debian packages heliada needs to build, test and run.
# Checks with dpkg first, so it returns at once when everything is there.
set -euo pipefail

PACKAGES=(
  cmake g++ make ninja-build ccache
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-documentation-tools
  assistant-qt6 qt6-svg-dev qt6-translations-l10n libgl-dev
  xvfb xauth x11-apps imagemagick xdotool poppler-utils
  fonts-liberation2 fonts-dejavu-core tzdata
  clang-14 libclang-rt-14-dev clang-format dpkg-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
