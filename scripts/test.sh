#!/usr/bin/env bash
# Builds and runs the whole test suite through CTest, in two stages:
#  1. the development build (QUORVEL_TEST_PRESET, default `dev`): the tests that need the real window,
#     Wine or the release package (labels `windows`, `e2e`, `sweep`, `package`), with only what they
#     need built (targets quorvel_tests_<label>) and the benchmarks, which no stage runs;
#  2. the `asan` build (AddressSanitizer and UBSan) of what they need (quorvel_tests_in_process):
#     every other test, in-process, the fuzz corpora included, two at a time. Any sanitizer report
#     fails the test that caused it. This build runs at idle priority while the first stage's tests
#     run, in the time they leave the processor.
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

# build_stage <preset> <build targets, or "all">
build_stage() {
  local preset=$1 targets=$2
  cmake --preset "$preset" >/dev/null
  if [ "$targets" = all ]; then
    cmake --build --preset "$preset"
  else
    # shellcheck disable=SC2086
    cmake --build --preset "$preset" --target $targets
  fi
}

# test_stage <preset> <ctest arguments...>
test_stage() {
  local preset=$1
  shift
  QUORVEL_SOURCE_DIR="$root" bash scripts/private-session.sh \
    ctest --preset "$preset" --output-on-failure "$@"
}

# The sanitizer build runs in the background at idle priority while the first stage's tests run:
# they wait on the window, the devserver and the network much of the time, and the build takes only
# what they leave. Its output goes to build/asan-build.log and is shown when it is waited for.
background_build=""
stop_background_build() {
  if [ -n "$background_build" ]; then
    kill -- "-$background_build" 2>/dev/null || true
    wait "$background_build" 2>/dev/null || true
  fi
}
trap stop_background_build EXIT
start_asan_build() {
  cmake --preset asan >/dev/null
  mkdir -p build
  setsid nice -n 19 ionice -c 3 cmake --build --preset asan --target quorvel_tests_in_process \
    >build/asan-build.log 2>&1 &
  background_build=$!
}
wait_for_asan_build() {
  local status=0
  wait "$background_build" || status=$?
  background_build=""
  cat build/asan-build.log
  [ "$status" -eq 0 ] || { echo "the asan build failed (build/asan-build.log)"; exit "$status"; }
}

stage_one_preset=${QUORVEL_TEST_PRESET:-dev}
if [ "${QUORVEL_SKIP_ASAN:-0}" = 1 ]; then
  build_stage "$stage_one_preset" all
  test_stage "$stage_one_preset" "$@"
  exit 0
fi

if [ "$#" -gt 0 ]; then
  build_stage "$stage_one_preset" all
  start_asan_build
  test_stage "$stage_one_preset" -LE '^soak$' "$@"
else
  build_stage "$stage_one_preset" "$(printf 'quorvel_tests_%s ' "${outside_labels[@]}")quorvel_benches"
  start_asan_build
  test_stage "$stage_one_preset" -L "$outside_regex"
fi

wait_for_asan_build
# Any report ends the test that caused it with a failure at once (no abort, so no crash handler
# gets in the way). LeakSanitizer runs at every test program's exit. No report is suppressed:
# none comes from third-party code in this suite today; one that does gets a commented entry in a
# suppression file here, never a blanket switch.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QTEST_DISABLE_STACK_DUMP=1
# Two tests at a time: many of them wait on timers, servers and time limits as much as they
# compute. Tests that share a port (the soak with its devserver) run alone (RUN_SERIAL).
test_stage asan -LE "$outside_regex" -j 2 "$@"
