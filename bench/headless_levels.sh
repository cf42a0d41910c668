#!/usr/bin/env bash
# Times the longest level of each mode played headless by the autopilot, whole process, for one
# build or two side by side. With two, the runs alternate (A B A B ...) so that a machine whose
# speed drifts slows both alike; each run gets a fresh data folder. Prints, per level, the median
# wall and processor seconds of each build, the median of the pairs' ratios, and how many times
# faster than real time the level ran.
#
#   bench/headless_levels.sh VONDRA [BASELINE_VONDRA] [RUNS] [CPU]
#
# RUNS defaults to 7; CPU (default 0) is the one processor every run is pinned to.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
a=$(realpath "$1")
b=${2:+$(realpath "$2")}
runs=${3:-7}
cpu=${4:-0}
command -v taskset >/dev/null || { echo "headless_levels: taskset is missing (util-linux)" >&2; exit 2; }

# One run: prints "wall cpu" in seconds (wall to the millisecond, processor to the hundredth).
run_once() {
  local program=$1 script=$2 data out start end
  data=$(mktemp -d)
  out=$(mktemp)
  start=$(date +%s%N)
  /usr/bin/time -f "%U %S" -o "$out" taskset -c "$cpu" "$program" --headless \
    --data-dir "$data" --script "$script" >/dev/null 2>&1 || {
    echo "headless_levels: $program failed on $script" >&2
    exit 1
  }
  end=$(date +%s%N)
  awk -v ns=$((end - start)) '{ printf "%.3f %.2f\n", ns / 1e9, $1 + $2 }' "$out"
  rm -rf "$data" "$out"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The game seconds each level lasts, as its script plays it.
declare -A game_seconds=([wash_level_12]=228 [stunt_level_8]=51 [race_level_8]=112)

printf "%-14s %10s %10s" level wall cpu
[[ -n $b ]] && printf " %13s %13s %12s" "base wall" "base cpu" "wall ratio"
printf " %10s\n" "x real time"
for level in wash_level_12 stunt_level_8 race_level_8; do
  script="$here/scripts/$level.scn"
  walls=() cpus=() base_walls=() base_cpus=() ratios=()
  for ((i = 0; i < runs; i++)); do
    read -r wall used < <(run_once "$a" "$script")
    walls+=("$wall") cpus+=("$used")
    if [[ -n $b ]]; then
      read -r base_wall base_used < <(run_once "$b" "$script")
      base_walls+=("$base_wall") base_cpus+=("$base_used")
      ratios+=("$(awk -v x="$wall" -v y="$base_wall" 'BEGIN { printf "%.3f", x / y }')")
    fi
  done
  wall=$(printf "%s\n" "${walls[@]}" | median)
  used=$(printf "%s\n" "${cpus[@]}" | median)
  printf "%-14s %10s %10s" "$level" "$wall" "$used"
  if [[ -n $b ]]; then
    printf " %13s %13s %12s" "$(printf "%s\n" "${base_walls[@]}" | median)" \
      "$(printf "%s\n" "${base_cpus[@]}" | median)" "$(printf "%s\n" "${ratios[@]}" | median)"
  fi
  awk -v s="${game_seconds[$level]}" -v w="$wall" 'BEGIN { printf " %10.0f\n", s / w }'
done
