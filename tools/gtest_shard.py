#!/usr/bin/env python3
"""Runs one shard of a googletest program in one process, for ctest.

Starting the sanitizer-built test program once per test costs more than most tests do, so ctest runs a
handful of shards instead. A passing shard prints one line. A failing shard prints, for every failed test,
its name and the output it wrote between its start and its end, so the log still reads test by test. A
test that crashes or hangs the program is reported the same way and the shard goes on with the tests after
it, so one crash hides no other failure.

    gtest_shard.py PROGRAM SHARD SHARDS [--timeout SECONDS] [--count-file FILE]

Tests go to shards by their place in the program's list (every SHARDS-th test), which spreads each suite
over all shards. GTEST_SHUFFLE and GTEST_RANDOM_SEED in the environment reach the program as usual.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

# Searched anywhere in a line: a test's own output may leave a line unfinished before gtest's next mark.
RUN = re.compile(r"\[ RUN      \] (\S+)$")
END = re.compile(r"\[ +(OK|FAILED|SKIPPED) +\] ([^\s,]+)(?:, where .*)? \(\d+ ms\)$")
DONE = re.compile(r"\[==========\] \d+ tests? from \d+ test suites? ran\.")
SHOWN_LINES = 300


def list_tests(program):
    env = {k: v for k, v in os.environ.items() if not k.startswith("GTEST_")}
    out = subprocess.run([program, "--gtest_list_tests"], env=env, check=True, capture_output=True, text=True,
                         errors="replace").stdout
    names = []
    suite = None
    for line in out.splitlines():
        text = line.split("#")[0].strip()
        if not text:
            continue
        if not line.startswith(" "):
            suite = text if text.endswith(".") else None
            continue
        if suite is None or suite.startswith("DISABLED_") or text.startswith("DISABLED_"):
            continue
        names.append(suite + text)
    return names


def run_once(program, names, deadline):
    """Runs the named tests in one process; returns (results, sections, finished)."""
    env = {k: v for k, v in os.environ.items() if k not in ("GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX")}
    env.pop("GTEST_FILTER", None)
    with tempfile.TemporaryFile() as log:
        proc = subprocess.Popen([program, "--gtest_filter=" + ":".join(names), "--gtest_color=no"], env=env,
                                stdout=log, stderr=subprocess.STDOUT)
        hung = False
        try:
            proc.wait(timeout=max(1.0, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            hung = True
        log.seek(0)
        lines = log.read().decode("utf-8", "replace").splitlines()
    results = {}
    sections = {}
    current = None
    finished = False
    for line in lines:
        start = RUN.search(line)
        if start:
            current = start.group(1)
            sections[current] = [line]
            continue
        end = END.search(line)
        if end and end.group(2) == current:
            sections[current].append(line)
            results[current] = end.group(1)
            current = None
            continue
        if DONE.search(line):
            finished = True
        if current is not None:
            sections[current].append(line)
    if current is not None:
        # The program died or was stopped inside this test.
        results[current] = "HUNG" if hung else "CRASHED"
        sections[current].append("[  %s  ] %s (exit status %s)" % (results[current], current, proc.returncode))
        finished = False
    elif proc.returncode != 0 and not any(r == "FAILED" for r in results.values()):
        # Failed outside any test (set-up, tear-down, a leak report at exit): show the end of the output.
        results["(outside any test)"] = "FAILED"
        sections["(outside any test)"] = lines[-SHOWN_LINES:] + ["exit status %s" % proc.returncode]
        finished = True
    return results, sections, finished


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("shard", type=int)
    parser.add_argument("shards", type=int)
    parser.add_argument("--timeout", type=float, default=1200.0)
    parser.add_argument("--count-file")
    args = parser.parse_args()

    names = list_tests(args.program)[args.shard::args.shards]
    deadline = time.monotonic() + args.timeout
    results = {}
    sections = {}
    remaining = names
    while remaining:
        got, shown, finished = run_once(args.program, remaining, deadline)
        results.update(got)
        sections.update(shown)
        if finished or not got or time.monotonic() >= deadline:
            break
        remaining = [n for n in remaining if n not in results]

    failed = [n for n, r in results.items() if r not in ("OK", "SKIPPED")]
    not_run = [n for n in names if n not in results]
    label = "%s shard %d/%d" % (os.path.basename(args.program), args.shard + 1, args.shards)
    if args.count_file:
        with open(args.count_file, "w") as f:
            f.write("%d %d %d\n" % (len(names), len(results) - len(failed), len(failed)))
    for name in failed:
        lines = sections.get(name, [])
        if len(lines) > SHOWN_LINES:
            lines = lines[:20] + ["... (%d lines left out) ..." % (len(lines) - SHOWN_LINES)] + \
                lines[-(SHOWN_LINES - 20):]
        print("---- %s: %s ----" % (results[name], name))
        print("\n".join(lines))
    if failed or not_run:
        print("%s: %d of %d tests failed: %s" % (label, len(failed), len(names), " ".join(failed)))
        if not_run:
            print("%s: %d tests did not run (time ran out): %s" % (label, len(not_run), " ".join(not_run[:50])))
        return 1
    print("%s: %d tests passed" % (label, len(names)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
