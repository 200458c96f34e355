"""The capital as the main screen's city scene shows it: a walled town seen from the south, every building
standing where its name plate stands (barracks with their yard, the palace, the canal and its bridge, the
watchtower, the workshop's forge, the academy, the square with its well, the tavern, the market's stalls,
the office, the gate, the temple, the stables with their paddock, the hall), streets between them, and the
walkers and townsfolk as small figures.

Coordinates are the scene's (1920 x 1080, y up, as the plates are placed); the picture is drawn a quarter of
that size, four times larger and shrunk."""

import random

from PIL import ImageDraw, ImageFont

from art import Painter, shade
from towns import house, tower

W, H = 1920, 1080
SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"

PLASTER = (226, 214, 186, 255)
STONE = (176, 166, 150, 255)
DARK = (70, 54, 40, 255)
WOOD = (126, 88, 54, 255)
ROOF_RED = (170, 72, 54, 255)
ROOF_BROWN = (128, 84, 58, 255)
ROOF_SLATE = (90, 92, 108, 255)
ROOF_GOLD = (196, 150, 64, 255)
STREET = (176, 156, 120, 255)
GRASS = (108, 146, 76, 255)
WATER = (70, 120, 160, 255)


class Scene:
    """A Painter in scene coordinates (y up) over a picture of the given size."""

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.p = Painter(width, height, 4, background=background, unit=width / W)

    def pt(self, x, y):
        return (x, H - y)

    def poly(self, pts, fill, outline=None, width=2.0):
        self.p.polygon([self.pt(x, y) for x, y in pts], fill, outline, width)

    def rect(self, x0, y0, x1, y1, fill, outline=None, width=2.0):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, outline, width)

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=2.0):
        self.p.ellipse(cx - rx, H - cy - ry, cx + rx, H - cy + ry, fill, outline, width)

    def line(self, pts, fill, width):
        self.p.line([self.pt(x, y) for x, y in pts], fill, width)

    def house(self, x, y, w, depth, height, roof, wall=PLASTER):
        """A house whose front foot is (x, y) in scene coordinates."""
        house(self.p, x, H - y, w, depth, height, roof, wall)

    def tower(self, x, y, r, height, roof=ROOF_SLATE, stone=STONE):
        tower(self.p, x, H - y, r, height, roof, stone)


