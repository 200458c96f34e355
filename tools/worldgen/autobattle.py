"""The auto battle's picture atlases (res/autobattle/<folder>/<name>.plist with the .png beside it).

Frames are named by number, as the field asks for them: the flag atlas holds the sprites' parts (soldier digits
0..9, loss digits 20..29, badges 100..111, the weapon and soldier icons 200 and 201, the portrait frames 1000 of
the player's generals and 1001 of the others); the effect atlases hold the bursts, hits and projectiles; the
skill-name atlas six names per language block (0, 100, 200, 300, 400).
"""

import math

from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageOps

from art import Painter, from_canvas, to_canvas
from frameart import SERIF_BOLD, panel
from iconart import thing
from pictures import Sheet
from png import Canvas

CLEAR = (0, 0, 0, 0)
INK = (255, 255, 255, 255)
LOSS = (255, 70, 50, 255)
OUTLINE = (30, 10, 10, 255)
# Badge grounds: the side's first leader, the others placed at the start, a reinforcement's leader, the others.
BADGE_GROUNDS = [(200, 150, 40, 255), (70, 100, 150, 255), (200, 100, 40, 255), (70, 130, 70, 255)]
# The unit types' things: foot, bows, horse.
UNIT_THINGS = ["sword", "bow", "horse"]
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
# The skill names by row: skills 2, 6, 5, 1, 3 and 4.
SKILL_NAMES = ["Charge", "Breach", "Volley", "Onslaught", "Flank", "Ambush"]
# Language blocks: the sixth language, the seventh, every other one (English among them), the tenth, the fourth.
SKILL_BLOCKS = [(0, "CN"), (100, "TC"), (200, ""), (300, "JP"), (400, "KR")]


def _digit(d, colour):
    """A digit of the soldier counts (pale) or the losses (red), in a bold face with a dark edge."""
    image = Image.new("RGBA", (12, 16), CLEAR)
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(SANS_BOLD, 14)
    edge = OUTLINE if colour == LOSS else (20, 16, 12, 255)
    draw.text((6, 8), str(d), font=font, fill=colour, anchor="mm", stroke_width=2, stroke_fill=edge)
    return to_canvas(image)


def _type_mark(unit_type):
    """The type's thing as a pale shape on a dark edge: the field shows the badge about 26 pixels wide, where
    the thing's own colours would melt into the badge's ground."""
    shape = thing(UNIT_THINGS[unit_type], 20).getchannel("A").point(lambda v: 255 if v >= 96 else 0)
    mark = Image.new("RGBA", shape.size, (24, 18, 12, 0))
    mark.putalpha(shape.filter(ImageFilter.MaxFilter(3)))
    pale = Image.new("RGBA", shape.size, (248, 238, 206, 0))
    pale.putalpha(shape)
    mark.alpha_composite(pale)
    return mark


def _badge(group, unit_type):
    """A unit's badge: its type's mark on its group's colour, a gold star for a side's leader."""
    image = from_canvas(panel(40, 24, BADGE_GROUNDS[group], rivets=False))
    image.alpha_composite(_type_mark(unit_type), (16, 2))
    if group in (0, 2):
        p = Painter(40, 24)
        star = [(9 + (6.5 if k % 2 == 0 else 2.8) * math.sin(math.radians(36 * k)),
                 12 - (6.5 if k % 2 == 0 else 2.8) * math.cos(math.radians(36 * k))) for k in range(10)]
        p.polygon(star, (250, 214, 90, 255), (60, 40, 10, 255), 0.8)
        image.alpha_composite(p.result())
    return to_canvas(image)


