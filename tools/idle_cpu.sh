#!/usr/bin/env bash
# The CPU the game takes while nobody is at it: starts the Release game (offscreen unless a display is set),
# lets the title settle, then reads each thread's CPU time over the sampling window. The game's own threads
# and the GL driver's threads (a software rasterizer when no GPU is there) are counted apart.
# With "campaign" (needs an X display, e.g. Xvfb, and xdotool) it then starts a new game of the sample stage by
# clicks on a 1280 x 720 window and measures the desk with its city scene, the world map and the big map, the
# same way, then two pages that wait for the player: the general details opened from the big map, and the
# desk's items list (IDLE_SHOTS=FOLDER keeps a screenshot of each). A screen rests when all its threads together
# take under 10 % of one core.
# The start takes about 17 s on a software GL (the logos, then the caching screen) before the title shows, and
# its background scrolls for 20 s (CLaunchUI::kScrollRestSeconds) before it rests: a settle under 40 s measures
# part of the scroll, which draws the whole window about thirty times a second, not the resting title.
# Usage: bash tools/idle_cpu.sh [settle seconds, default 45] [window seconds, default 30] [campaign]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game="$root/build/release/varkelm"
settle=${1:-45}
window=${2:-30}
campaign=${3:-}
[ "$settle" -ge 40 ] || echo "note: with a settle of $settle s the title's background may still scroll in the window"
[ -x "$game" ] || { echo "build the Release game first: cmake --build build/release --target varkelm"; exit 1; }
if [ -n "$campaign" ]; then
    [ -n "${DISPLAY:-}" ] || { echo "the campaign screens need an X display (Xvfb :N -screen 0 1280x720x24)"; exit 1; }
    command -v xdotool >/dev/null || { echo "the campaign screens need xdotool"; exit 1; }
fi
[ -z "${IDLE_SHOTS:-}" ] || mkdir -p "$IDLE_SHOTS"
home=$(mktemp -d)
export XDG_DATA_HOME="$home" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export SDL_VIDEODRIVER=offscreen
(cd "$root" && exec "$game") >"$home/log" 2>&1 &
pid=$!
# The game ignores SIGTERM.
trap 'kill -9 $pid 2>/dev/null || true; rm -rf "$home"' EXIT
snapshot() { for t in /proc/$pid/task/*; do echo "$(basename "$t") $(awk '{print $14+$15}' "$t/stat") $(tr ' ' _ <"$t/comm")"; done | sort; }
measure() {
    snapshot >"$home/a"
    sleep "$window"
    snapshot >"$home/b"
    hz=$(getconf CLK_TCK)
    join "$home/a" "$home/b" | awk -v hz="$hz" -v w="$window" -v what="$1" '
      { d = ($4 - $2) / hz; if ($3 ~ /^llvmpipe|^gallium|^radeon|^iris|^nouveau/) driver += d; else game += d }
      END { printf "%s: game threads %.2f s = %.1f %% of one core; GL driver threads %.2f s = %.1f %%; all %.1f %%; over %d s\n",
                   what, game, 100 * game / w, driver, 100 * driver / w, 100 * (game + driver) / w, w }'
}
# A press as a player gives it, at window pixels; then time for what it opens.
press() {
    xdotool mousemove --sync "$1" "$2"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep "$3"
}
sleep "$settle"
measure "title menu"
[ -n "$campaign" ] || exit 0
press 760 399 3     # the tutorial offer's "No": a new data folder is asked on the title every time
press 1066 170 3    # "New game"
press 1092 637 5    # the sample stage's "Start"
press 1186 647 2    # "Camps": the list of camps
press 181 139 1     # the first camp
press 1039 699 2    # "OK"
press 1119 553 2    # "Start"
press 992 643 8     # the settings' "Confirm"
press 1172 671 15   # the opening's "Skip", until the desk
# Nobody at the game from here on: what moves on its own rests twenty seconds after the last input.
rest=25
sleep "$rest"
measure "desk and city scene"
[ -z "${IDLE_SHOTS:-}" ] || import -window root "$IDLE_SHOTS/desk.png"
press 548 70 5      # the desk's "Map"
xdotool mousemove --sync 640 360
sleep "$rest"
measure "world map"
[ -z "${IDLE_SHOTS:-}" ] || import -window root "$IDLE_SHOTS/world_map.png"
press 1152 33 3     # the world map's "Close": the desk again
press 687 70 5      # the desk's "Leave": the big map
xdotool mousemove --sync 640 360
sleep "$rest"
measure "big map"
[ -z "${IDLE_SHOTS:-}" ] || import -window root "$IDLE_SHOTS/big_map.png"
press 70 60 3       # the big map's portrait of the player's lord: his general details
xdotool mousemove --sync 640 360
sleep "$rest"
measure "general details"
[ -z "${IDLE_SHOTS:-}" ] || import -window root "$IDLE_SHOTS/general_details.png"
press 83 696 3      # the details' "Close": the big map again
press 60 679 5      # the big map's "City": the desk
press 618 70 3      # the desk's "Items": the list of the camp's items
xdotool mousemove --sync 640 360
sleep "$rest"
measure "items list"
[ -z "${IDLE_SHOTS:-}" ] || import -window root "$IDLE_SHOTS/items_list.png"
