#!/bin/bash
# Remakes the night and rain pictures in docs/ with the game built in build/ (or the program
# named by $VONDRA), three at a time: docs/make_night_pictures.sh [NAME...].
# - NAME.png (1280 x 720) from docs/NAME.scn, for the names given (all of them without names);
# - night_wash_small.png and rain_wash_small.png (640 x 360), made without names or with the
#   name "small": a script's pictures are always 1280 x 720, so these are played live in a
#   640 x 360 window (xdotool clicks START, Options, the panel's Night or Rain, OK; F12 saves).
cd "$(dirname "$0")/.." || exit 1
game=$(realpath "${VONDRA:-./build/vondra}")
pages=${*:-"night_wash night_wash_bay rain_wash night_parking rain_parking night_stunt rain_stunt small"}

# Wash level 1 (whose side buttons hold Options) at 640 x 360 with LOOK (night or rain) chosen
# on the settings panel.
small() {
  local look=$1 data
  data=$(mktemp -d)
  printf 'set text Mode Wash\nset text Level 1\nscene 0\nframes 2\n' >"$data/setup.scn"
  "$game" --headless --data-dir "$data" --script "$data/setup.scn" >"$data/setup.txt" 2>&1
  echo "640 360" >"$data/window.txt"  # the size a player's last run left
  cat >"$data/play.sh" <<EOS
#!/bin/bash
click() {
  # Inside the window, wherever it opened on the screen.
  xdotool mousemove --window "\$(xdotool search --name Vondra | head -1)" \$((\$1 / 2)) \$((\$2 / 2))
  sleep 0.5
  xdotool mousedown 1
  sleep 0.5
  xdotool mouseup 1
  sleep 2.5
}
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --scene VondraWash \
  >"$data/out.txt" 2>&1 &
game=\$!
sleep 25
click 640 540                                      # START
click 80 410                                       # Options
if [ $look = night ]; then click 640 300; else click 800 300; fi
click 640 580                                      # OK
sleep 3
xdotool keydown Up
sleep 2
xdotool keyup Up
xdotool key F12
sleep 4
kill \$game
wait \$game
EOS
  chmod +x "$data/play.sh"
  xvfb-run -a -s "-screen 0 1280x720x24" "$data/play.sh"
  local shot
  shot=$(find "$data" -name "*.png" | head -1)
  if [ -n "$shot" ]; then
    cp "$shot" "docs/${look}_wash_small.png" && echo "made docs/${look}_wash_small.png"
  else
    echo "FAILED docs/${look}_wash_small.png"
    cat "$data/out.txt"
  fi
}

for page in $pages; do
  if [ "$page" = small ]; then
    small night &
    small rain &
  else
    data=$(mktemp -d)
    xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
      "$game" --data-dir "$data" --script "docs/$page.scn" --screenshot "docs/$page.png" \
      >"$data/out.txt" 2>&1 && echo "made docs/$page.png" ||
      { echo "FAILED docs/$page"; cat "$data/out.txt"; } &
  fi
  while [ "$(jobs -r | wc -l)" -ge 3 ]; do sleep 1; done
done
wait
