#!/usr/bin/env bash
# Builds the sanitizer configuration and runs every test: unit tests on the
# null renderer, rendering tests on an offscreen OpenGL context, data checks
# and bounded fuzz runs; builds the play command's game with GCC, warnings as
# errors, and replays the reference campaign on that compiler. Ends with the time
# each phase took.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
phase_start=$SECONDS
phases=()
phase_done() {
  phases+=("$(printf '%-6s %4d s' "$1" $((SECONDS - phase_start)))")
  phase_start=$SECONDS
}
"$root/tools/install-deps.sh"
# TEST_JOBS caps the build and test jobs on a machine shared with other work.
jobs="${TEST_JOBS:-$(nproc)}"
# One clang build serves the tests and the fuzz targets: everything carries
# AddressSanitizer and UndefinedBehaviorSanitizer; the code a fuzz target can
# reach also carries the fuzzer's coverage hooks.
# A compiler warning is an error here, so a new one fails CI.
build="$root/build/check"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARKELM_SANITIZE=ON -DVARKELM_FUZZ=ON -DVARKELM_WERROR=ON >/dev/null
phase_done setup
cmake --build "$build" -j "$jobs"
phase_done build
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Leak checking is on by default; the render tests turn it off in their own binary.
export ASAN_OPTIONS="abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/tests/ubsan.supp"
# Tests write into their own writable folder, never the player's.
export XDG_DATA_HOME="$build/test-home"
mkdir -p "$XDG_DATA_HOME"
# Fuzz runs first so that ctest's summary comes after it.
# Its report is kept and its summary repeated after the tests, so that a fuzz
# failure is still on screen when only the end of the output is read.
# Each target replays its whole seed corpus first, then searches for ten seconds, two targets at a time on two
# cores: the sixty-odd targets take five minutes. The CI (CI=true) searches six seconds a target, three minutes
# in all, so that the whole run stays within its thirty-five on two cold cores; every target and every seed
# still runs. A longer search is `FUZZ_SECONDS=600 tools/fuzz.sh`.
fuzz_status=0
fuzz_report="$build/fuzz-report.txt"
fuzz_seconds=10
if [ "${CI:-}" = true ]; then
  fuzz_seconds=6
fi
FUZZ_SECONDS="${FUZZ_SECONDS:-$fuzz_seconds}" FUZZ_BUILD_DIR="$build" "$root/tools/fuzz.sh" >"$fuzz_report" 2>&1 || fuzz_status=$?
cat "$fuzz_report"
phase_done fuzz
test_status=0
rm -f "$build"/test-shards/*.txt
ctest --test-dir "$build" --output-on-failure -j "$jobs" || test_status=$?
# The shards' own counts: every test of the programs, not ctest's count of shards.
if compgen -G "$build/test-shards/*.txt" >/dev/null; then
  cat "$build"/test-shards/*.txt | awk '{ n += $1; ok += $2; bad += $3 }
    END { printf "sharded gtest programs: %d tests, %d passed, %d failed\n", n, ok, bad }'
fi
phase_done tests
# The play command's build (tools/play.sh: GCC, Release, the game alone) in a folder of its own with warnings
# as errors, so a warning only GCC gives fails CI as well; the player's own build folder keeps warnings as
# warnings. It runs after the tests so that a warning does not hide their results.
gcc_status=0
play_build="$root/build/play-check"
# The game and the headless campaign program are built in one go: they share every object but their entry
# files, and the second link no longer waits for the first build to end.
CC=gcc CXX=g++ cmake -S "$root" -B "$play_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARKELM_WERROR=ON \
  >/dev/null && cmake --build "$play_build" --target varkelm varkelm-autoplay -j "$jobs" || gcc_status=$?
# A seed replays the same campaign on the player's compiler too: the reference save the tests check on the
# clang build must come out of the GCC build byte for byte (C++ leaves some orders to the compiler).
replay_status=0
if [ "$gcc_status" -eq 0 ]; then
  (cd "$root" && "$play_build/varkelm-autoplay" --stage story/varkelm_first --months 120 --seed 11 \
      --out "$play_build/replay-seed11.xml" >/dev/null &&
    cmp "$play_build/replay-seed11.xml" tests/golden/autoplay-seed11-120months.xml) || replay_status=$?
  # ... and so do its fights on the battle map, which the reference save does not reach: both builds play
  # the same seed and must write the same save.
  if [ "$replay_status" -eq 0 ]; then
    (cd "$root" && for built in "$build" "$play_build"; do
      "$built/varkelm-autoplay" --stage story/varkelm_first --months 72 --seed 59 --battle-map \
        --out "$built/replay-battle-seed59.xml" >/dev/null || exit
    done && cmp "$build/replay-battle-seed59.xml" "$play_build/replay-battle-seed59.xml") || replay_status=$?
  fi
fi
# A restored game is the game that was saved, far into a campaign: by its 480th month seed 7 has changed camp
# leaders (loyalty above 100 follows) and seen free generals found camps (development above the level's
# maximum). On the Release build, saved at five months, each save loads and saves again the same and plays on
# 12 months as the straight run. Without the battle map only: a long battle-map run does not yet repeat
# itself run to run on a loaded machine.
restore_status=0
if [ "$gcc_status" -eq 0 ]; then
  AUTOPLAY="$play_build/varkelm-autoplay" JOBS="$jobs" MODES=plain bash "$root/tools/restore_check.sh" 7 \
    "120 240 361 480 600" || restore_status=$?
fi
phase_done gcc
if [ "$fuzz_status" -ne 0 ]; then
  echo "fuzzing failed:"
  grep -A40 ': FAILED' "$fuzz_report" | tail -60
fi
tail -1 "$fuzz_report"
echo "time per phase:"
printf '  %s\n' "${phases[@]}"
if [ "$gcc_status" -ne 0 ]; then
  echo "the play command's GCC build failed (a warning is an error there)"
fi
if [ "$replay_status" -ne 0 ]; then
  echo "the GCC build's campaign differs: seed 11 from tests/golden/autoplay-seed11-120months.xml, or seed 59's"
  echo "battle-map run from the tests' build"
fi
if [ "$restore_status" -ne 0 ]; then
  echo "a restored campaign differs from the straight one (tools/restore_check.sh 7, lines marked DIFF)"
fi
if [ "$fuzz_status" -ne 0 ]; then
  exit "$fuzz_status"
fi
if [ "$gcc_status" -ne 0 ]; then
  exit "$gcc_status"
fi
if [ "$replay_status" -ne 0 ]; then
  exit "$replay_status"
fi
if [ "$restore_status" -ne 0 ]; then
  exit "$restore_status"
fi
exit "$test_status"
