#!/usr/bin/python3
"""The duel's pages call each ability they show by the name the academy gives it: the six ability captions of
the duel preparation, the quick duel and the duel screen (abilities 8, 9, 10, 11, 12 and 15, in that order) are,
in the English table, the academy's row captions of the same abilities.

Usage: /usr/bin/python3 tests/data/check_ability_names.py <repo>
"""

import os
import re
import sys

DUEL_ABILITIES = [8, 9, 10, 11, 12, 15]
# Each page's table of caption ids, by the file and the table's name; the quick duel pairs each id with a column.
DUEL_TABLES = [("Classes/gui/duel/CSoloReadyUI.cpp", "kAbilityText"),
               ("Classes/gui/duel/CSoloBattleUI.cpp", "kAttributeText"),
               ("Classes/gui/duel/CAutoSoloBattleUI.cpp", "kAbilityLines")]
ACADEMY = ("Classes/gui/buildings/CAcademyUI1.cpp", "kAbilityCaptions")


def source(repo, rel):
    with open(os.path.join(repo, rel), encoding="utf-8") as f:
        return f.read()


def table(repo, rel, name):
    """The numbers of the constant table `name` in the file, in order."""
    found = re.search(r"\b%s\[[^\]]*\]\s*=\s*\{(.*?)\};" % name, source(repo, rel), re.S)
    if found is None:
        return None
    return [int(n) for n in re.findall(r"\d+", found.group(1))]


def english(repo):
    texts = {}
    for line in source(repo, "config/language/language_en.txt").splitlines():
        number, sep, text = line.partition(":")
        if sep and number.isdigit():
            texts[int(number)] = text
    return texts


def main():
    repo = sys.argv[1] if len(sys.argv) > 1 else "."
    texts = english(repo)
    academy = table(repo, *ACADEMY)
    wrong = []
    if academy is None:
        wrong.append("%s holds no table %s" % ACADEMY)
        academy = []
    for rel, name in DUEL_TABLES:
        ids = table(repo, rel, name)
        if ids is None:
            wrong.append("%s holds no table %s" % (rel, name))
            continue
        if name == "kAbilityLines":
            ids = ids[0::2]
        for ability, text_id in zip(DUEL_ABILITIES, ids):
            if ability >= len(academy):
                wrong.append("the academy names no ability %d" % ability)
                continue
            shown, named = texts.get(text_id), texts.get(academy[ability])
            if shown != named:
                wrong.append("%s calls ability %d %r (text %d), the academy %r (text %d)"
                             % (rel, ability, shown, text_id, named, academy[ability]))
    for line in wrong:
        print(line)
    if wrong:
        return 1
    print("the duel's pages name their six abilities as the academy does")
    return 0


if __name__ == "__main__":
    sys.exit(main())
