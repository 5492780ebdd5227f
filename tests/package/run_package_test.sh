#!/usr/bin/env bash
# The Debian packages as a person meets them, on a fresh Debian 12:
#  1. build the release preset and make the packages with CPack;
#  2. check the desktop entry and the AppStream data with Debian's validators, and that the
#     dependencies were computed from the binaries;
#  3. bootstrap a minimal Debian 12 (debootstrap) into the work folder, install both packages
#     with apt (without recommended packages: what the dependencies bring must be enough);
#  4. as an ordinary member, start the program the way the menu does (the Exec line of the
#     installed desktop entry) under Xvfb, first without and then with each of the six languages
#     chosen, and see the login screen in every screenshot; lay out every catalogue text in the
#     application's font with the fonts that were installed;
#  5. remove the packages with apt and find nothing left of them but the member's own files.
#
# usage: run_package_test.sh <source dir> <work dir> <screenshot dir> <x_screenshot> <glyph_check> <screen_check>
# Needs root (debootstrap, chroot, mount) and Debian's mirror; exits 77 (skipped) when not root.
# The base system and the downloaded .deb files are kept in <work dir>/cache for the next run.
# QUORVEL_DEBIAN_MIRROR and QUORVEL_DEBIAN_SECURITY_MIRROR choose other mirrors;
# QUORVEL_PACKAGE_TEST_KEEP=1 keeps the fresh system after the run for a look inside.
set -euo pipefail

