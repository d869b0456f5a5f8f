# Sourced by the scripts that run the program on a virtual screen (screenshot.sh, windowwalk.sh):
# reads the one argument, the folder for the PNG files, and sets root, out (that folder, made),
# program (KVB_PROGRAM, else the build's), scratch (a temporary folder removed at the end) and
# screen (the server's options for a screen of the size given).
# Pictures are read from the screen's memory, which Xvfb keeps in a file of the scratch folder
# ("$scratch/fb/Xvfb_screen0"): what the X protocol hands back for a window (xwd) shows some of
# Qt's menus and message boxes black or blank though they are painted on the screen.
[ $# -eq 1 ] || { echo "usage: $0 <dossier des captures>" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
program=${KVB_PROGRAM:-$root/build/app/kvb/kvb}
[ -x "$program" ] || { echo "$program manque : lancer scripts/build.sh" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/fb"
screen() { echo "-screen 0 ${1}x24 -fbdir $scratch/fb"; }
