#!/usr/bin/env bash
# Poses every screen with a stocked record at 1080 x 2340 and writes the pictures to docs/screens
# (or to the folder given). The screen pictures test compares against these files. With a size as
# second argument (450x975) it draws them at that window size instead, to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-docs/screens}")"
mkdir -p "$out"
cmake --preset release >/dev/null
cmake --build --preset release --target test_game_screen_pictures
SDL_VIDEODRIVER=offscreen GALLIUM_DRIVER=llvmpipe ALSOFT_DRIVERS=null CORVANE_WRITE_SCREENS="$out" \
  CORVANE_SCREENS_SIZE="${2:-}" \
  build/release/tests/game/Layout/test_game_screen_pictures --gtest_brief=1 >/dev/null
ls "$out"
