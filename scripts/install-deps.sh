#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Idempotent: it asks apt only when a package is missing, and updates the
# package lists at most once per run.
set -euo pipefail

# libclang-rt-dev: clang's sanitizer and fuzzer runtimes, which `make fuzz` links; clang only
# recommends them, and a machine that installs no recommended packages lacks them.
packages=(
  cmake make ninja-build g++ clang libclang-rt-dev lld pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-translations-l10n
  libgl-dev
  libfontconfig-dev libfreetype-dev libharfbuzz-dev libicu-dev
  libeigen3-dev libsuitesparse-dev libopenblas0-serial libsodium-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev xvfb
  fonts-noto-cjk ngspice
)

# One query for every package and no other process: on a machine where all is installed this
# is the whole run, and `make run` pays it before every start.
declare -A installed=()
while read -r name status; do
  if [ "$status" = "install ok installed" ]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  if [ -z "${installed[$p]:-}" ]; then missing+=("$p"); fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
