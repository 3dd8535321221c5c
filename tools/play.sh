#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game
# (for example --headless, --userdir DIR, --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target mirthhoofs
exec ./build/release/app/mirthhoofs "$@"
