#!/usr/bin/env bash
# Builds the game (release) and runs it; arguments go to the game, e.g. ./run.sh -headless -ExecCmds="quit"
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
dunekart_install_packages

BUILD_DIR=build/release
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUNEKART_TESTS=OFF -DDUNEKART_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR" --target DunekartGame
exec "$BUILD_DIR/Dunekart" "$@"
