#!/bin/sh
# usage: build.sh PRESET [TARGET]
set -eu
cd "$(dirname "$0")/.."

if [ ! -f "build/$1/build.ninja" ]; then
    cmake --preset "$1"
fi
cmake --build --preset "$1" --target "${2:-all}"
