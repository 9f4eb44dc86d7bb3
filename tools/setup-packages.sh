#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Varhelin need (or the packages
# named: CI's own), and only when one is missing: as root directly, otherwise through sudo.
# With VARHELIN_QUIET set (CI, the fresh check) it says in one line what it installs and keeps apt's
# progress in a log, printed whole only when the install fails.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-multimedia-dev libqt6svg6
  qt6-qpa-plugins libgtest-dev gstreamer1.0-plugins-good fonts-dejavu-core fonts-dejavu-extra
  fonts-dancingscript qt6-translations-l10n)
[ $# -eq 0 ] || packages=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
  [ -z "${VARHELIN_QUIET:-}" ] || echo "setup-packages: installing ${missing[*]}"
elif command -v sudo >/dev/null; then
  as_root=(sudo)
  echo "Varhelin needs these Debian packages, installing them with sudo: ${missing[*]}"
else
  echo "Varhelin needs these Debian packages; ask an administrator to run: apt-get install ${missing[*]}" >&2
  exit 1
fi
# Waits for another package manager (an automatic update) instead of failing on its lock. The
# install shows apt's own progress: on a fresh system it downloads about 250 MB.
apt=(apt-get -o DPkg::Lock::Timeout=300)
apt_install() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -q &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}
status=0
if [ -n "${VARHELIN_QUIET:-}" ]; then
  log=$(mktemp)
  apt_install >"$log" 2>&1 || { status=$?; cat "$log" >&2; }
  rm -f "$log"
else
  apt_install || status=$?
fi
if [ $status -ne 0 ]; then
  echo "Installing the packages failed; as root, run: apt-get install ${missing[*]}" >&2
  exit 1
fi
