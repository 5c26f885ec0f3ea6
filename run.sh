#!/usr/bin/env bash
# Builds and runs the game: in a window when there is a display, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts_common.sh
adventure_install_packages
adventure_build build
exec ./build/app/adventure "$@"
