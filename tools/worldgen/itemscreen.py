"""The item editor's rules (config/world/itemscreen.txt) and the texts its card and bonus page show.

One row per item screen row id 1..28 (the editor maps every small type to one of them). The rows use both
forms a list may take, a text of comma-separated numbers and a single integer, and some carry a 0 inside a
text list, EFFECT as the integer 0, and EFFECT_NUM 0, 1 and 2, so every reading rule has data to act on.
"""

import items

# The captions the editor's rows and pages use, and the small type names no other module writes. The small
# types 1 and 35 are named by texts of their own (6328, 6330): the words of item types 1 and 35; every other
# small type name is the item type's own name text (2099 + type, items.py), and the type names 6065 to 6070
# are the workshop's (itemeconomy.py), so each kind reads alike in the editor and in the item tables.
TEXTS = {
    6328: items.TYPE_NAMES[1], 6330: items.TYPE_NAMES[35],
    2125: "Charm", 2126: "Relic", 2140: "Bell", 2139: "Pearl", 2142: "Crown",
    6069: "Books", 7103: "Effect ", 72167: "Name of the item", 9963: "Description", 9964: "Up to 300 characters",
    # The editor's and the import's questions.
    72156: "Delete this item for good?", 72157: "Save the item list?",
    72163: "Take this item off the list to give?", 72164: "Take back this camp's share?",
}

# Effect names 17916..17956; a "+" starts the part the bonus page leaves out.
EFFECT_NAMES = [
    "Attack+ in the field", "Defence+ in the field", "Charge", "Counter", "Ambush", "Volley", "Fire arrows",
    "Rally", "Taunt", "Pursuit", "Siege", "Walls+ held", "Foresight", "Scouting", "Night march", "Forced march",
    "Plunder", "Morale+ kept", "Discipline", "Ferocity", "Guard", "Shield wall", "Breakthrough", "Encircle",
    "Retreat", "Duel+ strength", "Command", "Inspire", "Confuse", "Stratagem+ power", "Poison", "Healing",
    "Resolve", "Fortune", "Loyalty+ held", "Renown", "Wisdom", "Patience", "Cunning", "Valour", "Haste",
]


def rows():
    out = []
    for row_id in range(1, 29):
        row = {"ID": row_id, "ATTR_MAX": 10 + row_id % 5 * 5, "EFFECT_VALUE": 20 + row_id % 4 * 10}
        if row_id % 7 == 3:
            row["ATTR"] = 2  # a single integer: one ability
        else:
            row["ATTR"] = ",".join(str(n) for n in range(1 + row_id % 3, 6 + row_id % 3))
        if row_id % 5 == 2:
            row["SKILL"] = "1,0,3"  # the 0 is skipped: skills 1 and 3
        elif row_id % 5 == 4:
            row["SKILL"] = 4
        else:
            row["SKILL"] = "2,5,7,9"
        if row_id == 3:
            row["EFFECT"] = 0  # no effects at all, whatever EFFECT_NUM says
            row["EFFECT_NUM"] = 2
        else:
            keys = [1 + (row_id + k) % 20 for k in range(4)] + [35, 36, 37, 38]
            row["EFFECT"] = ",".join(str(k) for k in keys)
            row["EFFECT_NUM"] = (2, 1, 0)[row_id % 3] if row_id > 3 else 2
        out.append(row)
    return out


def write_all(out, texts):
    for text_id, text in TEXTS.items():
        if text_id not in texts.texts:
            texts.add(text_id, text)
    # Effect names the item tables already give keep theirs.
    for k, name in enumerate(EFFECT_NAMES):
        if 17916 + k not in texts.texts:
            texts.add(17916 + k, name)
    out.write_rows("config/world/itemscreen.txt", "itemscreen", rows())
