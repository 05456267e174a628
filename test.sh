#!/bin/sh
# Installs what is missing, builds everything and runs every test; no display or sound card is needed.
# Flags go to CTest: ./test.sh -R Journey
set -eu
cd "$(dirname "$0")"

tools/setup.sh
tools/build.sh release
# Every save is synced, and the tests make thousands.
[ ! -w /dev/shm ] || export TMPDIR="${TMPDIR:-/dev/shm}"
exec ctest --preset release --parallel "$(nproc)" "$@"
