#!/usr/bin/python3
"""What the attack action and the troop archetypes read of the shipped tables: every army type has the class
its troop kind is built for, every battle skill names no illustration (-1) or one whose pages carry the attack
captions (text ids 2813 to 2816), the illustrations 24 and 25 are such pages, and the names of the siege
weapons (757 to 765) and the ambush bubble (8012) are in every language table.

Usage: /usr/bin/python3 tests/data/check_attack_data.py <repo>
"""

import glob
import json
import os
import sys

CAPTIONS = {2813, 2814, 2815, 2816}
TEXTS = set(range(757, 766)) | {8012} | CAPTIONS


def expected_class(army_type):
    if 1 <= army_type <= 12 or army_type in (31, 47):
        return 1
    if 13 <= army_type <= 24 or 48 <= army_type <= 51 or army_type in (56, 57):
        return 2
    if 25 <= army_type <= 30 or army_type == 46 or 52 <= army_type <= 55:
        return 3
    return 4 if 32 <= army_type <= 36 else 5


def rows(repo, path):
    with open(os.path.join(repo, path), encoding="utf-8") as f:
        table = json.load(f)
    return next(iter(table.values()))


def language(path):
    texts = set()
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            key, sep, _ = line.partition(":")
            if sep and key.isdigit():
                texts.add(int(key))
    return texts


def problems(army, skills, entries, pages, languages):
    found = []
    for row in army:
        if row["Class"] != expected_class(row["Type"]):
            found.append("army type %d has class %d, not %d" % (row["Type"], row["Class"], expected_class(row["Type"])))

    def captioned(number):
        if not 0 <= number < len(entries):
            return False
        slots = [entries[number]["Info%d" % k] for k in range(4)]
        shown = [pages[s] for s in slots if 0 <= s < len(pages)]
        return bool(shown) and all(page["TextID"] in CAPTIONS for page in shown)

    for row in skills:
        number = row.get("Illustration", 0)
        if number != -1 and not captioned(number):
            found.append("battle skill %d names illustration %d without attack captions" % (row["ID"], number))
    for number in (24, 25):
        if not captioned(number):
            found.append("illustration %d has no attack caption" % number)
    for name, texts in languages:
        for text_id in sorted(TEXTS - texts):
            found.append("%s lacks text %d" % (name, text_id))
    return found


def self_check():
    army = [{"Type": 28, "Class": 2}]
    skills = [{"ID": 1, "Illustration": 0}, {"ID": 2, "Illustration": -1}]
    entries = [{"ID": 0, "Info0": 0, "Info1": -1, "Info2": -1, "Info3": -1}]
    pages = [{"TextID": 96520}]
    found = problems(army, skills, entries, pages, [("sample", {757})])
    # the class, skill 1, illustrations 24 and 25, nine missing texts and the four captions
    return len(found) == 1 + 1 + 2 + len(TEXTS) - 1


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
    if not self_check():
        print("the checker misjudged its own sample")
        return 1
    languages = [(os.path.basename(p), language(p))
                 for p in sorted(glob.glob(os.path.join(repo, "config", "language", "language_*.txt")))]
    if not languages:
        print("no language table found")
        return 1
    found = problems(rows(repo, "config/army/armytype.txt"), rows(repo, "config/battlefield/skill.txt"),
                     rows(repo, "config/utility/illustration.txt"), rows(repo, "config/utility/illustrationinfo.txt"),
                     languages)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
