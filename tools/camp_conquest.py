#!/usr/bin/env python3
"""Counts the cities that pass from one camp to another, and the camps that fall, in headless campaign runs.

Reads the month lines varkelm-autoplay prints ("YYY-MM camps N [camp: cities] ... T ms"). A city counts as
passed between camps when, from one month to the next, it leaves a camp for another camp that already held a
city the month before: a free city taken, or a city that rises into a new camp, is not a conquest. A camp falls
when it held a city and holds none a month later.

    python3 tools/camp_conquest.py --program build/release/varkelm-autoplay --seeds 1 2 3 4 5 7
    python3 tools/camp_conquest.py --lines run.txt
    python3 tools/camp_conquest.py --months 480 --compare 1-120 361-480

With --compare it also sums each window's month times (by the program's own clock) and prints the second
window's cost over the first's.
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys

MONTH = re.compile(r"^(\d+-\d+) camps \d+ (.*) ([\d.]+) ms$")
CAMP = re.compile(r"\[(\d+):([\d ]*)\]")


def months_of(lines):
    """(date, {camp: set of cities}, ms) for every month line."""
    out = []
    for line in lines:
        m = MONTH.match(line.strip())
        if not m:
            continue
        camps = {int(c): {int(x) for x in cities.split()} for c, cities in CAMP.findall(m.group(2))}
        out.append((m.group(1), camps, float(m.group(3))))
    return out


def conquests(months):
    """The passes (date, city, from camp, to camp) and the falls (date, camp, its last taker or 0)."""
    passes, falls = [], []
    for (_, before, _), (date, after, _) in zip(months, months[1:]):
        owner_before = {city: camp for camp, cities in before.items() for city in cities}
        owner_after = {city: camp for camp, cities in after.items() for city in cities}
        for city, camp in sorted(owner_after.items()):
            old = owner_before.get(city)
            if old and old != camp and before.get(camp):
                passes.append((date, city, old, camp))
        for camp, cities in sorted(before.items()):
            if cities and not after.get(camp):
                takers = [owner_after.get(city, 0) for city in sorted(cities)]
                falls.append((date, camp, next((t for t in takers if t and before.get(t)), 0)))
    return passes, falls


def run(program, stage, months, seed):
    result = subprocess.run([program, "--stage", stage, "--months", str(months), "--seed", str(seed)],
                            capture_output=True, text=True, check=False)
    if result.returncode not in (0, 1):
        sys.exit("%s ended with status %d:\n%s" % (program, result.returncode, result.stderr[-2000:]))
    return result.stdout.splitlines()


def window_cost(months, window):
    """The summed month times of months first..last (counted from 1), or None if the run ended before."""
    first, last = (int(x) for x in window.split("-"))
    if len(months) < last:
        return None
    return sum(ms for _, _, ms in months[first - 1:last])


def report(name, months, detail, compare=None):
    passes, falls = conquests(months)
    slowest = max((ms for _, _, ms in months), default=0.0)
    line = "%s: %d months, %d cities passed between camps, %d camps fell, slowest month %.1f ms" % (
        name, len(months), len(passes), len(falls), slowest)
    if compare:
        costs = [window_cost(months, w) for w in compare]
        if None in costs:
            line += "; the run ended before month %s" % compare[1].split("-")[1]
        else:
            line += "; months %s %.0f ms, months %s %.0f ms, ratio %.2f" % (
                compare[0], costs[0], compare[1], costs[1], costs[1] / costs[0])
    print(line)
    if detail:
        for date, city, old, new in passes:
            print("  %s city %d: camp %d -> camp %d" % (date, city, old, new))
        for date, camp, taker in falls:
            print("  %s camp %d fell%s" % (date, camp, " (last taken by camp %d)" % taker if taker else ""))
    return len(passes), len(falls)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", default="build/release/varkelm-autoplay")
    parser.add_argument("--stage", default="story/varkelm_first")
    parser.add_argument("--months", type=int, default=120)
    parser.add_argument("--seeds", type=int, nargs="*", default=[1, 2, 3, 4, 5, 7])
    parser.add_argument("--lines", help="read the month lines from this file in place of running the program")
    parser.add_argument("--detail", action="store_true", help="list every pass and fall")
    parser.add_argument("--jobs", type=int, default=1, help="runs at the same time")
    parser.add_argument("--compare", nargs=2, metavar="FIRST-LAST", help="two windows of months to compare")
    args = parser.parse_args()
    if args.lines:
        with open(args.lines, encoding="utf-8") as f:
            report(os.path.basename(args.lines), months_of(f), args.detail, args.compare)
        return
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        runs = list(pool.map(lambda seed: run(args.program, args.stage, args.months, seed), args.seeds))
    totals = [report("seed %d" % seed, months_of(lines), args.detail, args.compare)
              for seed, lines in zip(args.seeds, runs)]
    print("passes per seed: %s; seeds with a fall: %d of %d" % (
        ",".join(str(p) for p, _ in totals), sum(1 for _, f in totals if f), len(totals)))


if __name__ == "__main__":
    main()
