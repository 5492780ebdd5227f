#!/usr/bin/env bash
# Builds everything and runs the whole test suite through CTest, in two stages:
#  1. the development build (QUORVEL_TEST_PRESET, default `dev`): every test, so a failure shows early;
#  2. the `asan` build (AddressSanitizer and UBSan): every test that runs in-process, that is all but
#     the `windows` (Wine), `e2e` and `sweep` (real window) and `package` (release package) labels,
#     the fuzz corpora included. Any sanitizer report fails the test that caused it.
#     QUORVEL_SKIP_ASAN=1 leaves this stage out for a quick local run; CI runs it.
# Extra -L/-LE arguments replace a stage's own label choice (ctest keeps the last of each).
# The soak of the real window (label `soak`) runs once: in the asan stage, against the sanitizer
# build of quorvel, which is its point; in the first stage only when the asan stage is left out.
# The keyring tests need a Secret Service: each stage runs inside a private D-Bus session with an
# unlocked gnome-keyring and a throw-away HOME (scripts/private-session.sh).
# Extra arguments go to both ctest runs (for example -L service).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

run_stage() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  QUORVEL_SOURCE_DIR="$root" bash scripts/private-session.sh \
    ctest --preset "$preset" --output-on-failure "$@"
}

if [ "${QUORVEL_SKIP_ASAN:-0}" != 1 ]; then
  run_stage "${QUORVEL_TEST_PRESET:-dev}" -LE '^soak$' "$@"
else
  run_stage "${QUORVEL_TEST_PRESET:-dev}" "$@"
fi

if [ "${QUORVEL_SKIP_ASAN:-0}" != 1 ]; then
  # Any report ends the test that caused it with a failure at once (no abort, so no crash handler
  # gets in the way). LeakSanitizer runs at every test program's exit. No report is suppressed:
  # none comes from third-party code in this suite today; one that does gets a commented entry in a
  # suppression file here, never a blanket switch.
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export QTEST_DISABLE_STACK_DUMP=1
  run_stage asan -LE '^(windows|e2e|sweep|package)$' "$@"
fi
