#!/usr/bin/env bash
# Builds and runs the whole test suite through CTest, in two stages:
#  1. the development build (QUORVEL_TEST_PRESET, default `dev`): the tests that need the real window,
#     Wine or the release package (labels `windows`, `e2e`, `sweep`, `package`), with only what they
#     need built (targets quorvel_tests_<label>) and the benchmarks, which no stage runs;
#  2. the `asan` build (AddressSanitizer and UBSan): every other test, in-process, the fuzz corpora
#     included, two at a time. Any sanitizer report fails the test that caused it.
# So every test runs once. QUORVEL_SKIP_ASAN=1 leaves the second stage out for a quick local run, and
# the first stage then builds and runs everything; CI runs both.
# Extra arguments go to both ctest runs (for example -L service); with them the first stage builds
# everything, and extra -L/-LE arguments replace a stage's own label choice (ctest keeps the last of
# each).
# The soak of the real window (label `soak`) runs once: in the asan stage, against the sanitizer
# build of quorvel, which is its point; in the first stage only when the asan stage is left out.
# The keyring tests need a Secret Service: each stage runs inside a private D-Bus session with an
# unlocked gnome-keyring and a throw-away HOME (scripts/private-session.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

# The labels that need more than the test program itself: they run in the first stage only.
outside_labels=(windows e2e sweep package)
outside_regex="^($(IFS='|'; echo "${outside_labels[*]}"))\$"

# run_stage <preset> <build targets, or "all"> <ctest arguments...>
run_stage() {
  local preset=$1 targets=$2
  shift 2
  cmake --preset "$preset" >/dev/null
  if [ "$targets" = all ]; then
    cmake --build --preset "$preset"
  else
    # shellcheck disable=SC2086
    cmake --build --preset "$preset" --target $targets
  fi
  QUORVEL_SOURCE_DIR="$root" bash scripts/private-session.sh \
    ctest --preset "$preset" --output-on-failure "$@"
}

if [ "${QUORVEL_SKIP_ASAN:-0}" = 1 ]; then
  run_stage "${QUORVEL_TEST_PRESET:-dev}" all "$@"
elif [ "$#" -gt 0 ]; then
  run_stage "${QUORVEL_TEST_PRESET:-dev}" all -LE '^soak$' "$@"
else
  run_stage "${QUORVEL_TEST_PRESET:-dev}" \
    "$(printf 'quorvel_tests_%s ' "${outside_labels[@]}")quorvel_benches" -L "$outside_regex"
fi

if [ "${QUORVEL_SKIP_ASAN:-0}" != 1 ]; then
  # Any report ends the test that caused it with a failure at once (no abort, so no crash handler
  # gets in the way). LeakSanitizer runs at every test program's exit. No report is suppressed:
  # none comes from third-party code in this suite today; one that does gets a commented entry in a
  # suppression file here, never a blanket switch.
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export QTEST_DISABLE_STACK_DUMP=1
  # Two tests at a time: many of them wait on timers, servers and time limits as much as they
  # compute. Tests that share a port (the soak with its devserver) run alone (RUN_SERIAL).
  run_stage asan all -LE "$outside_regex" -j 2 "$@"
fi
