#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program on its data folder (KVB_DATA, by
# default ~/.local/share/kvb/data). The first start makes the office's year and the
# demonstration database there; log in as "Administrateur" with the password 7319.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
data=${KVB_DATA:-$HOME/.local/share/kvb/data}
mkdir -p "$data"
exec "$root/build/app/kvb/kvb" --data "$data" "$@"
