#!/usr/bin/env bash
# Builds everything and runs the whole test suite through CTest.
# The keyring tests need a Secret Service: the suite runs inside a private D-Bus
# session with an unlocked gnome-keyring, and HOME points at a throw-away folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

preset=${QUORVEL_TEST_PRESET:-dev}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"

home=$(mktemp -d /tmp/quorvel-test-home.XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share" "$home/.cache"

HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
XDG_RUNTIME_DIR="$home" QUORVEL_SOURCE_DIR="$root" \
dbus-run-session -- bash -c '
  set -euo pipefail
  eval "$(echo -n quorvel-test | gnome-keyring-daemon --unlock --components=secrets)"
  export GNOME_KEYRING_CONTROL SSH_AUTH_SOCK
  ctest --preset "$0" --output-on-failure "${@}"
' "$preset" "$@"
