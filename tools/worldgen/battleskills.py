"""The battle-skill table config/battlefield/skill.txt: one row per battle skill 1..384, row n the skill with ID n.

Every action kind of a unit names a battle skill (its basic attack and the two attacks of its class by army
type, the tactics, the boat actions, the machines' shots, the ladder charge), and the special skills' cost
cuts name skills up to 384. The rows those name are given their reach, choices and costs; the rest are plain
melee blows so that a skill number never reads a blank row."""

import random

from attackpages import KIND_PICTURE
from common import comma
from texts_playerphase import strategy_skill_rows

BATTLE_NAME = 98350  # + the name's place in BATTLE_SKILLS
LAST_SKILL = 384

BATTLE_SKILLS = ["Strike", "Thrust", "Shoot", "Volley", "Charge", "Trample", "Fire Arrow", "Rock Throw",
                 "Ram", "Board", "Rally", "Taunt", "Feint", "Ambush", "Entrench", "Heal", "Douse", "Scout",
                 "Snipe", "Encircle"]

# The tactic skills 1..17 by the kinds they serve: (name, far, near, choice, cost, weathers).
#   choice: "enemy" aims at other sides, "self" at the unit (and its own side with "own"), "tile" at empty tiles.
FIRE_WEATHERS = "1,2,3"  # fine, cloudy, fog: no fire in rain or snow
TACTICS = {
    1: ("Ambush", 0, 0, "self", 15, "0"),
    2: ("Taunt", 3, 1, "enemy", 15, "0"),
    3: ("Rally", 2, 0, "own", 20, "0"),
    4: ("Board", 1, 1, "enemy", 15, "0"),
    5: ("Fire Arrow", 3, 1, "enemy+tile", 20, FIRE_WEATHERS),
    6: ("Fire Arrow", 4, 1, "enemy+tile", 25, FIRE_WEATHERS),
    7: ("Feint", 3, 1, "enemy", 20, "0"),
    8: ("Rock Throw", 3, 1, "enemy", 20, "0"),
    11: ("Encircle", 1, 1, "enemy+tile", 25, "0"),
    13: ("Scout", 4, 1, "enemy", 15, "0"),
    14: ("Snipe", 4, 2, "enemy", 20, "0"),
    15: ("Douse", 2, 0, "tile", 10, "0"),
    17: ("Heal", 2, 0, "own", 20, "0"),
}


def army_skill_kinds():
    """Battle skill -> (army type, action kind) of the army-type table of the units' attacks."""
    table = {1: (19, 28, 27, 0, 0, 0, 0), 13: (20, 0, 0, 26, 25, 0, 0), 25: (22, 0, 0, 0, 0, 23, 24),
             31: (137, 139, 138, 0, 0, 0, 0), 46: (142, 0, 0, 0, 0, 143, 144), 47: (145, 146, 147, 0, 0, 0, 0),
             48: (302, 0, 0, 0, 303, 0, 0), 49: (304, 0, 0, 0, 305, 0, 0), 50: (312, 0, 0, 311, 313, 0, 0),
             51: (314, 0, 0, 0, 315, 0, 0)}
    for t in range(2, 13):
        k = 3 * (t - 2)
        table[t] = (44 + k, 46 + k, 45 + k, 0, 0, 0, 0)
    for t in range(14, 25):
        k = 3 * (t - 14)
        table[t] = (77 + k, 0, 0, 79 + k, 78 + k, 0, 0)
    for t in range(26, 31):
        k = 4 * (t - 26)
        table[t] = (111 + k, 0, 0, 0, 0, 112 + k, 113 + k)
    for t in range(32, 36):
        k = 4 * (t - 32)
        table[t] = (29 + k, 0, 0, 0, 0, 30 + k, 31 + k)
    for t, skill in zip(range(37, 44), (130, 131, 132, 134, 133, 135, 136)):
        table[t] = (skill, 0, 0, 0, 0, 0, 0)
    for t, skill in ((53, 255), (54, 317), (56, 318), (57, 319)):
        table[t] = (skill, 0, 0, 0, 0, 0, 0)
    kinds = {}
    for t, row in table.items():
        for kind, skill in enumerate(row):
            if skill:
                kinds.setdefault(skill, (t, kind))
    return kinds


