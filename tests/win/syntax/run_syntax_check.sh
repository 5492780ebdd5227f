#!/usr/bin/env bash
# Runs the Windows syntax check (tests/win/syntax/CMakeLists.txt): one MinGW compiler per core, or
# QUORVEL_WINDOWS_SYNTAX_JOBS of them. Every failing source is shown, not only the first.
# Usage: run_syntax_check.sh NINJA CHECK_FOLDER
set -euo pipefail
ninja=$1
folder=$2
jobs=${QUORVEL_WINDOWS_SYNTAX_JOBS:-$(nproc)}
exec "$ninja" -C "$folder" -j "$jobs" -k 0
