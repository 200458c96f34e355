#!/usr/bin/env bash
# A restored game must be the game that was saved: for each seed and month, with and without the battle map,
# the save loaded and saved again with no month played is the same file, and the save played on for 12 more
# months gives the same file as the campaign played straight for those months. A campaign that ends before
# (the player's camp leaves play) must end the same way after the restore.
# Runs the Release headless campaign (build it first: cmake --build build/release --target varkelm-autoplay).
# Usage: bash tools/restore_check.sh [seeds, default "1 2 3 4 5 6 7 8 9 10"] [months, default "120 240 361 480 600"]
# JOBS (default 3) runs that many cases at once; MODES (default "plain map") picks the runs without and with
# the battle map. The files go to build/restore-check and are removed when the case holds. Prints one line
# per case and exits non-zero when any case differs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
autoplay="${AUTOPLAY:-$root/build/release/varkelm-autoplay}"
seeds=${1:-"1 2 3 4 5 6 7 8 9 10"}
months=${2:-"120 240 361 480 600"}
jobs=${JOBS:-3}
modes=${MODES:-"plain map"}
work="$root/build/restore-check"
[ -x "$autoplay" ] || { echo "build the headless campaign first: cmake --build build/release --target varkelm-autoplay"; exit 2; }
mkdir -p "$work/home"
export XDG_DATA_HOME="$work/home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# One case: seed, months, mode ("plain" or "map"). Prints "ok ..." or "DIFF ...".
check_case() {
    local seed=$1 month=$2 mode=$3
    local dir="$work/s$seed-m$month-$mode" flags=""
    [ "$mode" = map ] && flags="--battle-map"
    rm -rf "$dir" && mkdir -p "$dir"
    local stage=(--stage "$root/story/varkelm_first" --seed "$seed")
    # A run's status and its last line say how it ended; the save itself is compared with cmp.
    run() { local out=$1; shift; "$autoplay" "$@" $flags --out "$dir/$out" >"$dir/$out.log" 2>&1; echo $?; }
    local saved again straight resumed
    saved=$(run saved.xml "${stage[@]}" --months "$month")
    if [ "$saved" != 0 ]; then
        if grep -q "the game is over" "$dir/saved.xml.log"; then
            echo "ok   seed $seed month $month $mode: the game is over before this month"
            rm -rf "$dir"
        else
            echo "DIFF seed $seed month $month $mode: the straight run failed ($saved): $(tail -1 "$dir/saved.xml.log")"
        fi
        return
    fi
    local faults=()
    again=$(run again.xml --save "$dir/saved.xml" --months 0)
    if [ "$again" != 0 ] || ! cmp -s "$dir/saved.xml" "$dir/again.xml"; then
        faults+=("save, load, save differs ($again)")
    fi
    # A battle-map fight under way at the save is not in it (the save holds no battle map): the restored march
    # meets the city anew and the fight is fought again from its start, so the months after cannot be those
    # played straight. The save, load and save above still holds.
    if grep -q 'reopensiege="1"' "$dir/saved.xml"; then
        if [ ${#faults[@]} -eq 0 ]; then
            echo "ok   seed $seed month $month $mode: saved during a battle-map fight, fought again after the restore (the months after not compared)"
            rm -rf "$dir"
        else
            echo "DIFF seed $seed month $month $mode: ${faults[0]} (files in $dir)"
        fi
        return
    fi
    straight=$(run straight.xml "${stage[@]}" --months $((month + 12)))
    resumed=$(run resumed.xml --save "$dir/saved.xml" --months 12)
    if [ "$straight" != "$resumed" ]; then
        faults+=("restore + 12 ends with $resumed, straight with $straight")
    elif [ "$straight" = 0 ] && ! cmp -s "$dir/straight.xml" "$dir/resumed.xml"; then
        faults+=("restore + 12 differs from $((month + 12)) straight")
    # A run that ends early names in its last line the save it did not write, each run its own: the names are
    # left out of the comparison.
    elif [ "$straight" != 0 ] && [ "$(tail -1 "$dir/straight.xml.log" | sed "s|$dir/straight.xml|the save|")" != \
        "$(tail -1 "$dir/resumed.xml.log" | sed "s|$dir/resumed.xml|the save|")" ]; then
        faults+=("restore + 12 ends otherwise than straight")
    fi
    if [ ${#faults[@]} -eq 0 ]; then
        local ended=""
        [ "$straight" != 0 ] && ended=" (the game is over within the 12 months, alike)"
        echo "ok   seed $seed month $month $mode$ended"
        rm -rf "$dir"
    else
        local IFS=';'
        echo "DIFF seed $seed month $month $mode: ${faults[*]} (files in $dir)"
    fi
}
export -f check_case
export root autoplay work

cases=()
for seed in $seeds; do
    for month in $months; do
        for mode in $modes; do
            cases+=("$seed $month $mode")
        done
    done
done
report="$work/report.txt"
printf '%s\n' "${cases[@]}" | xargs -P "$jobs" -L 1 bash -c 'check_case $0 $1 $2' | sort -k3n -k5n -k6 | tee "$report"
differ=$(grep -c '^DIFF' "$report" || true)
echo "${#cases[@]} cases, $differ differ"
[ "$differ" = 0 ]
