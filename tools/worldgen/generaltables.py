"""The generals' own tables: special attributes, special skills and the battle skills of the units."""

import random

import battleskills
import skillnames

from common import comma
from png import Canvas

# Generator text ids (see texts.py).
ATTR_TEXT = 98000   # + id: name; + 40 + id depiction; + 80 + id effect; + 120 + id condition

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
        # Four classes (38451 to 38454): the fifth class name's text also heads the closing roll's battle count.
        rows.append({
            "ID": aid, "NAME": ATTR_TEXT + aid, "Class": 1 + aid % 4, "DEPICT": ATTR_TEXT + 40 + aid,
            "EffectDesc": ATTR_TEXT + 80 + aid, "ConditionDesc": ATTR_TEXT + 120 + aid, "FUNCTION": aid,
            "ABILITYNAME0": ability, "ABILITYVALUE0": bonus,
            "ABILITYNAME1": (ability + 7) % 30 if aid % 3 == 0 else 0, "ABILITYVALUE1": 2 if aid % 3 == 0 else 0,
            "PRESTIGE": 50 * (aid % 4), "Notoriety": 20 if name in ("Grim", "Schemer", "Miser") else 0,
            "TECHCONDITION": 0, "EXPCONDITION": 2000 if aid % 4 == 0 else 0, "YERACONDITION": 0,
            "ITEMCONDITION": 0,
        })
    return rows


SKILL_COUNT = skillnames.SPECIAL_SKILLS  # rows 1..211, the skill ids

