#!/usr/bin/env bash
# Installs the Debian 12 packages NAL needs (skipped when they are all there),
# then configures and builds one build type into build/<type>.
#   scripts/setup.sh [Release|Debug|Asan]
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_TYPE="${1:-Release}"
PACKAGES=(
    build-essential cmake ninja-build pkg-config git
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
    libbullet-dev libcurl4-openssl-dev nlohmann-json3-dev libglm-dev uuid-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    libssl-dev libsqlite3-dev libpq-dev postgresql openssl
    fonts-dejavu-core espeak-ng sox xvfb xauth clang-format
    clang libclang-rt-14-dev desktop-file-utils appstream librsvg2-bin dpkg-dev man-db
    xdotool x11-utils xfonts-base
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    SUDO=()
    if [[ $(id -u) -ne 0 ]]; then SUDO=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${SUDO[@]}" apt-get update -qq
    "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

BUILD_DIR="build/$(echo "$BUILD_TYPE" | tr '[:upper:]' '[:lower:]')"
EXTRA=()
if [[ -n "${NAL_WERROR:-}" ]]; then EXTRA+=("-DNAL_WERROR=ON"); fi
if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "${EXTRA[@]}" >/dev/null
elif ((${#EXTRA[@]})); then
    cmake -S . -B "$BUILD_DIR" "${EXTRA[@]}" >/dev/null
fi
# The build generates the sounds too (target nal_sounds, into $BUILD_DIR/assets).
cmake --build "$BUILD_DIR" -j "$(nproc)"

