"""The large portraits of the general details page and the upgraded portraits with their variants.

General 1 has an upgraded record with four variants (each its own picture, name picture and place), general 2
one with a single variant; every other general has no record and shows the generic upgraded picture of his
office class and sex. The standard large portraits are the camp leaders' and picture 0, the stand-in of all
others.
"""

import faceart
from art import Painter, jpeg, to_canvas
from iconart import empty_slot_picture
from pictures import CAMP_COLOURS, qmx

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


# The empty equipment slots' pictures, each the pale shape of what belongs there: the weapon slot's by main weapon
# type (979 + type), the other slots' 996..1000 (guards, steeds, armour, treasures, books), the one the general
# lists show for an empty weapon slot (989). The workshop's type selector shows some of the same numbers for its
# weapon, guard and steed types (984 blade, 985 saber, 988 bow, 989 crossbow, 991 halberd, 993 trident, 995 maul,
# 982 shield, 996 helm), so each number is drawn as the thing both read it as; 991 is also the tempering page's
# first slot, a weapon's.
EMPTY_SLOTS = [(979, "spear"), (980, "glaive"), (981, "sword"), (982, "shield"), (983, "halberd"), (984, "sword"),
               (985, "saber"), (986, "axe"), (987, "mace"), (988, "bow"), (989, "crossbow"), (991, "halberd"),
               (993, "trident"), (995, "maul"), (996, "helm"), (997, "horse"), (998, "mail"), (999, "seal"),
               (1000, "book")]


def write_all(out, world):
    for picture, kind in EMPTY_SLOTS:
        out.write_bytes("res/itemicon/%d.jpg" % picture, jpeg(empty_slot_picture(kind, 96)))
    key = world["meta"]["scrambleKey"]
    start = world["meta"]["startYear"]
    leaders = {c["leader"] for c in world["camps"]}
    out.write_bytes("res/generalportrait/0.png", _stranger(LARGE).png())
    for g in world["generals"]:
        if g["id"] in leaders:
            colour = CAMP_COLOURS[max(0, g["camp"]) % len(CAMP_COLOURS)]
            out.write_bytes("res/generalportrait/%d.png" % g["id"], _figure(g, start, LARGE, colour).png())
    up = "res/generalportrait_upgrade/"
    out.write_bytes(up + "0.qmx", qmx(_stranger(UPGRADED).png(), key))
    g1, g2 = world["generals"][0], world["generals"][1]
    # General 1's four variants: his own face in four outfits.
    for k, (picture, name, _offset) in enumerate(FOUR_VARIANTS):
        outfit = faceart.CLOTHES[(k * 2 + 1) % len(faceart.CLOTHES)]
        out.write_bytes(up + "%d.qmx" % picture, qmx(_figure(g1, start, UPGRADED, outfit).png(), key))
        out.write_bytes(up + "%d.qmx" % name, qmx(_name_picture(g1["name"]).png(), key))
    # The heads show variant 0's picture as an upgraded icon too; general 1's is the pictures module's sample.
    out.write_bytes("res/generalicon_upgrade/%d.qmx" % g2["id"],
                    qmx(to_canvas(faceart.head(g2, start, (120, 150))).png(), key))
    out.write_bytes(up + "%d.qmx" % g2["id"], qmx(_figure(g2, start, UPGRADED).png(), key))
    # The generic pictures of an office class and sex: an officer, a lord, a lady and a dame.
    for k, picture in enumerate(GENERIC):
        generic = {"id": 90000 + k, "female": k >= 2, "born": start - (30 if k % 2 == 0 else 50)}
        out.write_bytes(up + "%d.qmx" % picture, qmx(_figure(generic, start, UPGRADED).png(), key))
    out.write_bytes(up + "Portraitbg.qmx", qmx(_backdrop((36, 44, 62, 255)).png(), key))
    out.write_bytes(up + "Portraitbg1.qmx", qmx(_backdrop((70, 44, 32, 255)).png(), key))


def _figure(general, start, size, clothes=None):
    # The upgraded pictures stand on their hanging; the large portraits carry their own backdrop.
    return to_canvas(faceart.figure(general, start, size, clothes, backdrop=size != UPGRADED))


def stand_in_figure(size):
    """The stand-in portrait of anyone without one: a figure in shadow."""
    return _stranger(size)


def _stranger(size):
    """The stand-in portrait of anyone without one: a figure in shadow."""
    w, h = size
    p = Painter(w, h, 2)
    p.rect(0, 0, w, h, (58, 66, 86, 255))
    p.ellipse(-w * 0.1, -h * 0.05, w * 1.1, h * 0.6, (76, 86, 110, 255))
    dark = (34, 38, 50, 255)
    p.ellipse(w * 0.3, h * 0.12, w * 0.7, h * 0.42, dark)
    p.polygon([(w * 0.05, h), (w * 0.12, h * 0.55), (w * 0.4, h * 0.46), (w * 0.6, h * 0.46), (w * 0.88, h * 0.55),
               (w * 0.95, h)], dark)
    p.ellipse(w * 0.43, h * 0.22, w * 0.57, h * 0.32, (90, 98, 120, 255))
    return to_canvas(p.result())


def _backdrop(colour):
    """The frame behind an upgraded portrait: a hanging in the given colour with a border."""
    w, h = 560, 700
    p = Painter(w, h, 1)
    p.rect(0, 0, w, h, colour)
    for k in range(8):
        x = k * w / 8
        p.rect(x + 6, 0, x + w / 16, h, tuple(min(255, round(v * 1.12)) for v in colour[:3]) + (255,))
    p.rect(20, 20, w - 20, h - 20, None, (200, 170, 90, 255), 6)
    p.rect(34, 34, w - 34, h - 34, None, (120, 96, 50, 255), 2)
    return to_canvas(p.result())


def _name_picture(name):
    """A name written in a serif face on a dark ribbon."""
    from PIL import ImageDraw, ImageFont
    w, h = NAME
    p = Painter(w, h, 1)
    p.rect(0, 0, w, h, (40, 30, 20, 230), (200, 170, 90, 255), 2)
    image = p.result()
    d = ImageDraw.Draw(image)
    font = ImageFont.truetype(SERIF, 30)
    box = d.textbbox((0, 0), name, font=font)
    d.text(((w - (box[2] - box[0])) / 2 - box[0], (h - (box[3] - box[1])) / 2 - box[1]), name, font=font,
           fill=(240, 224, 180, 255))
    return to_canvas(image)


SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"
