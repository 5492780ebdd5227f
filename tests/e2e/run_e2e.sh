#!/usr/bin/env bash
# Runs the end-to-end test program inside a private D-Bus session with an unlocked gnome-keyring
# (the protected session lives there) and a throw-away HOME, so nothing of the machine's own
# session, keyring or settings is touched.
set -euo pipefail
home=$(mktemp -d /tmp/quorvel-e2e-home.XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share" "$home/.cache" "$home/runtime"
chmod 700 "$home/runtime"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime"
unset DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- bash -c '
  set -euo pipefail
  eval "$(echo -n quorvel-e2e | gnome-keyring-daemon --unlock --components=secrets)"
  export GNOME_KEYRING_CONTROL
  "$@"
' bash "$@"
