#!/usr/bin/env bash
# Builds the project and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts_common.sh
adventure_install_packages
adventure_build "${ADVENTURE_BUILD_DIR:-build}" ${ADVENTURE_CMAKE_ARGS:-}
cd "${ADVENTURE_BUILD_DIR:-build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
