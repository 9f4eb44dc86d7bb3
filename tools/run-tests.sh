#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test (headless).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-packages.sh
bash tools/build.sh
bash tools/ctest.sh build
