#!/usr/bin/env bash
# Installs what the game needs to build and run on Debian 12. Safe to run again: only missing
# packages are installed.
set -euo pipefail

packages=(
  git ca-certificates build-essential g++ cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libstb-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libimgui-dev
  fonts-noto-core fonts-noto-cjk fonts-tlwg-loma-ttf
  xvfb xauth libgl1-mesa-dri libegl-mesa0 libnotify-bin libglib2.0-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
