#!/usr/bin/env bash
# Online play on one machine: builds the game and the test server (release), draws the secrets the
# two share, starts the server and writes its address and certificate into two players' data
# folders. Start one window per folder while it runs; Ctrl+C stops the server.
#
#   bash tools/test_server/local_world.sh [FOLDER]     (default build/local-world)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(realpath -m "${1:-build/local-world}")
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target kestrion kestrion-test-server

draw() { LC_ALL=C tr -dc 'A-Za-z0-9' </dev/urandom | head -c "$1"; }
hex() { LC_ALL=C tr -dc '0-9a-f' </dev/urandom | head -c "$1"; }
mkdir -p "$root/server" "$root/player-a" "$root/player-b"
# The server's folder holds its database of every device id: its user's alone.
chmod 700 "$root/server"
secrets=$(printf '"server.baKey": "%s", "cipher.secretKey": "%s", "cipher.IV": "%s", "cipher.serverPassword": "%s", "cipher.replyIV": "%s"' \
  "$(draw 12)" "$(draw 16)" "$(draw 16)" "$(draw 11)" "$(hex 32)")
(umask 077 && printf '{%s}\n' "$secrets" >"$root/server/kestrion.json")
rm -f "$root/server/world.sqlite"

build/release/tools/kestrion-test-server --config "$root/server/kestrion.json" \
  --certificate "$root/server/certificate.pem" --database "$root/server/world.sqlite" >"$root/server/port" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT INT TERM
for _ in $(seq 100); do grep -q '^port ' "$root/server/port" 2>/dev/null && break; sleep 0.1; done
port=$(sed -n 's/^port //p' "$root/server/port")
[ -n "$port" ] || { echo "the test server did not start" >&2; exit 1; }

for player in player-a player-b; do
  (umask 077 && printf '{%s, "server.baseAddress": "https://127.0.0.1:%s", "server.trustedCertificates": "%s"}\n' \
    "$secrets" "$port" "$root/server/certificate.pem" >"$root/$player/kestrion.json")
done
echo "The test server runs on https://127.0.0.1:$port. Start the two players in two terminals:"
echo "  build/release/app/kestrion --data-dir $root/player-a"
echo "  build/release/app/kestrion --data-dir $root/player-b"
echo "Ctrl+C here stops the server."
wait $server
