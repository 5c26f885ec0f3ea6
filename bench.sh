#!/usr/bin/env bash
# Builds and runs every benchmark; each prints the project's figure, the baseline's and the ratio.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts_common.sh
adventure_install_packages
adventure_build build-bench -DCMAKE_BUILD_TYPE=Release
for b in build-bench/bench/*_bench; do
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2 "$@"
done
