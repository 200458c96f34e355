"""The battle deployment's sample data: the five army set-up files of the battle events, the placement
preview's pictures (one frame list per trap kind and weapon, in the frame-list format of the battle units) and
the texts of the deployment prompts and the trap menu."""

import json

import battlesprites
from png import Canvas

# The events' prepared forces: (unit id, first general, second general, army type, soldiers, weapon, boat).
# Generals are the sample world's own; "genneral2" is the key the event files spell. The army types are ones
# the battle's unit factory makes from the sample army table.
EVENT_ARMIES = {
    "ShujingInfo": [(9001, 3, 4, 23, 4000, 0, 0), (9002, 5, 0, 2, 3500, 0, 0)],
    "LingyuInfo": [(9011, 7, 8, 56, 5000, 0, 0), (9012, 9, 0, 8, 3000, 0, 0), (9013, 10, 0, 1, 3000, 0, 0)],
    "QiangzuJR": [(9021, 11, 12, 57, 4500, 0, 0), (9022, 13, 0, 23, 4000, 0, 0)],
    "SaDcb": [(9031, 15, 16, 9, 6000, 38, 0), (9032, 17, 0, 10, 2500, 0, 0)],
    "QgJn": [(9041, 19, 20, 23, 5000, 0, 0), (9042, 21, 22, 11, 3500, 39, 0), (9043, 23, 0, 1, 3000, 0, 0)],
}

# Preview pictures: file name, colour of the marker drawn on the tile.
PREVIEWS = {
    "trap_dutrap": (90, 160, 60, 255),
    "trap_firetrap": (220, 90, 30, 255),
    "trap_watertrap": (50, 110, 220, 255),
    "trap_stonetrap": (140, 130, 120, 255),
    "trap_xuetrap": (160, 30, 40, 255),
    "weapon_lujiao": (150, 110, 60, 255),
    "weapon_jinnan": (120, 90, 50, 255),
    "weapon_gongchengche": (110, 80, 40, 255),
    "weapon_piliche": (100, 70, 50, 255),
}
FRAME = 64

TEXTS = {
    # The trap menu's kinds 0..4.
    777: "Pit trap",
    778: "Fire trap",
    779: "Flood trap",
    780: "Rockfall trap",
    781: "Caltrops",
    1017: "You can afford %d traps. Lay traps?",
    1018: "You can afford %d barricades. Raise barricades?",
    1019: "Buy a gate cart for 1000 gold?",
    2856: "Shall your units be placed for you? (No: place them yourself)",
    2857: "Place %s's %s on a blue tile.",
    2858: "Shall the traps be laid for you? (No: lay them yourself)",
    2859: "Choose a trap for %s and a tile to lay it on.",
    2860: "Keep this placement?",
    2861: "Keep these traps?",
    2864: "Shall the barricades be raised for you? (No: raise them yourself)",
    2865: "Keep these barricades?",
}


def army_file(armies):
    rows = [{"ID": a[0], "general1": a[1], "genneral2": a[2], "armyType": a[3], "number": a[4],
             "weaponType": a[5], "boatType": a[6]} for a in armies]
    return json.dumps({"AnniversaryInfo": {"battleArmyInfoB": rows}}, indent=1, sort_keys=True) + "\n"


def preview_sheet(colour):
    """One 64 x 64 frame: a marker on a tile-shaped base."""
    c = Canvas(FRAME, FRAME)
    c.fill_rect(8, 40, 48, 16, (30, 30, 30, 120))
    c.fill_rect(20, 12, 24, 32, colour)
    return c


def preview_frames(name):
    frame = {"x": 32, "y": 48, "w": FRAME, "h": FRAME, "l": 0.0, "t": 0.0, "r": 1.0, "b": 1.0,
             "texture": "%s.png" % name}
    return battlesprites.sprite_xml(4, [("stand", 8, [(FRAME, FRAME, 32, 48, [frame])])])


def write_all(out):
    for name, armies in EVENT_ARMIES.items():
        out.write_text("config/%s.json" % name, army_file(armies))
    for name, colour in PREVIEWS.items():
        out.write_bytes(battlesprites.PICTURES + "%s.png" % name, preview_sheet(colour).png())
        out.write_text("res/battlesprite/%s.txt" % name, preview_frames(name))


def add_texts(texts):
    for text_id, text in sorted(TEXTS.items()):
        texts.add(text_id, text)
