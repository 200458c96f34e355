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
# The GCC half (tools/gcc_check.sh: the play command's build with warnings as errors, and its campaigns)
# needs nothing of the sanitizer build, so it starts now beside it at the idle priority: it takes only the
# time the sanitizer build and the tests leave unused (a compile waiting for a precompiled header, a link, a
# test waiting on a timer, the last tests running alone). The fuzz runs are bounded by time, not by work, so
# it is held still while they run: they try as many inputs as without it. What is left of it is the gcc
# phase; its report is printed after the tests, so a warning does not hide their results.
play_build="$root/build/play-check"
gcc_log="$root/build/play-check-log.txt"
gcc_started=$SECONDS
mkdir -p "$root/build"
# Job control gives it a process group of its own (a failed step ends it whole) in the same session:
# where the kernel groups a session's processes for the scheduler, a new session would share the cores with
# this one half and half, whatever its priority.
set -m
chrt --idle 0 bash "$root/tools/gcc_check.sh" "$play_build" "$jobs" >"$gcc_log" 2>&1 &
gcc_job=$!
set +m
# A failed step above ends the script: the GCC job ends with it, its build and campaigns alike.
trap 'kill -- -"$gcc_job" 2>/dev/null && kill -CONT -- -"$gcc_job" 2>/dev/null || true' EXIT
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
# cores: the seventy-odd targets take six minutes. The CI (CI=true) searches four seconds a target, about two
# and a half minutes in all, so that the whole run stays within its thirty-five on two cold cores; every target
# and every seed still runs, and the fuzz runs on the developer's machine search longer. A longer search is `FUZZ_SECONDS=600 tools/fuzz.sh`.
fuzz_status=0
fuzz_report="$build/fuzz-report.txt"
fuzz_seconds=10
if [ "${CI:-}" = true ]; then
  fuzz_seconds=4
fi
kill -STOP -- -"$gcc_job" 2>/dev/null || true
FUZZ_SECONDS="${FUZZ_SECONDS:-$fuzz_seconds}" FUZZ_BUILD_DIR="$build" "$root/tools/fuzz.sh" >"$fuzz_report" 2>&1 || fuzz_status=$?
kill -CONT -- -"$gcc_job" 2>/dev/null || true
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
# The sanitizer build's half of the battle-map replay; then what the GCC job has still to do.
clang_replay_status=0
(cd "$root" && "$build/varkelm-autoplay" --stage story/varkelm_first --months 72 --seed 59 --battle-map \
  --out "$build/replay-battle-seed59.xml" >/dev/null) || clang_replay_status=$?
wait "$gcc_job" || true
trap - EXIT
cat "$gcc_log"
status_of() { cat "$play_build/$1.status" 2>/dev/null || echo 1; }
gcc_status=$(status_of build)
replay_status=0
restore_status=0
if [ "$gcc_status" -eq 0 ]; then
  replay_status=$(status_of replay)
  if [ "$replay_status" -eq 0 ]; then
    replay_status=$clang_replay_status
  fi
  if [ "$replay_status" -eq 0 ]; then
    cmp "$build/replay-battle-seed59.xml" "$play_build/replay-battle-seed59.xml" || replay_status=$?
  fi
  restore_status=$(status_of restore)
fi
gcc_seconds=$((SECONDS - gcc_started))
phase_done gcc
if [ "$fuzz_status" -ne 0 ]; then
  echo "fuzzing failed:"
  grep -A40 ': FAILED' "$fuzz_report" | tail -60
fi
tail -1 "$fuzz_report"
echo "time per phase:"
printf '  %s\n' "${phases[@]}"
echo "  (the GCC build and its campaigns ran ${gcc_seconds} s in all, from the end of the setup, beside the other phases)"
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
