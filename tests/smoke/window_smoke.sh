#!/usr/bin/env bash
# Opens the game's real window (under Xvfb when it can be started, else on $DISPLAY), renders
# the start-up scene and the menu with software OpenGL, and checks that the pictures show the
# panels' colours at their places; then plays a script in the window to the showroom and checks
# its picture the same way.
#
#   window_smoke.sh VONDRA PNG_PROBE WORK_DIR
set -euo pipefail

# One virtual screen of the reference size for all the runs.
source "$(dirname "$0")/window_display.sh" "window smoke test" "$@"

vondra=$1
probe=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
failed=0

# Renders SCENE and checks the picture: shot NAME SCENE CHECK...
shot() {
  local name=$1 scene=$2
  shift 2
  local picture="$work/$name.png"
  echo "== $name: --scene $scene --frames 30 --screenshot"
  if ! "$vondra" --data-dir "$work/data" --scene "$scene" --frames 30 --screenshot "$picture"; then
    echo "window smoke test FAILED: vondra could not render the $name" >&2
    failed=1
    return
  fi
  if ! "$probe" "$picture" size=1280x720 varied "$@"; then
    echo "window smoke test FAILED: the $name does not look as it should ($picture)" >&2
    failed=1
  fi
}

# A first run shows the consent page: its picture (VondraConsentS1.jpg, 1024 x 576 shown on the
# page below the banner strip of the 1280 x 720 window) tinted by the panel's colour (0.96, 0.96, 0.98), over the
# dark splash. Expected colours: the picture's, times the tint.
shot startup 0 \
  1000,150=1a6bb1~16 \
  1100,300=ebecf5~16 \
  212,437=f5f5fa~16 \
  520,600=858587~16

# The menu opens on its hold-to-start screen: the intro background (0.05, 0.07, 0.12) around
# the hold button, whose round indicator is the accent colour (0.96, 0.55, 0.1).
shot menu MainMenu \
  100,400=0d121f~16 \
  1200,100=0d121f~16 \
  640,440=f58c1a~24

# The consent answered, the splash picture (VondraUserSplash.jpg, on the page below the banner
# strip) in its own colours: the blue sky, the white title, the red car, the yellow road line. A tint by the
# panel's dark colour would bring them all near black.
script="$(dirname "$0")/splash.scn"
picture="$work/splash.png"
echo "== splash: --script $script --screenshot"
if ! "$vondra" --data-dir "$work/splash-data" --script "$script" --screenshot "$picture"; then
  echo "window smoke test FAILED: vondra could not play the script to the splash" >&2
  failed=1
elif ! "$probe" "$picture" size=1280x720 varied \
  200,150=1a6bad~24 \
  470,230=fffdff~24 \
  640,450=e14b3a~24 \
  300,640=f3c24b~24; then
  echo "window smoke test FAILED: the splash does not look as it should ($picture)" >&2
  failed=1
fi

# A script drawn frame by frame in the window: from the hold-to-start screen to the showroom,
# where the free red car stands under the orange "Showroom" sign with the green Select button.
script="$(dirname "$0")/showroom.scn"
picture="$work/showroom.png"
echo "== showroom: --script $script --screenshot"
if ! "$vondra" --data-dir "$work/script-data" --script "$script" --screenshot "$picture"; then
  echo "window smoke test FAILED: vondra could not play the script to the showroom" >&2
  failed=1
elif ! "$probe" "$picture" size=1280x720 varied \
  500,160=f48c19~24 \
  700,350=e4221e~32 \
  560,640=37ac4e~24; then
  echo "window smoke test FAILED: the showroom does not look as it should ($picture)" >&2
  failed=1
fi

exit $failed