def _portrait_frame(colour):
    """A portrait's frame in its side's colour: a dark edge, a lit rim and an inner shadow round a clear middle."""
    image = Image.new("RGBA", (80, 80), CLEAR)
    d = ImageDraw.Draw(image)
    lit = tuple(min(255, v + 60) for v in colour[:3]) + (255,)
    dark = tuple(v // 2 for v in colour[:3]) + (255,)
    d.rectangle((0, 0, 79, 79), outline=(16, 12, 10, 255))
    d.rectangle((1, 1, 78, 78), outline=lit)
    d.rectangle((2, 2, 77, 77), outline=colour, width=2)
    d.rectangle((4, 4, 75, 75), outline=dark)
    for x, y in ((1, 1), (74, 1), (1, 74), (74, 74)):
        d.rectangle((x, y, x + 4, y + 4), fill=(226, 186, 80, 255), outline=(90, 60, 20, 255))
    return to_canvas(image)


def _soldier_icon():
    """A soldier: helmeted head, tunic and spear, pale so that it reads on every ground."""
    p = Painter(32, 32)
    ink, edge = (240, 228, 196, 255), (30, 24, 18, 255)
    p.line([(24, 3), (24, 30)], edge, 3.2)
    p.line([(24, 3), (24, 30)], ink, 1.6)
    p.polygon([(22, 5), (24, 0.5), (26, 5)], ink, edge, 0.6)
    p.polygon([(10, 14), (22, 14), (21, 24), (11, 24)], ink, edge, 0.8)
    p.rect(11, 24, 15, 31, ink, edge, 0.6)
    p.rect(17, 24, 21, 31, ink, edge, 0.6)
    p.circle(16, 9, 4.6, ink, edge, 0.8)
    p.chord(11, 3.5, 21, 12, 180, 360, (200, 186, 150, 255))
    return to_canvas(p.result())


def _weapon_icon():
    """The engines' count mark: two crossed blades."""
    blade = thing("sword", 24)
    image = ImageOps.mirror(blade)
    image.alpha_composite(blade)
    return to_canvas(image)


def flag_atlas():
    sheet = Sheet(256)
    for d in range(10):
        sheet.add("%d.png" % d, _digit(d, INK))
    for d in range(10):
        sheet.add("%d.png" % (20 + d), _digit(d, LOSS))
    for group in range(4):
        for unit_type in range(3):
            sheet.add("%d.png" % (100 + 3 * group + unit_type), _badge(group, unit_type))
    sheet.add("200.png", _weapon_icon())
    sheet.add("201.png", _soldier_icon())
    sheet.add("1000.png", _portrait_frame((60, 110, 190, 255)))
    sheet.add("1001.png", _portrait_frame((180, 50, 40, 255)))
    return sheet


def _burst(size, k, count, colour):
    """A ring that grows and fades over the frames."""
    c = Canvas(size, size, CLEAR)
    r = 3 + (size // 2 - 4) * (k + 1) // count
    alpha = 255 - 180 * k // count
    c.disc(size // 2, size // 2, r, colour[:3] + (alpha,))
    if r > 4:
        c.disc(size // 2, size // 2, r - 3, (255, 240, 180, alpha))
    return c


def _pointer(size, angle, colour, length=None):
    """A shaft with a head pointing at the angle (degrees clockwise from up, y downwards)."""
    c = Canvas(size, size, CLEAR)
    half = size // 2
    length = length or half - 2
    rad = math.radians(angle)
    dx, dy = math.sin(rad), -math.cos(rad)
    x0, y0 = round(half - dx * length), round(half - dy * length)
    x1, y1 = round(half + dx * length), round(half + dy * length)
    for off in (-1, 0, 1):
        c.line(x0 + (off if dy else 0), y0 + (0 if dy else off), x1 + (off if dy else 0), y1 + (0 if dy else off),
               colour)
    for side in (-140, 140):
        r2 = math.radians(angle + side)
        c.line(x1, y1, round(x1 + math.sin(r2) * 6), round(y1 - math.cos(r2) * 6), colour)
    return c


def _numbered(frames, picture):
    sheet = Sheet(256)
    for n in frames:
        sheet.add("%d.png" % n, picture(n))
    return sheet


def effect_atlases():
    """(folder, name, sheet) of every atlas but the flag one."""
    melee = _numbered(range(12), lambda k: _burst(32, k, 12, (240, 160, 40, 255)))
    # Four directions of six frames: from the left (0), from above (10), from the right (20), from below (30).
    hit_frames = [base + k for base in (0, 10, 20, 30) for k in range(6)]
    melee_hit = _numbered(hit_frames, lambda n: _pointer(32, [90, 180, 270, 0][n // 10] + 15 * (n % 10 - 2),
                                                         (230, 60, 40, 255 - 30 * (n % 10))))
    arrows = _numbered(range(8), lambda k: _pointer(24, 45 * k, (240, 230, 200, 255)))
    arrow_hit = _numbered(range(20), lambda k: _burst(24, k, 20, (220, 200, 120, 255)))
    stone = _numbered([0], lambda k: _stone())
    # The bolt flies left in frame 1 and right in frame 5.
    bolts = _numbered([1, 5], lambda k: _pointer(32, 270 if k == 1 else 90, (200, 200, 220, 255), 13))
    thunder_hit = _numbered(range(40), lambda k: _burst(40, k, 40, (120, 160, 255, 255)))
    bolt_hit = _numbered(range(22), lambda k: _burst(32, k, 22, (200, 200, 230, 255)))
    stone_hit = _numbered(range(41), lambda k: _burst(40, k, 41, (150, 120, 90, 255)))
    return [("abmelee", "abmelee", melee), ("abbedamage", "abbedamage", melee_hit), ("abarrow", "abarrow", arrows),
            ("abarrowbedamage", "abarrowbedamage", arrow_hit), ("abstone", "abstone", stone),
            ("abchuangnu", "abchuangnu", bolts), ("abbepili", "abbepili", thunder_hit),
            ("abbechuangnu", "abbechuangnu", bolt_hit), ("abbetoushi", "abbetoushi", stone_hit)]


def _stone():
    c = Canvas(20, 20, CLEAR)
    c.disc(10, 10, 8, (60, 55, 50, 255))
    c.disc(10, 10, 7, (130, 120, 110, 255))
    return c


def _skill_name(text):
    """A skill's name as it flies over the field: gold serif letters with a dark edge on a dark ribbon."""
    image = Image.new("RGBA", (96, 20), CLEAR)
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 1, 95, 18), 5, fill=(30, 20, 10, 200), outline=(150, 110, 50, 220))
    size = 13
    font = ImageFont.truetype(SERIF_BOLD, size)
    while size > 8 and draw.textlength(text, font=font) > 90:
        size -= 1
        font = ImageFont.truetype(SERIF_BOLD, size)
    draw.text((48, 10), text, font=font, fill=(255, 225, 120, 255), anchor="mm", stroke_width=1,
              stroke_fill=(40, 24, 8, 255))
    return to_canvas(image)


def skill_name_atlas():
    sheet = Sheet(512)
    for block, tag in SKILL_BLOCKS:
        for row, name in enumerate(SKILL_NAMES):
            sheet.add("%d.png" % (block + row), _skill_name(name + (" " + tag if tag else "")))
    return sheet


def write_all(out):
    atlases = [("abflag", "helper", flag_atlas())] + effect_atlases() + [("skillname", "skillname",
                                                                         skill_name_atlas())]
    for folder, name, sheet in atlases:
        sheet.write(out, "res/autobattle/%s/%s.plist" % (folder, name), "res/autobattle/%s/%s.png" % (folder, name))
