"""Face parts for composed portraits: the 128 x 128 background and, for each face sex (1 a man, 0 a woman),
the mandatory jaw (with neck and clothes), brows, eyes, nose and mouth, hair with its back part, marks and
ears, a man's beard with its back part, moustaches, helmets and a scar, a woman's hair ornaments and earrings,
with their component table and the face editor's texts. They are drawn by faceart, as the generals' own
portraits are, so a face built in the editor looks like the game's. Every part is straight (not
premultiplied) RGBA; the background's alpha is the face's."""

import faceart as fa
from art import Painter, to_canvas
from png import Canvas

SIDE = 128
SKIN = {1: fa.SKINS[1], 0: fa.SKINS[0]}
INK = {1: (52, 36, 26, 255), 0: (84, 58, 44, 255)}
HAIR = [fa.HAIRS[0], fa.HAIRS[3]]


def _layer(draw):
    """One component: a see-through 128 x 128 picture with one part of a face."""
    p = Painter(SIDE, SIDE, 4)
    draw(p)
    return to_canvas(p.result())


def background():
    p = Painter(SIDE, SIDE, 4)
    fa.background(p)
    return to_canvas(p.result())


def parts():
    """(ID, file, type, sex, canvas); the first row is the empty head entry of the optional slots, of no type
    so that the editor shows it as no choice. A hair and its back part share their index in their lists, and
    so do a beard and its back part: the editor moves them together."""
    rows = [(0, "", -1, 0, None)]

    def add(name, kind, sex, draw):
        rows.append((len(rows), name, kind, sex, _layer(draw)))

    for sex, tag in ((1, "m"), (0, "f")):
        female = sex == 0
        skin, ink = SKIN[sex], INK[sex]
        clothes = fa.CLOTHES[0] if sex else fa.CLOTHES[3]
        add(f"jaw_{tag}.png", 14, sex, lambda p, s=skin, c=clothes, f=female: fa.face(p, s, 0, c, f))
        add(f"jaw_{tag}2.png", 14, sex,
            lambda p, s=fa.SKINS[2], f=female: fa.face(p, s, 3 if not f else 2, fa.CLOTHES[1], f, not f))
        add(f"brow_{tag}.png", 7, sex, lambda p, i=ink, f=female: fa.brows(p, i, 0, 1.6 if f else 2.6))
        add(f"brow_{tag}2.png", 7, sex, lambda p, i=ink, f=female: fa.brows(p, i, 2.5, 1.3 if f else 3.2))
        add(f"eyes_{tag}.png", 5, sex, lambda p, f=female: fa.eyes(p, fa.IRISES[1], 0.6 if f else 0, f, 30))
        add(f"eyes_{tag}2.png", 5, sex, lambda p, f=female: fa.eyes(p, fa.IRISES[0], 1.2 if f else 0.4, f, 30))
        add(f"nose_{tag}.png", 4, sex, lambda p, s=skin: fa.nose(p, s, 0, 0.5))
        add(f"nose_{tag}2.png", 4, sex, lambda p, s=skin: fa.nose(p, s, 3, 2.5))
        add(f"mouth_{tag}.png", 6, sex,
            lambda p, f=female, s=skin: fa.mouth(p, (178, 84, 84, 255) if f else fa.shade(s, 0.72), 9, 1.5))
        add(f"mouth_{tag}2.png", 6, sex,
            lambda p, f=female, s=skin: fa.mouth(p, (160, 70, 74, 255) if f else fa.shade(s, 0.68), 7, 0))
        for k, colour in enumerate(HAIR):
            style = (2, 4)[k] if female else (0, 1)[k]
            add(f"hair_{tag}{k}.png", 3, sex, lambda p, c=colour, st=style, f=female: fa.hair_front(p, c, st, f))
            add(f"hairback_{tag}{k}.png", 10, sex,
                lambda p, c=colour, f=female, n=k: fa.hair_back(p, c, (26 if n == 0 else 12) if f else 0))
        add(f"mark_{tag}0.png", 1, sex, lambda p, s=skin: fa.mark(p, 48, 78, fa.shade(s, 0.55)))
        add(f"mark_{tag}1.png", 1, sex, lambda p, s=skin: fa.mark(p, 80, 72, fa.shade(s, 0.55)))
    for k, colour in enumerate(HAIR):
        add(f"beard_m{k}.png", 0, 1, lambda p, c=colour, n=k: fa.beard(p, c, 4 * n, n == 0))
        add(f"beardback_m{k}.png", 11, 1, lambda p, c=colour, n=k: fa.beard_back(p, c, 4 * n))
    # The parts added with the painted faces: ears, moustaches, helmets, a scar, and a lady's ornaments.
    for sex, tag in ((1, "m"), (0, "f")):
        add(f"ears_{tag}.png", 9, sex, lambda p, s=SKIN[sex], n=sex: fa.ears(p, s, n))
    for k, colour in enumerate(HAIR):
        add(f"moustache_m{k}.png", 8, 1, lambda p, c=colour, n=k: fa.moustache(p, c, 1 + 3 * n))
    add("helmet_m0.png", 2, 1, lambda p: fa.helmet(p, (170, 170, 176, 255), None))
    add("helmet_m1.png", 2, 1, lambda p: fa.helmet(p, (176, 150, 90, 255), (170, 50, 40, 255)))
    add("scar_m0.png", 15, 1, fa.scar)
    add("ornament_f0.png", 12, 0, lambda p: fa.hair_ornament(p, (200, 50, 60, 255)))
    add("ornament_f1.png", 12, 0, lambda p: fa.hair_ornament(p, (60, 120, 190, 255)))
    add("earrings_f0.png", 13, 0, lambda p: fa.earrings(p, (230, 200, 90, 255)))
    add("earrings_f1.png", 13, 0, lambda p: fa.earrings(p, (60, 120, 190, 255)))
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
