#!/usr/bin/env bash
# screens.sh [OUTDIR]: retakes the README's pictures of a world and a fight (world-WxH.png and
# fight-WxH.png, at 800x600 and 1920x1080, into docs/screens or OUTDIR): the driver plays
# tools/screens/world-fight.txt headless with the mid-game hero saved in tools/screens/hero.
# The other pictures of docs/screens were taken with the driver's `desktop` and `shot` steps too.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p "${1:-docs/screens}"
out=$(realpath "${1:-docs/screens}")
bash tools/build.sh varhelin-drive
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/run"
hero="Ferdinand Maximilián Zluťoučký"
for size in 800x600 1920x1080; do
  game="$tmp/$size"
  mkdir -p "$game/Save/$hero"
  for part in Data Maps Zvuk; do ln -s "$PWD/build/game/$part" "$game/$part"; done
  cp tools/screens/hero/* "$game/Save/$hero/"
  sed -e "s|\$W|${size%x*}|g" -e "s|\$H|${size#*x}|g" -e "s|\$GAME|$game|g" -e "s|\$OUT|$out|g" \
    tools/screens/world-fight.txt |
    XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run" build/varhelin-drive - >/dev/null
done
echo "screens.sh: world and fight pictures written to $out"
