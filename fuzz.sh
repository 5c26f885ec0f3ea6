#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each one briefly: first over
# the inputs that once broke a reader (fuzz/regressions/<target>/), then from a seed corpus of
# the content folder for FUZZ_SECONDS seconds (default 20). Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts_common.sh
ADVENTURE_PACKAGES+=(clang-16 libclang-rt-16-dev)
adventure_install_packages
dir=${ADVENTURE_FUZZ_BUILD_DIR:-build-fuzz}
CC=clang-16 CXX=clang++-16 adventure_build "$dir" -DADVENTURE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  ${ADVENTURE_CMAKE_ARGS:-}
seconds=${FUZZ_SECONDS:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seeds: the content files each reader reads in the game.
seeds() {
  case $1 in
    fuzz_action_set) echo fuzz/seeds/action_set/* ;;
    fuzz_dialogue_database) echo content/dialogue/*.json ;;
    fuzz_saved_game) echo fuzz/seeds/saved_game/* ;;
    fuzz_stored_flags) echo fuzz/seeds/stored_flags/* ;;
    fuzz_rich_text) echo fuzz/seeds/rich_text/* ;;
    fuzz_teleport_text) echo fuzz/seeds/teleport_text/* ;;
    fuzz_animation_asset) echo content/animations/*.json ;;
    fuzz_sprite_sheet) echo content/sprites/*.json fuzz/seeds/sorting_layers/* ;;
    fuzz_settings) echo fuzz/seeds/settings/* ;;
    fuzz_asset_files) echo content/records/*.json content/materials/*.json fuzz/seeds/mixer/* ;;
    fuzz_scene_file) echo content/scenes/*.json content/templates/*.json ;;
  esac
}

status=0
for target in "$dir"/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus="$work/$name"
  mkdir -p "$corpus"
  for f in $(seeds "$name"); do [ -f "$f" ] && cp "$f" "$corpus/"; done
  if [ -d "fuzz/regressions/$name" ]; then
    echo "== $name: regression inputs"
    "$target" -runs=1 fuzz/regressions/"$name"/* 2>&1 | tail -3 || status=1
  fi
  echo "== $name: ${seconds}s from $(ls "$corpus" | wc -l) seeds"
  if ! "$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$work/$name-" -print_final_stats=0 "$corpus" > "$work/$name.log" 2>&1; then
    status=1
    tail -40 "$work/$name.log"
    mkdir -p fuzz-findings && cp "$work/$name"-* fuzz-findings/ 2>/dev/null || true
  else
    grep -E "^#[0-9]+.*DONE|Done [0-9]+ runs" "$work/$name.log" | tail -1 || true
  fi
done
exit $status
