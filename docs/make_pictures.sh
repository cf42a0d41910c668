#!/bin/bash
# Remakes the pictures of the menu and start-up pages in docs/ from their scripts, three at a
# time: docs/make_pictures.sh [NAME...] (every menu and start-up page without names), with the
# game built in build/ (or the program named by $VONDRA).
cd "$(dirname "$0")/.." || exit 1
pages=${*:-"startup_consent startup_splash menu_hold menu_start_loading menu_engine_start menu
  showroom showroom_locked not_enough_coins mode_selection loading_panel controls levels_wash
  levels_stunt levels_parking levels_race mode_loading"}
for page in $pages; do
  data=$(mktemp -d)
  xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 "${VONDRA:-./build/vondra}" \
    --data-dir "$data" --script "docs/$page.scn" --screenshot "docs/$page.png" \
    >"$data/out.txt" 2>&1 && echo "made docs/$page.png" || { echo "FAILED docs/$page"; cat "$data/out.txt"; } &
  while [ "$(jobs -r | wc -l)" -ge 3 ]; do sleep 1; done
done
wait
