"""The pictures the editors' pickers offer: the item icons' stand-in 0.jpg, one picture for every icon the icon
table names, and portrait 0, which an empty person page and a portrait without a picture show."""

from art import jpeg
from iconart import KINDS, item_picture, kind_icon_number, plate_image
from jpeg import encode_jpeg

SIDE = 128
STAND_IN = (60, 60, 66, 255)
# The plate of a thing by its group, so the groups tell apart at a glance beside the things themselves.
GROUP_PLATES = [
    ((96, 74, 58, 255), {"spear", "glaive", "sword", "saber", "bow", "crossbow", "axe", "halberd", "trident", "mace",
                         "maul"}),
    ((70, 82, 104, 255), {"jerkin", "mail", "plate", "mantle", "helm", "shield", "gauntlet", "sash"}),
    ((82, 104, 62, 255), {"horse"}),
    ((96, 70, 104, 255), {"book", "scroll", "tally"}),
    ((48, 96, 102, 255), {"potion"}),
    ((124, 98, 50, 255), {"sack", "ingots", "logs", "bale", "gems", "coins", "grain", "dish", "jug"}),
]
GEAR_PLATE = (116, 62, 52, 255)


def plate_of(kind):
    for fill, kinds in GROUP_PLATES:
        if kind in kinds:
            return fill
    return GEAR_PLATE


# The pickers' and the general editor header's captions.
TEXTS = {
    8989: "Choose a portrait", 6300: "No.", 72019: "Gone",
    8411: "Military", 8412: "Martial", 8413: "Administration", 8414: "Diplomacy", 8415: "Recruiting",
    8416: "Strategy",
}


def write_all(out, texts):
    for text_id, text in TEXTS.items():
        texts.add(text_id, text)
    # Portrait 0 is what a head shows for nobody (an empty office, a box without its speaker) and for a face
    # that has no picture: a figure in shadow, not a question mark.
    import portraits
    out.write_bytes("res/generalicon/0.jpg", encode_jpeg(portraits.stand_in_figure((96, 120))))
    # Item icon 0 is what an emptied icon shows (a reward box without its item, a cleared task's rewards): an
    # empty slot, not a question.
    out.write_bytes("res/itemicon/0.jpg", jpeg(plate_image(SIDE, STAND_IN, rim=(110, 96, 76, 255))))
    for name, _draw, _angle in KINDS:
        out.write_bytes("res/itemicon/%d.jpg" % kind_icon_number(name), jpeg(item_picture(name, SIDE, plate_of(name))))
    # The money and food of the reward lists.
    for picture, kind in ((2048, "coins"), (2050, "grain")):
        out.write_bytes("res/itemicon/%d.jpg" % picture, jpeg(item_picture(kind, SIDE, plate_of(kind))))
