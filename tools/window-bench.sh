#!/usr/bin/env bash
# The game in a real window, measured: builds the game and the window benchmark, starts a virtual
# X display (Xvfb, white root, 1024 x 768) with the openbox window manager on a free display number,
# and runs build/varhelin-window-bench there, which starts a copy of the game folder in a temporary
# folder and plays each kind of trip (bestiary, town and world, a fight, a level-up, the smith) 100
# times in a game of its own with xdotool, and prints memory, windows, the world entry and the
# start-up time beside a bare Qt window. Needs the Debian packages xvfb, openbox and xdotool (and
# x11-utils).
#   bash tools/window-bench.sh [--trips N] [--kinds bestiary,town,fight,levelup,smith] [GAME]
# (GAME: another build's game folder to measure instead)
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb openbox xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "The window benchmark needs $tool: apt-get install xvfb openbox xdotool x11-utils" >&2; exit 1; }
done
bash tools/build.sh varhelin-window-bench

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display number itself and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -wr -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
xdpyinfo >/dev/null
XDG_CONFIG_HOME="$work/config" openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
build/varhelin-window-bench "$@"
