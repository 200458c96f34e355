#!/usr/bin/env bash
# Builds the fuzz program (every fuzz/fuzz_*.cpp, with clang's libFuzzer) and runs
# each target for a bounded time on its seed corpus (tests/fuzz-corpus/<name>/ when present).
# Set FUZZ_SECONDS to change the time per target, FUZZ_JOBS the runs at once (one per core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shopt -s nullglob
sources=("$root"/fuzz/fuzz_*.cpp)
if ((${#sources[@]} == 0)); then
  echo "fuzz: no targets"
  exit 0
fi
seconds="${FUZZ_SECONDS:-20}"
# FUZZ_BUILD_DIR names a build already configured with VARKELM_FUZZ=ON (the test
# command's); otherwise a fuzz-only build of our own is made.
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
if [ -z "${FUZZ_BUILD_DIR:-}" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVARKELM_FUZZ=ON -DVARKELM_TESTS=OFF -DVARKELM_BENCH=OFF >/dev/null
fi
targets=()
for src in "${sources[@]}"; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$build" -j "$(nproc)" --target varkelm_fuzz
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# One target per core at a time, each for the same time as when they ran one after another; the report
# is printed in target order once all are done, so it reads the same however the runs interleaved.
slots="${FUZZ_JOBS:-$(nproc)}"
run_target() {
  local name="$1" work="$build/runs/$1"
  rm -rf "$work" && mkdir -p "$work/corpus"
  local seeds="$root/tests/fuzz-corpus/${name#fuzz_}"
  if [ -d "$seeds" ]; then cp -r "$seeds"/. "$work/corpus/"; fi
  local status=0
  (cd "$work" && VARKELM_FUZZ_TARGET="$name" "$build/varkelm_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=0 corpus >"$work/log.txt" 2>&1) || status=$?
  echo "$status" >"$work/status"
}
running=0
for name in "${targets[@]}"; do
  if ((running >= slots)); then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$name" &
  running=$((running + 1))
done
wait
passed=0
failed=0
for name in "${targets[@]}"; do
  work="$build/runs/$name"
  if [ "$(cat "$work/status" 2>/dev/null)" = 0 ]; then
    echo "fuzz $name: ok (${seconds}s)"
    passed=$((passed + 1))
  else
    echo "fuzz $name: FAILED (log: $work/log.txt)"
    tail -40 "$work/log.txt"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
