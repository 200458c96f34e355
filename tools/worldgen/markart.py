"""Small marks that say a state at a glance: the battle day's weather and wind, a unit's buffs, the big map's
day speeds and the turn mark. Each is drawn as what it stands for (a sun, a cloud with rain, an arrow the wind
blows along, a chain for a unit held fast) on a plate of its colour, where a word of three or four letters was
too small to read at the size the screens draw them.

Drawn in the 100-unit square of iconart's pen, without random draws: the same name gives the same bytes.
"""

import math

from PIL import Image

from art import Painter, shade, to_canvas
from iconart import GOLD, OUTLINE, PAPER, STEEL, STEEL_DARK, Pen, plate_image

SUN = (250, 204, 64, 255)
CLOUD = (226, 230, 238, 255)
CLOUD_DARK = (150, 156, 170, 255)
RAIN = (110, 170, 240, 255)
BOLT = (255, 226, 80, 255)
SNOW = (244, 248, 255, 255)
FOG = (214, 218, 226, 255)
RED = (214, 58, 44, 255)
GREEN = (120, 200, 90, 255)
BONE = (236, 230, 210, 255)
FLAME = (250, 140, 40, 255)
FLAME_CORE = (255, 222, 110, 255)


def _sun(pen, cx=50, cy=50, r=17):
    for k in range(8):
        a = math.radians(45 * k)
        pen.stroke([(cx + (r + 6) * math.cos(a), cy + (r + 6) * math.sin(a)),
                    (cx + (r + 15) * math.cos(a), cy + (r + 15) * math.sin(a))], SUN, 5, 1.6)
    pen.oval(cx, cy, r, r, SUN)


def _cloud(pen, cy=46, fill=CLOUD):
    pen.oval(34, cy + 6, 17, 14, fill)
    pen.oval(66, cy + 6, 17, 14, fill)
    pen.oval(50, cy - 4, 20, 18, fill)
    pen.rect(30, cy + 4, 70, cy + 20, fill, outline=None)
    pen.line([(20, cy + 20), (80, cy + 20)], OUTLINE, 2.2)


def fine(pen):
    _sun(pen)


def cloudy(pen):
    _sun(pen, 36, 36, 13)
    _cloud(pen, 52)


def fog(pen):
    _sun(pen, 50, 40, 16)
    for y, x0, x1 in ((52, 14, 74), (66, 26, 86), (80, 16, 70)):
        pen.stroke([(x0, y), (x1, y)], FOG, 7, 1.6)


def rain(pen):
    _cloud(pen, 34, CLOUD_DARK)
    for x in (32, 50, 68):
        pen.stroke([(x + 4, 64), (x - 4, 84)], RAIN, 4.4, 1.4)


def storm(pen):
    _cloud(pen, 32, CLOUD_DARK)
    pen.poly([(54, 52), (38, 74), (50, 74), (42, 94), (66, 66), (54, 66), (62, 52)], BOLT)


def snow(pen):
    for k in range(3):
        a = math.radians(60 * k + 90)
        dx, dy = 34 * math.cos(a), 34 * math.sin(a)
        pen.stroke([(50 - dx, 50 - dy), (50 + dx, 50 + dy)], SNOW, 5, 1.6)
        for s in (-1, 1):
            bx, by = 50 + s * dx * 0.62, 50 + s * dy * 0.62
            for t in (-1, 1):
                b = a + t * math.radians(40) + (0 if s > 0 else math.pi)
                pen.stroke([(bx, by), (bx + 12 * math.cos(b), by + 12 * math.sin(b))], SNOW, 3.6, 1.2)


def wind(direction):
    """An arrow the wind blows along, turned by 45 degrees a step (step 0 blows up the picture), with two
    streaks behind it."""
    def draw(pen):
        a = math.radians(45 * direction - 90)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux

        def at(along, across):
            return 50 + ux * along + vx * across, 50 + uy * along + vy * across
        pen.stroke([at(-30, 0), at(14, 0)], PAPER, 8, 2)
        for side in (-1, 1):
            pen.stroke([at(-36, side * 16), at(-12, side * 16)], PAPER, 4, 1.4)
        pen.poly([at(38, 0), at(10, -18), at(10, 18)], PAPER)
    return draw


