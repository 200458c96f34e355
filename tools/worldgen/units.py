"""The battle units as the field shows them: one sheet per kind of army (sword and shield, spear, bow,
crossbow, horse, heavy horse, ships, rams, catapults, bolt throwers, siege towers, and the gate, banner and
barricade works), each frame drawn with its facing (row 0 away from the viewer, 1 to the right, 2 towards
the viewer, 3 to the left) and its side-colour mask: the tunics, shields, caparisons, sails and pennants are
drawn pale so that the side's colour tints them.

A frame is drawn in 48-texel units on a Painter and shrunk with antialiasing; the mask is the same shapes in
white on black at half size."""

import math

from PIL import Image, ImageOps

from art import Painter, shade

SKIN = (226, 186, 150, 255)
HAIR = (70, 48, 34, 255)
IRON = (178, 182, 192, 255)
DARK_IRON = (96, 100, 110, 255)
WOOD = (128, 88, 52, 255)
DARK_WOOD = (86, 58, 36, 255)
LEATHER = (110, 76, 50, 255)
TROUSERS = (78, 66, 58, 255)
PALE = (236, 236, 232, 255)
HORSE = (122, 84, 54, 255)
ROPE = (200, 184, 140, 255)


# Pictures other than the sheets (the army types' pictures) draw the same figures this many times larger.
ENLARGE = [1]