# What each skill's battle rules read of Parmar0..Parmar7, as (low, high, kind): "f" a factor or fraction drawn
# to two places, "i" a whole count or amount. Parameters a skill does not read stay 0.
FACTOR = (1.05, 1.5, "f")      # a multiplier the formulas add as Parmar - 1
SMALL = (1.05, 1.25, "f")
SHIELD = (0.6, 0.9, "f")       # a damage factor below 1
CHANCE = (0.1, 0.5, "f")
SHARE = (0.05, 0.2, "f")       # a fraction of the wounded or an added rate
MOVE = (1.2, 1.8, "f")         # move points times this
TARGETS = (1.0, 3.5, "f")      # a count of targets, fractional ones draw once more
STRIKE = (0.1, 0.3, "f")       # strength-scaled damage factor
CAP = (2000, 6000, "i")
FLOOR = (100, 400, "i")
SKILL_PARAMS = {
    3: {0: MOVE}, 4: {0: FACTOR},
    7: {0: STRIKE, 2: CAP, 3: FLOOR, 4: TARGETS},
    8: {0: MOVE, 1: FACTOR, 2: SHARE},
    9: {0: STRIKE, 2: CHANCE, 3: (1, 3, "i"), 4: CAP, 5: FLOOR, 6: (3, 4, "i")},
    12: {0: FACTOR}, 13: {0: STRIKE, 2: CAP, 3: FLOOR, 4: TARGETS},
    15: {0: SHARE}, 16: {0: FACTOR}, 17: {0: FACTOR, 1: FACTOR}, 18: {0: SMALL}, 19: {0: MOVE},
    21: {}, 22: {}, 23: {0: FACTOR}, 24: {0: (1, 3, "i")}, 25: {0: MOVE}, 26: {0: SMALL, 1: MOVE},
    27: {0: SMALL}, 30: {0: SMALL}, 31: {0: SMALL, 1: SMALL}, 32: {0: (10, 30, "i")},
    34: {0: FACTOR, 1: SHIELD},
    35: {0: STRIKE, 2: CHANCE, 3: CHANCE, 4: (1.2, 2.0, "f"), 5: CAP, 6: FLOOR, 7: TARGETS},
    36: {0: FACTOR}, 37: {0: SHIELD}, 38: {1: FACTOR, 2: FACTOR}, 39: {0: (1, 2, "i")}, 40: {0: SMALL},
    41: {0: SMALL, 1: SMALL}, 42: {0: (10, 40, "i"), 1: (1.2, 1.8, "f")},
    43: {0: STRIKE, 2: CAP, 3: FLOOR, 4: TARGETS}, 44: {0: CHANCE}, 45: {0: SMALL, 1: CHANCE},
    46: {0: TARGETS, 2: FACTOR}, 47: {0: (1.2, 2.0, "f")},
    48: {0: (0.05, 0.1, "f"), 1: (0.1, 0.25, "f"), 2: CHANCE, 3: CHANCE, 4: SHIELD, 5: (50, 200, "i")},
    49: {0: (0.05, 0.1, "f"), 1: (0.1, 0.2, "f"), 2: CHANCE, 3: (1, 3, "i"), 4: FLOOR},
    51: {0: SHARE}, 52: {0: (300, 900, "i")}, 53: {0: (1, 2, "i")},
}
# Skills above 53 whose parameters were given their ranges later: drawn from a generator of the row's own, after
# the shared generator has moved on as for any other row, so that the rows around them keep their values.
LATER_PARAMS = {
    54: {}, 56: {0: CHANCE}, 57: {0: (0.5, 1.5, "f")}, 65: {}, 67: {0: FACTOR, 1: (1, 2, "i")},
    68: {0: CHANCE}, 71: {0: (300, 900, "i")}, 72: {}, 73: {}, 75: {0: SMALL},
    76: {0: SHARE, 1: (1.5, 3.0, "f"), 2: TARGETS}, 77: {0: FACTOR}, 79: {0: FACTOR}, 81: {}, 83: {0: FACTOR},
    84: {}, 85: {}, 86: {0: SMALL, 1: FACTOR}, 87: {0: (0.01, 0.05, "f")}, 93: {0: (2, 4, "i")},
    94: {0: FACTOR}, 100: {0: (1, 3, "i"), 1: CHANCE}, 103: {0: FACTOR}, 104: {0: (2, 4, "i"), 1: FACTOR, 2: SHIELD},
    107: {}, 109: {0: (300, 900, "i"), 1: (0.2, 0.4, "f"), 2: (0.5, 0.8, "f")},
    110: {0: (1, 3, "i"), 1: (300, 900, "i"), 2: (0.2, 0.4, "f"), 3: (0.5, 0.8, "f")},
    111: {0: (200, 600, "i"), 1: (0.2, 0.4, "f"), 2: (0.5, 0.8, "f")},
    112: {0: CAP, 1: CAP, 2: (3, 5, "i"), 3: CHANCE}, 115: {}, 117: {0: (5, 10, "i"), 1: CAP},
    119: {0: (1, 3, "i"), 1: (500, 1500, "i")}, 120: {0: SHARE, 1: (10, 30, "i")},
    123: {0: (1, 3, "i"), 1: (300, 900, "i"), 2: CHANCE}, 124: {0: (300, 900, "i")},
    125: {0: (50, 200, "i")}, 126: {0: (1, 3, "i"), 3: CHANCE, 4: CAP}, 153: {0: (2, 4, "i")},
}
# The control, support and march skills among 54 to 152 that act when used: chances in bands that add up to at
# most 0.75, drawn target counts, energy and morale amounts, weather kinds (0 fine, 1 cloudy, 3 rain), radii.
# They are drawn from a generator of the row's own, after the shared generator has moved on as for any other
# row, so that the rows around them keep their values.
BAND = (0.1, 0.25, "f")
ACTING_SKILL_PARAMS = {
    55: {0: FACTOR}, 58: {0: FACTOR}, 63: {0: TARGETS}, 64: {0: FACTOR}, 66: {0: SHARE}, 69: {0: FACTOR},
    70: {0: SHARE, 1: (0.5, 1.0, "f")}, 74: {0: FACTOR}, 78: {0: TARGETS, 1: (10, 30, "i")},
    80: {0: SHARE, 1: SHARE}, 82: {0: MOVE, 1: FACTOR, 2: SHIELD}, 88: {0: (15, 30, "i")},
    89: {0: (0.1, 0.3, "f")}, 90: {0: FACTOR}, 91: {0: SMALL, 1: SMALL, 2: MOVE},
    95: {0: BAND, 1: BAND, 2: BAND}, 96: {0: (5, 20, "i")}, 98: {0: MOVE, 1: (1, 2, "i"), 2: (1, 2, "i")},
    101: {0: MOVE, 1: CHANCE}, 102: {0: CHANCE}, 105: {0: MOVE, 1: FACTOR, 2: SHIELD}, 106: {0: (0, 1, "i")},
    108: {0: (1, 2, "i")}, 113: {0: (3, 3, "i"), 1: (100, 300, "i")}, 116: {0: (1, 2, "i")},
    118: {0: (10, 30, "i")}, 121: {0: (3, 6, "i")}, 122: {0: (500, 1500, "i"), 1: SMALL, 2: (1000, 3000, "i")},
    151: {0: BAND, 1: BAND, 2: BAND}, 152: {0: (5, 20, "i")},
}
# The skills of 97 and 127 to 211 that act when used or are asked for while held: damage factors above 1 for
# the holder's blows and below 1 for those it takes, chances, shares of the wounded or of a blow, flat attack
# and defence, morale floors, energy, ability raises, summoned soldiers, radii and caps. Drawn like the rows
# above from a generator of the row's own.
MOVING = {0: MOVE}
TRAP = {0: (1, 2, "i"), 1: CHANCE, 2: (0.1, 0.3, "f"), 4: CAP}
INFIGHTING = {0: (10, 30, "i"), 1: (0.05, 0.15, "f")}
CALL = {0: (0.2, 0.5, "f"), 1: (3, 6, "i")}
REGROWTH = {0: (5, 15, "i"), 1: SHARE}
FLAT = {0: (5, 15, "i"), 1: (5, 15, "i")}
EXTRA = {0: (1, 2, "i")}
REFLECT = {0: CHANCE, 1: SHARE}
LATEST_PARAMS = {
    97: {**TRAP, 3: FACTOR}, 166: TRAP, 167: TRAP, 168: TRAP,
    127: {0: SHIELD, 1: FACTOR}, 128: CALL, 162: CALL, 129: {0: FACTOR}, 163: {0: FACTOR},
    130: {0: SMALL, 1: SMALL}, 164: {0: SMALL, 1: SMALL},
    131: {1: MOVE, 2: SHARE, 3: (1, 3, "i")}, 184: {1: MOVE, 2: SHARE, 3: (1, 3, "i")},
    132: {0: FACTOR, 1: SHARE}, 185: {0: FACTOR, 1: SHARE}, 186: {1: SHARE}, 187: {0: FACTOR},
    133: {0: FACTOR, 1: SMALL, 2: MOVE, 3: SHARE}, 188: {0: FACTOR, 2: MOVE, 3: SHARE},
    189: {2: MOVE, 3: SHARE}, 190: {2: MOVE, 3: SHARE}, 191: {0: FACTOR, 2: MOVE}, 192: {0: FACTOR, 2: MOVE},
    134: INFIGHTING, 193: INFIGHTING, 194: INFIGHTING, 195: INFIGHTING,
    135: {0: FACTOR}, 150: {0: FACTOR}, 196: {0: FACTOR}, 136: {0: FACTOR, 1: CHANCE},
    197: {0: FACTOR, 1: CHANCE}, 137: {0: SHIELD}, 198: {0: SHIELD},
    138: {0: (60, 100, "i"), 1: SHARE}, 199: {0: (60, 100, "i"), 1: SHARE},
    139: FLAT, 200: FLAT, 143: {0: (5, 15, "i"), 1: SHARE}, 206: {0: (5, 15, "i"), 1: SHARE},
    140: REGROWTH, 201: REGROWTH, 202: REGROWTH, 203: REGROWTH,
    141: EXTRA, 142: EXTRA, 204: EXTRA, 205: EXTRA, 183: EXTRA,
    144: {0: (500, 1500, "i")}, 207: {0: (500, 1500, "i")},
    145: {0: (5.0, 15.0, "f"), 1: (5.0, 15.0, "f")}, 208: {0: (5.0, 15.0, "f"), 1: (5.0, 15.0, "f")},
    146: {0: SHARE}, 209: {0: SHARE}, 210: {0: SHARE},
    147: {0: MOVE, 1: FACTOR}, 148: {0: MOVE, 2: SHIELD}, 149: {0: MOVE, 1: FACTOR, 2: SHIELD},
    154: MOVING, 155: MOVING, 156: MOVING, 172: MOVING, 173: MOVING, 174: MOVING,
    157: {}, 158: {0: (0, 1, "i")}, 159: {1: FACTOR}, 160: {1: FACTOR}, 161: {},
    169: REFLECT, 170: REFLECT, 171: REFLECT, 175: {}, 176: {}, 177: {},
    178: {0: FACTOR}, 179: {1: FACTOR}, 180: {1: FACTOR, 2: SHIELD}, 181: {1: FACTOR}, 182: {2: SHIELD},
    211: {},
}
# The weather skills plan the rounds after the one they are cast in: they need a few rounds to do anything.
# Skills above 53 whose rules are not listed here read a factor, a second factor, a chance and a count.
OTHER_PARAMS = {0: FACTOR, 1: SMALL, 2: CHANCE, 3: (1, 3, "i")}


