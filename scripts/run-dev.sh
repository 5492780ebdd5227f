#!/usr/bin/env bash
# Runs the development client: quorvel-devserver on 127.0.0.1:8787 (the dev build's service) and
# the quorvel window beside it, with a keyring for the protected session. Called by scripts/run.sh
# with the build folder; closing the window stops the devserver too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/dev"}
quorvel="$build/host/quorvel"
devserver="$build/devserver/quorvel-devserver"

for program in "$quorvel" "$devserver"; do
  if [ ! -x "$program" ]; then
    echo "Not built: $program (run: cmake --preset dev && cmake --build --preset dev)" >&2
    exit 1
  fi
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
There is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the quorvel window
cannot open. Run it on a virtual display instead, for example:

    xvfb-run -a -s "-screen 0 1920x1080x24" bash scripts/run-dev.sh "$build"

or start only the service for curl or another machine's client:

    "$devserver"
MSG
  exit 1
fi

# The protected session needs a Secret Service. Use the desktop's keyring when one answers on the
# session bus; otherwise run in a private D-Bus session with a keyring of its own, kept in the
# build folder (it never touches the member's own keyring).
has_secret_service() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] &&
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}

run_both() {
  "$devserver" &
  local server=$!
  trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
  sleep 0.5
  if ! kill -0 "$server" 2>/dev/null; then
    echo "quorvel-devserver did not start (is port 8787 already in use?)" >&2
    exit 1
  fi
  echo
  echo "Sign in with any e-mail address: press \"Send code\" in the window, then read the code"
  echo "from the devserver line that starts with [otp] in this terminal."
  echo
  local status=0
  "$quorvel" || status=$?
  exit "$status"
}

if has_secret_service; then
  run_both
else
  keyring_home="$build/dev-keyring"
  mkdir -p "$keyring_home/share" "$keyring_home/runtime"
  chmod 700 "$keyring_home/runtime"
  export XDG_DATA_HOME="$keyring_home/share" XDG_RUNTIME_DIR="$keyring_home/runtime"
  export -f run_both
  export quorvel devserver
  exec dbus-run-session -- bash -c '
    set -euo pipefail
    eval "$(echo -n quorvel-dev | gnome-keyring-daemon --unlock --components=secrets)"
    export GNOME_KEYRING_CONTROL
    run_both
  '
fi
