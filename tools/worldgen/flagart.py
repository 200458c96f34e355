"""The camps' banners and the marks the world map tints with a camp's colour.

The game tints these pictures itself: the name flag over a city or a march fills the exact white of its mask
with the camp's colour and writes the camp's letter on it; the camp flag icon multiplies its colour layer by the
camp's colour and writes the camp's name across it; the world map's area patches and the minimap's dots are
multiplied the same way. So the cloth is drawn in white and greys (folds, a border band), and everything that
keeps its own colour (the staff, crossbar, cords, finials) is drawn on the picture beneath.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from art import Painter, to_canvas

WOOD = (104, 68, 38, 255)
WOOD_DARK = (62, 40, 22, 255)
GOLD = (226, 186, 80, 255)
OUTLINE = (30, 22, 16, 255)
WHITE = (255, 255, 255, 255)

# The name flag (50 x 55): a staff at the left, a crossbar, and a banner hanging from it with a swallowtail,
# its middle round the picture's centre where the camp's letter is written.
NAME_FLAG = (50, 55)
NAME_CLOTH = [(11, 8), (46, 8), (46, 44), (28.5, 38), (11, 44)]


def name_flag_pictures():
    """(background, mask): the staff and the cloth's edge and folds; the mask is pure white on the cloth."""
    w, h = NAME_FLAG
    back = Painter(w, h)
    back.polygon([(x + 1.5, y + 1.5) for x, y in NAME_CLOTH], (0, 0, 0, 90))
    back.line([(7, 4), (7, 54)], WOOD_DARK, 3.2)
    back.line([(7, 4), (7, 54)], WOOD, 1.6)
    back.circle(7, 3.2, 2.4, GOLD, OUTLINE, 0.6)
    back.polygon(NAME_CLOTH, (150, 150, 150, 255), OUTLINE, 1.4)
    back.line([(6, 7.5), (48, 7.5)], WOOD_DARK, 2.6)
    back.circle(48, 7.5, 1.6, GOLD)
    picture = back.result()
    # The mask: the cloth one pixel inside its outline, less two fold lines, in exact white and nothing else.
    mask = Image.new("L", (w, h), 0)
    draw = ImageDraw.Draw(mask)
    draw.polygon([(round(x), round(y)) for x, y in NAME_CLOTH], fill=255)
    mask = mask.filter(ImageFilter.MinFilter(3))
    folds = Image.new("L", (w, h), 0)
    fd = ImageDraw.Draw(folds)
    fd.line([(17, 11), (16, 40)], fill=255, width=1)
    fd.line([(41, 11), (42, 39)], fill=255, width=1)
    mask = ImageChops.subtract(mask, folds)
    fg = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    fg.paste(Image.new("RGBA", (w, h), WHITE), (0, 0), mask)
    # Where the folds cut the mask, the background shows a shade of the cloth's edge.
    shade_layer = Image.new("RGBA", (w, h), (90, 90, 90, 255))
    picture.paste(shade_layer, (0, 0), folds)
    return to_canvas(picture), to_canvas(fg)


# The camp flag icon (96 x 64): a wide banner under a crossbar with cords, its lower edge cut in three points.
CAMP_FLAG = (96, 64)
CAMP_CLOTH = [(8, 8), (88, 8), (88, 54), (74.7, 61), (61.3, 54), (48, 61), (34.7, 54), (21.3, 61), (8, 54)]
# The field inside the cloth's border band.
CAMP_FIELD = [(13, 12), (83, 12), (83, 50), (74.7, 55), (61.3, 50), (48, 55), (34.7, 50), (21.3, 55), (13, 50)]


def camp_flag_pictures():
    """(flag, colour layer): the crossbar, cords and the cloth's shadow and outline; the cloth in white with a
    darker border band and soft folds, which the camp's colour multiplies."""
    w, h = CAMP_FLAG
    flag = Painter(w, h)
    flag.polygon([(x + 2, y + 2) for x, y in CAMP_CLOTH], (0, 0, 0, 110))
    grown = [(x + (1.2 if x > 48 else -1.2), y + (1.2 if y > 30 else -1.0)) for x, y in CAMP_CLOTH]
    flag.polygon(grown, OUTLINE)
    flag.line([(30, 5), (48, 0.8), (66, 5)], (200, 170, 110, 255), 1.2)
    flag.line([(2, 6), (94, 6)], WOOD_DARK, 4.4)
    flag.line([(2, 6), (94, 6)], WOOD, 2.4)
    for x in (2.5, 93.5):
        flag.circle(x, 6, 2.8, GOLD, OUTLINE, 0.6)
    layer = Painter(w, h)
    layer.polygon(CAMP_CLOTH, (150, 150, 150, 255))
    layer.polygon(CAMP_FIELD, (238, 238, 238, 255))
    for x in (26, 48, 70):
        layer.line([(x, 13), (x + 1, 50)], (214, 214, 214, 255), 3)
        layer.line([(x + 3, 13), (x + 4, 50)], (252, 252, 252, 255), 1.4)
    return to_canvas(flag.result()), to_canvas(layer.result())


def area_patch(side=64):
    """A city's land on the world map: a soft round patch the overlay tints with a camp's or state's colour."""
    scale = 4
    big = Image.new("L", (side * scale, side * scale), 0)
    d = ImageDraw.Draw(big)
    for k in range(12):
        r = (side * scale / 2 - 2) * (1 - k / 14)
        c = side * scale / 2
        d.ellipse((c - r, c - r, c + r, c + r), fill=min(255, 40 + 14 * k))
    alpha = big.resize((side, side), Image.LANCZOS).filter(ImageFilter.GaussianBlur(2))
    patch = Image.new("RGBA", (side, side), WHITE)
    patch.putalpha(alpha.point(lambda a: a * 150 // 255))
    return to_canvas(patch)


def pick_ring(side=112):
    """The turning mark of a city a world-map pick takes: a ring of dashes wide enough to go round the city's
    name plate, hollow, so that the name inside stays readable while the ring turns."""
    p = Painter(side, side)
    inset = 5
    for k in range(6):
        start = 60 * k
        p.arc(inset, inset, side - inset, side - inset, start, start + 38, (40, 24, 12, 255), 8)
        p.arc(inset, inset, side - inset, side - inset, start + 1, start + 37, GOLD, 4.5)
    return p.result()


def minimap_dot(width, height):
    """A city's dot on the minimap: a round mark with a darker rim, white so that it takes its owner's colour."""
    p = Painter(width, height)
    p.ellipse(0.5, 0.5, width - 0.5, height - 0.5, (120, 120, 120, 255))
    p.ellipse(2, 2, width - 2, height - 2, WHITE)
    return p.result()


def border_stroke(width=52, height=8):
    """A stretch of border on the world map: a dashed dark-red line with a pale edge, laid across a road."""
    p = Painter(width, height)
    y = height / 2
    p.line([(1, y), (width - 1, y)], (250, 236, 200, 150), 4.2)
    # Dashes about the middle, one on it: the stroke reads the same from either end.
    for k in range(-3, 4):
        mid = width / 2 + 9 * k
        x0, x1 = max(1.0, mid - 3), min(width - 1.0, mid + 3)
        if x1 - x0 > 1:
            p.line([(x0, y), (x1, y)], (150, 28, 24, 255), 2.4)
    return to_canvas(p.result())
