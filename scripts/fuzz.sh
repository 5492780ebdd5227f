#!/usr/bin/env bash
# usage: scripts/fuzz.sh [seconds per target, default 60] [target...]
# Builds the fuzz preset (clang, libFuzzer, ASan, UBSan) and fuzzes every target (or the named
# ones) for the given time, starting from its seeds in fuzz/corpus/<target>. What the fuzzer adds
# to a corpus goes to build/fuzz/corpus/<target>, and every crash, leak or hang to
# build/fuzz/findings/<target>/; a crash does not end the run, the target is started again until its
# time is up. Prints the executions and crashes per target at the end; exits 1 when anything
# crashed. On a shared machine run it as `nice -n 15 bash scripts/fuzz.sh ...`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=${1:-60}
shift || true
wanted=("$@")

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

build=build/fuzz
mapfile -t lines < "$build/fuzz/targets.txt"

run_target() {
  local name=$1 extra=$2
  local work="$build/corpus/$name" findings="$build/findings/$name"
  mkdir -p "$work" "$findings"
  local log="$findings/last-run.log" executions=0 crashes=0 started=$SECONDS
  # Leaks are not looked for input by input (that check costs more than the inputs themselves with
  # Qt's caches around); the test suite's sanitizer build replays every corpus with LeakSanitizer on.
  local options=(-timeout=25 -rss_limit_mb=4096 -detect_leaks=0 -print_final_stats=1
                 -artifact_prefix="$findings/")
  # The target's own options from targets.txt: its dictionary, a longer maximum input.
  local more=()
  read -r -a more <<<"$extra"
  options+=("${more[@]}")
  while :; do
    local left=$(( seconds - (SECONDS - started) ))
    [ "$left" -gt 0 ] || break
    local status=0
    "$build/fuzz/$name" "${options[@]}" -max_total_time="$left" "$work" "fuzz/corpus/$name" >"$log" 2>&1 || status=$?
    local ran
    ran=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    executions=$(( executions + ${ran:-0} ))
    [ "$status" -eq 0 ] && break
    crashes=$(( crashes + 1 ))
    cp "$log" "$findings/crash-$crashes.log"
  done
  printf '%-16s %12d executions %4d crashes  (%d s)\n' "$name" "$executions" "$crashes" $(( SECONDS - started ))
  [ "$crashes" -eq 0 ]
}
export -f run_target
export build seconds

summary=()
failed=0
for line in "${lines[@]}"; do
  read -r name extra <<<"$line"
  if [ "${#wanted[@]}" -gt 0 ] && [[ ! " ${wanted[*]} " =~ " $name " ]]; then
    continue
  fi
  # The session target reaches the keyring protector: each target runs in a private keyring session.
  if result=$(bash scripts/private-session.sh bash -c 'run_target "$@"' bash "$name" "${extra:-}"); then :; else failed=1; fi
  echo "$result"
  summary+=("$result")
done

echo
echo "fuzzing, $seconds s per target:"
printf '%s\n' "${summary[@]}"
exit "$failed"
