#!/usr/bin/env bash
# Fails when the configured build reads a file of a Debian package that scripts/packages.txt does not
# bring in, with its dependencies and without recommends (as setup.sh installs). A machine where such a
# package was installed by hand builds fine, and a fresh one does not: this catches it on the first.
# Run after the configure step, before building. Usage: scripts/check-packages.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
command -v dpkg-query >/dev/null && command -v apt-cache >/dev/null || {
  echo "Pas de dpkg ni d'apt : vérification des paquets sautée."; exit 0; }
[ -f "$build/build.ninja" ] || { echo "$build n'est pas configuré." >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The system files the build uses: CMake's package files, tools, include folders and libraries named in
# build.ninja, and the programs CMake found (its cache; the libraries it lists there may be found and unused).
{
  grep -o '/usr/[^ ;:"$]*' "$build/build.ninja"
  sed -n 's/^[A-Za-z0-9_.-]*:FILEPATH=\(\/usr\/bin\/.*\)$/\1/p' "$build/CMakeCache.txt"
} | sort -u | while read -r p; do [ -e "$p" ] && echo "$p"; done >"$scratch/paths"

# Owners of each path, one line a path: "pkg1 pkg2". Paths no package owns under their own name
# (alternatives, such as /usr/bin/c++) are looked up again by their real path; others are generated files.
owners() { xargs -r -d '\n' dpkg-query -S 2>"$scratch/unowned" | grep -v '^diversion ' |
  sed 's/: \/.*$//; s/:[a-z0-9]*//g; s/,//g' || true; }
owners <"$scratch/paths" >"$scratch/owners"
sed -n 's/^dpkg-query: no path found matching pattern //p' "$scratch/unowned" |
  while read -r p; do realpath "$p"; done | owners >>"$scratch/owners"

# What packages.txt brings in.
mapfile -t wanted < <(grep -v '^\s*\(#\|$\)' "$root/scripts/packages.txt")
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
  --no-enhances "${wanted[@]}" 2>/dev/null | sed -n 's/^\(  [A-Za-z]*: \)\{0,1\}<\{0,1\}\([^ >:]*\).*$/\2/p' |
  sort -u >"$scratch/closure"

# A path is covered when one of its owners is in the closure (folders are often shared).
missing=$(awk 'NR == FNR { have[$1] = 1; next }
               { ok = 0; for (i = 1; i <= NF; i++) if ($i in have) ok = 1
                 if (!ok) for (i = 1; i <= NF; i++) print $i }' "$scratch/closure" "$scratch/owners" | sort -u)
if [ -n "$missing" ]; then
  echo "La construction utilise des paquets que scripts/packages.txt n'installe pas :" >&2
  echo "$missing" | sed 's/^/  /' >&2
  exit 1
fi
echo "Paquets : tout ce que la construction utilise vient de scripts/packages.txt."
