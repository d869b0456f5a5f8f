# Sourced by the scripts that run the program on a virtual screen (screenshot.sh, windowwalk.sh):
# reads the one argument, the folder for the PNG files, and sets root, out (that folder, made),
# program (KVB_PROGRAM, else the build's) and scratch (a temporary folder removed at the end).
[ $# -eq 1 ] || { echo "usage: $0 <dossier des captures>" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
program=${KVB_PROGRAM:-$root/build/app/kvb/kvb}
[ -x "$program" ] || { echo "$program manque : lancer scripts/build.sh" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
