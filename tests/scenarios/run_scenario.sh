#!/usr/bin/env bash
# Runs one scenario script on a fresh data directory: run_scenario.sh VONDRA SCRIPT DATA_DIR.
# A line "#run" starts a new run of the game on the same data directory, as a new process,
# so progress kept across runs is tested for real.
set -euo pipefail
vondra=$1 script=$2 data_dir=$3
rm -rf "$data_dir" "$data_dir".run*
mkdir -p "$data_dir"
awk -v base="$data_dir.run" 'BEGIN { n = 1 } /^#run/ { n++; next } { print > (base n ".scn") }' "$script"
for part in $(ls "$data_dir".run*.scn | sort -V); do
  if ! "$vondra" --headless --data-dir "$data_dir" --script "$part"; then
    echo "scenario $script failed in $(basename "$part")" >&2
    exit 1
  fi
done
