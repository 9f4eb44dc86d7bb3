#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, refreshes the player's game folder
# ($XDG_DATA_HOME/Varhelin, by default ~/.local/share/Varhelin) and starts the game from there, so
# saves and scores live outside the clone and outlive every rebuild. Where the game could open no
# window, it says so before the build, as the game would.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-packages.sh
bash tools/display-check.sh
bash tools/build.sh varhelin
game="${XDG_DATA_HOME:-$HOME/.local/share}/Varhelin"
bash tools/refresh-game.sh build/game "$game"
exec "$game/varhelin"