# The boat actions 29..43 beyond the boats' own attacks, and the skills whose costs the special skills cut.
RANGED_TYPES = set(range(25, 31)) | set(range(32, 36)) | {46, 52, 53, 54, 55}
COST_CUT_SKILLS = {149, 152, 161, 175} | set(range(233, 249)) | set(range(270, 287)) | set(range(323, 385))
OWN_ATTACK_NAMES = {1: "Charge", 2: "Thrust", 3: "Charge", 4: "Trample", 5: "Volley", 6: "Fire Arrow"}


def base_row(n, rnd):
    row = {"ID": n, "Name": BATTLE_NAME + 1, "SkillPoint": 0, "FarRange": 1, "NearRange": 1, "SelectTile": 0,
           "SelectSelf": 0, "SelectSelfTeam": 0, "SelectEnemyTeam": 1, "SkipTurnFace": 0, "SelectYellow": 0,
           "SelectWeapon": 1, "DamageValue": round(rnd.uniform(0.8, 1.2), 2), "Rate": round(rnd.uniform(0.6, 1.0), 2),
           "SkillType": 0, "SkillType1": 0, "ArmyClass": 0, "SoloRate": 0.1, "Outreachaction": 0,
           "InReachaction": 0, "Illustration": -1, "SnipeRate": 0, "ArmyType": "0,", "SpellTileTypes": "0",
           "TargetTileTypes": "0", "SpellWeatherType": "0", "Gain": "0"}
    for prefix, count, first in (("A", 10, 1), ("D", 10, 1), ("W", 3, 1), ("Buff", 7, 0)):
        for k in range(count):
            row["%s%d" % (prefix, first + k)] = round(rnd.uniform(0, 1), 2) if k < 2 else 0
    return row


def name_id(name):
    return BATTLE_NAME + 1 + BATTLE_SKILLS.index(name)


def shape_tactic(row, entry):
    name, far, near, choice, cost, weathers = entry
    row.update({"Name": name_id(name), "FarRange": far, "NearRange": near, "SkillPoint": cost, "SkillType1": 2,
                "SelectEnemyTeam": 1 if "enemy" in choice else 0, "SelectTile": 1 if "tile" in choice else 0,
                "SelectSelf": 1 if choice in ("self", "own") else 0, "SelectSelfTeam": 1 if choice == "own" else 0,
                "SelectWeapon": 0, "SpellWeatherType": weathers})


def shape_attack(row, army_type, kind):
    ranged = army_type in RANGED_TYPES or 37 <= army_type <= 43
    if kind == 0:
        row.update({"Name": name_id("Shoot" if ranged else "Strike"), "FarRange": 3 if ranged else 1})
        if 37 <= army_type <= 43:
            row.update({"Name": name_id("Rock Throw" if army_type in (40, 41) else "Ram"),
                        "FarRange": 1 if army_type in (38, 42, 43) else 4})
        return
    name = OWN_ATTACK_NAMES[kind]
    row.update({"Name": name_id(name), "SkillPoint": 10 + 5 * (kind % 2), "SkillType1": 1,
                "FarRange": 3 if kind in (5, 6) else 1, "SelectWeapon": 0,
                "Illustration": KIND_PICTURE.get(kind, -1)})
    if kind == 6:
        row["SpellWeatherType"] = FIRE_WEATHERS


def battle_skill_rows(world, texts):
    rnd = random.Random(world["meta"]["seed"] + 22)
    for k, name in enumerate(BATTLE_SKILLS, 1):
        texts.add(BATTLE_NAME + k, name)
    attacks = army_skill_kinds()
    rows = []
    for n in range(1, LAST_SKILL + 1):
        row = base_row(n, rnd)
        if n in TACTICS:
            shape_tactic(row, TACTICS[n])
        elif n in attacks:
            shape_attack(row, *attacks[n])
        elif 29 <= n <= 43:
            row.update({"Name": name_id("Board"), "SkillPoint": 10, "SkillType1": 1, "SelectWeapon": 0})
        elif n == 140:
            # The charge off a scaling ladder onto the wall top.
            row.update({"Name": name_id("Charge"), "SkillPoint": 10, "SkillType1": 1,
                        "ArmyType": comma(list(range(1, 13)) + [31, 47])})
        if n in COST_CUT_SKILLS:
            row.update({"SkillPoint": 30 + n % 20, "SkillType1": 2, "FarRange": 1 + n % 4,
                        "NearRange": 0 if n % 3 else 1, "Name": name_id(BATTLE_SKILLS[n % len(BATTLE_SKILLS)])})
        rows.append(row)
    return rows + strategy_skill_rows(rows[-1], len(rows))
