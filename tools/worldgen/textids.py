#!/usr/bin/python3
"""Lists the text ids that the game's code asks for and the ones a language table lacks.

Usage: /usr/bin/python3 tools/worldgen/textids.py <repo> [--table config/language/language_en.txt] [--list]

Recognised in Classes/**/*.{h,cpp}: a decimal literal as the first thing inside getText( ... ), for example
getText(2200) or getText(2302 + area), a key literal getTextForKey("^8832"), and the marker TEXTID(n) for an
id that the code keeps elsewhere (a table, a constant). Ids the code computes are not seen; mark them.
Exits 1 when an id is missing from the table. --helpers widens the search as described at HELPER_PATTERNS.
"""

import argparse
import os
import re
import sys

PATTERNS = [re.compile(r"\bgetText\(\s*(\d+)"), re.compile(r'\bgetTextForKey\(\s*"\^(\d+)"'),
            re.compile(r"\bTEXTID\(\s*(\d+)\s*\)")]
# With --helpers also the first literal of the code's own text helpers (text(n), formatId(n, ...)) and the
# constants named k...Text; the helpers' names are a convention, so this is a maintainer's aid, not a check.
HELPER_PATTERNS = [re.compile(r"\b(?:text|textOf|languageText|formatId|numberLine|relationLine)\(\s*(\d+)\s*[,)]"),
                   re.compile(r"\bconstexpr\s+(?:std::)?u?int(?:32_t)?\s+k\w*Text\s*=\s*(\d+)\s*;")]


def used_ids(repo, patterns=PATTERNS):
    """id -> list of "file:line" where the code names it."""
    found = {}
    root = os.path.join(repo, "Classes")
    for folder, _dirs, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for n, line in enumerate(f, 1):
                    for p in patterns:
                        for m in p.finditer(line):
                            found.setdefault(int(m.group(1)), []).append("%s:%d" % (os.path.relpath(path, repo), n))
    return found


def table_ids(path):
    ids = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            head = line.split(":", 1)[0]
            if head.strip().isdigit():
                ids.add(int(head))
    return ids


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("repo")
    ap.add_argument("--table", default="config/language/language_en.txt")
    ap.add_argument("--list", action="store_true", help="print every id the code uses")
    ap.add_argument("--helpers", action="store_true", help="also ids passed to the code's own text helpers")
    args = ap.parse_args()
    used = used_ids(args.repo, PATTERNS + HELPER_PATTERNS if args.helpers else PATTERNS)
    have = table_ids(os.path.join(args.repo, args.table))
    if args.list:
        for tid in sorted(used):
            print(tid, used[tid][0])
    missing = sorted(t for t in used if t not in have)
    for tid in missing:
        print("text %d is used at %s but missing from %s" % (tid, ", ".join(used[tid][:3]), args.table))
    print("%d text ids used by the code, %d missing" % (len(used), len(missing)))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