src=$1 work=$2 shots=$3 x_screenshot=$4 glyph_check=$5 screen_check=$6
mirror=${QUORVEL_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${QUORVEL_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
languages=(zh en vi th hi fil)

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: the package test needs root (debootstrap, chroot and mount); CI runs it as root"
  exit 77
fi
for tool in debootstrap dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli Xvfb xdotool findmnt; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

start_time=$(date +%s)
step() { echo "== [$(( $(date +%s) - start_time )) s] $*"; }
fail() { echo "FAIL: $*"; exit 1; }

root="$work/root"
cache="$work/cache"
logs="$work/logs"
mkdir -p "$work" "$cache/debs" "$logs" "$shots"
rm -f "$shots"/*.png

xvfb_pid="" app_pid="" debootstrap_pid=""

# Everything mounted below the fresh system, deepest first.
mounts_below_root() {
  findmnt -rn -o TARGET | awk -v r="$root" 'index($0, r "/") == 1 || $0 == r' | sort -r
}

cleanup() {
  set +e
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  [ -n "$debootstrap_pid" ] && kill "$debootstrap_pid" 2>/dev/null && wait "$debootstrap_pid" 2>/dev/null
  for m in $(mounts_below_root); do umount "$m" 2>/dev/null || umount -l "$m"; done
  # Never delete through a mount point: the folder goes only once nothing is mounted below it.
  if [ -d "$root" ] && [ -z "$(mounts_below_root)" ] && [ "${QUORVEL_PACKAGE_TEST_KEEP:-0}" != 1 ]; then
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
  LANG=C.UTF-8 "$@"; }

# 1 and 3 overlap: the base system comes from the network while the compiler works.
cleanup
base="$cache/bookworm-minbase.tar"
if [ ! -f "$base" ]; then
  step "bootstrapping Debian 12 (minbase) from $mirror in the background"
  (
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$logs/debootstrap.log" 2>&1
    tar --numeric-owner -cpf "$base.part" -C "$root" . && mv "$base.part" "$base"
  ) &
  debootstrap_pid=$!
fi

step "building the release preset"
(cd "$src" && cmake --preset release >"$logs/configure.log" 2>&1 && cmake --build --preset release >"$logs/build.log" 2>&1) ||
  { tail -n 40 "$logs/configure.log" "$logs/build.log" 2>/dev/null; fail "the release build failed"; }
packages="$src/build/release/packages"
rm -rf "$packages"
(cd "$src" && cpack --preset release >"$logs/cpack.log" 2>&1) || { tail -n 40 "$logs/cpack.log"; fail "CPack failed"; }
version=$(sed -n 's/^project(quorvel VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
client_deb="$packages/quorvel_${version}-1_amd64.deb"
devserver_deb="$packages/quorvel-devserver_${version}-1_amd64.deb"
[ -f "$client_deb" ] && [ -f "$devserver_deb" ] || { ls -l "$packages"; fail "CPack did not make both packages"; }

step "checking the packages' metadata"
extract="$work/extract"
rm -rf "$extract" && mkdir -p "$extract"
dpkg-deb -x "$client_deb" "$extract"
desktop-file-validate "$extract/usr/share/applications/quorvel.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$extract/usr/share/metainfo/com.lumora.quorvel.metainfo.xml" ||
  fail "the AppStream data is not valid"
client_depends=$(dpkg-deb -f "$client_deb" Depends)
devserver_depends=$(dpkg-deb -f "$devserver_deb" Depends)
echo "quorvel depends on: $client_depends"
echo "quorvel-devserver depends on: $devserver_depends"
# Libraries only dpkg-shlibdeps finds (from the binaries), beside the ones named by hand.
for lib in libc6 libstdc++6 libqt6widgets6 libqt6network6 libsecret-1-0 libsodium23; do
  grep -qw "$lib" <<<"$client_depends" || fail "quorvel's dependencies miss $lib: not computed from the binaries?"
done
grep -qw libc6 <<<"$devserver_depends" || fail "quorvel-devserver's dependencies were not computed from its binary"
rm -rf "$extract"

if [ -n "$debootstrap_pid" ]; then
  step "waiting for debootstrap"
  wait "$debootstrap_pid" || { debootstrap_pid=""; tail -n 30 "$logs/debootstrap.log"; fail "debootstrap failed"; }
  debootstrap_pid=""
  rm -rf --one-file-system "$root"
fi
step "unpacking the fresh system"
mkdir -p "$root"
tar --numeric-owner -xpf "$base" -C "$root"
mount -t proc proc "$root/proc"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security_mirror bookworm-security main
EOF
cp "$client_deb" "$devserver_deb" "$root/tmp/"
find "$cache/debs" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives/" {} +
in_root apt-get update -q >"$logs/apt-update.log" 2>&1 || { tail "$logs/apt-update.log"; fail "apt-get update failed"; }
in_root useradd --create-home --shell /bin/bash member

# The file list of the system, less what changes on its own (package manager state, logs,
# caches) and the member's home, which stays: it holds the member's own files.
snapshot() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp -o -path ./run \
      -o -path ./var/lib/dpkg -o -path ./var/lib/apt -o -path ./var/cache -o -path ./var/log \
      -o -path ./home/member \) -prune -o -print | LC_ALL=C sort)
}

step "installing what the packages depend on (apt-get satisfy)"
in_root apt-get satisfy -y -q --no-install-recommends "$client_depends, $devserver_depends" >"$logs/apt-deps.log" 2>&1 ||
  { tail -n 30 "$logs/apt-deps.log"; fail "the packages' dependencies cannot be installed on Debian 12"; }
find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -t "$cache/debs/" {} +
snapshot >"$work/before.txt"

step "installing quorvel and quorvel-devserver with apt"
in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$client_deb")" "/tmp/$(basename "$devserver_deb")" \
  >"$logs/apt-install.log" 2>&1 || { tail -n 30 "$logs/apt-install.log"; fail "apt could not install the packages"; }
grep -q "^0 upgraded, 2 newly installed" "$logs/apt-install.log" ||
  { cat "$logs/apt-install.log"; fail "installing the packages pulled in more than their dependencies"; }
for path in /usr/share/applications/quorvel.desktop /usr/share/metainfo/com.lumora.quorvel.metainfo.xml \
            /usr/share/icons/hicolor/48x48/apps/quorvel.png /usr/share/icons/hicolor/256x256/apps/quorvel.png \
            /usr/lib/quorvel/quorvel /usr/share/doc/quorvel/copyright; do
  [ -e "$root$path" ] || fail "$path is not installed"
done
[ "$(in_root sh -c 'command -v quorvel')" = /usr/bin/quorvel ] || fail "quorvel is not on the PATH"
in_root quorvel-devserver --help >"$logs/devserver-help.log" 2>&1 || { cat "$logs/devserver-help.log"; fail "quorvel-devserver does not start"; }

step "laying out every catalogue text with the installed fonts"
mkdir -p "$root/tmp/check"
cp "$glyph_check" "$root/tmp/check/glyph_check"
catalogues=()
for ts in "$src"/app/core/localization/translations/*.ts; do
  cp "$ts" "$root/tmp/check/"
  catalogues+=("/tmp/check/$(basename "$ts")")
done
chroot --userspec=member:member "$root" /usr/bin/env -i HOME=/home/member LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
  /tmp/check/glyph_check "${catalogues[@]}" 2>"$logs/glyph-check.log" ||
  fail "some interface texts cannot be drawn with the installed fonts"

step "starting the installed program from its menu entry under Xvfb"
# Xvfb takes the first free display number itself and tells it, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$work/display" >"$logs/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 100); do
  display=$(tr -dc 0-9 <"$work/display")
  [ -n "$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$logs/xvfb.log"; fail "Xvfb did not start"; }
  sleep 0.1
done
[ -n "$display" ] || fail "Xvfb named no display within 10 s"
# The program in the fresh system reaches the display through its abstract socket, which a
# chroot shares with the machine.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/quorvel.desktop")
[ -n "$exec_line" ] || fail "the desktop entry has no Exec line"

# Starts the program as the member, waits for its window, saves a screenshot and ends it.
run_and_shoot() {
  local name=$1
  chroot --userspec=member:member "$root" /usr/bin/env -i HOME=/home/member USER=member LANG=C.UTF-8 \
    PATH=/usr/local/bin:/usr/bin:/bin DISPLAY=":$display" $exec_line >"$logs/quorvel-$name.log" 2>&1 &
  app_pid=$!
  local window=""
  for _ in $(seq 150); do
    window=$(DISPLAY=":$display" xdotool search --onlyvisible --name '^quorvel$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || { cat "$logs/quorvel-$name.log"; fail "quorvel ($name) ended without a window"; }
    sleep 0.2
  done
  [ -n "$window" ] || { cat "$logs/quorvel-$name.log"; fail "quorvel ($name) showed no window within 30 s"; }
  # The window is shown after its first frame; give the login screen's fonts a moment to settle.
  sleep 1.5
  DISPLAY=":$display" "$x_screenshot" "$shots/login-$name.png" "$window" 2>>"$logs/x_screenshot.log" ||
    fail "no screenshot of the window ($name)"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

run_and_shoot first-start
# The language preference as the language menu writes it, one language after the other.
locale_file=/home/member/.local/share/quorvel/locale
for lang in "${languages[@]}"; do
  chroot --userspec=member:member "$root" /bin/sh -c 'mkdir -p "${1%/*}" && printf %s "$2" >"$1"' sh "$locale_file" "$lang"
  run_and_shoot "$lang"
done
QT_QPA_PLATFORM=offscreen "$screen_check" "$shots"/login-*.png 2>"$logs/screen-check.log" || fail "a screenshot does not show the login screen (see $shots)"

step "removing the packages with apt"
in_root apt-get purge -y -q quorvel quorvel-devserver >"$logs/apt-remove.log" 2>&1 ||
  { tail -n 30 "$logs/apt-remove.log"; fail "apt could not remove the packages"; }
snapshot >"$work/after.txt"
if ! diff "$work/before.txt" "$work/after.txt" >"$work/left-behind.txt"; then
  cat "$work/left-behind.txt"
  fail "removing the packages changed the system (< gone, > left behind)"
fi
[ -f "$root$locale_file" ] || fail "removing the program took the member's language choice with it"

step "passed; screenshots in $shots"
