#!/usr/bin/python3
"""Lists the text ids that the game's code asks for and the ones a language table lacks.

Usage: /usr/bin/python3 tools/worldgen/textids.py <repo> [--table config/language/language_en.txt] [--list]
       [--helpers] [--emit Classes/launch/UsedTextIds.h]

Recognised in Classes/**/*.{h,cpp}: a decimal literal as the first thing inside getText( ... ), for example
getText(2200) or getText(2302 + area), a key literal getTextForKey("^8832"), and the marker TEXTID(n) for an
id that the code keeps elsewhere (a table, a constant). Ids the code computes are not seen; mark them.
A screen source's text key "^n" counts too. --emit writes the ids as the list the program checks the
shipped table against. Exits 1 when an id is missing from the table. --helpers widens the search as described at HELPER_PATTERNS.
"""

import argparse
import bisect
import os
import re
import sys

PATTERNS = [re.compile(r"\bgetText\(\s*(\d+)"), re.compile(r'\bgetTextForKey\(\s*"\^(\d+)"'),
            re.compile(r"\bTEXTID\(\s*(\d+)\s*\)")]
# With --helpers also the first literal of the code's own text helpers (text(n), formatId(n, ...)), the last
# one of writeTextId(buffer, size, n) and the constants named k...Text, k...TextId or k...Format. The
# helpers' names are a convention: ids the code computes (a base plus a kind) stay unseen, so the check
# covers the named ones only.
HELPER_PATTERNS = [re.compile(r"\b(?:text|textOf|language|languageText|formatId|numberLine|relationLine)"
                              r"\(\s*(\d+)\s*[,)]"),
                   re.compile(r"\bconstexpr\s+(?:std::)?u?int(?:32_t)?\s+k(?!Max)\w*(?:Text|TextId|Format|Question)\s*=\s*(\d+)\s*;"),
                   re.compile(r"\bwriteTextId\([^;()]*,\s*(\d+)\s*\)")]
# Both ids of a choice between two literals inside such a call: language(low ? 83 : 85).
CHOICE_PATTERNS = [re.compile(r"\b(?:getText|text|language)\([^();]*\?\s*(\d+)\s*:"),
                   re.compile(r"\b(?:getText|text|language)\([^();]*\?\s*\d+\s*:\s*(\d+)\s*\)")]
HELPER_PATTERNS += CHOICE_PATTERNS
# Story texts live in the story files, not in the language table.
FIRST_STORY_ID = 1000000
# With --helpers also every id of a constant table of text ids: an int array named k...Texts, k...TextIds,
# k...TitleIds, k...TaskIds or k...Names, which may span lines. 0 stands for "no text" in such tables.
TABLE_PATTERN = re.compile(r"\bconstexpr\s+(?:std::)?u?int(?:32_t)?\s+(k\w*(?:Texts|TextIds|TitleIds|TaskIds|Names))"
                           r"\s*\[[^\]]*\]\s*=\s*\{([^}]*)\}")


def table_entries(source):
    """(id, line) of every non-zero entry of the source's constant text id tables."""
    for m in TABLE_PATTERN.finditer(source):
        first_line = source.count("\n", 0, m.start(2)) + 1
        for entry in re.finditer(r"\b\d+\b", m.group(2)):
            if int(entry.group(0)):
                yield int(entry.group(0)), first_line + m.group(2).count("\n", 0, entry.start())


def used_ids(repo, patterns=PATTERNS, tables=False):
    """id -> list of "file:line" where the code names it."""
    found = {}
    root = os.path.join(repo, "Classes")
    for folder, _dirs, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            where = os.path.relpath(path, repo)
            with open(path, encoding="utf-8", errors="replace") as f:
                source = f.read()
            # The whole file at once: a call may break its line before the id.
            starts = [0] + [i + 1 for i, c in enumerate(source) if c == "\n"]
            for p in patterns:
                for m in p.finditer(source):
                    n = bisect.bisect_right(starts, m.start(1))
                    found.setdefault(int(m.group(1)), []).append("%s:%d" % (where, n))
            if tables:
                for tid, n in table_entries(source):
                    found.setdefault(tid, []).append("%s:%d" % (where, n))
    return found


# Text styles the code's markup names: <code ts=\"21\">.
STYLE_PATTERN = re.compile(r'\bts=\\"(\d+)\\"')
# A screen source names a text by its key, "^8832", where the screen shows a title or a text.
SCREEN_KEY_PATTERN = re.compile(r'"\^(\d+)"')


def screen_ids(repo):
    """id -> list of "file" where a screen source names it."""
    found = {}
    root = os.path.join(repo, "tools", "screens", "sources")
    if not os.path.isdir(root):
        return found
    for name in sorted(os.listdir(root)):
        if name.endswith(".json"):
            path = os.path.join(root, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for m in SCREEN_KEY_PATTERN.finditer(f.read()):
                    found.setdefault(int(m.group(1)), []).append(os.path.relpath(path, repo))
    return found


def highest_text_style(repo):
    highest = 0
    for folder, _dirs, files in os.walk(os.path.join(repo, "Classes")):
        for name in files:
            if name.endswith((".h", ".cpp")):
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                    for m in STYLE_PATTERN.finditer(f.read()):
                        highest = max(highest, int(m.group(1)))
    return highest


def emit(path, ids, style):
    """The list the program checks the shipped language table against (Classes/launch/UsedTextIds.h)."""
    rows = []
    for i in range(0, len(ids), 12):
        rows.append("    " + ", ".join(str(t) for t in ids[i:i + 12]) + ",")
    text = ("// Made by tools/worldgen/textids.py --helpers --emit: the text ids the code and the screens ask for and\n"
            "// the highest text style the code's markup names. The start-up holds the shipped tables to them; a\n"
            "// data test keeps the list current.\n"
            "#pragma once\n\n"
            "inline constexpr int kTextIdsInUse[] = {\n" + "\n".join(rows) + "\n};\n"
            "inline constexpr int kHighestUsedTextStyle = %d;\n" % style)
    with open(path, "w") as f:
        f.write(text)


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
    ap.add_argument("--emit", metavar="PATH", help="write the ids as the program's list (with --helpers)")
    args = ap.parse_args()
    used = used_ids(args.repo, PATTERNS + HELPER_PATTERNS if args.helpers else PATTERNS, tables=args.helpers)
    for tid, where in screen_ids(args.repo).items():
        used.setdefault(tid, []).extend(where)
    if args.emit:
        emit(args.emit, sorted(t for t in used if t < FIRST_STORY_ID), highest_text_style(args.repo))
    have = table_ids(os.path.join(args.repo, args.table))
    if args.list:
        for tid in sorted(used):
            print(tid, used[tid][0])
    missing = sorted(t for t in used if t not in have and t < FIRST_STORY_ID)
    for tid in missing:
        print("text %d is used at %s but missing from %s" % (tid, ", ".join(used[tid][:3]), args.table))
    print("%d text ids used by the code, %d missing" % (len(used), len(missing)))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
