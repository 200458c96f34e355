"""The general editor's data: the configured general table pair the people database reads, the duel model
icons of the model picker and the editor's texts.

general.txt and generalattribute.txt hold the world's generals (whose names and portraits the collections'
catalogue reads from the same table) and the editor's own: the sixteen trait template persons,
others with ids up to 1359 (the name sources), one waiting general of id 8000 or more, an interest of 258 (a
byte that wraps to 2), and one general missing from each file, so both of the readers' odd cases are in the
sample."""

import random

from achievements import catalogue_rows
from common import comma
from jpeg import encode_jpeg
from png import labelled

NAME_TEXT = 97500  # + 2 * n: surname, + 2 * n + 1: given name of the n-th person not in the world's catalogue

TRAIT_TEMPLATES = [37, 156, 218, 413, 414, 464, 494, 523, 691, 968, 1008, 232, 1069, 1117, 997, 1097]
NAME_SOURCES = [3, 4, 9, 12, 45, 46, 120, 301, 388, 512, 640, 777, 802, 915, 1120, 1188, 1230, 1301, 1333,
                1359, 1277, 1042]
WAITING = 8123
ONLY_GENERAL = 1188   # no attribute row: filled, not registered
ONLY_ATTRIBUTE = 1277  # no general row: relations only

SURNAMES = ["Harl", "Veyne", "Orrin", "Kessa", "Dunmar", "Talby", "Rusk", "Amsel", "Corde", "Fenwy"]
GIVEN = ["Ostin", "Mara", "Edric", "Sela", "Torvin", "Ilse", "Brand", "Nessa", "Galen", "Wyn", "Perrin",
         "Ada", "Joren", "Lisa", "Cato", "Runa"]
MODEL_KEYS = ["orvald", "tarquen", "zhongyuan_dadao", "zhongyuan_ji", "", "zhongyuan_changqiang"]

EDITOR_TEXTS = {
    8582: "Save failed", 8925: "The list could not be written. Your changes are still open.",
    8911: "Young man", 8912: "Grown man", 8913: "Young woman", 8914: "Old man", 8915: "Grown woman",
    8916: "Old woman", 8992: "Choose a duel model",
    9005: "Red Orvald", 9006: "Tarquen the Bold", 9007: "Brannock", 9008: "Kaldris", 9009: "Vettor",
    9010: "Morhane", 9011: "Hill tribesman", 9012: "Duskell", 9013: "Garrow", 9014: "Lenneth", 9015: "Ashvar",
    9016: "Tolland", 9017: "Reydin", 9018: "Corvash", 9019: "Ulmar", 9020: "Fennick", 9021: "Ysmera",
    9022: "Broadsword", 9023: "Axe", 9024: "Single sword", 9025: "Hammer", 9026: "Halberd", 9027: "Spear",
    9028: "Woman warrior", 9032: "Double swords",
    # The general editor's questions, warnings and page captions.
    8924: "The list was saved.",
    8926: "Every general needs a surname and a given name before the list is saved.", 8927: "Unnamed general",
    8928: "Undo every change since the last apply?",
    5175: "Delete this general for good?", 9118: "Save the general list before leaving?",
    8958: "Leave the editor?", 8990: "That text holds a word that may not be used.",
    8991: "Those names together form a word that may not be used.", 8908: "Given name", 8909: "Style name",
    9963: "Description", 9964: "Type the description and press OK.",
    71542: "184:", 8877: "190:", 8878: "195:", 8879: "200:", 8880: "207:", 71543: "215:", 8881: "201:",
    8905: "Unborn", 8906: "Age",
    71856: "No place is free for a new general (%d left).",
}

ICON_COUNT = 37
ICON_SIZE = 96


def _ids(catalogue):
    ids = sorted(set(TRAIT_TEMPLATES + NAME_SOURCES) | set(catalogue))
    return ids + [WAITING]