def speed(count):
    """The big map's day speed: one, two or three arrow heads."""
    def draw(pen):
        width = 26
        x0 = 50 - (count * width - (count - 1) * 8) / 2
        for k in range(count):
            x = x0 + k * (width - 8)
            pen.poly([(x, 24), (x + width, 50), (x, 76)], PAPER)
    return draw


def hourglass(pen):
    pen.rect(24, 12, 76, 20, GOLD)
    pen.rect(24, 80, 76, 88, GOLD)
    pen.poly([(30, 20), (70, 20), (54, 50), (70, 80), (30, 80), (46, 50)], (200, 220, 236, 200))
    pen.poly([(40, 32), (60, 32), (50, 48)], (232, 196, 120, 255), outline=None)
    pen.poly([(50, 60), (64, 78), (36, 78)], (232, 196, 120, 255), outline=None)


def power(pen):
    """A blade raised with an arrow beside it: the unit strikes harder."""
    pen.poly([(40, 12), (48, 20), (48, 66), (32, 66), (32, 20)], STEEL)
    pen.rect(22, 66, 58, 73, GOLD)
    pen.rect(36, 73, 44, 90, (128, 84, 46, 255))
    pen.poly([(72, 16), (90, 40), (79, 40), (79, 70), (65, 70), (65, 40), (54, 40)], GREEN)


def dazed(pen):
    pts = [(50 + r * math.cos(t) * 1.25, 54 + r * math.sin(t) * 0.85)
           for t, r in ((k / 10.0, 2 + k / 10.0 * 1.6) for k in range(0, 200, 3))]
    pen.line(pts, OUTLINE, 8)
    pen.line(pts, (250, 236, 140, 255), 4)
    for cx, cy in ((22, 22), (80, 18), (84, 78)):
        star = [(cx + (11 if k % 2 == 0 else 4.5) * math.cos(math.radians(36 * k - 90)),
                 cy + (11 if k % 2 == 0 else 4.5) * math.sin(math.radians(36 * k - 90))) for k in range(10)]
        pen.poly(star, SUN, width=1.6)


def fear(pen):
    pen.oval(50, 42, 30, 28, BONE)
    pen.rect(36, 62, 64, 82, BONE)
    for x in (44, 50, 56):
        pen.line([(x, 72), (x, 82)], OUTLINE, 2.2)
    pen.oval(38, 44, 8, 9, OUTLINE)
    pen.oval(62, 44, 8, 9, OUTLINE)
    pen.poly([(50, 54), (45, 63), (55, 63)], OUTLINE)


def provoked(pen):
    """The anger mark: four arcs bowed towards a middle, as a vein stands out on a brow."""
    for k in range(4):
        a = math.radians(90 * k + 45)
        cx, cy = 50 + 38 * math.cos(a), 50 + 38 * math.sin(a)
        start = math.degrees(a) + 180 - 50
        pts = [(cx + 24 * math.cos(math.radians(start + 100 * i / 12)),
                cy + 24 * math.sin(math.radians(start + 100 * i / 12))) for i in range(13)]
        pen.stroke(pts, RED, 9, 2.2)


def duped(pen):
    """A mask on a stick: the unit follows a false order."""
    pen.stroke([(62, 62), (84, 92)], (128, 84, 46, 255), 6, 2)
    pen.poly([(16, 30), (50, 22), (84, 30), (80, 56), (62, 72), (38, 72), (20, 56)], (236, 220, 240, 255))
    pen.poly([(28, 40), (44, 38), (42, 48), (30, 48)], OUTLINE)
    pen.poly([(72, 40), (56, 38), (58, 48), (70, 48)], OUTLINE)
    pen.line([(38, 60), (50, 64), (62, 60)], OUTLINE, 3)


