#!/usr/bin/env bash
# Plays level scripts in the game's window again and again, several windows at once, and counts
# how the runs end: a crash (a signal), a failed script line, or done. glibc checks the heap on
# every allocation (MALLOC_CHECK_=3) and fills what is freed with a pattern (MALLOC_PERTURB_), so
# a write out of bounds or a use after free shows as a crash here rather than days later.
#
#   bench/window_runs.sh VONDRA RUNS [PARALLEL] [SCRIPT...]
#
# Default scripts: tests/smoke/levels/*.scn (a level of each mode, a few hundred frames each).
# The logs of every run that did not end well stay in the printed folder. A run that hangs is
# killed after 15 minutes (exit status 137, counted as a crash).
set -euo pipefail

vondra=$(realpath "$1")
runs=$2
parallel=${3:-4}
shift $(($# < 3 ? $# : 3))
here=$(cd "$(dirname "$0")/.." && pwd)
scripts=("$@")
((${#scripts[@]})) || scripts=("$here"/tests/smoke/levels/*.scn)
for tool in xvfb-run xauth; do
  command -v "$tool" >/dev/null || { echo "window_runs: $tool is missing (xvfb, xauth)" >&2; exit 2; }
done

work=$(mktemp -d -t vondra-window-runs.XXXXXX)
echo "window_runs: $runs runs of ${#scripts[@]} scripts, $parallel at a time; logs in $work"

# One worker: its own virtual screen, runs number FIRST, FIRST+PARALLEL, ...
worker() {
  local first=$1
  xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    vondra=$1 work=$2 runs=$3 step=$4 first=$5; shift 5
    scripts=("$@")
    for ((n = first; n <= runs; n += step)); do
      script=${scripts[$(((n - 1) % ${#scripts[@]}))]}
      data="$work/data-$n"
      mkdir -p "$data"
      set +e
      MALLOC_CHECK_=3 MALLOC_PERTURB_=$((n % 255 + 1)) LIBGL_ALWAYS_SOFTWARE=1 \
        timeout -s KILL 900 "$vondra" --data-dir "$data" --script "$script" --screenshot "$data/last.png" \
        >"$work/run-$n.log" 2>&1
      status=$?
      set -e
      echo "$n $status $(basename "$script")" >>"$work/status-$first"
      if ((status == 0)); then rm -rf "$data" "$work/run-$n.log"; fi
    done
  ' worker "$vondra" "$work" "$runs" "$parallel" "$first" "${scripts[@]}"
}

for ((w = 1; w <= parallel && w <= runs; ++w)); do worker "$w" & done
wait

cat "$work"/status-* | sort -n >"$work/status"
crashed=$(awk '$2 >= 128' "$work/status" | wc -l)
failed=$(awk '$2 != 0 && $2 < 128' "$work/status" | wc -l)
done_=$(awk '$2 == 0' "$work/status" | wc -l)
echo "window_runs: $(wc -l <"$work/status") runs: $done_ done, $failed failed, $crashed crashed"
awk '$2 != 0 { print "  run " $1 " (" $3 "): exit status " $2 }' "$work/status"
((crashed == 0 && failed == 0))
