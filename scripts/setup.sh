#!/usr/bin/env bash
# Installs what the build, the program and its tests need on Debian, when it is missing.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
          qt6-multimedia-dev libssl-dev libsqlite3-dev sqlite3 poppler-utils xvfb xauth xdotool
          openbox x11-xserver-utils x11-utils libx11-dev fonts-liberation2 clang libclang-rt-14-dev
          x11-apps xclip pulseaudio cups printer-driver-cups-pdf)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
