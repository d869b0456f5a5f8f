#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test. Before building, checks that every package the
# build uses comes from scripts/packages.txt, so a package installed by hand on this machine cannot hide
# a missing install step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" configure
bash "$root/scripts/check-packages.sh"
bash "$root/scripts/build.sh"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 300
