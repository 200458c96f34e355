#!/usr/bin/python3
"""What the water units read of the shipped data: army types 32 to 35 are the four boats and 36 the fire ship
(class 4, each with its battle figure), the boats are named as boats, every boat type and the fire ship has its
burning picture, and the fire boat and the tactics' pictures are there.

Usage: /usr/bin/python3 tests/data/check_water_units.py <repo>
"""

import json
import os
import sys

BOATS = {32: "River Boats", 33: "War Galleys", 34: "Tower Ships", 35: "Great Ships", 36: "Fire Ships"}
FIRES = {32: "boat_zougefire", 33: "boat_mengchongfire", 34: "boat_doujianfire", 35: "boat_louchuanfire",
         36: "boat_zougefire"}
PICTURES = ["boat_fire", "effect_Inspire", "effect_encourage", "effect_fallstone", "effect_dupesucceed",
            "effect_dupefailed", "effect_calm", "effect_rush", "effect_outfire", "effect_volley", "firebottle",
            "arrow_volleys", "arrow_fire", "arrow_common"]


def army_rows(repo):
    with open(os.path.join(repo, "config/army/armytype.txt"), encoding="utf-8") as f:
        return {row["Type"]: row for row in next(iter(json.load(f).values()))}


def generator_names(repo):
    sys.path.insert(0, os.path.join(repo, "tools/worldgen"))
    from tables import army_name  # the generator's own naming of the army types
    return {n: army_name(n) for n in BOATS}


def problems(repo):
    found = []
    rows = army_rows(repo)
    names = generator_names(repo)
    sprites = os.path.join(repo, "res/battlesprite")
    for army_type, name in BOATS.items():
        row = rows.get(army_type)
        if row is None:
            found.append("army type %d is missing" % army_type)
            continue
        if row["Class"] != 4:
            found.append("army type %d has class %d, not the boats' 4" % (army_type, row["Class"]))
        if names[army_type] != name:
            found.append("army type %d is named %r, not %r" % (army_type, names[army_type], name))
        if not os.path.isfile(os.path.join(sprites, row["ResName"] + ".txt")):
            found.append("army type %d has no battle figure %s" % (army_type, row["ResName"]))
        if not os.path.isfile(os.path.join(sprites, FIRES[army_type] + ".txt")):
            found.append("army type %d has no burning picture %s" % (army_type, FIRES[army_type]))
    for picture in PICTURES:
        if not os.path.isfile(os.path.join(sprites, picture + ".txt")):
            found.append("no picture %s" % picture)
    return found


def main():
    repo = sys.argv[1] if len(sys.argv) > 1 else "."
    found = problems(repo)
    for line in found:
        print(line)
    if found:
        return 1
    print("the boats and the fire ship are shipped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
