#!/usr/bin/env bash
# The windows as a user meets them, on a virtual 1600×1000 screen under a window manager
# (openbox): logs in by typing the password at once, opens the windows of the function keys one
# after the other, checks that each frame lies within the screen and that Escape closes it for
# good, and saves a picture of each.
# Usage: scripts/windowwalk.sh <folder for the PNG files>. Builds nothing: run build.sh first
# (KVB_PROGRAM names another build of the program). Exits 1 when a window is out of the screen,
# stays open or comes back.
set -euo pipefail
source "$(dirname "$0")/virtualscreen.sh"
command -v openbox >/dev/null || { echo "openbox manque : lancer scripts/setup.sh" >&2; exit 1; }

cat >"$scratch/session.sh" <<'SESSION'
set -u
program=$1 scratch=$2 out=$3
screenW=1600 screenH=1000 faults=0
openbox >/dev/null 2>&1 &
sleep 1
capture() { xwdtopnm "$scratch/fb/Xvfb_screen0" 2>/dev/null | pnmtopng >"$out/$1"; }
# The window of the program that has the keyboard.
active() { xdotool getactivewindow 2>/dev/null; }
# Checks that the frame of window $1 (the client plus the decorations the window manager
# announces) lies within the screen. The client's place is read from xwininfo: under a window
# manager that reparents, xdotool counts the frame's offset twice (a client at 1,20 reads 2,40).
within() {
    local id=$1 name=$2 X Y WIDTH HEIGHT l r t b
    eval "$(xwininfo -id "$id" | sed -n -e 's/^ *Absolute upper-left X: *\(-\{0,1\}[0-9]*\)$/X=\1/p' \
        -e 's/^ *Absolute upper-left Y: *\(-\{0,1\}[0-9]*\)$/Y=\1/p' -e 's/^ *Width: *\([0-9]*\)$/WIDTH=\1/p' \
        -e 's/^ *Height: *\([0-9]*\)$/HEIGHT=\1/p')"
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    l=${l:-0} r=${r:-0} t=${t:-0} b=${b:-0}
    if (( X - l < 0 || Y - t < 0 || X + WIDTH + r > screenW || Y + HEIGHT + b > screenH )); then
        echo "HORS ECRAN : $name ($((X - l)),$((Y - t)) $((WIDTH + l + r))x$((HEIGHT + t + b)))"
        faults=$((faults + 1))
    else
        echo "ok : $name ($((X - l)),$((Y - t)) $((WIDTH + l + r))x$((HEIGHT + t + b)))"
    fi
}
HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/share" XDG_CONFIG_HOME="$scratch/home/config" \
    "$program" --data "$scratch/data" &
pid=$!
sleep 8
login=$(active)
capture 01-connexion.png
# The focus is in the password: the first keys typed are the password.
xdotool type --delay 50 7319
xdotool key Return
sleep 6
main=$(xdotool search --onlyvisible --name "Comptabilit" 2>/dev/null | head -1)
if [ -z "$main" ]; then
    echo "La connexion n'a pas abouti." >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
within "$main" "fenêtre principale"
capture 02-fenetre-principale.png
n=3
# F12 is left out: the desktop's calculator it starts is another program, which Escape does not close.
for key in F2 F7 F9 F11 F4; do
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key "$key"
    sleep 3
    shown=$(active)
    title=$(xdotool getwindowname "$shown" 2>/dev/null)
    capture "$(printf '%02d' $n)-$key.png"
    n=$((n + 1))
    if [ -z "$shown" ] || [ "$shown" = "$main" ]; then
        echo "$key : aucune fenêtre"
        continue
    fi
    within "$shown" "$key « $title »"
    xdotool key Escape
    sleep 3
    again=$(active)
    if [ "$again" != "$main" ]; then
        echo "RESTE OUVERTE : $key « $(xdotool getwindowname "$again" 2>/dev/null) »"
        capture "$(printf '%02d' $n)-$key-apres-echap.png"
        n=$((n + 1))
        faults=$((faults + 1))
        xdotool key Escape
        sleep 2
    fi
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
echo "faults=$faults"
[ "$faults" -eq 0 ]
SESSION
xvfb-run -a -s "$(screen 1600x1000)" bash "$scratch/session.sh" "$program" "$scratch" "$out"
