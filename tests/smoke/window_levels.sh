#!/usr/bin/env bash
# Plays a level of each mode in the game's real window (under Xvfb when it can be started, else
# on $DISPLAY) for a few hundred frames each, drawn frame by frame with software OpenGL, and
# checks that each run ends well with a picture that is not blank. Under the sanitizers this is
# the game as it is played: the scene drawn while the next frame is planned, the physics, the
# traffic and the opponents.
#
#   window_levels.sh VONDRA PNG_PROBE WORK_DIR [LEVEL_SCRIPT...]
set -euo pipefail

source "$(dirname "$0")/window_display.sh" "window levels" "$@"

vondra=$1
probe=$2
work=$3
shift 3

scripts=("$@")
if ((${#scripts[@]} == 0)); then
  scripts=("$(dirname "$0")"/levels/*.scn)
fi
rm -rf "$work"
mkdir -p "$work"
failed=0
for script in "${scripts[@]}"; do
  name=$(basename "$script" .scn)
  picture="$work/$name.png"
  echo "== $name: --script $script --screenshot"
  if ! "$vondra" --data-dir "$work/$name-data" --script "$script" --screenshot "$picture"; then
    echo "window levels FAILED: vondra could not play $script in the window" >&2
    failed=1
  elif ! "$probe" "$picture" size=1280x720 varied; then
    echo "window levels FAILED: the picture of $name is blank ($picture)" >&2
    failed=1
  fi
done
exit $failed
