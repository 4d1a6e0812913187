#!/usr/bin/env bash
# Renders every sound clip of the game into assets/sounds/ as mono Ogg Vorbis.
#   bash tools/sounds/make_sounds.sh [NAME ...]     (names without ".ogg"; all of clips.txt when none)
# Needs Debian's python3-numpy and vorbis-tools; installs them when missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/../../assets/sounds"

need=()
/usr/bin/python3 -c "import numpy" 2>/dev/null || need+=(python3-numpy)
command -v oggenc >/dev/null || need+=(vorbis-tools)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${need[@]}"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/synth.py" "$work" "$@"
mkdir -p "$out"
for wav in "$work"/*.wav; do
  name="$(basename "$wav" .wav)"
  # A serial number from the name keeps the files the same from run to run.
  serial=$(( $(printf '%s' "$name" | cksum | cut -d' ' -f1) % 2147483647 ))
  oggenc -Q -q 1 --serial "$serial" --discard-comments -o "$out/$name.ogg" "$wav"
done
echo "$(ls "$work"/*.wav | wc -l) clips in $out ($(du -sh "$out" | cut -f1))"
