#!/usr/bin/env bash
# refresh-game.sh BUILT_GAME_FOLDER PLAYER_GAME_FOLDER
# Brings the player's game folder up to date with the built one: the executable with its sound
# module, Data/, Maps/ and Zvuk/ are replaced; Save/ and the score files (*.bod) are the player's and
# never touched. While a copy of the game runs from that folder (it holds the system lock of the
# folder itself), nothing is replaced under it.
set -euo pipefail
built=$1 game=$2
# The lock the game takes, held while the folder is brought up to date, so a copy started meanwhile
# says that the game runs and waits for nothing. Nothing is printed when a copy runs: the game that
# starts next says in Czech that it is already running. (A copy of an earlier version held
# varhelin.lock, which is never made here; it is asked too while it is there.)
if [ -d "$game" ]; then
  exec 9<"$game"
  flock -n 9 || exit 0
  if [ -f "$game/varhelin.lock" ] && [ ! -L "$game/varhelin.lock" ] && { ! flock -n 8; } 8<"$game/varhelin.lock" 2>/dev/null; then
    exit 0
  fi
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