def general_rows(texts, rnd, catalogue):
    """catalogue: the world's generals by id, whose names and portraits the collections read from this table."""
    rows = []
    named = 0  # the editor's own persons, named from their own text range
    for row, gid in enumerate(_ids(catalogue)):
        if gid == ONLY_ATTRIBUTE:
            continue
        sex = 0 if row % 5 == 4 else 1
        if gid in catalogue:
            surname, name, icon_id = catalogue[gid]["Surname"], catalogue[gid]["Name"], catalogue[gid]["Icon"]
        else:
            surname, name, icon_id = NAME_TEXT + 2 * named, NAME_TEXT + 2 * named + 1, 1 + row % 20
            texts.add(surname, SURNAMES[named % len(SURNAMES)])
            texts.add(name, GIVEN[(named * 3) % len(GIVEN)])
            named += 1
        birth = 140 + rnd.randint(0, 40)
        r = {"ID": gid, "Surname": surname, "Name": name, "Word": 0,
             "Sort": row, "Sex": sex, "Icon": icon_id, "Ethnic": 0, "Character": row % 4,
             "Birth": birth, "Death": birth + 50 + rnd.randint(0, 20), "Debut": birth + 16,
             "OfficialType": row % 12, "OfficialLevel": 1 + row % 6, "Sound": (0 if sex == 0 else 1) + row % 2,
             "SoloRes1": MODEL_KEYS[row % len(MODEL_KEYS)], "MainWeapon": row % 3, "SecondaryWeapon": 0,
             "MainWeaponItemType": [5, 8, 9, 10, 12, 14, 16][row % 7], "SoloType": row % 3,
             "specialattributes": comma([0, 1 + row % 40, 0] if row % 3 else []),
             "I0": 8, "I1": 8, "I2": 1 + (row * 37) % 154, "Identity": 0, "Career": row % 5}
        for i in range(9):
            r["In%d" % i] = rnd.randint(0, 3)
        for i in range(7):
            r["R%d" % i] = rnd.randint(0, 100)
        if gid == TRAIT_TEMPLATES[0]:
            r["In0"] = 258
        rows.append(r)
    return rows


def attribute_rows(rnd, catalogue):
    ids = [g for g in _ids(catalogue) if g != ONLY_GENERAL]
    rows = []
    for row, gid in enumerate(ids):
        partner = ids[(row + 1) % len(ids)]
        r = {"ID": gid, "Rank0": 0, "Prestige": rnd.randint(0, 400), "Notoriety": rnd.randint(0, 50),
             "Entry": 0, "Wife": str(partner) if row % 6 == 0 else "",
             "Brother": str(ids[(row + 2) % len(ids)]) if row % 7 == 3 else "",
             "Friend": comma([partner, ids[(row + 5) % len(ids)]]) if row % 4 == 1 else "",
             "Contact": str(partner) if row % 6 == 0 else "",
             "HateGeneral": str(ids[(row + 9) % len(ids)]) if row % 8 == 2 else "",
             "Enemy": str(ids[(row + 11) % len(ids)]) if row % 9 == 5 else "", "Items": ""}
        for i in range(30):
            r["A%d" % i] = rnd.randint(20, 99)
        for i in range(19):
            r["S%d" % i] = rnd.randint(0, 3)
        rows.append(r)
    return rows


def icon(index):
    shade = 60 + (index * 23) % 150
    return labelled(ICON_SIZE, ICON_SIZE, str(index), (shade, 90, 200 - shade // 2, 255))


def write_all(out, world, texts):
    rnd = random.Random(world["meta"]["seed"] + 94)
    for text_id, text in EDITOR_TEXTS.items():
        texts.add(text_id, text)
    catalogue = {r["ID"]: r for r in catalogue_rows(world, texts)}
    out.write_rows("config/general/general.txt", "general", general_rows(texts, rnd, catalogue))
    out.write_rows("config/general/generalattribute.txt", "generalattribute", attribute_rows(rnd, catalogue))
    for index in range(1, ICON_COUNT + 1):
        out.write_bytes("res/solosr/soloicon/%d.jpg" % index, encode_jpeg(icon(index)))
