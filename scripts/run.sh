#!/usr/bin/env bash
# Builds the development client and runs it against the local devserver.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev

build="$root/build/dev"
if [ ! -x "$build/host/quorvel" ]; then
  echo "The quorvel window is not built yet; only the library, the devserver and the tests are."
  if [ -x "$build/devserver/quorvel-devserver" ]; then
    echo "Starting quorvel-devserver alone (Ctrl+C stops it)."
    exec "$build/devserver/quorvel-devserver"
  fi
  exit 0
fi
exec bash "$root/scripts/run-dev.sh" "$build"
