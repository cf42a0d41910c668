# Sourced by the window tests before they read their arguments:
#
#   source "$(dirname "$0")/window_display.sh" "TEST NAME" "$@"
#
# Runs the calling script again under Xvfb, on one virtual screen of the reference size, unless
# it runs there already; without xvfb-run it uses the desktop's display, and without either it
# fails. Then the game draws with software OpenGL.
test_name=$1
shift
if [[ -z ${VONDRA_SMOKE_DISPLAY_READY:-} ]]; then
  if command -v xvfb-run >/dev/null 2>&1; then
    exec env VONDRA_SMOKE_DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
  elif [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    echo "$test_name: xvfb-run is missing; using the display ${DISPLAY:-$WAYLAND_DISPLAY}"
  else
    echo "$test_name FAILED: no display to open the window on and no xvfb-run to make one" >&2
    echo "  install Xvfb (Debian: xvfb xauth, see .ci/install-deps) or run it on a desktop" >&2
    exit 1
  fi
fi

export LIBGL_ALWAYS_SOFTWARE=1
# Under LeakSanitizer: the GL driver is unloaded before the leak check runs, which leaves what it
# still holds looking leaked from a nameless library; loaded from the start it stays mapped to
# the end and its memory is seen as its own.
if [[ -n ${VONDRA_SMOKE_KEEP_LOADED:-} ]]; then
  export LD_PRELOAD="$VONDRA_SMOKE_KEEP_LOADED${LD_PRELOAD:+:$LD_PRELOAD}"
fi