def _hall(s, x, y, w, h, roof, wall=PLASTER, columns=0, depth=None):
    """A long building: front wall, a roof in perspective, windows or columns."""
    depth = depth or h * 0.6
    s.rect(x - w / 2, y, x + w / 2, y + h, wall, shade(wall, 0.55))
    for k in range(columns):
        cx = x - w / 2 + (k + 0.5) * w / columns
        s.rect(cx - 5, y, cx + 5, y + h, shade(wall, 1.08), shade(wall, 0.6), 1.0)
    if not columns:
        n = max(2, int(w // 40))
        for k in range(n):
            cx = x - w / 2 + (k + 0.5) * w / n
            s.rect(cx - 6, y + h * 0.45, cx + 6, y + h * 0.8, (60, 50, 44, 255))
    s.poly([(x - w / 2 - 8, y + h), (x + w / 2 + 8, y + h), (x + w / 2 - 10, y + h + depth),
            (x - w / 2 + 10, y + h + depth)], roof, shade(roof, 0.6))
    s.line([(x - w / 2 + 12, y + h + depth * 0.5), (x + w / 2 - 12, y + h + depth * 0.5)], shade(roof, 0.8), 2.0)
    s.rect(x - 12, y, x + 12, y + h * 0.55, (70, 50, 36, 255))


def barracks(s, x, y, rnd):
    s.rect(x - 150, y - 70, x + 150, y + 40, (170, 150, 112, 255), (110, 90, 60, 255))
    _hall(s, x, y + 40, 240, 60, ROOF_BROWN)
    for k in range(4):
        tx = x - 110 + k * 70
        s.poly([(tx - 22, y - 50), (tx + 22, y - 50), (tx, y - 10)], (232, 222, 196, 255), (130, 120, 100, 255))
    for k in range(5):
        s.line([(x + 120, y - 60 + k * 18), (x + 140, y - 40 + k * 18)], (180, 182, 190, 255), 3.0)
    s.line([(x - 150, y - 70), (x - 150, y + 40)], WOOD, 4.0)


def palace(s, x, y, rnd):
    s.rect(x - 230, y - 30, x + 230, y + 10, STONE, shade(STONE, 0.6))
    _hall(s, x, y + 10, 300, 90, ROOF_GOLD, (236, 226, 204, 255), columns=8, depth=60)
    for dx in (-190, 190):
        s.tower(x + dx, y - 20, 22, 150, ROOF_GOLD)
    s.poly([(x - 40, y + 160), (x + 40, y + 160), (x, y + 220)], ROOF_GOLD, shade(ROOF_GOLD, 0.6))
    s.line([(x, y + 220), (x, y + 260)], DARK, 3.0)
    s.poly([(x, y + 260), (x + 40, y + 250), (x, y + 240)], (190, 50, 40, 255))


def canal(s, x, y, rnd):
    s.poly([(x - 60, 60), (x + 40, 60), (x + 80, 420), (x - 20, 420)], WATER, shade(WATER, 0.6), 3.0)
    for k in range(6):
        yy = 90 + k * 55
        s.line([(x - 40 + k * 6, yy), (x + 10 + k * 6, yy + 4)], shade(WATER, 1.3), 2.0)
    s.poly([(x - 90, y - 10), (x + 110, y - 10), (x + 110, y + 20), (x - 90, y + 20)], STONE, shade(STONE, 0.6))
    s.p.arc(x - 40 + 0.0, H - y - 40, x + 60, H - y + 40, 180, 360, shade(STONE, 0.55), 3.0)


def watch(s, x, y, rnd):
    s.tower(x, y - 10, 34, 200, ROOF_SLATE)
    s.rect(x - 44, y + 190, x + 44, y + 206, shade(STONE, 1.1), shade(STONE, 0.6))


def workshop(s, x, y, rnd):
    _hall(s, x, y + 10, 170, 70, ROOF_BROWN, (200, 184, 156, 255))
    s.rect(x + 50, y + 110, x + 74, y + 170, (120, 100, 90, 255), DARK)
    for k in range(4):
        s.ellipse(x + 62 + k * 8, y + 190 + k * 26, 14 + k * 5, 10 + k * 4, (200, 200, 200, 170 - k * 30))
    s.rect(x - 100, y - 30, x - 60, y, (80, 80, 86, 255), DARK)
    s.ellipse(x + 110, y - 10, 20, 10, (230, 120, 40, 255))


def academy(s, x, y, rnd):
    _hall(s, x, y + 10, 230, 90, ROOF_SLATE, (232, 226, 210, 255), columns=6)
    s.tower(x + 140, y, 26, 170, ROOF_SLATE)


def square(s, x, y, rnd):
    s.ellipse(x, y + 10, 150, 60, (196, 180, 146, 255), shade(STONE, 0.7))
    s.ellipse(x, y + 20, 40, 16, STONE, shade(STONE, 0.6))
    s.ellipse(x, y + 24, 30, 10, WATER)
    s.line([(x - 26, y + 20), (x - 26, y + 70), (x + 26, y + 70), (x + 26, y + 20)], WOOD, 4.0)
    s.poly([(x - 36, y + 70), (x + 36, y + 70), (x, y + 100)], ROOF_RED)


def tavern(s, x, y, rnd):
    _hall(s, x, y + 10, 160, 80, ROOF_RED, (220, 196, 150, 255))
    s.line([(x + 90, y + 60), (x + 120, y + 60)], DARK, 3.0)
    s.rect(x + 104, y + 30, x + 130, y + 56, (200, 160, 60, 255), DARK)
    for k in range(2):
        s.ellipse(x - 100 + k * 30, y, 12, 14, (150, 100, 60, 255), DARK)


def market(s, x, y, rnd):
    colours = [(200, 60, 50, 255), (230, 200, 80, 255), (70, 120, 180, 255), (90, 160, 90, 255)]
    for row in range(2):
        for k in range(4):
            sx = x - 190 + k * 110 + row * 50
            sy = y + 50 - row * 70
            s.rect(sx - 40, sy - 30, sx + 40, sy, (150, 110, 70, 255), DARK)
            c = colours[(k + row) % 4]
            s.poly([(sx - 48, sy), (sx + 48, sy), (sx + 40, sy + 30), (sx - 40, sy + 30)], c, shade(c, 0.6))
            for j in range(4):
                s.ellipse(sx - 26 + j * 17, sy - 8, 7, 6, rnd.choice(colours))


def office(s, x, y, rnd):
    _hall(s, x, y + 10, 200, 90, ROOF_SLATE, (226, 220, 200, 255), columns=5)
    s.line([(x, y + 160), (x, y + 210)], DARK, 3.0)
    s.poly([(x, y + 210), (x + 36, y + 200), (x, y + 190)], (60, 90, 170, 255))


def gate(s, x, y, rnd):
    pass  # the gate is part of the south wall


def temple(s, x, y, rnd):
    for k in range(3):
        w = 190 - k * 30
        s.rect(x - w, y - 30 + k * 14, x + w, y - 16 + k * 14, shade(STONE, 1.1 - 0.05 * k), shade(STONE, 0.6), 1.0)
    _hall(s, x, y + 12, 220, 90, (70, 110, 104, 255), (240, 234, 220, 255), columns=7, depth=40)
    s.poly([(x - 130, y + 142), (x + 130, y + 142), (x, y + 200)], (70, 110, 104, 255), (40, 70, 64, 255))


def stables(s, x, y, rnd):
    _hall(s, x + 60, y + 40, 170, 60, ROOF_BROWN, (190, 160, 120, 255))
    for k in range(6):
        fx = x - 170 + k * 46
        s.line([(fx, y - 60), (fx, y - 20)], WOOD, 4.0)
    s.line([(x - 170, y - 30), (x + 60, y - 30)], WOOD, 3.0)
    s.line([(x - 170, y - 50), (x + 60, y - 50)], WOOD, 3.0)
    for hx, colour in ((x - 110, (120, 80, 50, 255)), (x - 40, (60, 44, 36, 255))):
        s.ellipse(hx, y - 20, 26, 12, colour)
        s.line([(hx + 18, y - 16), (hx + 34, y + 8)], colour, 9.0)
        for dx in (-16, -8, 10, 18):
            s.line([(hx + dx, y - 26), (hx + dx, y - 50)], colour, 4.0)


def hall(s, x, y, rnd):
    _hall(s, x, y + 10, 210, 100, ROOF_RED, (230, 216, 190, 255), columns=0)
    s.tower(x - 120, y, 20, 160, ROOF_RED)


BUILDINGS = {2000: barracks, 2001: palace, 2002: canal, 2003: watch, 2004: workshop, 2005: academy, 2006: square,
             2007: tavern, 2008: market, 2009: office, 2010: gate, 2011: temple, 2012: stables, 2013: hall}

# The city inside its wall, in scene coordinates (y up): the wall runs round it, the gate in its south side.
WALL = [(200, 60), (960, 40), (1740, 60), (1800, 560), (1760, 1030), (960, 1060), (210, 1030), (196, 560)]


def city_picture(plates, level, season, patch, patch_colour):
    """The capital at a size level (more houses as it grows, stone walls from level 1) and season (2 autumn,
    3 winter); patch: a picture rectangle left plain in patch_colour."""
    s = Scene(480, 270, (0, 0, 0, 255))
    rnd = random.Random(8300 + level)
    ground = {0: (142, 150, 100, 255), 2: (150, 136, 96, 255), 3: (226, 230, 236, 255)}.get(season, (142, 150, 100, 255))
    s.poly(WALL, ground)
    # Streets: from the gate north, and across the town.
    for pts in (((960, 40), (960, 520), (760, 900)), ((260, 420), (960, 520), (1700, 460)),
                ((330, 640), (960, 520)), ((1360, 820), (960, 520)), ((700, 260), (960, 300), (1500, 240))):
        s.line(pts, STREET if season != 3 else (206, 206, 212, 255), 46)
    roofs = [ROOF_RED, ROOF_BROWN, ROOF_SLATE] if season != 3 else [(236, 238, 242, 255)]
    # Houses in the blocks between the buildings, more with each level.
    spots = []
    taken = [(pos[0], pos[1]) for _, _, _, pos in plates]
    for _ in range(600):
        x, y = 260 + rnd.random() * 1460, 90 + rnd.random() * 900
        if any(abs(x - tx) < 230 and -130 < y - ty < 190 for tx, ty in taken):
            continue
        if abs(x - 960) < 40 or abs(y - 520) < 40:
            continue
        if all(abs(x - sx) > 70 or abs(y - sy) > 55 for sx, sy in spots):
            spots.append((x, y))
        if len(spots) >= 26 + 16 * level:
            break
    items = [(y, "house", x) for x, y in spots] + [(pos[1], tag, pos[0]) for tag, _, _, pos in plates]
    # From the back (high y) to the front.
    for y, what, x in sorted(items, key=lambda t: (-t[0], t[2])):
        if what == "house":
            s.house(x, y, 56 + rnd.random() * 30, 26 + rnd.random() * 10, 30 + rnd.random() * 16, rnd.choice(roofs))
        else:
            BUILDINGS[what](s, x, y - 60, rnd)
    if season == 3:
        for tag, _, _, (x, y) in plates:
            s.ellipse(x, y + 40, 90, 10, (240, 242, 246, 200))
    _walls(s, level, season)
    p = s.p
    x, y, w, h = patch
    p.rect(x * 4, y * 4, (x + w) * 4, (y + h) * 4, patch_colour + (255,))
    return p.result()


def _walls(s, level, season):
    stone = STONE if level else WOOD
    height = 60 + 20 * level
    n = len(WALL)
    for k in range(n):
        a, b = WALL[k], WALL[(k + 1) % n]
        if a[1] > 300 and b[1] > 300:
            s.poly([a, b, (b[0], b[1] + height * 0.6), (a[0], a[1] + height * 0.6)], shade(stone, 0.9),
                   shade(stone, 0.5))
    for k in range(n):
        a, b = WALL[k], WALL[(k + 1) % n]
        if a[1] <= 300 or b[1] <= 300:
            s.poly([a, b, (b[0], b[1] + height), (a[0], a[1] + height)], stone, shade(stone, 0.5))
            for t in range(1, 12):
                x = a[0] + (b[0] - a[0]) * t / 12
                y = a[1] + (b[1] - a[1]) * t / 12
                s.rect(x - 8, y + height, x + 8, y + height + 14, shade(stone, 1.1))
    for x, y in WALL:
        s.tower(x, y, 34, height + 50, ROOF_SLATE if season != 3 else (236, 238, 242, 255), stone)
    # The gate: a gatehouse over the south road.
    s.rect(900, 20, 1020, 40 + height + 60, shade(stone, 1.05), shade(stone, 0.5))
    s.ellipse(960, 90, 36, 40, (50, 40, 32, 255))
    s.rect(924, 20, 996, 90, (50, 40, 32, 255))
    s.tower(880, 20, 30, height + 90, ROOF_RED, stone)
    s.tower(1040, 20, 30, height + 90, ROOF_RED, stone)


def city_mask():
    """Red says what is city: the walled town (above 0.1) and, drawn again in front of the walkers, the
    south wall with its gate (above 0.5)."""
    s = Scene(480, 270, (0, 0, 0, 255))
    s.poly(WALL, (80, 80, 80, 255))
    for k in range(len(WALL)):
        a, b = WALL[k], WALL[(k + 1) % len(WALL)]
        if a[1] <= 300 or b[1] <= 300:
            s.poly([a, b, (b[0], b[1] + 90), (a[0], a[1] + 90)], (255, 255, 255, 255))
    s.rect(850, 0, 1070, 200, (255, 255, 255, 255))
    return s.p.result()


def landscape(colour, winter, seed):
    """The country round the city: fields, hedges and hills under a pale sky."""
    p = Painter(256, 144, 4, background=(0, 0, 0, 255))
    rnd = random.Random(seed)
    base = (214, 220, 232, 255) if winter else colour + (255,)
    p.rect(0, 0, 256, 144, base)
    for k in range(5):
        x = rnd.random() * 256
        p.ellipse(x - 70, 10 + rnd.random() * 20, x + 70, 90, shade(base, 0.92 + 0.05 * k))
    for k in range(14):
        x, y = rnd.random() * 256, 60 + rnd.random() * 84
        w, h = 20 + rnd.random() * 30, 8 + rnd.random() * 10
        p.rect(x, y, x + w, y + h, shade(base, 0.85 + rnd.random() * 0.3))
    for k in range(10):
        x, y = rnd.random() * 256, 50 + rnd.random() * 90
        p.circle(x, y, 4 + rnd.random() * 3, shade(base, 0.65))
    return p.result()


def plate(caption, fill, ink):
    """A building's name plate: a wooden board, the name cut in a serif face."""
    w, h = 150, 44
    p = Painter(w, h, 4)
    p.rect(0, 0, w, h, fill)
    p.rect(0, 0, w, 3, shade(fill, 1.35))
    p.rect(0, h - 3, w, h, shade(fill, 0.6))
    p.rect(0, 0, 3, h, shade(fill, 0.8))
    p.rect(w - 3, 0, w, h, shade(fill, 0.6))
    for x in (8, w - 8):
        p.circle(x, h / 2, 2.4, (200, 176, 110, 255))
    image = p.result()
    d = ImageDraw.Draw(image)
    text = caption.title()
    size = 22
    font = ImageFont.truetype(SERIF_BOLD, size)
    while d.textlength(text, font=font) > w - 30 and size > 12:
        size -= 1
        font = ImageFont.truetype(SERIF_BOLD, size)
    box = d.textbbox((0, 0), text, font=font)
    tx, ty = (w - (box[2] - box[0])) / 2 - box[0], (h - (box[3] - box[1])) / 2 - box[1]
    d.text((tx + 1, ty + 1), text, font=font, fill=(40, 24, 12, 255))
    d.text((tx, ty), text, font=font, fill=ink)
    return image


def walker(wid, frame):
    """A townsman or -woman, 40 x 64, in one of two steps."""
    rnd = random.Random(8500 + wid)
    coat = rnd.choice([(150, 60, 50, 255), (60, 90, 140, 255), (90, 120, 70, 255), (150, 120, 60, 255)])
    p = Painter(40, 64, 4)
    step = 5 if frame else -5
    p.line([(20, 40), (20 + step, 60)], (70, 56, 46, 255), 4)
    p.line([(20, 40), (20 - step, 60)], (90, 72, 60, 255), 4)
    p.polygon([(13, 20), (27, 20), (30, 44), (10, 44)], coat, shade(coat, 0.6), 1)
    p.line([(14, 24), (10 - step * 0.4, 38)], (226, 186, 150, 255), 3)
    p.line([(26, 24), (30 + step * 0.4, 38)], (226, 186, 150, 255), 3)
    p.circle(20, 13, 6.5, (226, 186, 150, 255))
    p.ellipse(12.5, 4, 27.5, 12, (90, 62, 40, 255))
    if wid % 2:
        p.rect(27, 30, 36, 40, (170, 130, 80, 255), (90, 66, 40, 255), 1)
    return p.result()


def townsfolk(group, frame):
    """A knot of two or three townsfolk, 56 x 72, talking (the frames swap their gestures)."""
    rnd = random.Random(8600 + group)
    p = Painter(56, 72, 4)
    for k, x in enumerate((14, 30, 44)[: 2 + group % 2]):
        coat = rnd.choice([(150, 60, 50, 255), (60, 90, 140, 255), (90, 120, 70, 255), (150, 120, 60, 255),
                           (120, 80, 130, 255)])
        y = 30 + (k % 2) * 4
        p.line([(x - 2, y + 20), (x - 2, y + 36)], (80, 64, 52, 255), 3.5)
        p.line([(x + 2, y + 20), (x + 2, y + 36)], (80, 64, 52, 255), 3.5)
        p.polygon([(x - 7, y), (x + 7, y), (x + 9, y + 24), (x - 9, y + 24)], coat, shade(coat, 0.6), 1)
        lift = 8 if (frame + k) % 2 else 0
        p.line([(x + 6, y + 4), (x + 11, y + 16 - lift)], (226, 186, 150, 255), 2.6)
        p.circle(x, y - 7, 6, (226, 186, 150, 255))
        p.ellipse(x - 6.5, y - 15, x + 6.5, y - 8, rnd.choice([(60, 40, 30, 255), (150, 110, 60, 255),
                                                                 (200, 200, 190, 255)]))
    return p.result()


def bubble():
    p = Painter(40, 40, 4)
    p.ellipse(2, 2, 38, 32, (250, 240, 200, 255), (120, 90, 40, 255), 2)
    p.polygon([(12, 28), (20, 30), (10, 39)], (250, 240, 200, 255))
    p.rect(18, 7, 22, 20, (170, 60, 40, 255))
    p.circle(20, 25, 2.2, (170, 60, 40, 255))
    return p.result()


def scaffold():
    p = Painter(96, 96, 4)
    for x in (14, 48, 82):
        p.line([(x, 94), (x, 10)], WOOD, 4)
    for y in (30, 56, 82):
        p.line([(10, y), (86, y)], (150, 110, 70, 255), 3.5)
    p.line([(14, 82), (48, 30)], (150, 110, 70, 255), 2.5)
    p.line([(48, 82), (82, 30)], (150, 110, 70, 255), 2.5)
    p.rect(20, 60, 44, 80, (170, 160, 146, 255), (90, 80, 70, 255), 1.5)
    return p.result()
