"""The battle units as the field shows them: one sheet per kind of army (sword and shield, spear, bow,
crossbow, horse, heavy horse, ships, rams, catapults, bolt throwers, siege towers, and the gate, banner and
barricade works), each frame drawn with its facing (row 0 away from the viewer, 1 to the right, 2 towards
the viewer, 3 to the left) and its side-colour mask: the tunics, shields, caparisons, sails and pennants are
drawn in a middle grey that the side's colour replaces (the field shows tint x 2 x the grey there).

The field shows a 48-texel frame about 77 pixels wide with nearest sampling, so every kind is told apart by
one large shape a player sees at once: the sword-and-shield man's big shield, the spearman's spear twice his
height, the archer's tall bow and quiver, the crossbowman's bow across his shoulder and the pavise on his back,
the rider's horse, the lancer's caparison and pennant, the machines' frames and the ship's sail. A dark edge
goes round every figure so it stands out on grass, sand and snow alike.

A frame is drawn in 48-texel units on a Painter and shrunk with antialiasing; the mask is the same shapes in
white on black at half size, each half-size texel white only where most of it is tinted."""

import math

import numpy as np
from PIL import Image, ImageFilter, ImageOps

from art import Painter, shade

SKIN = (226, 186, 150, 255)
HAIR = (70, 48, 34, 255)
IRON = (190, 194, 204, 255)
DARK_IRON = (96, 100, 110, 255)
WOOD = (150, 102, 58, 255)
DARK_WOOD = (86, 58, 36, 255)
LEATHER = (116, 78, 48, 255)
TROUSERS = (74, 62, 54, 255)
HORSE = (132, 88, 54, 255)
DARK_HORSE = (84, 54, 34, 255)
ROPE = (214, 196, 150, 255)
GOLD = (226, 186, 72, 255)
RED = (196, 52, 40, 255)
# The side's colour takes the place of these greys: the middle one shows the colour itself, the others its
# shades.
CLOTH = (128, 128, 128, 255)
CLOTH_LIGHT = (160, 160, 160, 255)
CLOTH_DARK = (96, 96, 96, 255)
EDGE = (28, 22, 18, 255)

# Pictures other than the sheets (the army types' pictures) draw the same figures this many times larger.
ENLARGE = [1]


