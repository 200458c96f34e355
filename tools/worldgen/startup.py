"""The small tables that the start-up loads besides the world's own: experience, civil-servant ratios, affair
experience, army restraint, portrait and item icon pools, upgraded portraits and the battlefield set-ups."""

import achievements
import generaltables
import items
import portraits
from iconart import KINDS, kind_icon_number
from common import comma
from tables import MUSIC, army_class

BATTLE_NAME = 96900  # generator text ids of the battlefield set-up names


def attribute_exp_rows():
    # Experience for one trained point grows with the attribute's base value 0..256.
    return [{"Ability": 20 + i * i // 40} for i in range(257)]


def civil_servant_rows():
    rows = []
    for r in range(30):
        row = {}
        for group in ("Satrap", "DS", "IM", "G"):
            for k in range(10):
                row["%s%d" % (group, k)] = round(0.5 + r / 30 + k * 0.01, 3)
        rows.append(row)
    return rows


def affair_exp_rows():
    rows = []
    for task in range(40):
        rows.append({"TaskID": task, "Attribute0": task % 30, "Attribute0Ratio": 1.0, "Attribute1": (task + 7) % 30,
                     "Attribute1Ratio": 0.5, "Exploit": round(1.0 + task % 5 * 0.5, 1),
                     "Prestige": round(0.5 + task % 3 * 0.5, 1)})
    return rows


# Spears hold horse, horse rides down archers, archers shoot down foot; siege and boats take no side.
_BEATS = {1: 2, 2: 3, 3: 1}


def restraint_rows():
    rows = []
    for a in range(1, 58):
        row = {"id": a}
        for b in range(1, 58):
            ca, cb = army_class(a), army_class(b)
            row[str(b)] = 1.2 if _BEATS.get(ca) == cb else 0.8 if _BEATS.get(cb) == ca else 1.0
        rows.append(row)
    return rows


def portrait_pool_rows(world):
    return [{"Sex": 1 if g["female"] else 0, "Icon": g["id"]} for g in world["generals"]]


def item_icon_rows():
    # Every kind of thing the item icons draw; the editor offers types 0 and 1.
    return [{"Icon": kind_icon_number(name), "Type": k % 2} for k, (name, _draw, _angle) in enumerate(KINDS)]


def battlefield_rows(world, texts):
    camps = world["camps"]
    rows = []
    for k in range(2):
        a, b = camps[2 * k], camps[2 * k + 1]
        texts.add(BATTLE_NAME + k, "%s against %s" % (a["name"], b["name"]))
        row = {"ID": k + 1, "battleType": k, "battleMapNameId": BATTLE_NAME + k, "battleMapFile": "map_%02d" % (k + 1),
               "mainSceneMusic": MUSIC[0], "soloMusic": MUSIC[1], "leafCardMusic": MUSIC[2], "battleMusic": MUSIC[3],
               "battleConfigMusic": MUSIC[5]}
        for slot in range(6):
            side = a if slot < 3 else b
            general = side["leader"] + slot % 3
            row["armyinfo%d" % slot] = comma([slot + 1, general, 0, 1 + (slot * 5) % 31, 5000, 0, 32])
        rows.append(row)
    return rows


def write_all(out, world, texts):
    out.write_rows("config/general/generalattributeexp.txt", "generalattributeexp", attribute_exp_rows())
    out.write_rows("config/utility/civilservantratio.txt", "civilservantratio", civil_servant_rows())
    out.write_rows("config/general/affairexp.txt", "affairexp", affair_exp_rows())
    out.write_rows("config/army/armyRestraint.txt", "armyRestraint", restraint_rows())
    out.write_rows("config/utility/generaliconconfig.txt", "generaliconconfig", portrait_pool_rows(world))
    out.write_rows("config/utility/itemiconconfig.txt", "itemiconconfig", item_icon_rows())
    out.write_rows("config/world/generalportraitinfo.txt", "generalportraitinfo", portraits.portrait_info_rows(world))
    out.write_rows("config/battlefield/shenshoubattlefieldmapinfo.txt", "shenshoubattlefieldmapinfo",
                   battlefield_rows(world, texts))
    generaltables.write_all(out, world, texts)
    item_rows = items.write_all(out, world, texts)
    achievements.write_all(out, world, item_rows, texts)
