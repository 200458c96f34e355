#!/usr/bin/python3
"""The battle log's format texts ask for what their messages give: for every entry of the message table of
Classes/map/CBattleFieldMessageManager.cpp (name, text id, arguments: 's' a text, 'd' a number), each language
table's text of that id has the same conversions in the same order, and none is %n. A translation that asks
for a number where a name comes would print "????????" in the log; this check catches it before.
The checker first proves on made-up tables that it sees a missing text, a swapped pair and a %n.

Usage: /usr/bin/python3 tests/data/check_battle_messages.py <repo>
"""

import glob
import os
import re
import sys

repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
SOURCE = os.path.join(repo, "Classes", "map", "CBattleFieldMessageManager.cpp")
ENTRY = re.compile(r'\{"(Log\w+)",\s*(\d+),\s*"([sd]*)"\}')
CONVERSION = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z)?([a-zA-Z%])")


def table_entries(text):
    return [(name, int(text_id), args) for name, text_id, args in ENTRY.findall(text)]


def conversions(fmt):
    """The letters of a format's conversions: 's' for %s, 'd' for %d and %i, the letter itself otherwise."""
    out = []
    for letter in CONVERSION.findall(fmt):
        if letter == "%":
            continue
        out.append("d" if letter in "di" else letter)
    return "".join(out)


def read_language(path):
    texts = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition(":")
            if sep and key.isdigit() and int(key) not in texts:
                texts[int(key)] = value
    return texts


def problems(entries, texts, table_name):
    found = []
    for name, text_id, args in entries:
        if text_id not in texts:
            found.append("%s: text %d of %s is missing" % (table_name, text_id, name))
            continue
        got = conversions(texts[text_id])
        if got != args:
            found.append("%s: text %d of %s asks for '%s' but is given '%s'" % (table_name, text_id, name, got, args))
    return found


def self_check():
    entries = [("LogA", 1, "sd"), ("LogB", 2, "s")]
    cases = [({1: "%s lost %d.", 2: "%s won."}, 0), ({1: "%s lost %d."}, 1), ({1: "%d lost %s.", 2: "%s won."}, 1),
             ({1: "%s lost %d%%.", 2: "%s %n won."}, 1), ({1: "%s lost %d.", 2: "won."}, 1)]
    for texts, expected in cases:
        if len(problems(entries, texts, "sample")) != expected:
            print("the checker misjudged %r" % texts)
            return False
    return len(table_entries('{"LogA", 640, "sss"},  {"LogB", 9083, "ss"}')) == 2


def main():
    if not self_check():
        return 1
    with open(SOURCE, encoding="utf-8") as f:
        entries = table_entries(f.read())
    if len(entries) < 40:
        print("the message table of %s was not found (%d entries)" % (SOURCE, len(entries)))
        return 1
    found = []
    for path in sorted(glob.glob(os.path.join(repo, "config", "language", "language_*.txt"))):
        found += problems(entries, read_language(path), os.path.relpath(path, repo))
    for line in found:
        print(line)
    if not found:
        print("%d battle messages match their texts" % len(entries))
    return 1 if found else 0


sys.exit(main())