def skill_parameters(rnd, sid):
    reads = SKILL_PARAMS.get(sid, OTHER_PARAMS if sid > 53 else {})
    own = LATER_PARAMS.get(sid, ACTING_SKILL_PARAMS.get(sid, LATEST_PARAMS.get(sid)))
    if own is not None:
        draw_parameters(rnd, reads)
        return draw_parameters(random.Random(7919 + sid), own)
    return draw_parameters(rnd, reads)


def draw_parameters(rnd, reads):
    values = {}
    for k in range(8):
        if k not in reads:
            values["Parmar%d" % k] = 0
            continue
        low, high, kind = reads[k]
        values["Parmar%d" % k] = rnd.randint(low, high) if kind == "i" else round(rnd.uniform(low, high), 2)
    return values


def special_skill_rows(world, texts):
    rnd = random.Random(world["meta"]["seed"] + 21)
    rows = []
    for n in range(1, SKILL_COUNT + 1):
        keep = skillnames.keep_days(n)
        # The skill's texts (skillnames.add_texts) sit where the game's skill table reads them, so that the
        # skill list, the battle menus and the desk's skill table name it alike; up to 49 the game reads the
        # name from the stage's list, which holds the same names.
        name_id, desc_id = skillnames.special_text_ids(n)
        # Every fifth skill lists successors that a child may inherit in its place.
        pair = [k for k in (n + 1, n + 2) if k <= SKILL_COUNT] if n % 5 == 0 else []
        row = {"ID": n, "Name": name_id, "Decs": desc_id,
               "Cost": 5 + rnd.randint(0, 20), "ArmyClass": n % 6, "SelectSkillID": n % 4, "SelectTarget": n % 3,
               "KeepDay": keep, "SkillPair": comma(pair)}
        row.update(skill_parameters(rnd, n))
        rows.append(row)
    return rows


# The feature list shows a feature by the picture of its class (res/icons/gsa/<class>.png): a plain emblem, a
# colour a class.
FEATURE_CLASS_COLOURS = {1: (170, 60, 50, 255), 2: (60, 90, 160, 255), 3: (70, 130, 70, 255),
                         4: (150, 110, 40, 255), 5: (110, 70, 140, 255)}


def feature_class_picture(colour):
    c = Canvas(80, 80, (40, 34, 30, 255))
    c.border(0, 0, 80, 80, (20, 20, 20, 255), 3)
    c.disc(40, 40, 28, colour)
    c.disc(40, 40, 18, (236, 220, 180, 255))
    c.disc(40, 40, 9, colour)
    return c


def write_all(out, world, texts):
    out.write_rows("config/general/generalspecialattributes.txt", "generalspecialattributes",
                   special_attribute_rows(world, texts))
    for cls, colour in FEATURE_CLASS_COLOURS.items():
        out.write_bytes("res/icons/gsa/%d.png" % cls, feature_class_picture(colour).png())
    out.write_rows("config/general/generalspecialskill.txt", "generalspecialskill", special_skill_rows(world, texts))
    out.write_rows("config/battlefield/skill.txt", "skill", battleskills.battle_skill_rows(world, texts))
