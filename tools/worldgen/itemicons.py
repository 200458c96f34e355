"""The pictures the editors' pickers offer: the item icons' stand-in 0.jpg, one picture for every icon the icon
table names, and portrait 0, which an empty person page and a portrait without a picture show."""

from jpeg import encode_jpeg
from png import labelled
from startup import item_icon_rows

SIDE = 128
STAND_IN = (60, 60, 66, 255)
# A colour per icon type of the table, so the kinds tell apart at a glance.
TYPE_COLOURS = [(120, 84, 48, 255), (70, 100, 130, 255), (96, 120, 70, 255)]


# The pickers' and the general editor header's captions.
TEXTS = {
    8989: "Choose a portrait", 6300: "No.", 72019: "Gone",
    8411: "Military", 8412: "Martial", 8413: "Administration", 8414: "Diplomacy", 8415: "Recruiting",
    8416: "Strategy",
}


def write_all(out, texts):
    for text_id, text in TEXTS.items():
        texts.add(text_id, text)
    out.write_bytes("res/generalicon/0.jpg", encode_jpeg(labelled(96, 120, "?", STAND_IN)))
    # Item icon 0 is what an emptied icon shows (a reward box without its item, a cleared task's rewards): an
    # empty slot, not a question.
    out.write_bytes("res/itemicon/0.jpg", encode_jpeg(labelled(SIDE, SIDE, "", STAND_IN)))
    for row in item_icon_rows():
        colour = TYPE_COLOURS[row["Type"] % len(TYPE_COLOURS)]
        out.write_bytes("res/itemicon/%d.jpg" % row["Icon"], encode_jpeg(labelled(SIDE, SIDE, "I%d" % row["Icon"], colour)))
    # The money and food of the reward lists.
    for picture, caption, colour in ((2048, "M", (150, 124, 40, 255)), (2050, "F", (90, 120, 50, 255))):
        out.write_bytes("res/itemicon/%d.jpg" % picture, encode_jpeg(labelled(SIDE, SIDE, caption, colour)))
