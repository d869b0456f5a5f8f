#!/usr/bin/env bash
# Configures (once) and builds everything into build/. "build.sh configure" stops after configuring.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKVB_BENCHMARKS="${KVB_BENCHMARKS:-ON}" \
  -DKVB_OPTIMISE="${KVB_OPTIMISE:--O2}" >/dev/null
[ "${1:-}" = configure ] && exit 0
cmake --build build -j "$(nproc)"
