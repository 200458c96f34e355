#!/usr/bin/env python3
"""Runs every benchmark of varkelm_bench in a process of its own, pinned to one core, and prints the median of
five repetitions with its counters: a benchmark run beside the others shares their caches, their heap and the
singletons they leave loaded, and its figure is not its own.

Usage (from the repository's top, after a Release build):
    python3 tools/bench_alone.py [--core N] [--spread-cores LIST] [--skip REGEX] [NAME_REGEX]
The GL benchmarks need SDL_VIDEODRIVER=offscreen (or a display) and run on --spread-cores instead of the one
core: on a software rasterizer the driver's threads fill the pixels beside the drawing thread, whose CPU is
their goal, and pinned to one core the figure would be the fill's. docs/benchmarks.md names the goal each
benchmark's source gives beside these figures.
"""

import argparse
import json
import os
import re
import subprocess
import sys


def listed(bench):
    out = subprocess.run([bench, "--benchmark_list_tests"], check=True, capture_output=True, text=True).stdout
    return [line.strip() for line in out.splitlines() if line.strip()]


def run_alone(bench, cores, name):
    command = ["taskset", "-c", cores, bench, "--benchmark_filter=^" + re.escape(name) + "$",
               "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true", "--benchmark_format=json"]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        return None, done.stderr.strip().splitlines()[-1:] or ["exit status %d" % done.returncode]
    report = json.loads(done.stdout)
    for row in report.get("benchmarks", []):
        if row.get("error_occurred"):
            return None, [row.get("error_message", "error")]
    medians = [row for row in report.get("benchmarks", []) if row.get("aggregate_name") == "median"]
    return (medians[0] if medians else None), []


SKIPPED_KEYS = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
                "threads", "aggregate_name", "aggregate_unit", "iterations", "real_time", "cpu_time", "time_unit",
                "repetition_index", "label"}


def describe(row):
    unit = row.get("time_unit", "ns")
    text = "real %.4g %s, cpu %.4g %s" % (row["real_time"], unit, row["cpu_time"], unit)
    counters = ["%s=%.4g" % (key, value) for key, value in row.items()
                if key not in SKIPPED_KEYS and isinstance(value, (int, float))]
    if counters:
        text += " (" + ", ".join(counters) + ")"
    if row.get("label"):
        text += " [" + row["label"] + "]"
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--core", type=int, default=2)
    parser.add_argument("--spread-cores", default="2-14", help="the cores of the benchmarks named by --spread")
    parser.add_argument("--spread", default="GL$", help="names run on --spread-cores (the GL ones)")
    parser.add_argument("--bench", default="build/release/varkelm_bench")
    parser.add_argument("--skip", default="", help="names matching this are listed but not run")
    parser.add_argument("only", nargs="?", default="", help="run only the names matching this")
    args = parser.parse_args()
    if not os.access(args.bench, os.X_OK):
        sys.exit("build the Release benchmarks first: cmake --build build/release --target varkelm_bench")
    failed = 0
    for name in listed(args.bench):
        if args.only and not re.search(args.only, name):
            continue
        if args.skip and re.search(args.skip, name):
            print("%s: not run" % name, flush=True)
            continue
        spread = args.spread and re.search(args.spread, name)
        row, error = run_alone(args.bench, args.spread_cores if spread else str(args.core), name)
        if row is None:
            failed += 1
            print("%s: FAILED %s" % (name, " ".join(error)), flush=True)
        else:
            print("%s: %s" % (name, describe(row)), flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
