#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need, when any is missing.
# Safe to run again: it does nothing when everything is present.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++ git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libepoxy-dev libgl-dev libegl-dev libgles-dev libgl1-mesa-dri
  libglm-dev libstb-dev libfontconfig-dev fonts-dejavu-core
  libopenal-dev libsndfile1-dev libbullet-dev librecast-dev
  nlohmann-json3-dev libfmt-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
$sudo_cmd apt-get update
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