class Frame:
    """One frame: the picture and the mask drawn together; tinted shapes go to both."""

    def __init__(self, cell, unit=1.0):
        # Drawn larger about the foot point (24, 44) when unit is above 1.
        k = ENLARGE[0]
        origin = ((24 - 24 * unit) * k, (44 - 44 * unit) * k)
        self.k = k
        self.p = Painter(cell * k, cell * k, 4, unit=unit * k, origin=origin)
        self.m = Painter(cell * k, cell * k, 2, background=(0, 0, 0, 255), unit=unit * k, origin=origin)

    def _mask(self, tinted):
        return (255, 255, 255, 255) if tinted else (0, 0, 0, 255)

    def poly(self, pts, colour, tinted=False, outline=None):
        self.p.polygon(pts, colour, outline, 0.6 if outline else 1.0)
        self.m.polygon(pts, self._mask(tinted))

    def ellipse(self, x0, y0, x1, y1, colour, tinted=False, outline=None):
        self.p.ellipse(x0, y0, x1, y1, colour, outline, 0.6)
        self.m.ellipse(x0, y0, x1, y1, self._mask(tinted))

    def circle(self, x, y, r, colour, tinted=False, outline=None):
        self.ellipse(x - r, y - r, x + r, y + r, colour, tinted, outline)

    def line(self, pts, colour, width, tinted=False):
        self.p.line(pts, colour, width)
        self.m.line(pts, self._mask(tinted), width)

    def arc(self, x0, y0, x1, y1, start, end, colour, width):
        self.p.arc(x0, y0, x1, y1, start, end, colour, width)
        self.m.arc(x0, y0, x1, y1, start, end, self._mask(False), width)

    def chord(self, x0, y0, x1, y1, start, end, colour):
        self.p.chord(x0, y0, x1, y1, start, end, colour)
        self.m.chord(x0, y0, x1, y1, start, end, self._mask(False))

    def rect(self, x0, y0, x1, y1, colour, tinted=False, outline=None):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour, tinted, outline)

    def result(self, mirror):
        picture = _edged(self.p.result(), self.k)
        mask = self.m.result().convert("L")
        if mirror:
            picture, mask = ImageOps.mirror(picture), ImageOps.mirror(mask)
        # A half-size texel takes the side's colour only where most of it is tinted, so the colour does not
        # spill over the skin, the iron and the edge beside a tinted shape.
        mask = mask.resize((mask.width // 2, mask.height // 2), Image.BOX).point(lambda v: 255 if v >= 128 else 0)
        return picture, mask


def _edged(picture, k):
    """The figure on a dark edge one texel wide all round, so its outline reads on any ground."""
    alpha = picture.getchannel("A").point(lambda v: 255 if v >= 48 else 0)
    grown = alpha.filter(ImageFilter.MaxFilter(2 * k + 1))
    edged = Image.new("RGBA", picture.size, EDGE[:3] + (0,))
    edged.putalpha(grown)
    edged.alpha_composite(picture)
    return edged


def pose(action, f):
    """(bob, stride, swing of the weapon arm 0..1, lean, fallen 0..1) of an action's frame."""
    if action == "run":
        return (f % 2, [1, 0, -1, 0][f], 0.15, 1.0, 0)
    if action in ("attack0", "attack1", "skill0"):
        return (0, 0, [0.0, 0.5, 1.0, 0.4][f], [0, 0.5, 1.5, 0.5][f], 0)
    if action == "hurt":
        return (0, 0, 0.1, -1.5, 0)
    if action == "tumble":
        return (f, 0, 0.1, -1.0 - f, 0)
    if action == "dead":
        return (0, 0, 0, 0, (f + 1) / 4)
    if action in ("victory", "encourage"):
        return (f % 2, 0, 0.9 if f % 2 else 0.7, 0, 0)
    return (1 if f in (1, 2) else 0, 0, 0.1, 0, 0)


# ---- men on foot ----------------------------------------------------------------------------------------------

# The headgear of each kind: an iron helm with a red crest, a spearman's pointed helm, the archer's hood and
# the crossbowman's broad-brimmed kettle hat.
HEADGEAR = {"foot": "helm", "spear": "spike", "bow": "hood", "crossbow": "kettle"}


def _head(fr, x, y, look, towards, side):
    """A head at (x, y) with its kind's headgear; side: 1 looking right, 0 seen front or back."""
    kind = HEADGEAR[look]
    fr.circle(x, y, 3.8, SKIN if towards or side else HAIR)
    if towards:
        for dx in (-1.4, 1.4):
            fr.circle(x + dx, y - 0.2, 0.6, (30, 24, 20, 255))
    elif side:
        fr.circle(x + 2.4, y - 0.3, 0.6, (30, 24, 20, 255))
    if kind == "helm":
        fr.ellipse(x - 4.2, y - 5.2, x + 4.2, y + 0.4, IRON)
        fr.line([(x - (1.5 if side else 0), y - 5), (x - (4 if side else 0), y - 8.5)], RED, 1.8)
    elif kind == "spike":
        fr.poly([(x - 4.3, y - 0.6), (x, y - 9), (x + 4.3, y - 0.6)], IRON)
    elif kind == "hood":
        fr.chord(x - 4.4, y - 5, x + 4.4, y + 3.5, 180, 360, shade(LEATHER, 1.15))
        if side:
            fr.poly([(x - 4.2, y - 1), (x - 6.5, y + 3), (x - 2, y + 3)], shade(LEATHER, 1.15))
    else:
        fr.chord(x - 3.6, y - 5, x + 3.6, y + 2, 180, 360, IRON)
        fr.line([(x - 6.5, y - 1.2), (x + 6.5, y - 1.2)], DARK_IRON, 1.4)


def _legs_side(fr, hip, stride, bob):
    for s, colour in ((1, shade(TROUSERS, 0.8)), (-1, TROUSERS)):
        fx = 24 + s * stride * 4
        knee = (hip[0] + s * stride * 2.4, 38.5 - bob * 0.5)
        fr.line([hip, knee, (fx, 43.5)], colour, 3.0)
        fr.line([(fx - 1, 44), (fx + 2.5, 44)], DARK_WOOD, 2.0)


def _tunic_side(fr, neck, hip):
    fr.poly([(neck[0] - 4.5, neck[1]), (neck[0] + 4.5, neck[1]), (hip[0] + 6, hip[1] + 3), (hip[0] - 6, hip[1] + 3)],
            CLOTH, True)
    fr.line([(hip[0] - 5.5, hip[1] - 0.5), (hip[0] + 5.5, hip[1] - 0.5)], LEATHER, 1.6)


def _man_side(fr, look, bob, stride, swing, lean):
    """A man seen from his left, facing right; the foot point is (24, 44)."""
    hip = (23 + lean * 0.5, 32 - bob)
    neck = (24 + lean, 19 - bob)
    shoulder = (neck[0] + 1, neck[1] + 2.5)
    head = (neck[0] + 0.6, neck[1] - 4.4)
    # What he carries behind him.
    if look == "bow":
        fr.rect(neck[0] - 7.5, neck[1], neck[0] - 3.5, neck[1] + 11, LEATHER)
        for k in range(3):
            x = neck[0] - 7 + k * 1.4
            fr.line([(x, neck[1]), (x - 1.5, neck[1] - 5)], WOOD, 0.8)
            fr.poly([(x - 1.5, neck[1] - 5), (x - 2.6, neck[1] - 7.5), (x - 0.4, neck[1] - 7)], RED)
    elif look == "crossbow":
        fr.poly([(neck[0] - 11, neck[1] - 3), (neck[0] - 4, neck[1] - 4), (neck[0] - 4, neck[1] + 15),
                 (neck[0] - 11, neck[1] + 16)], CLOTH_DARK, True)
        fr.line([(neck[0] - 7.5, neck[1] - 2), (neck[0] - 7.5, neck[1] + 14)], GOLD, 1.2)
    elif look == "spear":
        fr.circle(neck[0] - 5, neck[1] + 7, 4.8, CLOTH_DARK, True)
        fr.circle(neck[0] - 5, neck[1] + 7, 1.2, GOLD)
    _legs_side(fr, hip, stride, bob)
    _tunic_side(fr, neck, hip)
    _head(fr, head[0], head[1], look, False, 1)
    if look == "spear":
        # The spear, upright at rest and levelled in the thrust, reaching far past his head.
        # The cell's top and right edge bound it: the thrust runs the shaft back past his heel instead.
        a = math.radians(80 - 74 * swing)
        hand = (shoulder[0] + 4, shoulder[1] + 6)
        ahead, behind = (17, 16) if swing < 0.5 else (8, 22)
        tip = (hand[0] + math.cos(a) * ahead, hand[1] - math.sin(a) * ahead)
        butt = (hand[0] - math.cos(a) * behind, hand[1] + math.sin(a) * behind)
        fr.line([butt, tip], WOOD, 2.0)
        ux, uy = math.cos(a), -math.sin(a)
        px, py = -uy, ux
        point = (tip[0] + ux * 6, tip[1] + uy * 6)
        fr.poly([point, (tip[0] + px * 2, tip[1] + py * 2), (tip[0] - ux, tip[1] - uy),
                 (tip[0] - px * 2, tip[1] - py * 2)], IRON)
        fr.line([(tip[0] - ux, tip[1] - uy), (tip[0] - ux * 2 - px * 1.5, tip[1] - uy * 2 - py * 1.5 + 2.5)], RED, 1.6)
        fr.line([shoulder, hand], SKIN, 2.0)
    elif look == "foot":
        # A sword raised and brought down, and the big shield before the body.
        a = math.radians(110 - 140 * swing)
        hand = (shoulder[0] + 3 + 4 * swing, shoulder[1] + 3 - 4 * swing)
        tip = (hand[0] + math.cos(a) * 13, hand[1] - math.sin(a) * 13)
        fr.line([shoulder, hand], SKIN, 2.0)
        fr.line([hand, tip], IRON, 1.8)
        fr.line([(hand[0] - math.sin(a) * 2.4, hand[1] - math.cos(a) * 2.4),
                 (hand[0] + math.sin(a) * 2.4, hand[1] + math.cos(a) * 2.4)], GOLD, 1.2)
        x0, y0 = neck[0] + 1, neck[1] + 1
        fr.poly([(x0, y0), (x0 + 10, y0), (x0 + 10, y0 + 11), (x0 + 5, y0 + 18), (x0, y0 + 11)], CLOTH, True,
                outline=CLOTH_DARK)
        fr.line([(x0 + 5, y0 + 1), (x0 + 5, y0 + 16)], GOLD, 1.2)
        fr.line([(x0 + 1, y0 + 6), (x0 + 9, y0 + 6)], GOLD, 1.2)
    elif look == "bow":
        # The bow held out at arm's length, as tall as he is from the waist up, drawn back in the attack.
        draw = swing
        hand = (shoulder[0] + 10, shoulder[1] + 1)
        fr.line([shoulder, hand], SKIN, 1.8)
        fr.arc(hand[0] - 6, hand[1] - 13, hand[0] + 2, hand[1] + 13, 285, 75, WOOD, 2.0)
        top, bottom = (hand[0] - 1.2, hand[1] - 12.6), (hand[0] - 1.2, hand[1] + 12.6)
        string_x = hand[0] - 3 - 6 * draw
        fr.line([top, (string_x, hand[1]), bottom], (240, 236, 220, 255), 0.6)
        fr.line([(neck[0] + 1, neck[1] + 3), (string_x, hand[1])], SKIN, 1.6)
        if draw > 0.2:
            fr.line([(string_x, hand[1]), (hand[0] + 7, hand[1])], (230, 220, 196, 255), 0.9)
            fr.poly([(hand[0] + 9, hand[1]), (hand[0] + 6.5, hand[1] - 1.3), (hand[0] + 6.5, hand[1] + 1.3)], IRON)
    elif look == "crossbow":
        # The crossbow levelled at the shoulder: a stock with the bow across its front end.
        hand = (shoulder[0] + 5, shoulder[1] + 3 - 2 * swing)
        fr.line([shoulder, hand], SKIN, 2.0)
        front = (hand[0] + 10, hand[1] - 1)
        fr.line([(hand[0] - 6, hand[1] + 1.5), front], DARK_WOOD, 2.4)
        fr.line([(front[0] - 2, front[1] - 7), (front[0] + 0.5, front[1]), (front[0] - 2, front[1] + 7)], DARK_IRON,
                2.0)
        fr.line([(front[0] - 2, front[1] - 7), (hand[0] + 1 - 3 * (1 - swing), hand[1]),
                 (front[0] - 2, front[1] + 7)], ROPE, 0.6)


def _man_front(fr, look, bob, stride, swing, towards):
    """A man seen from the front (towards) or the back; the foot point is (24, 44)."""
    hip_y = 32 - bob
    for s in (-1, 1):
        lift = max(0, s * stride) * 2
        fr.line([(24 + s * 2.2, hip_y), (24 + s * 2.8, 43.5 - lift)], TROUSERS, 3.0)
        fr.line([(24 + s * 2.8 - 1.2, 44 - lift), (24 + s * 2.8 + 1.2, 44 - lift)], DARK_WOOD, 2.0)
    neck_y = 19 - bob
    # Seen from the front his weapon hand is on the viewer's left; from the back on the right.
    w = -1 if towards else 1
    hand = (24 + w * 7, neck_y + 8 - 6 * swing)

    def weapon():
        if look == "spear":
            fr.line([(hand[0], hand[1] + 12), (hand[0], 11)], WOOD, 2.0)
            fr.poly([(hand[0], 5), (hand[0] - 2.2, 10.5), (hand[0], 12), (hand[0] + 2.2, 10.5)], IRON)
            fr.line([(hand[0], 11.5), (hand[0] + 0.5, 15)], RED, 1.8)
        elif look == "foot":
            fr.line([hand, (hand[0] + w * 2, hand[1] - 13)], IRON, 1.8)
            fr.line([(hand[0] - 2.4, hand[1] - 1), (hand[0] + 2.4, hand[1] - 1)], GOLD, 1.2)
        elif look == "bow":
            fr.arc(hand[0] - 4, hand[1] - 15, hand[0] + 4, hand[1] + 9, 270 if w < 0 else 90,
                   90 if w < 0 else 270, WOOD, 2.0)
            fr.line([(hand[0], hand[1] - 15), (hand[0], hand[1] + 9)], (240, 236, 220, 255), 0.6)
        else:
            y = neck_y + 5 - 2 * swing
            fr.line([(15, y), (33, y)], DARK_IRON, 2.0)
            fr.line([(24, y - 2.5), (24, y + 7)], DARK_WOOD, 2.6)

    def behind():
        if look == "bow":
            fr.rect(25 if towards else 20, neck_y - 1, 29 if towards else 24, neck_y + 11, LEATHER)
            for k in range(3):
                x = (25.5 if towards else 20.5) + k * 1.3
                fr.poly([(x, neck_y - 1), (x - 1, neck_y - 4), (x + 1, neck_y - 4)], RED)
        elif look == "crossbow":
            fr.rect(18, neck_y - 5, 30, neck_y + (8 if towards else 16), CLOTH_DARK, True)
            fr.line([(24, neck_y - 4), (24, neck_y + (7 if towards else 15))], GOLD, 1.2)

    if towards:
        behind()
    else:
        weapon()
    fr.poly([(19.5, neck_y), (28.5, neck_y), (30.5, hip_y + 3), (17.5, hip_y + 3)], CLOTH, True)
    fr.line([(18.5, hip_y - 0.5), (29.5, hip_y - 0.5)], LEATHER, 1.6)
    fr.line([(24 - w * 4.8, neck_y + 2), (24 - w * 6.5, neck_y + 10)], SKIN, 2.0)
    fr.line([(24 + w * 4.8, neck_y + 2), hand], SKIN, 2.0)
    _head(fr, 24, neck_y - 4.4, look, towards, 0)
    if not towards:
        behind()
    if look == "foot":
        # The big round shield on his other arm: before him seen from the front, on his back from behind.
        cx = 24 - w * 5
        fr.circle(cx, neck_y + 9, 7.5, CLOTH, True, outline=CLOTH_DARK)
        fr.circle(cx, neck_y + 9, 1.8, GOLD)
    elif look == "spear":
        cx = 24 - w * 6
        fr.circle(cx, neck_y + 9, 4.8, CLOTH_DARK, True)
        fr.circle(cx, neck_y + 9, 1.2, GOLD)
    if towards:
        weapon()


def _fallen(fr, fall, mounted):
    """A man sinking to the ground and lying there."""
    h = 12 * (1 - fall) + 3
    if mounted:
        fr.ellipse(6, 44 - 9 - h * 0.3, 38, 44, shade(HORSE, 0.8))
        fr.line([(36, 42 - h * 0.2), (44, 40)], shade(HORSE, 0.8), 2.6)
    fr.poly([(12, 44 - h * 0.6), (30, 44 - h), (32, 44), (12, 44)], CLOTH, True)
    fr.circle(34.5, 44 - h * 0.5 - 1, 3.4, SKIN)
    fr.line([(6, 43), (20, 40)], IRON, 1.4)


def man(look, action, direction, f):
    fr = Frame(48, 1.12)
    bob, stride, swing, lean, fall = pose(action, f)
    if fall:
        _fallen(fr, fall, False)
        return fr.result(direction == 3)
    if direction in (1, 3):
        _man_side(fr, look, bob, stride, swing, lean)
    else:
        _man_front(fr, look, bob, stride, swing, direction == 2)
    return fr.result(direction == 3)


# ---- horsemen -----------------------------------------------------------------------------------------------

def _horse_side(fr, bob, stride, heavy):
    for k, x in enumerate((10, 14, 31, 35)):
        s = stride if k % 2 else -stride
        colour = shade(HORSE, 0.75 if k in (0, 2) else 1.0)
        fr.line([(x, 29 - bob), (x + s * 3, 37.5), (x + s * 2, 43.5)], colour, 2.6)
        fr.line([(x + s * 2 - 1, 44), (x + s * 2 + 1.2, 44)], EDGE, 1.8)
    # The tail, the barrel, the neck raised and the head with its ears and mane.
    fr.line([(8, 23 - bob), (4, 27 - bob), (3, 35 - bob)], DARK_HORSE, 2.6)
    fr.ellipse(6, 19 - bob, 39, 33 - bob, HORSE)
    fr.poly([(31, 25 - bob), (37, 10 - bob), (42, 10 - bob), (40, 26 - bob)], HORSE)
    fr.poly([(37, 8 - bob), (46, 13 - bob), (46, 17 - bob), (39, 16 - bob)], HORSE)
    fr.poly([(37.5, 8.5 - bob), (38.5, 5 - bob), (40, 8.5 - bob)], HORSE)
    fr.line([(36, 9 - bob), (33, 20 - bob)], DARK_HORSE, 2.0)
    fr.circle(41.5, 11 - bob, 0.7, EDGE)
    if heavy:
        # The caparison in the side's colour, hanging to the knees with a scalloped hem.
        hem = [(36 - k * 3.5, 34 - bob + (1.5 if k % 2 else 0)) for k in range(9)]
        fr.poly([(8, 21 - bob), (36, 20 - bob), (39, 27 - bob)] + hem + [(7, 30 - bob)], CLOTH, True)
        fr.poly([(33, 22 - bob), (38, 11 - bob), (41, 11 - bob), (40, 25 - bob)], CLOTH_DARK, True)
    else:
        fr.poly([(17, 18 - bob), (29, 18 - bob), (28, 27 - bob), (18, 27 - bob)], CLOTH, True)


def _rider(fr, x, y, swing, lance, side):
    """The rider on the horse's back: (x, y) his seat."""
    fr.poly([(x - 4, y - 12), (x + 4, y - 12), (x + 4.5, y), (x - 4.5, y)], CLOTH, True)
    fr.line([(x, y - 1), (x + 4 * side, y + 6)], TROUSERS, 2.8)
    fr.circle(x + 0.5 * side, y - 15.5, 3.6, SKIN)
    fr.ellipse(x + 0.5 * side - 4, y - 20.5, x + 0.5 * side + 4, y - 15, IRON)
    fr.line([(x - 1, y - 20), (x - 3.5 * side, y - 23)], RED, 1.6)
    if lance:
        # The lance upright with its pennant, levelled in the charge.
        a = math.radians(84 - 78 * swing)
        hand = (x + 3 * side, y - 7)
        ux, uy = side * math.cos(a), -math.sin(a)
        ahead = 26 if swing < 0.5 else 20
        tip = (hand[0] + ux * ahead, hand[1] + uy * ahead)
        fr.line([(hand[0] - ux * 10, hand[1] - uy * 10), tip], WOOD, 1.6)
        fr.poly([(tip[0] + ux * 4, tip[1] + uy * 4), (tip[0] - uy * 1.6, tip[1] + ux * 1.6),
                 (tip[0] + uy * 1.6, tip[1] - ux * 1.6)], IRON)
        base = (tip[0] - ux * 2, tip[1] - uy * 2)
        fly = (-side * 7, 2) if swing < 0.5 else (-side * 2, 6)
        fr.poly([base, (base[0] + fly[0], base[1] + fly[1] - 1), (base[0] + fly[0] * 0.6, base[1] + fly[1] + 1),
                 (base[0] - ux * 4, base[1] - uy * 4)], CLOTH_LIGHT, True)
        fr.line([(x + side, y - 10), hand], SKIN, 1.8)
    else:
        a = math.radians(120 - 150 * swing)
        hand = (x + 3.5 * side, y - 9 - 2 * swing)
        fr.line([(x + side, y - 10), hand], SKIN, 1.8)
        fr.line([hand, (hand[0] + side * math.cos(a) * 12, hand[1] - math.sin(a) * 12)], IRON, 1.8)


def horseman(look, action, direction, f):
    fr = Frame(48)
    bob, stride, swing, lean, fall = pose(action, f)
    heavy = look == "lance"
    if fall:
        _fallen(fr, fall, True)
        return fr.result(direction == 3)
    if direction in (1, 3):
        _horse_side(fr, bob, stride * 1.5, heavy)
        _rider(fr, 22 + lean * 0.5, 22 - bob, swing, heavy, 1)
    else:
        towards = direction == 2
        # Seen end on: the legs, the wide barrel, and the head before the rider or the tail behind him.
        for s in (-1, 1):
            fr.line([(24 + s * 5, 30 - bob), (24 + s * 5.5, 43.5 - max(0, s * stride) * 2)], shade(HORSE, 0.85), 2.8)
        fr.ellipse(14, 18 - bob, 34, 34 - bob, HORSE)
        if heavy:
            fr.ellipse(14.5, 20 - bob, 33.5, 37 - bob, CLOTH, True)
        else:
            fr.rect(14.5, 22 - bob, 33.5, 28 - bob, CLOTH, True)
        if towards:
            # The head held low before the chest, so the rider's body shows above it.
            _rider(fr, 24, 21 - bob, swing, heavy, 1)
            fr.poly([(21, 20 - bob), (27, 20 - bob), (26.5, 35 - bob), (21.5, 35 - bob)],
                    CLOTH_DARK if heavy else HORSE, heavy)
            fr.poly([(21, 20 - bob), (20, 16.5 - bob), (22.5, 19.5 - bob)], HORSE)
            fr.poly([(27, 20 - bob), (28, 16.5 - bob), (25.5, 19.5 - bob)], HORSE)
            fr.circle(22.2, 24 - bob, 0.8, EDGE)
            fr.circle(25.8, 24 - bob, 0.8, EDGE)
        else:
            fr.line([(24, 31 - bob), (24, 41 - bob)], DARK_HORSE, 2.8)
            _rider(fr, 24, 21 - bob, swing, heavy, 1)
    return fr.result(direction == 3)


# ---- machines, boats and works ----------------------------------------------------------------------------

def _wheels(fr, xs, y, r=3.8):
    for x in xs:
        fr.circle(x, y, r, DARK_WOOD, outline=(50, 34, 20, 255))
        for k in range(3):
            a = math.radians(60 * k)
            fr.line([(x - math.cos(a) * r * 0.8, y - math.sin(a) * r * 0.8),
                     (x + math.cos(a) * r * 0.8, y + math.sin(a) * r * 0.8)], WOOD, 0.7)
        fr.circle(x, y, r * 0.3, (170, 150, 110, 255))


def _pennant(fr, x, y, wave=0.0):
    """A pole with a pennant of the side's colour flying from (x, y)."""
    fr.line([(x, y + 12), (x, y)], DARK_WOOD, 1.4)
    fr.poly([(x + 0.5, y), (x + 9, y + 2 + wave), (x + 0.5, y + 5)], CLOTH, True)


def machine(look, action, direction, f):
    fr = Frame(48)
    _, _, swing, _, fall = pose(action, f)
    shake = 0.8 if action in ("attack0", "attack1") and f % 2 else 0.0
    wave = math.sin(f * math.pi / 2)
    side_view = direction in (1, 3)
    if fall:
        fr.poly([(6, 44), (14, 38 + 4 * fall), (34, 40 + 2 * fall), (42, 44)], shade(WOOD, 0.6))
        for k in range(3):
            fr.line([(10 + k * 10, 44), (16 + k * 9, 36 + fall * 4)], DARK_WOOD, 1.6)
        return fr.result(direction == 3)
    if look == "ram":
        # A roofed shed on wheels and the iron-headed beam that swings out of it.
        _wheels(fr, (12, 36) if side_view else (17, 31), 41)
        fr.rect(8, 29, 40, 38, WOOD, outline=DARK_WOOD)
        ram = 5 * swing
        if side_view:
            fr.line([(10 + ram, 33), (42 + ram, 33)], DARK_WOOD, 3.4)
            fr.poly([(41 + ram, 29.5), (47 + ram, 31), (47 + ram, 35), (41 + ram, 36.5)], DARK_IRON)
        fr.poly([(5, 31), (24, 14), (43, 31)], CLOTH, True)
        for k in range(1, 4):
            fr.line([(5 + k * 4.75, 31 - k * 4.25), (43 - k * 4.75, 31 - k * 4.25)], CLOTH_DARK, 0.8)
        if not side_view:
            fr.circle(24, 34, 3.4, DARK_IRON)
    elif look == "catapult":
        # A low frame on wheels, the two uprights and the throwing arm with its sling.
        _wheels(fr, (12, 36) if side_view else (16, 32), 41, 3.4)
        fr.rect(6, 33, 42, 38, WOOD, outline=DARK_WOOD)
        fr.poly([(19, 34), (24, 20), (29, 34)], DARK_WOOD)
        fr.line([(24, 21), (24, 34)], WOOD, 1.2)
        a = math.radians(160 - 120 * swing)
        pivot = (24, 22)
        end = (pivot[0] + math.cos(a) * 20, pivot[1] - math.sin(a) * 20 + shake)
        fr.line([(pivot[0] - math.cos(a) * 7, pivot[1] + math.sin(a) * 7), end], WOOD, 2.4)
        fr.rect(pivot[0] - math.cos(a) * 7 - 3, pivot[1] + math.sin(a) * 7 - 2,
                pivot[0] - math.cos(a) * 7 + 3, pivot[1] + math.sin(a) * 7 + 3, DARK_IRON)
        fr.circle(end[0], end[1], 2.8, (128, 122, 116, 255))
        _pennant(fr, 8, 19, wave)
    elif look == "ballista":
        # A great bow lying on a stand, its string drawn back and the bolt laid on it.
        _wheels(fr, (14, 34) if side_view else (18, 30), 41, 3.4)
        fr.rect(10, 32, 38, 37, WOOD, outline=DARK_WOOD)
        fr.line([(24, 32), (24, 27)], DARK_WOOD, 2.2)
        if side_view:
            fr.line([(10, 27 + shake), (44, 25 + shake)], DARK_WOOD, 2.6)
            fr.line([(37, 13), (41, 25 + shake), (37, 37)], WOOD, 2.2)
            draw_x = 26 - 8 * (1 - swing)
            fr.line([(37, 13), (draw_x, 25.5 + shake), (37, 37)], ROPE, 0.7)
            fr.line([(draw_x, 25.5 + shake), (47, 24.5 + shake)], IRON, 1.1)
        else:
            fr.arc(6, 18, 42, 34, 180, 360, WOOD, 2.4)
            fr.line([(6, 26), (24, 29 - 4 * swing), (42, 26)], ROPE, 0.7)
            fr.circle(24, 27, 2.4, DARK_IRON)
        _pennant(fr, 12, 15, wave)
    elif look == "tower":
        # A tall timber tower on wheels with its drawbridge and a crenellated top of the side's colour.
        _wheels(fr, (12, 24, 36), 42, 3.2)
        fr.poly([(9, 40), (13, 7), (35, 7), (39, 40)], WOOD, outline=DARK_WOOD)
        for y in (15, 23, 31):
            fr.line([(11, y), (37, y)], DARK_WOOD, 1.0)
        fr.rect(11, 1, 37, 8, CLOTH, True)
        for k in range(4):
            fr.rect(12 + k * 7, 0, 15 + k * 7, 2, CLOTH_DARK, True)
        if side_view:
            fr.line([(37, 9), (46, 9 + 16 * (1 - swing))], DARK_WOOD, 2.4)
        else:
            fr.rect(19, 17, 29, 30, (44, 34, 26, 255))
    elif look == "boat":
        # A hull, its oars, and the big sail of the side's colour.
        roll = shake
        if side_view:
            fr.poly([(1, 30 + roll), (47, 28 - roll), (41, 40), (8, 40)], WOOD, outline=DARK_WOOD)
            fr.line([(3, 31 + roll), (45, 29.5 - roll)], shade(WOOD, 1.25), 1.2)
            for k in range(6):
                x = 10 + k * 5
                fr.line([(x, 36), (x - 3 + 2 * swing, 44)], DARK_WOOD, 1.0)
            fr.line([(24, 31), (24, 2)], DARK_WOOD, 1.8)
            fr.poly([(25, 4), (41, 10 + roll), (40, 26), (25, 27)], CLOTH, True)
            fr.line([(25, 15), (40.5, 18)], CLOTH_DARK, 0.8, True)
            fr.poly([(24, 1), (31, 3), (24, 5.5)], RED)
        else:
            fr.poly([(15, 33), (33, 33), (30, 44), (18, 44)], WOOD, outline=DARK_WOOD)
            fr.ellipse(15, 29, 33, 37, shade(WOOD, 1.2))
            fr.line([(24, 34), (24, 2)], DARK_WOOD, 1.8)
            fr.poly([(9, 7 + roll), (39, 7 - roll), (37, 27), (11, 27)], CLOTH, True)
            fr.line([(10, 17), (38, 17)], CLOTH_DARK, 0.8, True)
            fr.poly([(24, 1), (30, 3), (24, 5.5)], RED)
    elif look == "gate":
        fr.rect(4, 6, 44, 44, (126, 118, 106, 255), outline=(70, 64, 56, 255))
        fr.poly([(9, 44), (9, 18), (24, 10), (39, 18), (39, 44)], WOOD, outline=DARK_WOOD)
        fr.line([(24, 10), (24, 44)], DARK_WOOD, 1.0)
        for y in (22, 34):
            fr.line([(9, y), (39, y)], DARK_IRON, 1.6)
        fr.rect(4, 2, 44, 7, CLOTH, True)
    elif look == "banner":
        wave = 1.5 * wave
        fr.line([(20, 44), (20, 4)], DARK_WOOD, 1.8)
        fr.poly([(21, 5), (40, 7 + wave), (38, 14 + wave), (40, 21 + wave), (21, 20)], CLOTH, True)
        fr.circle(20, 4, 1.6, GOLD)
        fr.ellipse(12, 41, 28, 46, shade(WOOD, 0.7))
    else:
        for k in range(5):
            x = 6 + k * 9
            fr.line([(x, 44), (x + 6, 26)], WOOD, 2.4)
            fr.poly([(x + 6, 26), (x + 7.5, 22), (x + 8, 27)], (206, 196, 176, 255))
        fr.line([(4, 36), (44, 34)], DARK_WOOD, 2.2)
        fr.line([(4, 40), (44, 38)], CLOTH, 1.8, True)
    return fr.result(direction == 3)


DRAWERS = {"foot": man, "spear": man, "bow": man, "crossbow": man, "horse": horseman, "lance": horseman,
           "boat": machine, "ram": machine, "catapult": machine, "ballista": machine, "tower": machine,
           "gate": machine, "banner": machine, "barricade": machine}

# The look of each army type by what its name says it is; the rest by its class.
LOOK_BY_TYPE = {1: "spear", 6: "spear", 7: "spear", 14: "lance", 19: "lance", 23: "lance", 50: "lance",
                26: "crossbow", 28: "crossbow", 37: "ballista", 38: "ram", 42: "ram", 39: "tower", 40: "catapult",
                41: "catapult", 43: "barricade", 44: "gate", 45: "banner"}
LOOK_BY_CLASS = {1: "foot", 2: "horse", 3: "bow", 4: "boat", 5: "catapult"}


def look_of(army_type, army_class):
    return LOOK_BY_TYPE.get(army_type) or LOOK_BY_CLASS.get(army_class, "catapult")


def tinted(picture, mask, colour):
    """The figure as the field shows it in a side's colour: where the mask is white, colour x 2 x the grey."""
    rgba = np.asarray(picture, dtype=np.float64).copy()
    m = np.asarray(mask.resize(picture.size, Image.NEAREST), dtype=np.float64)[..., None] / 255.0
    tint = np.asarray(colour[:3], dtype=np.float64) * 2.0 / 255.0
    rgba[..., :3] = rgba[..., :3] * (1 - m) + rgba[..., :1] * tint * m
    return Image.fromarray(np.clip(np.rint(rgba), 0, 255).astype(np.uint8), "RGBA")
