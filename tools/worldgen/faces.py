"""Face parts for composed portraits: the 128 x 128 background and, for each face sex (1 a man, 0 a woman),
the mandatory jaw, brows, eyes, nose and mouth, hair with its back part, marks, and a man's beard with its
back part, with their component table and the face editor's texts. Every part is straight (not
premultiplied) RGBA; the background's alpha is the face's."""

from png import Canvas

SIDE = 128
SKIN = {1: (205, 165, 125, 255), 0: (225, 190, 150, 255)}
INK = {1: (40, 30, 20, 200), 0: (70, 50, 40, 128)}
HAIR = [(60, 40, 25, 255), (150, 110, 60, 255)]


def background():
    c = Canvas(SIDE, SIDE, (90, 110, 140, 0))
    c.fill_rect(8, 8, SIDE - 16, SIDE - 16, (90, 110, 140, 255))
    return c


def jaw(skin, wide):
    c = Canvas(SIDE, SIDE)
    c.disc(64, 70, 36 + wide, skin)
    return c


def brow(ink, lift):
    c = Canvas(SIDE, SIDE)
    c.fill_rect(40, 52 - lift, 18, 4, ink)
    c.fill_rect(70, 52 - lift, 18, 4, ink)
    return c


def eyes(colour, r):
    c = Canvas(SIDE, SIDE)
    for x in (49, 79):
        c.disc(x, 63, r + 2, (250, 250, 245, 255))
        c.disc(x, 63, r, colour)
    return c


def nose(skin, long):
    c = Canvas(SIDE, SIDE)
    shade = tuple(max(0, v - 40) for v in skin[:3]) + (255,)
    c.fill_rect(62, 66, 4, 10 + long, shade)
    return c


def mouth(colour, w):
    c = Canvas(SIDE, SIDE)
    c.fill_rect(64 - w // 2, 88, w, 4, colour)
    return c


def hair_front(colour, fringe):
    c = Canvas(SIDE, SIDE)
    c.fill_rect(26, 26, 76, 16 + fringe, colour)
    return c


def hair_back(colour, long):
    c = Canvas(SIDE, SIDE)
    c.fill_rect(24, 30, 80, 60 + long, colour)
    return c


def mark(x, y, colour):
    c = Canvas(SIDE, SIDE)
    c.disc(x, y, 3, colour)
    return c


def beard(colour, depth):
    c = Canvas(SIDE, SIDE)
    c.fill_rect(40, 92, 48, 8 + depth, colour)
    return c


def beard_back(colour, depth):
    c = Canvas(SIDE, SIDE)
    c.fill_rect(36, 96, 56, 10 + depth, colour)
    return c


def parts():
    """(ID, file, type, sex, canvas); the first row is the empty head entry of the optional slots, of no type
    so that the editor shows it as no choice."""
    rows = [(0, "", -1, 0, None)]

    def add(name, kind, sex, canvas):
        rows.append((len(rows), name, kind, sex, canvas))

    for sex, tag in ((1, "m"), (0, "f")):
        skin, ink = SKIN[sex], INK[sex]
        add(f"jaw_{tag}.png", 14, sex, jaw(skin, 0))
        add(f"jaw_{tag}2.png", 14, sex, jaw(skin, 4))
        add(f"brow_{tag}.png", 7, sex, brow(ink, 0))
        add(f"brow_{tag}2.png", 7, sex, brow(ink, 3))
        add(f"eyes_{tag}.png", 5, sex, eyes((60, 90, 140, 255), 4))
        add(f"eyes_{tag}2.png", 5, sex, eyes((80, 60, 40, 255), 3))
        add(f"nose_{tag}.png", 4, sex, nose(skin, 0))
        add(f"nose_{tag}2.png", 4, sex, nose(skin, 4))
        add(f"mouth_{tag}.png", 6, sex, mouth((170, 70, 70, 255), 18))
        add(f"mouth_{tag}2.png", 6, sex, mouth((150, 60, 60, 255), 12))
        for k, colour in enumerate(HAIR):
            add(f"hair_{tag}{k}.png", 3, sex, hair_front(colour, 4 * k))
            add(f"hairback_{tag}{k}.png", 10, sex, hair_back(colour, 0 if sex else 16))
        add(f"mark_{tag}0.png", 1, sex, mark(44, 80, (120, 60, 50, 255)))
        add(f"mark_{tag}1.png", 1, sex, mark(86, 78, (120, 60, 50, 255)))
    for k, colour in enumerate(HAIR):
        add(f"beard_m{k}.png", 0, 1, beard(colour, 4 * k))
        add(f"beardback_m{k}.png", 11, 1, beard_back(colour, 4 * k))
    return rows


TYPE_NAMES = ["Beard ", "Mark ", "Helmet ", "Hair ", "Nose ", "Eyes ", "Mouth ", "Brows ", "Moustache ",
              "Ears ", "Hair back ", "Beard back ", "Hair ornament ", "Earrings ", "Face ", "Scar "]
EDITOR_TEXTS = {4059: "---", 5322: "Save the face list?", 41016: "Face", 41017: "Hair and helmet",
                41018: "Beard and ornaments", 41019: "Marks"}


def write_all(out, texts):
    out.write_bytes("res/generalfacecomponent/bk.png", background().png())
    # The editor's preview shows this clear picture in a layer that draws nothing.
    out.write_bytes("res/generalfacecomponent/0.png", Canvas(SIDE, SIDE).png())
    table = []
    for cid, name, kind, sex, canvas in parts():
        if canvas is not None:
            out.write_bytes(f"res/generalfacecomponent/{name}", canvas.png())
        table.append({"ID": cid, "FileName": name, "Type": kind, "Sex": sex})
    out.write_rows("config/general/generaliconcomponent.txt", "generaliconcomponent", table)
    for t, caption in enumerate(TYPE_NAMES):
        texts.add(41000 + t, caption)
    for text_id, text in EDITOR_TEXTS.items():
        texts.add(text_id, text)
