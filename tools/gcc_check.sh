#!/usr/bin/env bash
# The test command's GCC half: the play command's build (tools/play.sh: GCC, Release, the game alone) in a
# folder of its own with warnings as errors, so a warning only GCC gives fails CI as well (the player's own
# build folder keeps warnings as warnings), and the campaigns that check that build. Each part leaves its
# exit status in BUILD/<part>.status (build, replay, restore); tools/test.sh reads them.
#     gcc_check.sh BUILD JOBS
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
play_build="$1"
jobs="$2"
mkdir -p "$play_build"
rm -f "$play_build"/*.status
# The game and the headless campaign program are built in one go: they share every object but their entry
# files, and the second link no longer waits for the first build to end.
status=0
CC=gcc CXX=g++ cmake -S "$root" -B "$play_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARKELM_WERROR=ON \
  >/dev/null && cmake --build "$play_build" --target varkelm varkelm-autoplay -j "$jobs" || status=$?
echo "$status" >"$play_build/build.status"
[ "$status" -eq 0 ] || exit "$status"
cd "$root"
# A seed replays the same campaign on the player's compiler too: the reference save the tests check on the
# clang build must come out of the GCC build byte for byte (C++ leaves some orders to the compiler). Its
# fights on the battle map, which the reference save does not reach, are played here as well; tools/test.sh
# compares that save with the sanitizer build's.
status=0
"$play_build/varkelm-autoplay" --stage story/varkelm_first --months 120 --seed 11 \
    --out "$play_build/replay-seed11.xml" >/dev/null &&
  cmp "$play_build/replay-seed11.xml" tests/golden/autoplay-seed11-120months.xml &&
  "$play_build/varkelm-autoplay" --stage story/varkelm_first --months 72 --seed 59 --battle-map \
    --out "$play_build/replay-battle-seed59.xml" >/dev/null || status=$?
echo "$status" >"$play_build/replay.status"
# A restored game is the game that was saved, far into a campaign: by its 480th month seed 7 has changed camp
# leaders (loyalty above 100 follows) and seen free generals found camps (development above the level's
# maximum). On the Release build, saved at five months, each save loads and saves again the same and plays on
# 12 months as the straight run. Without the battle map only: a long battle-map run does not yet repeat
# itself run to run on a loaded machine.
status=0
AUTOPLAY="$play_build/varkelm-autoplay" JOBS="$jobs" MODES=plain bash "$root/tools/restore_check.sh" 7 \
  "120 240 361 480 600" || status=$?
echo "$status" >"$play_build/restore.status"
