"""The generals' own tables: special attributes, special skills and the battle skills of the units."""

import random

from common import comma
from texts_playerphase import strategy_skill_rows

# Generator text ids (see texts.py).
ATTR_TEXT = 98000   # + id: name; + 40 + id depiction; + 80 + id effect; + 120 + id condition
SKILL_NAME = 98200  # + skill number (names of skills above 49)
SKILL_DESC = 98270  # + skill number
BATTLE_NAME = 98350  # + row

ATTRIBUTES = ["Iron Will", "Keen Eye", "Silver Tongue", "Stout Heart", "Quick Feet", "Old Blood", "Night Owl",
              "Steady Hand", "Sea Legs", "Hill Born", "Horse Whisperer", "Scholar", "Miser", "Open Hand",
              "Grim", "Merry", "Tireless", "Patient", "Bold", "Cautious", "Stern Judge", "Field Surgeon",
              "Road Wise", "River Wise", "Oath Keeper", "Schemer", "Drillmaster", "Quartermaster", "Builder",
              "Sower", "Tax Wise", "Lore Keeper", "Fire Walker", "Storm Rider", "Wall Breaker", "Shield Bearer",
              "Banner Bearer", "Wolf Friend", "Star Reader", "Crown Sworn"]
ABILITY_WORDS = ["strength", "command", "wits", "rule", "charm"]


def special_attribute_rows(world, texts):
    rnd = random.Random(world["meta"]["seed"] + 20)
    rows = []
    for aid, name in enumerate(ATTRIBUTES, 1):
        ability = rnd.randint(0, 29)
        bonus = rnd.randint(1, 8)
        texts.add(ATTR_TEXT + aid, name)
        texts.add(ATTR_TEXT + 40 + aid, "Known among the camps as %s." % name.lower())
        texts.add(ATTR_TEXT + 80 + aid, "Raises %s by %d." % (ABILITY_WORDS[ability % 5], bonus))
        texts.add(ATTR_TEXT + 120 + aid, "Needs experience." if aid % 4 == 0 else "Always in effect.")
        rows.append({
            "ID": aid, "NAME": ATTR_TEXT + aid, "Class": 1 + aid % 5, "DEPICT": ATTR_TEXT + 40 + aid,
            "EffectDesc": ATTR_TEXT + 80 + aid, "ConditionDesc": ATTR_TEXT + 120 + aid, "FUNCTION": aid,
            "ABILITYNAME0": ability, "ABILITYVALUE0": bonus,
            "ABILITYNAME1": (ability + 7) % 30 if aid % 3 == 0 else 0, "ABILITYVALUE1": 2 if aid % 3 == 0 else 0,
            "PRESTIGE": 50 * (aid % 4), "Notoriety": 20 if name in ("Grim", "Schemer", "Miser") else 0,
            "TECHCONDITION": 0, "EXPCONDITION": 2000 if aid % 4 == 0 else 0, "YERACONDITION": 0,
            "ITEMCONDITION": 0,
        })
    return rows


SKILL_COUNT = 60  # numbers 1..60: up to 49 named by the stage's own list, the rest by their Name text
SKILL_WORDS = ["Charge", "Volley", "Ambush", "Rally", "Feint", "Blaze", "Flood", "Rockfall", "Warcry", "Vigil"]


def special_skill_rows(world, texts):
    rnd = random.Random(world["meta"]["seed"] + 21)
    rows = []
    for n in range(1, SKILL_COUNT + 1):
        word = SKILL_WORDS[n % len(SKILL_WORDS)]
        texts.add(SKILL_DESC + n, "A %s that lasts %d days." % (word.lower(), 1 + n % 3))
        if n > 49:
            texts.add(SKILL_NAME + n, "Great %s" % word)
        # Every fifth skill lists successors that a child may inherit in its place.
        pair = [k for k in (n + 1, n + 2) if k <= SKILL_COUNT] if n % 5 == 0 else []
        row = {"ID": 1 + (n * 7) % 211, "Name": SKILL_NAME + n if n > 49 else 0, "Decs": SKILL_DESC + n,
               "Cost": 5 + rnd.randint(0, 20), "ArmyClass": n % 6, "SelectSkillID": n % 4, "SelectTarget": n % 3,
               "KeepDay": 1 + n % 3, "SkillPair": comma(pair)}
        for k in range(8):
            row["Parmar%d" % k] = round(rnd.uniform(0.0, 2.0), 2) if k < 3 else 0
        rows.append(row)
    return rows


BATTLE_SKILLS = ["Strike", "Thrust", "Shoot", "Volley", "Charge", "Trample", "Fire Arrow", "Rock Throw",
                 "Ram", "Board", "Rally", "Taunt", "Feint", "Ambush", "Entrench", "Heal", "Douse", "Scout",
                 "Snipe", "Encircle"]


def battle_skill_rows(world, texts):
    rnd = random.Random(world["meta"]["seed"] + 22)
    rows = []
    for n, name in enumerate(BATTLE_SKILLS, 1):
        texts.add(BATTLE_NAME + n, name)
        ranged = name in ("Shoot", "Volley", "Fire Arrow", "Rock Throw", "Snipe")
        row = {"ID": n, "Name": BATTLE_NAME + n, "SkillPoint": 2 * (n % 5), "FarRange": 3 if ranged else 1,
               "NearRange": 1 if ranged else 0, "SelectTile": 1 if name in ("Entrench", "Douse") else 0,
               "SelectSelf": 1 if name in ("Rally", "Heal") else 0, "SelectSelfTeam": 1 if name == "Heal" else 0,
               "SelectEnemyTeam": 0 if name in ("Rally", "Heal", "Entrench", "Douse") else 1, "SkipTurnFace": 0,
               "SelectYellow": 0, "SelectWeapon": n % 3, "DamageValue": round(rnd.uniform(0.5, 1.5), 2),
               "Rate": round(rnd.uniform(0.6, 1.0), 2), "SkillType": n % 4, "SkillType1": 3 if n % 7 else 1,
               "ArmyClass": 3 if ranged else 0, "SoloRate": 0.1, "Outreachaction": 0, "InReachaction": 0,
               "Illustration": 0, "SnipeRate": 0.2 if name == "Snipe" else 0,
               # "0," allows every army type; other skills name their types.
               "ArmyType": "0," if n % 3 else comma([1 + (n + k) % 31 for k in range(4)]),
               # A text beginning with 0 allows every tile or weather; the others list their flags.
               "SpellTileTypes": "0" if n % 4 else "1,2,5,9",
               "TargetTileTypes": "0" if n % 5 else "1,2,3,4,5,6,7,8",
               "SpellWeatherType": "0" if name != "Fire Arrow" else "1,2,5",
               "Gain": "0" if n % 6 else comma([1 + n % 12])}
        for prefix, count, first in (("A", 10, 1), ("D", 10, 1), ("W", 3, 1), ("Buff", 7, 0)):
            for k in range(count):
                row["%s%d" % (prefix, first + k)] = round(rnd.uniform(0, 1), 2) if k < 2 else 0
        rows.append(row)
    return rows + strategy_skill_rows(rows[-1], len(rows))


def write_all(out, world, texts):
    out.write_rows("config/general/generalspecialattributes.txt", "generalspecialattributes",
                   special_attribute_rows(world, texts))
    out.write_rows("config/general/generalspecialskill.txt", "generalspecialskill", special_skill_rows(world, texts))
    out.write_rows("config/battlefield/skill.txt", "skill", battle_skill_rows(world, texts))
