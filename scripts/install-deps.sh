#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running quorvel need.
# This is the only place that names them.
set -euo pipefail

packages=(
  # toolchain
  build-essential g++ cmake ninja-build pkg-config git ca-certificates
  # compiler cache for repeated builds: export CMAKE_CXX_COMPILER_LAUNCHER=ccache to use it, and
  # CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime, without which
  # ccache does not cache sources built from the precompiled headers
  ccache
  # the fuzz preset: clang with libFuzzer and the sanitizer run-times, llvm-symbolizer for its reports
  clang libclang-rt-14-dev llvm-14
  # Qt 6 and coroutines
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-svg-dev qt6-image-formats-plugins qt6-qpa-plugins libqt6svg6
  qcoro-qt6-dev
  # the toolkit's own texts (text field menus and the like) in the interface languages
  qt6-translations-l10n
  # JSON, HTTP server for the devserver and the fake server, crypto
  nlohmann-json3-dev libcpp-httplib-dev libssl-dev libsodium-dev libsecret-1-dev
  # keyring for the session protector and its tests
  gnome-keyring dbus dbus-x11 libsecret-tools
  # display for end-to-end tests and for running without a desktop
  xvfb xauth x11-utils xdotool
  # X client library for the start-up benchmark (waits for the window to be mapped)
  libx11-dev
  # zlib for the image tests (they write a real, tiny PNG of huge dimensions)
  zlib1g-dev
  # fonts for the six interface languages
  fonts-noto-core fonts-noto-cjk
  # Windows layer of the host: MinGW-w64 C++ cross compiler (with windres) and 64-bit Wine for its tests
  g++-mingw-w64-x86-64-posix wine wine64
  # process tools used by the scripts
  procps psmisc curl
  # Debian packages (CPack with dpkg-shlibdeps and file, manual pages by help2man) and their test:
  # validators of the desktop entry and the AppStream data, and a fresh Debian 12 to install into
  dpkg-dev file help2man desktop-file-utils appstream debootstrap
)

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
