#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the simulator need,
# when any of them is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
    qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qtdeclarative5-dev qttools5-dev
    qml-module-qtquick2 qml-module-qtquick-window2
    python3 python3-dev
    libgtest-dev libgmock-dev googletest
    xvfb xauth fonts-dejavu-core
    clang-format-14
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