class Frame:
    """One frame: the picture and the mask drawn together; tinted shapes go to both."""

    def __init__(self, cell, unit=1.0):
        # Drawn larger about the foot point (24, 44) when unit is above 1.
        k = ENLARGE[0]
        origin = ((24 - 24 * unit) * k, (44 - 44 * unit) * k)
        self.p = Painter(cell * k, cell * k, 4, unit=unit * k, origin=origin)
        self.m = Painter(cell * k, cell * k, 2, background=(0, 0, 0, 255), unit=unit * k, origin=origin)

    def poly(self, pts, colour, tinted=False, outline=None):
        self.p.polygon(pts, colour, outline, 0.5 if outline else 1.0)
        self.m.polygon(pts, (255, 255, 255, 255) if tinted else (0, 0, 0, 255))

    def ellipse(self, x0, y0, x1, y1, colour, tinted=False, outline=None):
        self.p.ellipse(x0, y0, x1, y1, colour, outline, 0.5)
        self.m.ellipse(x0, y0, x1, y1, (255, 255, 255, 255) if tinted else (0, 0, 0, 255))

    def circle(self, x, y, r, colour, tinted=False, outline=None):
        self.ellipse(x - r, y - r, x + r, y + r, colour, tinted, outline)

    def line(self, pts, colour, width, tinted=False):
        self.p.line(pts, colour, width)
        self.m.line(pts, (255, 255, 255, 255) if tinted else (0, 0, 0, 255), width)

    def rect(self, x0, y0, x1, y1, colour, tinted=False, outline=None):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour, tinted, outline)

    def result(self, mirror):
        picture, mask = self.p.result(), self.m.result().convert("L")
        if mirror:
            picture, mask = ImageOps.mirror(picture), ImageOps.mirror(mask)
        return picture, mask.resize((mask.width // 2, mask.height // 2), Image.BOX)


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

def _helmet(fr, x, y, kind):
    if kind == "cap":
        fr.ellipse(x - 3.6, y - 4.4, x + 3.6, y + 0.6, LEATHER)
    else:
        fr.ellipse(x - 3.8, y - 4.8, x + 3.8, y + 1.0, IRON, outline=DARK_IRON)
        fr.line([(x, y - 4.6), (x, y - 7)], (170, 50, 40, 255), 1.2)


def _man_side(fr, look, bob, stride, swing, lean):
    """A man seen from his left, facing right; the foot point is (24, 44)."""
    hip = (23 + lean * 0.5, 33 - bob)
    for s, colour in ((1, shade(TROUSERS, 0.8)), (-1, TROUSERS)):
        fx = 24 + s * stride * 4
        fr.line([hip, (hip[0] + s * stride * 2, 39 - bob * 0.5), (fx, 44)], colour, 2.6)
        fr.line([(fx - 1, 44), (fx + 2.5, 44)], DARK_WOOD, 1.8)
    neck = (24 + lean, 20 - bob)
    # The back arm, behind the body.
    if look == "bow":
        fr.line([(neck[0], neck[1] + 2), (neck[0] + 7, neck[1] + 3)], shade(SKIN, 0.85), 1.6)
    fr.poly([(neck[0] - 4, neck[1]), (neck[0] + 4, neck[1]), (hip[0] + 5, hip[1] + 2), (hip[0] - 5, hip[1] + 2)],
            PALE, True, outline=(90, 90, 90, 255))
    fr.line([(hip[0] - 5, hip[1] - 1), (hip[0] + 5, hip[1] - 1)], LEATHER, 1.4)
    head = (neck[0] + 0.5, neck[1] - 4)
    fr.circle(head[0], head[1], 3.4, SKIN)
    fr.circle(head[0] + 2.2, head[1] - 0.2, 0.6, (30, 24, 20, 255))
    _helmet(fr, head[0], head[1], "cap" if look == "bow" else "helm")
    shoulder = (neck[0] + 1, neck[1] + 2)
    if look == "spear":
        a = math.radians(80 - 70 * swing)
        hand = (shoulder[0] + 5, shoulder[1] + 5)
        tip = (hand[0] + math.cos(a) * 22, hand[1] - math.sin(a) * 22)
        butt = (hand[0] - math.cos(a) * 12, hand[1] + math.sin(a) * 12)
        fr.line([butt, tip], WOOD, 1.3)
        fr.poly([(tip[0] + math.cos(a) * 4, tip[1] - math.sin(a) * 4),
                 (tip[0] - math.sin(a) * 1.5, tip[1] - math.cos(a) * 1.5),
                 (tip[0] + math.sin(a) * 1.5, tip[1] + math.cos(a) * 1.5)], IRON)
        fr.line([shoulder, hand], SKIN, 1.8)
        fr.ellipse(shoulder[0] - 9, shoulder[1] - 1, shoulder[0] - 1, shoulder[1] + 13, PALE, True,
                   outline=(80, 80, 80, 255))
    elif look == "foot":
        # A shield before the body and a sword raised and brought down.
        a = math.radians(110 - 140 * swing)
        hand = (shoulder[0] + 3 + 4 * swing, shoulder[1] + 4 - 3 * swing)
        tip = (hand[0] + math.cos(a) * 12, hand[1] - math.sin(a) * 12)
        fr.line([shoulder, hand], SKIN, 1.8)
        fr.line([hand, tip], IRON, 1.5)
        fr.line([(hand[0] - math.sin(a) * 2, hand[1] - math.cos(a) * 2),
                 (hand[0] + math.sin(a) * 2, hand[1] + math.cos(a) * 2)], (200, 170, 80, 255), 1.0)
        fr.poly([(neck[0] + 2, neck[1] + 3), (neck[0] + 8, neck[1] + 3), (neck[0] + 8, neck[1] + 12),
                 (neck[0] + 5, neck[1] + 15), (neck[0] + 2, neck[1] + 12)], PALE, True, outline=(70, 60, 50, 255))
        fr.line([(neck[0] + 5, neck[1] + 4), (neck[0] + 5, neck[1] + 13)], (200, 170, 80, 255), 0.8)
    elif look == "bow":
        draw = swing
        hand = (shoulder[0] + 9, shoulder[1] + 1)
        fr.line([shoulder, hand], SKIN, 1.6)
        fr.p.arc(hand[0] - 4, hand[1] - 10, hand[0] + 2, hand[1] + 10, 290, 70, WOOD, 1.4)
        string_x = hand[0] - 1.5 - 5 * draw
        fr.line([(hand[0] + 0.8, hand[1] - 9.4), (string_x, hand[1]), (hand[0] + 0.8, hand[1] + 9.4)],
                (230, 226, 210, 255), 0.5)
        if draw > 0.2:
            fr.line([(string_x, hand[1]), (hand[0] + 6, hand[1])], (220, 210, 190, 255), 0.7)
        fr.rect(neck[0] - 6, neck[1] + 1, neck[0] - 3, neck[1] + 10, LEATHER)
    elif look == "crossbow":
        hand = (shoulder[0] + 6, shoulder[1] + 3 - 2 * swing)
        fr.line([shoulder, hand], SKIN, 1.8)
        fr.line([(hand[0] - 4, hand[1] + 1), (hand[0] + 7, hand[1] - 0.5)], DARK_WOOD, 1.8)
        fr.line([(hand[0] + 5, hand[1] - 5), (hand[0] + 6.5, hand[1] - 0.5), (hand[0] + 5, hand[1] + 4)], IRON, 1.2)
        fr.rect(neck[0] - 7, neck[1] + 2, neck[0] - 2, neck[1] + 12, PALE, True, outline=(70, 60, 50, 255))


def _man_front(fr, look, bob, stride, swing, towards):
    """A man seen from the front (towards) or the back; the foot point is (24, 44)."""
    hip_y = 33 - bob
    for s in (-1, 1):
        lift = max(0, s * stride) * 2
        fr.line([(24 + s * 2, hip_y), (24 + s * 2.6, 44 - lift)], TROUSERS, 2.6)
        fr.line([(24 + s * 2.6 - 1, 44 - lift), (24 + s * 2.6 + 1, 44 - lift)], DARK_WOOD, 1.8)
    neck_y = 20 - bob
    weapon_hand = (30, neck_y + 8 - 6 * swing)

    def weapon():
        if look == "spear":
            fr.line([(weapon_hand[0], weapon_hand[1] + 10), (weapon_hand[0], weapon_hand[1] - 20)], WOOD, 1.3)
            fr.poly([(weapon_hand[0], weapon_hand[1] - 25), (weapon_hand[0] - 1.4, weapon_hand[1] - 20),
                     (weapon_hand[0] + 1.4, weapon_hand[1] - 20)], IRON)
        elif look == "foot":
            fr.line([weapon_hand, (weapon_hand[0] + 3, weapon_hand[1] - 11)], IRON, 1.5)
        elif look == "bow":
            fr.p.arc(weapon_hand[0] - 3, weapon_hand[1] - 12, weapon_hand[0] + 3, weapon_hand[1] + 6, 270, 90, WOOD,
                     1.4)
        else:
            fr.line([(weapon_hand[0] - 3, weapon_hand[1]), (weapon_hand[0] + 5, weapon_hand[1])], IRON, 1.2)
            fr.line([(weapon_hand[0] + 1, weapon_hand[1] - 2), (weapon_hand[0] + 1, weapon_hand[1] + 5)], DARK_WOOD,
                    1.8)

    if not towards:
        weapon()
    fr.poly([(19, neck_y), (29, neck_y), (30, hip_y + 2), (18, hip_y + 2)], PALE, True, outline=(90, 90, 90, 255))
    fr.line([(18.5, hip_y - 1), (29.5, hip_y - 1)], LEATHER, 1.4)
    fr.line([(19, neck_y + 2), (17, neck_y + 10)], SKIN, 1.8)
    fr.line([(29, neck_y + 2), weapon_hand], SKIN, 1.8)
    fr.circle(24, neck_y - 4, 3.6, SKIN if towards else HAIR)
    if towards:
        for dx in (-1.3, 1.3):
            fr.circle(24 + dx, neck_y - 4.2, 0.55, (30, 24, 20, 255))
    _helmet(fr, 24, neck_y - 4, "cap" if look == "bow" else "helm")
    if look in ("foot", "spear") and towards:
        fr.ellipse(14, neck_y + 2, 22, neck_y + 15, PALE, True, outline=(70, 60, 50, 255))
    if towards:
        weapon()


def _fallen(fr, fall, mounted):
    """A man sinking to the ground and lying there."""
    h = 12 * (1 - fall) + 3
    if mounted:
        fr.ellipse(8, 44 - 8 - h * 0.3, 38, 44, shade(HORSE, 0.8))
    fr.poly([(12, 44 - h * 0.6), (30, 44 - h), (32, 44), (12, 44)], PALE, True, outline=(90, 90, 90, 255))
    fr.circle(34, 44 - h * 0.5 - 1, 3.2, SKIN)
    fr.line([(8, 43), (20, 40)], IRON, 1.2)


def man(look, action, direction, f):
    fr = Frame(48, 1.15)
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
    body = HORSE
    for k, x in enumerate((12, 16, 31, 35)):
        s = stride if k % 2 else -stride
        fr.line([(x, 31 - bob), (x + s * 3, 38), (x + s * 2, 44)], shade(body, 0.8 if k in (0, 2) else 1.0), 2.0)
    fr.ellipse(9, 22 - bob, 38, 34 - bob, body)
    fr.poly([(33, 26 - bob), (38, 14 - bob), (42, 14 - bob), (40, 27 - bob)], body)
    fr.poly([(38, 12 - bob), (45, 16 - bob), (44, 19 - bob), (38, 18 - bob)], body)
    fr.line([(36, 13 - bob), (34, 20 - bob)], (40, 28, 20, 255), 1.4)
    fr.line([(10, 25 - bob), (5, 34 - bob)], (40, 28, 20, 255), 1.8)
    if heavy:
        fr.poly([(12, 22 - bob), (36, 22 - bob), (37, 33 - bob), (11, 33 - bob)], PALE, True,
                outline=(90, 90, 90, 255))
    else:
        fr.poly([(17, 21 - bob), (29, 21 - bob), (28, 29 - bob), (18, 29 - bob)], PALE, True)


def _rider(fr, x, y, swing, lance, side):
    fr.poly([(x - 3.5, y - 11), (x + 3.5, y - 11), (x + 4, y), (x - 4, y)], PALE, True, outline=(90, 90, 90, 255))
    fr.line([(x, y - 1), (x + 4 * side, y + 6)], TROUSERS, 2.4)
    fr.circle(x + 0.5 * side, y - 14.5, 3.2, SKIN)
    _helmet(fr, x + 0.5 * side, y - 14.5, "helm")
    if lance:
        a = math.radians(60 - 55 * swing)
        hand = (x + 3 * side, y - 6)
        fr.line([(hand[0] - side * math.cos(a) * 8, hand[1] + math.sin(a) * 8),
                 (hand[0] + side * math.cos(a) * 24, hand[1] - math.sin(a) * 24)], WOOD, 1.3)
        fr.poly([(hand[0] + side * math.cos(a) * 24, hand[1] - math.sin(a) * 24 - 1),
                 (hand[0] + side * math.cos(a) * 26, hand[1] - math.sin(a) * 24 + 2),
                 (hand[0] + side * math.cos(a) * 21, hand[1] - math.sin(a) * 24 + 2)], PALE, True)
    else:
        a = math.radians(120 - 150 * swing)
        hand = (x + 3 * side, y - 8 - 2 * swing)
        fr.line([(x + side, y - 9), hand], SKIN, 1.6)
        fr.line([hand, (hand[0] + side * math.cos(a) * 11, hand[1] - math.sin(a) * 11)], IRON, 1.4)


def horseman(look, action, direction, f):
    fr = Frame(48)
    bob, stride, swing, lean, fall = pose(action, f)
    heavy = look == "lance"
    if fall:
        _fallen(fr, fall, True)
        return fr.result(direction == 3)
    if direction in (1, 3):
        _horse_side(fr, bob, stride * 1.5, heavy)
        _rider(fr, 23 + lean * 0.5, 24 - bob, swing, heavy, 1)
    else:
        towards = direction == 2
        for s in (-1, 1):
            fr.line([(24 + s * 4, 30 - bob), (24 + s * 4.5, 44 - max(0, s * stride) * 2)], shade(HORSE, 0.85), 2.2)
        fr.ellipse(16, 20 - bob, 32, 34 - bob, HORSE)
        if heavy:
            fr.ellipse(16.5, 22 - bob, 31.5, 34 - bob, PALE, True, outline=(90, 90, 90, 255))
        if towards:
            _rider(fr, 24, 22 - bob, swing, heavy, 1)
            fr.poly([(21, 14 - bob), (27, 14 - bob), (26, 30 - bob), (22, 30 - bob)], HORSE)
            fr.circle(22.2, 19 - bob, 0.6, (20, 14, 10, 255))
            fr.circle(25.8, 19 - bob, 0.6, (20, 14, 10, 255))
        else:
            fr.line([(24, 32 - bob), (24, 40 - bob)], (40, 28, 20, 255), 2.0)
            _rider(fr, 24, 22 - bob, swing, heavy, 1)
    return fr.result(direction == 3)


# ---- machines, boats and works ----------------------------------------------------------------------------

def _wheels(fr, xs, y, r=3.6):
    for x in xs:
        fr.circle(x, y, r, DARK_WOOD, outline=(50, 34, 20, 255))
        fr.circle(x, y, r * 0.3, (170, 150, 110, 255))


def machine(look, action, direction, f):
    fr = Frame(48)
    _, _, swing, _, fall = pose(action, f)
    shake = 0.8 if action in ("attack0", "attack1") and f % 2 else 0.0
    side_view = direction in (1, 3)
    if fall:
        fr.poly([(6, 44), (14, 38 + 4 * fall), (34, 40 + 2 * fall), (42, 44)], shade(WOOD, 0.6))
        for k in range(3):
            fr.line([(10 + k * 10, 44), (16 + k * 9, 36 + fall * 4)], DARK_WOOD, 1.4)
        return fr.result(direction == 3)
    if look == "ram":
        _wheels(fr, (12, 36) if side_view else (17, 31), 41)
        fr.rect(8, 30, 40, 38, WOOD, outline=DARK_WOOD)
        fr.poly([(6, 31), (24, 17), (42, 31)], PALE, True, outline=(80, 70, 60, 255))
        ram = 4 * swing
        fr.line([(10 + ram, 34), (45 + ram, 34)] if side_view else [(24, 30), (24, 38)], DARK_WOOD, 3.0)
        fr.circle(45 + ram if side_view else 24, 34, 2.2, DARK_IRON)
    elif look == "catapult":
        _wheels(fr, (12, 36) if side_view else (16, 32), 41, 3.2)
        fr.rect(8, 33, 40, 38, WOOD, outline=DARK_WOOD)
        fr.poly([(20, 33), (24, 22), (28, 33)], DARK_WOOD)
        a = math.radians(160 - 120 * swing)
        pivot = (24, 24)
        end = (pivot[0] + math.cos(a) * 18, pivot[1] - math.sin(a) * 18 + shake)
        fr.line([(pivot[0] - math.cos(a) * 6, pivot[1] + math.sin(a) * 6), end], WOOD, 2.0)
        fr.circle(end[0], end[1], 2.4, (120, 116, 110, 255))
        fr.rect(8, 36, 16, 40, PALE, True)
    elif look == "ballista":
        _wheels(fr, (14, 34) if side_view else (18, 30), 41, 3.2)
        fr.rect(10, 32, 38, 37, WOOD, outline=DARK_WOOD)
        fr.line([(12, 28 + shake), (42, 26 + shake)], DARK_WOOD, 2.2)
        fr.line([(36, 17), (40, 26 + shake), (36, 35)], WOOD, 1.8)
        fr.line([(36, 17), (28 - 6 * (1 - swing), 26 + shake), (36, 35)], ROPE, 0.6)
        fr.line([(28 - 6 * (1 - swing), 26 + shake), (46, 25.5 + shake)], IRON, 0.9)
        fr.rect(14, 37, 22, 40, PALE, True)
    elif look == "tower":
        _wheels(fr, (12, 24, 36), 42, 3.0)
        fr.poly([(10, 40), (14, 6), (34, 6), (38, 40)], WOOD, outline=DARK_WOOD)
        for y in (14, 22, 30):
            fr.line([(12, y), (36, y)], DARK_WOOD, 0.8)
        fr.rect(12, 2, 36, 8, PALE, True, outline=(80, 70, 60, 255))
        fr.line([(24, 2), (24, -2)], DARK_WOOD, 0.8)
        if side_view:
            fr.line([(36, 8), (44, 8 + 16 * (1 - swing))], WOOD, 2.0)
    elif look == "boat":
        roll = shake
        if side_view:
            fr.poly([(2, 32 + roll), (46, 30 - roll), (40, 40), (8, 40)], WOOD, outline=DARK_WOOD)
            fr.line([(4, 32 + roll), (45, 30.5 - roll)], shade(WOOD, 1.25), 1.0)
            for k in range(6):
                x = 10 + k * 5
                fr.line([(x, 36), (x - 3 + 2 * swing, 44)], DARK_WOOD, 0.8)
            fr.line([(24, 31), (24, 4)], DARK_WOOD, 1.4)
            fr.poly([(25, 6), (40, 12 + roll), (39, 26), (25, 27)], PALE, True, outline=(90, 90, 90, 255))
            fr.poly([(24, 4), (30, 6), (24, 8)], (200, 60, 50, 255))
        else:
            fr.poly([(16, 34), (32, 34), (29, 44), (19, 44)], WOOD, outline=DARK_WOOD)
            fr.ellipse(16, 30, 32, 37, shade(WOOD, 1.2))
            fr.line([(24, 34), (24, 4)], DARK_WOOD, 1.4)
            fr.poly([(12, 8 + roll), (36, 8 - roll), (35, 26), (13, 26)], PALE, True, outline=(90, 90, 90, 255))
    elif look == "gate":
        fr.rect(4, 6, 44, 44, (120, 112, 100, 255), outline=(70, 64, 56, 255))
        fr.poly([(9, 44), (9, 18), (24, 10), (39, 18), (39, 44)], WOOD, outline=DARK_WOOD)
        fr.line([(24, 10), (24, 44)], DARK_WOOD, 1.0)
        for y in (22, 34):
            fr.line([(9, y), (39, y)], DARK_IRON, 1.6)
        fr.rect(4, 2, 44, 7, PALE, True)
    elif look == "banner":
        wave = 1.5 * math.sin(f * math.pi / 2)
        fr.line([(20, 44), (20, 4)], DARK_WOOD, 1.6)
        fr.poly([(21, 5), (40, 7 + wave), (38, 14 + wave), (40, 21 + wave), (21, 20)], PALE, True,
                outline=(90, 90, 90, 255))
        fr.circle(20, 4, 1.4, (210, 180, 80, 255))
        fr.ellipse(12, 41, 28, 46, shade(WOOD, 0.7))
    else:
        for k in range(5):
            x = 6 + k * 9
            fr.line([(x, 44), (x + 6, 26)], WOOD, 2.2)
            fr.poly([(x + 6, 26), (x + 7.5, 22), (x + 8, 27)], (200, 190, 170, 255))
        fr.line([(4, 36), (44, 34)], DARK_WOOD, 2.0)
        fr.line([(4, 40), (44, 38)], PALE, 1.2, True)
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
