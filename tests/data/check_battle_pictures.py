#!/usr/bin/python3
"""Every picture description the battle names by its file (a quoted "<name>.txt" in the battle map's code) is
shipped, in the battle sprites' folder or among the other data folders: a missing one plays nothing where
the battle asks for an effect.

Usage: /usr/bin/python3 tests/data/check_battle_pictures.py <repo>
"""

import os
import re
import sys

NAMED = re.compile(r'"([A-Za-z0-9_]+\.txt)"')
DATA_FOLDERS = ["res", "config", "story"]


def named_files(repo):
    names = set()
    for folder, _, files in os.walk(os.path.join(repo, "Classes/map")):
        for name in files:
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    names.update(NAMED.findall(f.read()))
    return names


def shipped_files(repo):
    shipped = set()
    for top in DATA_FOLDERS:
        for _, _, files in os.walk(os.path.join(repo, top)):
            shipped.update(files)
    return shipped


def main():
    repo = sys.argv[1] if len(sys.argv) > 1 else "."
    missing = sorted(named_files(repo) - shipped_files(repo))
    for name in missing:
        print("the battle names %s, which the sample does not ship" % name)
    if missing:
        return 1
    print("every picture the battle names is shipped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