def zeal(pen):
    """A banner raised high."""
    pen.stroke([(28, 10), (28, 92)], (128, 84, 46, 255), 5, 2)
    pen.poly([(30, 14), (84, 20), (72, 34), (84, 48), (30, 46)], RED)
    pen.oval(28, 10, 5, 5, GOLD)


def sick(pen):
    """A green drop of poison with its bubbles."""
    pen.poly([(50, 12)] + [(50 + 24 * math.cos(math.radians(a)), 62 + 24 * math.sin(math.radians(a)))
                           for a in range(-30, 211, 15)], GREEN)
    pen.oval(42, 58, 5, 7, (210, 250, 190, 255), outline=None)
    for cx, cy, r in ((78, 24, 6), (86, 42, 4), (22, 30, 5)):
        pen.oval(cx, cy, r, r, GREEN, width=1.6)


def held(pen):
    """Two links of chain."""
    for cx, cy, a in ((34, 40, -35), (66, 60, -35)):
        pts = []
        for k in range(37):
            t = math.radians(10 * k)
            x, y = 20 * math.cos(t), 11 * math.sin(t)
            r = math.radians(a)
            pts.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
        pen.line(pts, OUTLINE, 11)
        pen.line(pts, STEEL, 6)
        pen.line(pts[:18], STEEL_DARK, 2)


def rage(pen):
    """A flame."""
    outer = [(50, 8), (64, 30), (78, 24), (80, 54), (72, 80), (50, 92), (28, 80), (20, 54), (28, 34), (38, 44)]
    pen.poly(outer, FLAME)
    pen.poly([(50, 40), (62, 60), (60, 80), (50, 86), (40, 80), (38, 60)], FLAME_CORE, outline=None)


def armed(pen):
    """A sword crossed over a spear: the weapon class mark."""
    pen.stroke([(80, 80), (22, 22)], (128, 84, 46, 255), 5, 2)
    pen.poly([(14, 14), (32, 20), (20, 32)], STEEL)
    pen.stroke([(22, 78), (74, 26)], STEEL, 8, 2)
    pen.stroke([(18, 66), (34, 82)], GOLD, 5, 2)


# Sheet name -> what its mark draws.
MARKS = {
    "new_battlefield_05_1": fine, "new_battlefield_05": cloudy, "new_battlefield_05_5": fog,
    "new_battlefield_05_2": rain, "new_battlefield_05_4": storm, "new_battlefield_05_3": snow,
    "big_map_4": speed(1), "big_map_4_1": speed(2), "big_map_4_2": speed(3), "new_maincity_09_4": hourglass,
    "new_battlefield_15": power, "new_public_16_12": armed,
}
MARKS.update({"new_battlefield_04" + ("_%d" % k if k else ""): wind(k) for k in range(8)})
# Buff marks 1..8, in the order of their words: dazed, afraid, provoked, duped, zealous, poisoned, held, frantic.
MARKS.update({"new_battlefield_15_%d" % (k + 1): draw for k, draw in
              enumerate((dazed, fear, provoked, duped, zeal, sick, held, rage))})


def mark_picture(name, width, height, fill):
    """The mark of a sheet entry named in MARKS on a plate of its colour; None for any other name."""
    draw = MARKS.get(name)
    if draw is None:
        return None
    side = min(width, height)
    inner = int(round(side * 0.8))
    painter = Painter(inner, inner)
    draw(Pen(painter, inner))
    art = painter.result()
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    plate = plate_image(side, shade(fill, 0.8))
    image.alpha_composite(plate, ((width - side) // 2, (height - side) // 2))
    image.alpha_composite(art, ((width - inner) // 2, (height - inner) // 2))
    return to_canvas(image)


def gear(pen):
    """A cog wheel: the settings."""
    teeth = []
    for k in range(40):
        a = math.radians(9 * k)
        r = 40 if k % 5 in (1, 2) else 30
        teeth.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    pen.poly(teeth, STEEL)
    pen.oval(50, 50, 13, 13, (60, 66, 80, 255))


def drawn(draw, side):
    """A mark's drawing alone on a clear layer of `side` pixels."""
    painter = Painter(side, side)
    draw(Pen(painter, side))
    return painter.result()
