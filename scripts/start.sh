#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "$root/build/app/kvb/kvb" "$@"
