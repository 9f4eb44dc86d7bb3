#!/usr/bin/env bash
# refresh-game.sh BUILT_GAME_FOLDER PLAYER_GAME_FOLDER
# Brings the player's game folder up to date with the built one: the executable with its sound
# module, Data/, Maps/ and Zvuk/ are replaced; Save/ and the score files (*.bod) are the player's and
# never touched. While a copy of the game runs from that folder (it holds varhelin.lock), nothing is
# replaced under it.
set -euo pipefail
built=$1 game=$2
lock="$game/varhelin.lock"
# Opened for reading only: the check never makes a lock file of its own. Nothing is printed: the game
# that starts next says in Czech that it is already running.
if [ -e "$lock" ] && { ! flock -n 9; } 9<"$lock" 2>/dev/null; then
  exit 0
fi
# A new player folder takes over the heroes and scores that earlier versions kept in the build.
if [ ! -d "$game/Save" ]; then
  mkdir -p "$game"
  cp -R "$built/Save" "$game/Save"
  for score in "$built"/*.bod; do [ -e "$score" ] && cp "$score" "$game/"; done
fi
# Each part is copied beside the old one and then renamed over it, so a copy cut short never leaves
# half a folder behind, and the executable can be replaced while an old copy of it is still mapped.
for part in Data Maps Zvuk; do
  rm -rf "$game/$part.new"
  cp -R "$built/$part" "$game/$part.new"
  rm -rf "$game/$part"
  mv "$game/$part.new" "$game/$part"
done
for file in varhelin-sound.so varhelin; do
  cp "$built/$file" "$game/$file.new"
  mv -f "$game/$file.new" "$game/$file"
done
