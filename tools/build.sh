#!/usr/bin/env bash
# Configures and builds into build/: the given targets (the game: varhelin), or everything (the game
# folder build/game, the tests and the script driver). With VARHELIN_QUIET set (CI, the fresh check)
# it says in one line what it builds and then prints only the compilers' warnings and errors.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -e build ] && ! [ -w build ]; then
  echo "build/ belongs to another user (an earlier run as root?); remove it first: sudo rm -rf build" >&2
  exit 1
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
ninja=()
if [ -n "${VARHELIN_QUIET:-}" ]; then
  echo "build: ${*:-everything} into build/"
  ninja=(-- --quiet)
fi
# Ninja re-checks the globbed source folders before every build and says when there was nothing to
# do: a start with nothing to build prints nothing, a real build its progress and errors as they come.
cmake --build build --parallel "$(nproc)" "${targets[@]}" "${ninja[@]}" |
  sed -u -e '/^\[0\/[0-9]*\] Re-checking globbed directories\.\.\.$/d' -e '/^ninja: no work to do\.$/d'
