"""Face parts for composed portraits: the 128 x 128 background and a jaw and brow for each sex, with their
component table. Every part is straight (not premultiplied) RGBA; the background's alpha is the face's."""

from png import Canvas

SIDE = 128

# (ID, file, component type, sex); the first row is the empty head entry of the layers that have one.
PARTS = [
    (0, "", 0, 0),
    (1, "jaw_m.png", 14, 0),
    (2, "jaw_f.png", 14, 1),
    (3, "brow_m.png", 7, 0),
    (4, "brow_f.png", 7, 1),
]


def background():
    c = Canvas(SIDE, SIDE, (90, 110, 140, 0))
    c.fill_rect(8, 8, SIDE - 16, SIDE - 16, (90, 110, 140, 255))
    return c


def jaw(skin):
    c = Canvas(SIDE, SIDE)
    c.disc(64, 70, 36, skin)
    return c


def brow(ink):
    c = Canvas(SIDE, SIDE)
    c.fill_rect(40, 52, 18, 4, ink)
    c.fill_rect(70, 52, 18, 4, ink)
    return c


def write_all(out):
    out.write_bytes("res/generalfacecomponent/bk.png", background().png())
    out.write_bytes("res/generalfacecomponent/jaw_m.png", jaw((205, 165, 125, 255)).png())
    out.write_bytes("res/generalfacecomponent/jaw_f.png", jaw((225, 190, 150, 255)).png())
    out.write_bytes("res/generalfacecomponent/brow_m.png", brow((40, 30, 20, 200)).png())
    out.write_bytes("res/generalfacecomponent/brow_f.png", brow((70, 50, 40, 128)).png())
    rows = [{"ID": i, "FileName": f, "Type": t, "Sex": s} for i, f, t, s in PARTS]
    out.write_rows("config/general/generaliconcomponent.txt", "generaliconcomponent", rows)
