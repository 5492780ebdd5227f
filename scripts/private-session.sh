#!/usr/bin/env bash
# usage: private-session.sh <command> [argument...]
# Runs the command with a throw-away HOME and XDG folders, inside a private D-Bus session with an
# unlocked gnome-keyring, so the keyring-backed session protector works and nothing of the
# machine's own session, keyring or settings is touched. The folders are removed afterwards.
set -euo pipefail
home=$(mktemp -d /tmp/quorvel-session-home.XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share" "$home/.cache"
unset DBUS_SESSION_BUS_ADDRESS
HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home" \
dbus-run-session -- bash -c '
  set -euo pipefail
  eval "$(echo -n quorvel-test | gnome-keyring-daemon --unlock --components=secrets)"
  export GNOME_KEYRING_CONTROL SSH_AUTH_SOCK
  "$@"
' bash "$@"
