#!/usr/bin/env bash
# ctest.sh BUILD_DIR: runs every test of a build headless, one line per test (ctest's line when the
# test started says nothing that the line of its end does not), and then names each test that was
# skipped with the reason it gave (ctest itself lists skipped tests without one). With VARHELIN_QUIET
# set (CI, the fresh check) the tests that passed are left out too: failures with their whole output
# and ctest's summary remain.
set -euo pipefail
build=${1:?usage: bash tools/ctest.sh BUILD_DIR}
drop=(-e '/^Internal ctest changing into directory: /d' -e '/^ *Start  *[0-9]*: /d')
[ -z "${VARHELIN_QUIET:-}" ] || drop+=(-e '/^ *[0-9]*\/[0-9]* Test  *#[0-9]*: .* Passed  *[0-9.]* sec$/d')
# GoogleTest writes "FILE:LINE: Skipped", the reason, then "[  SKIPPED ] TEST"; ctest keeps every
# test's output in its log, which no earlier run may leave behind.
log="$build/Testing/Temporary/LastTest.log"
rm -f "$log"
status=0
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300 |
  sed -u "${drop[@]}" || status=$?
[ ! -f "$log" ] || awk '
  /^[0-9]+\/[0-9]+ Test: / { test = $3; reason = ""; inside = 0; next }
  /^[^ ]+:[0-9]+: Skipped$/ { inside = 1; next }
  inside && /^\[  SKIPPED \] / { print "Skipped: " test ": " (reason == "" ? "(no reason given)" : reason); inside = 0; next }
  inside { reason = reason (reason == "" ? "" : " ") $0 }' "$log"
exit $status
