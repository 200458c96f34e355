#!/usr/bin/env bash
# The CPU the game takes while the title menu waits: starts the Release game (offscreen unless a display is
# set), lets the title settle, then reads each thread's CPU time over the sampling window. The game's own
# threads and the GL driver's threads (a software rasterizer when no GPU is there) are counted apart.
# Usage: bash tools/idle_cpu.sh [settle seconds, default 15] [window seconds, default 30]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game="$root/build/release/varkelm"
settle=${1:-15}
window=${2:-30}
[ -x "$game" ] || { echo "build the Release game first: cmake --build build/release --target varkelm"; exit 1; }
home=$(mktemp -d)
export XDG_DATA_HOME="$home" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export SDL_VIDEODRIVER=offscreen
(cd "$root" && exec "$game") >"$home/log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$home"' EXIT
sleep "$settle"
snapshot() { for t in /proc/$pid/task/*; do echo "$(basename "$t") $(awk '{print $14+$15}' "$t/stat") $(tr ' ' _ <"$t/comm")"; done | sort; }
snapshot >"$home/a"
sleep "$window"
snapshot >"$home/b"
hz=$(getconf CLK_TCK)
join "$home/a" "$home/b" | awk -v hz="$hz" -v w="$window" '
  { d = ($4 - $2) / hz; if ($3 ~ /^llvmpipe|^gallium|^radeon|^iris|^nouveau/) driver += d; else game += d }
  END { printf "game threads %.2f s = %.1f %% of one core; GL driver threads %.2f s = %.1f %%; over %d s\n",
               game, 100 * game / w, driver, 100 * driver / w, w }'
