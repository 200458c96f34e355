"""The large portraits of the general details page and the upgraded portraits with their variants.

General 1 has an upgraded record with four variants (each its own picture, name picture and place), general 2
one with a single variant; every other general has no record and shows the generic upgraded picture of his
office class and sex. The standard large portraits are the camp leaders' and picture 0, the stand-in of all
others.
"""

from jpeg import encode_jpeg
from pictures import CAMP_COLOURS, qmx
from png import labelled

LARGE = (280, 440)
UPGRADED = (300, 460)
NAME = (200, 60)
# (variant picture, name picture, offset) of general 1's four variants; offsets are "x,y" of the picture.
FOUR_VARIANTS = [(1, 3001, "12,30"), (2001, 3002, "40,10"), (2002, 3003, "0,0"), (2003, 3004, "60,-20")]
GENERIC = {10001: "Officer", 10002: "Lord", 10003: "Lady", 10004: "Dame"}


def portrait_info_rows(world):
    g1, g2 = world["generals"][0], world["generals"][1]
    four = {"ID": g1["id"], "Portraitbg": 1}
    for k, suffix in enumerate(("", "1", "2", "3")):
        picture, name, offset = FOUR_VARIANTS[k]
        four["portraitID" + suffix] = picture
        four["portraitName" + suffix] = name
        four["offSetPosition" + suffix] = offset
    one = {"ID": g2["id"], "Portraitbg": -1, "portraitID": g2["id"], "portraitName": -1, "offSetPosition": "0"}
    for suffix in ("1", "2", "3"):
        one.update({"portraitID" + suffix: -1, "portraitName" + suffix: -1, "offSetPosition" + suffix: "0"})
    return [four, one]


# The empty equipment slots' pictures: the weapon slot's by main weapon type (979 + type), the other slots'
# 996..1000, and the one the general lists show for an empty weapon slot (989).
EMPTY_SLOTS = [(979 + t, "W%d" % t) for t in range(10)] + [(989, "W")] + [(995 + s, "S%d" % s) for s in range(1, 6)]


def write_tempering_slot(out):
    # The tempering page's first slot shows its own empty picture; its other three share the equipment slots'.
    out.write_bytes("res/itemicon/991.jpg", encode_jpeg(labelled(96, 96, "T", (52, 48, 44, 255))))


def write_all(out, world):
    write_tempering_slot(out)
    for picture, caption in EMPTY_SLOTS:
        out.write_bytes("res/itemicon/%d.jpg" % picture, encode_jpeg(labelled(96, 96, caption, (52, 48, 44, 255))))
    key = world["meta"]["scrambleKey"]
    leaders = {c["leader"] for c in world["camps"]}
    out.write_bytes("res/generalportrait/0.png", labelled(*LARGE, "?", (90, 90, 96, 255)).png())
    for g in world["generals"]:
        if g["id"] in leaders:
            colour = CAMP_COLOURS[max(0, g["camp"]) % len(CAMP_COLOURS)]
            initials = g["surname"][0] + g["name"][0]
            out.write_bytes("res/generalportrait/%d.png" % g["id"], labelled(*LARGE, initials, colour).png())
    up = "res/generalportrait_upgrade/"
    out.write_bytes(up + "0.qmx", qmx(labelled(*UPGRADED, "?", (80, 80, 90, 255)).png(), key))
    g1, g2 = world["generals"][0], world["generals"][1]
    for k, (picture, name, _offset) in enumerate(FOUR_VARIANTS):
        caption = "%s%s %d" % (g1["surname"][0], g1["name"][0], k + 1)
        out.write_bytes(up + "%d.qmx" % picture, qmx(labelled(*UPGRADED, caption, (150, 100, 60, 255)).png(), key))
        out.write_bytes(up + "%d.qmx" % name, qmx(labelled(*NAME, g1["name"], (40, 30, 20, 255)).png(), key))
    # The heads show variant 0's picture as an upgraded icon too; general 1's is the pictures module's sample.
    out.write_bytes("res/generalicon_upgrade/%d.qmx" % g2["id"],
                    qmx(labelled(120, 150, g2["surname"][0] + g2["name"][0], (70, 110, 150, 255)).png(), key))
    out.write_bytes(up + "%d.qmx" % g2["id"],
                    qmx(labelled(*UPGRADED, g2["surname"][0] + g2["name"][0], (70, 110, 150, 255)).png(), key))
    for picture, caption in GENERIC.items():
        out.write_bytes(up + "%d.qmx" % picture, qmx(labelled(*UPGRADED, caption, (100, 100, 110, 255)).png(), key))
    out.write_bytes(up + "Portraitbg.qmx", qmx(labelled(560, 700, "", (30, 34, 44, 255)).png(), key))
    out.write_bytes(up + "Portraitbg1.qmx", qmx(labelled(560, 700, "", (60, 40, 30, 255)).png(), key))
