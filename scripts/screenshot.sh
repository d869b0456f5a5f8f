#!/usr/bin/env bash
# Screenshots of the program on a virtual screen, started on a fresh data folder: the login,
# then, once xdotool has typed the administrator's password, the main window.
# Usage: scripts/screenshot.sh <folder for the PNG files>. Builds nothing: run build.sh first
# (KVB_PROGRAM names another build of the program).
set -euo pipefail
source "$(dirname "$0")/virtualscreen.sh"

# Runs inside the virtual screen: the program with a home of its own, so that nothing of the
# user's settings is read or written.
cat >"$scratch/session.sh" <<'SESSION'
set -u
program=$1 scratch=$2 out=$3
capture() { xwdtopnm "$scratch/fb/Xvfb_screen0" 2>/dev/null | pnmtopng >"$out/$1"; }
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1; }
HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/share" XDG_CONFIG_HOME="$scratch/home/config" \
    "$program" --data "$scratch/data" &
pid=$!
sleep 8
login=$(window "Saisie du mot de passe")
if [ -n "$login" ]; then
    capture 1-connexion.png
    # The password box, clicked, then the administrator's default password.
    xdotool mousemove --window "$login" 60 114 click 1
    xdotool type --delay 50 7319
    xdotool key Return
    sleep 6
    [ -n "$(window "Saisie du mot de passe")" ] && echo "La connexion n'a pas abouti." >&2
    main=$(window "Comptabilit")
    [ -n "$main" ] && capture 2-fenetre-principale.png
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
SESSION
xvfb-run -a -s "$(screen 1280x800)" bash "$scratch/session.sh" "$program" "$scratch" "$out"
ls "$out"/*.png
