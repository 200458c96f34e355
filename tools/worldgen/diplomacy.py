"""What the envoy's audience screen needs of the sample world: its texts, the slot pictures of a technology by
its class, the technology icon sheet, and the illustrations of the envoy's departure (69) and of an ally's joint
attack (123), the table filled densely up to 123 because it is read by position."""

from art import Painter, to_canvas
from iconart import item_picture, technology_kind

DEPARTURE_CAPTION, JOINT_ATTACK_CAPTION = 8547, 71953
CAPTIONED = {69: DEPARTURE_CAPTION, 123: JOINT_ATTACK_CAPTION}
LAST_ILLUSTRATION = 123

TEXTS = {
    DEPARTURE_CAPTION: "%s sets out as our envoy to the court of %s.",
    8628: "%s left as envoy to %s.",
    JOINT_ATTACK_CAPTION: "Our ally's army marches on %s.",
    8455: "Actions",
    8299: "None",
    8462: "%d months",
    1027: "Met",
    1028: "Not met",
    5614: " officers",
    71943: "Marching from",
    71948: "Standing with %s",
    71949: "Our garrison is too small to march on %s. We need at least 5000 soldiers.",
    71950: "We are allied with %s. We will not attack %s.",
    71951: "Our council has decided against this war. Forgive us.",
    71952: "We have too few officers to lead such a march. We need at least eight.",
    71989: "They refuse to even hear of it. Our demand cannot be made now.",
}

# The slot of a technology by its class (0..2) and the empty slot: normal and pressed. The technology's name is
# written in cream on it: every slot is dark enough for it to read at 4.5:1, pressed a shade darker still.
SLOT_PICTURES = [("internal_scene_2", (90, 90, 90, 255)), ("internal_scene_2_4", (72, 72, 72, 255)),
                 ("internal_scene_2_1", (44, 84, 140, 255)), ("internal_scene_2_5", (34, 66, 112, 255)),
                 ("internal_scene_2_2", (40, 100, 40, 255)), ("internal_scene_2_3", (130, 78, 30, 255)),
                 ("internal_scene_2_7", (104, 70, 24, 255))]
# The plates of the four halls' technologies: fields, markets, walls, arms.
ICON_COLOURS = [(70, 130, 60, 255), (170, 126, 44, 255), (70, 100, 150, 255), (150, 60, 50, 255)]
STAGE_PIPS = {"Basic": 1, "Improved": 2, "Master": 3}


def add_texts(texts):
    for text_id, words in TEXTS.items():
        texts.add(text_id, words)


def element_pictures():
    return [(name, 64, 32, "", colour) for name, colour in SLOT_PICTURES]


def technology_icon(name, fill, side=56):
    """A technology's icon: the thing its word stands for on its hall's colour, with a gold pip a stage."""
    icon = item_picture(technology_kind(name), side, fill, margin=0.08)
    pips = STAGE_PIPS.get(name.split()[0], 0)
    painter = Painter(side, side)
    for k in range(pips):
        painter.circle(side - 8 - 6 * k, side - 8, 2.6, (240, 200, 80, 255), (60, 40, 10, 255), 0.8)
    icon.alpha_composite(painter.result())
    return to_canvas(icon)


def write_technology_icons(out, rows, texts):
    """The icon sheet: one icon a technology, "technologicon/<id>.png", drawn by its word on its class's colour."""
    from pictures import Sheet  # the pictures build on the tables, which write this sheet

    sheet = Sheet(512)
    for row in rows:
        sheet.add("technologicon/%d.png" % row["ID"],
                  technology_icon(texts.texts[row["Name"]], ICON_COLOURS[row["Class"] % len(ICON_COLOURS)]))
    sheet.write(out, "res/technologicon/technologimg.plist", "res/technologicon/technologimg.png")


def extra_illustrations(pages, entries):
    """The departure and the joint attack get pages with their own caption; plain pages fill the numbers
    between the table's last entry and 123."""
    for n in range(len(entries), LAST_ILLUSTRATION + 1):
        entries.append({"ID": n, "Info0": n % 12, "Info1": -1, "Info2": -1, "Info3": -1})
    for entry, text_id in sorted(CAPTIONED.items()):
        base = dict(pages[entries[entry]["Info0"]])
        pages.append(dict(base, ID=len(pages) + 1, TextID=text_id))
        entries[entry] = {"ID": entry, "Info0": len(pages) - 1, "Info1": -1, "Info2": -1, "Info3": -1}
