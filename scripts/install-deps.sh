#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Idempotent: it asks apt only when a package is missing, and updates the
# package lists at most once per run.
set -euo pipefail

packages=(
  cmake make g++ clang pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-translations-l10n
  libgl-dev
  libeigen3-dev libsuitesparse-dev libopenblas0-serial libsodium-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev xvfb
  fonts-noto-cjk ngspice
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
