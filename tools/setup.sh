#!/usr/bin/env bash
# Installs every Debian package that building, testing and playing Kestrion need.
# Idempotent: does nothing when all are present; runs apt-get update once, only when something is missing.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config git
  clang-14 libclang-rt-14-dev lld clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  zlib1g-dev
  libssl-dev
  libcurl4-openssl-dev ca-certificates
  libcpp-httplib-dev libsqlite3-dev
  libpugixml-dev libfribidi-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libasound2-dev libfontconfig-dev libharfbuzz-dev
  fonts-noto-core fonts-noto-cjk fonts-noto-ui-core xvfb xauth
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

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
