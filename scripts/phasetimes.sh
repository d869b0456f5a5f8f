# Sourced by check.sh: `phase NAME COMMAND...` runs one step and notes its wall-clock time and the CPU
# time (user and system) of everything it started; the summary is printed when the script ends, even on a
# failure, so a slow commit shows in its own CI log. CPU time is what a loaded or smaller machine pays too.
phase_lines=()
phase_ticks=$(getconf CLK_TCK)

# The user and system ticks of the reaped children of this shell (fields 16 and 17 of its stat line).
phase_cpu() { awk '{ print $16, $17 }' "/proc/$$/stat"; }

phase() {
  local name=$1; shift
  local start user0 sys0 user1 sys1 status=0
  start=$(date +%s.%N)
  read -r user0 sys0 < <(phase_cpu)
  "$@" || status=$?
  read -r user1 sys1 < <(phase_cpu)
  phase_lines+=("$(awk -v n="$name" -v s="$start" -v e="$(date +%s.%N)" -v u=$((user1 - user0)) \
      -v y=$((sys1 - sys0)) -v t="$phase_ticks" \
      'BEGIN { printf "  %-14s %7.0f s   %7.0f s  %7.0f s\n", n, e - s, u / t, y / t }')")
  return "$status"
}

phase_summary() {
  [ ${#phase_lines[@]} -gt 0 ] || return 0
  echo "Durées des étapes ($(nproc) cœurs) :"
  printf '  %-14s %9s   %9s  %9s\n' "étape" "écoulé" "CPU util." "CPU syst."
  printf '%s\n' "${phase_lines[@]}"
}
trap phase_summary EXIT
