#!/usr/bin/env bash
# Installs what building, running and testing Varhelin needs on Debian 12 (run as root).
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-multimedia-dev libqt6svg6
  qt6-qpa-plugins libgtest-dev gstreamer1.0-plugins-good fonts-dejavu-core fonts-dejavu-extra
  fonts-dancingscript qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
