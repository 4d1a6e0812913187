#!/usr/bin/env bash
# Draws every sprite sheet of the game into assets/sprites/, with their grids in sheets.json.
#   bash tools/sheets/make_sheets.sh
# Needs Debian's python3-pil; installs it when missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/../../assets/sprites"

if ! /usr/bin/python3 -c "import PIL" 2>/dev/null; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends python3-pil
fi
/usr/bin/python3 "$here/draw_sheets.py" "$out"
echo "$(du -sh "$out" | cut -f1) in $out"
