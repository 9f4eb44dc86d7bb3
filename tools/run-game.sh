#!/usr/bin/env bash
# Installs what is needed, builds the game folder and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-packages.sh
bash tools/build.sh
exec build/game/varhelin
