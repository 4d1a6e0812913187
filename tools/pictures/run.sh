#!/usr/bin/env bash
# Redraws assets/sprites (pictures and manifest.json) and tests/pictures/picture_names.txt.
# Only this tool needs the network: the icon and flag sets go into tools/pictures/.packages
# (git-ignored), rsvg-convert and optipng come from Debian when they are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

missing=()
command -v rsvg-convert >/dev/null || missing+=(librsvg2-bin)
command -v optipng >/dev/null || missing+=(optipng)
fc-list 2>/dev/null | grep -qi "DejaVuSans-Bold" || missing+=(fonts-dejavu-core)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

packages="$here/.packages"
mkdir -p "$packages"
npm install --prefix "$packages" --no-save --no-audit --no-fund --loglevel=error \
  flag-icons@7.5.0 @iconify-json/game-icons@1.2.4

python3 "$here/build_pictures.py" --packages "$packages/node_modules" --root "$root" "$@"
