"""Faces: the parts of a face drawn on the 128 x 128 grid of the face components, and the generals' portraits
composed from the same parts by their sex, age and a seed of their own.

Every part is a function drawing on a Painter in face units (the 128 grid), so the editor's components, the
96 x 120 heads and the large portraits share one look at any size. Layers go in the order the portrait
composer stacks the editor's slots: back hair and beard, face, ears, brows, eyes, nose, mouth, hair, helmet,
beard."""

import random

from art import Painter, shade

SKINS = [(236, 200, 168, 255), (222, 180, 142, 255), (198, 150, 112, 255), (160, 112, 80, 255)]
HAIRS = [(38, 28, 22, 255), (74, 48, 30, 255), (120, 78, 44, 255), (170, 120, 62, 255), (196, 160, 100, 255)]
GREY = (150, 146, 140, 255)
WHITE = (222, 220, 214, 255)
IRISES = [(70, 50, 36, 255), (56, 92, 130, 255), (70, 110, 70, 255), (96, 80, 60, 255)]
CLOTHES = [(70, 90, 130, 255), (130, 50, 46, 255), (70, 110, 70, 255), (110, 80, 130, 255), (150, 110, 50, 255),
           (60, 60, 64, 255)]
LINE = (60, 40, 30, 255)


def face(p, skin, shape, clothes, female, armour=False):
    """Neck, shoulders in their clothes, the head's oval (shape 0 oval, 1 broad, 2 long, 3 square jaw)."""
    neck = shade(skin, 0.9)
    p.polygon([(52, 92), (76, 92), (78, 112), (50, 112)], neck)
    # Shoulders and chest.
    if armour:
        p.polygon([(8, 128), (14, 112), (40, 104), (88, 104), (114, 112), (120, 128)], (150, 150, 156, 255),
                  (70, 70, 76, 255), 1.2)
        for x in (30, 98):
            p.ellipse(x - 16, 102, x + 16, 120, (170, 170, 178, 255), (80, 80, 86, 255), 1.0)
        p.polygon([(48, 104), (80, 104), (70, 124), (58, 124)], clothes)
    else:
        p.polygon([(6, 128), (14, 112), (44, 102), (84, 102), (114, 112), (122, 128)], clothes,
                  shade(clothes, 0.6), 1.0)
        trim = shade(clothes, 1.35)
        if female:
            p.polygon([(46, 103), (82, 103), (64, 122)], shade(skin, 0.95))
            p.line([(46, 103), (64, 122), (82, 103)], trim, 2.0)
        else:
            p.polygon([(50, 103), (78, 103), (64, 116)], shade(skin, 0.95))
            p.line([(44, 102), (64, 118), (84, 102)], trim, 2.5)
    w, top, bottom = [(25, 26, 100), (28, 26, 99), (23, 22, 102), (27, 26, 100)][shape]
    if female:
        w -= 2
    p.ellipse(64 - w, top, 64 + w, 88, skin)
    if shape == 3:
        p.polygon([(64 - w, 62), (64 + w, 62), (64 + w - 4, 92), (72, bottom), (56, bottom), (64 - w + 4, 92)], skin)
    else:
        p.polygon([(64 - w, 60), (64 + w, 60), (64 + w - 6, 90), (70, bottom), (58, bottom), (64 - w + 6, 90)], skin)
        p.ellipse(54, bottom - 10, 74, bottom + 0.5, skin)


def ears(p, skin, big):
    r = 5 + big
    for x in (38.5, 89.5):
        p.ellipse(x - r * 0.7, 58, x + r * 0.7, 58 + 2.6 * r, shade(skin, 0.94), shade(skin, 0.75), 0.8)


def brows(p, ink, lift, thick):
    for s in (-1, 1):
        x0, x1 = 64 + s * 8, 64 + s * 24
        p.line([(x0, 54 - lift), ((x0 + x1) / 2, 51.5 - lift), (x1, 54 - lift + 1)], ink, thick)


def eyes(p, iris, size, female, age):
    for s in (-1, 1):
        cx = 64 + s * 15
        p.ellipse(cx - 6.5, 59.5 - size, cx + 6.5, 64.5 + size * 0.6, (248, 246, 240, 255))
        p.circle(cx, 62, 3.2 + size * 0.3, iris)
        p.circle(cx, 62, 1.5, (20, 16, 14, 255))
        p.circle(cx - 1.1, 61, 0.8, (255, 255, 255, 255))
        p.arc(cx - 7, 58.5 - size, cx + 7, 66 + size, 190, 350, LINE, 1.4 if female else 1.1)
        if female:
            p.line([(cx + s * 6.5, 60.5), (cx + s * 9, 58.5)], LINE, 1.1)
        if age >= 45:
            p.arc(cx - 6, 63, cx + 6, 70, 20, 160, shade(LINE, 1.8), 0.7)


def nose(p, skin, long, broad):
    dark = shade(skin, 0.72)
    p.line([(63, 60), (62, 74 + long)], shade(skin, 0.85), 1.2)
    p.arc(58 - broad, 71 + long, 70 + broad, 79 + long, 20, 160, dark, 1.4)
    p.ellipse(60 - broad * 0.5, 74 + long, 63 - broad * 0.5, 77 + long, shade(skin, 0.6))
    p.ellipse(65 + broad * 0.5, 74 + long, 68 + broad * 0.5, 77 + long, shade(skin, 0.6))


def mouth(p, lips, width, smile):
    y = 85
    p.chord(64 - width, y - 3, 64 + width, y + 4 + smile, 0, 180, lips)
    p.line([(64 - width, y + smile * -0.3), (64, y + 0.8), (64 + width, y + smile * -0.3)], shade(lips, 0.6), 1.0)


def hair_back(p, colour, length):
    """The hair behind the head: shoulder length for long styles."""
    p.ellipse(34, 20, 94, 76, colour)
    if length:
        p.polygon([(35, 48), (93, 48), (98, 80 + length), (86, 92 + length), (42, 92 + length), (30, 80 + length)],
                  colour)


def hair_front(p, colour, style, female):
    """Style 0 short, 1 swept, 2 parted, 3 receding (bald on top), 4 tied up."""
    dark = shade(colour, 0.7)
    if style == 3:
        p.chord(36, 36, 50, 70, 90, 270, colour)
        p.chord(78, 36, 92, 70, 270, 90, colour)
        return
    p.chord(36, 22, 92, 72, 180, 360, colour)
    if style == 0:
        p.polygon([(36, 47), (44, 38), (60, 42), (76, 38), (92, 47), (92, 44), (36, 44)], colour)
    elif style == 1:
        p.polygon([(36, 48), (40, 34), (70, 28), (92, 40), (92, 52), (72, 40), (50, 44)], colour)
        p.line([(48, 34), (76, 31)], dark, 1.0)
    elif style == 2:
        p.polygon([(36, 54), (40, 34), (62, 30), (60, 44), (50, 46)], colour)
        p.polygon([(92, 54), (88, 34), (66, 30), (68, 44), (80, 46)], colour)
        p.line([(64, 26), (64, 36)], dark, 1.0)
    else:
        p.polygon([(36, 50), (42, 34), (86, 34), (92, 50), (78, 42), (50, 42)], colour)
        p.ellipse(52, 8, 76, 28, colour, dark, 0.8)
    if female:
        p.polygon([(36, 46), (33, 78), (38, 84), (41, 56)], colour)
        p.polygon([(92, 46), (95, 78), (90, 84), (87, 56)], colour)


def beard_back(p, colour, depth):
    p.ellipse(42, 74, 86, 104 + depth, shade(colour, 0.85))


def beard(p, colour, depth, full):
    """A beard round the mouth: full (cheeks and chin) or a short chin beard."""
    if full:
        p.polygon([(39, 66), (44, 84), (54, 92), (74, 92), (84, 84), (89, 66), (90, 80), (82, 98 + depth),
                   (64, 106 + depth), (46, 98 + depth), (38, 80)], colour)
        p.chord(52, 86, 76, 96, 0, 180, colour)
    else:
        p.polygon([(54, 92), (74, 92), (70, 104 + depth), (64, 107 + depth), (58, 104 + depth)], colour)
    p.line([(56, 96), (60, 102 + depth)], shade(colour, 0.7), 0.8)
    p.line([(72, 96), (68, 102 + depth)], shade(colour, 0.7), 0.8)


def moustache(p, colour, droop):
    for s in (-1, 1):
        p.polygon([(64, 80), (64 + s * 12, 81 + droop), (64 + s * 14, 85 + droop), (64 + s * 7, 83), (64, 83)],
                  colour)


def mark(p, x, y, colour):
    p.circle(x, y, 1.6, colour)


def scar(p):
    p.line([(76, 54), (84, 72)], (170, 96, 86, 255), 1.6)
    for t in (0.3, 0.6):
        x, y = 76 + 8 * t, 54 + 18 * t
        p.line([(x - 2.5, y + 1), (x + 2.5, y - 1)], (170, 96, 86, 255), 0.9)


def helmet(p, metal, crest):
    """A round helmet with a brim and a nose guard; crest: a plume in the given colour."""
    dark = shade(metal, 0.6)
    p.chord(33, 18, 95, 78, 180, 360, metal)
    p.rect(31, 44, 97, 50, shade(metal, 0.85), dark, 1.0)
    p.rect(62, 44, 66, 66, shade(metal, 0.9), dark, 0.6)
    p.polygon([(40, 40), (52, 24), (56, 26), (46, 42)], shade(metal, 1.3))
    p.polygon([(31, 48), (38, 48), (40, 78), (34, 74)], shade(metal, 0.8), dark, 0.6)
    p.polygon([(97, 48), (90, 48), (88, 78), (94, 74)], shade(metal, 0.8), dark, 0.6)
    if crest:
        p.polygon([(60, 20), (68, 20), (84, 4), (70, 8), (58, 6)], crest, shade(crest, 0.6), 0.6)


def hair_ornament(p, colour):
    p.line([(76, 30), (96, 18)], (200, 170, 80, 255), 1.6)
    for k in range(3):
        p.circle(80 + k * 5, 28 - k * 3, 2.6, colour)


def earrings(p, colour):
    for x in (38.5, 89.5):
        p.circle(x, 76, 2.4, colour, shade(colour, 0.6), 0.5)


def background(p):
    p.rect(8, 8, 120, 120, (66, 78, 100, 255))
    p.ellipse(16, 10, 112, 100, (84, 98, 124, 255))


# One seeded draw of a general's looks: the same general always draws the same face.
class Looks:
    def __init__(self, seed, female, age, clothes=None):
        rnd = random.Random(seed)
        self.female, self.age = female, age
        self.skin = rnd.choice(SKINS)
        self.shape = rnd.randrange(4)
        hair = rnd.choice(HAIRS)
        if age >= 58:
            hair = WHITE
        elif age >= 44:
            hair = GREY if rnd.random() < 0.7 else hair
        self.hair = hair
        self.iris = rnd.choice(IRISES)
        self.clothes = clothes or rnd.choice(CLOTHES)
        self.style = rnd.choice([0, 1, 2, 4]) if female else rnd.choice([0, 1, 2, 3 if age >= 40 else 1])
        self.length = (18 + rnd.randrange(16)) if female else (rnd.randrange(2) * 10)
        self.brow_lift, self.brow_thick = rnd.random() * 2.5, (1.6 if female else 2.4 + rnd.random())
        self.eye_size = rnd.random() * 1.5 + (0.6 if female else 0)
        self.nose_long, self.nose_broad = rnd.randrange(4), rnd.random() * 3
        self.lips = (178, 84, 84, 255) if female else shade(self.skin, 0.72)
        self.mouth_w, self.smile = 7 + rnd.random() * 3, rnd.random() * 2.5
        self.beard = (not female) and age >= 24 and rnd.random() < 0.65
        self.full_beard = rnd.random() < 0.55
        self.moustache = (not female) and (self.beard or rnd.random() < 0.3)
        self.beard_depth = rnd.randrange(10) + (6 if age >= 50 else 0)
        self.helmet = (not female) and rnd.random() < 0.3
        self.metal = rnd.choice([(170, 170, 176, 255), (176, 150, 90, 255), (128, 126, 130, 255)])
        self.crest = rnd.choice([None, (170, 50, 40, 255), (230, 230, 220, 255)])
        self.armour = (not female) and rnd.random() < 0.4
        self.scar = (not female) and rnd.random() < 0.12
        self.ornament = female and rnd.random() < 0.5
        self.earrings = female and rnd.random() < 0.5
        self.jewel = rnd.choice([(200, 50, 60, 255), (60, 120, 190, 255), (230, 200, 90, 255)])
        self.big_ears = rnd.randrange(2)
        self.marks = [(48 + rnd.random() * 32, 66 + rnd.random() * 16)] if rnd.random() < 0.2 else []

    def draw(self, p):
        if self.beard and not self.helmet:
            beard_back(p, self.hair, self.beard_depth)
        if not self.helmet or self.female:
            hair_back(p, self.hair, self.length if self.female or not self.helmet else 0)
        face(p, self.skin, self.shape, self.clothes, self.female, self.armour)
        ears(p, self.skin, self.big_ears)
        brows(p, shade(self.hair, 0.8) if self.hair not in (GREY, WHITE) else self.hair, self.brow_lift,
              self.brow_thick)
        eyes(p, self.iris, self.eye_size, self.female, self.age)
        nose(p, self.skin, self.nose_long, self.nose_broad)
        if self.moustache:
            moustache(p, self.hair, 1 + self.nose_long)
        mouth(p, self.lips, self.mouth_w, self.smile)
        for x, y in self.marks:
            mark(p, x, y, shade(self.skin, 0.55))
        if self.age >= 50:
            # The years: lines at the eyes' corners and across the brow.
            line = shade(self.skin, 0.78)
            for s in (-1, 1):
                for dy in (-1.5, 1.5):
                    p.line([(64 + s * 22, 62 + dy * 0.5), (64 + s * 26, 62 + dy * 1.6)], line, 0.7)
            p.line([(54, 44), (74, 44)], line, 0.7)
        if self.scar:
            scar(p)
        if self.helmet:
            helmet(p, self.metal, self.crest)
        else:
            hair_front(p, self.hair, self.style, self.female)
        if self.ornament:
            hair_ornament(p, self.jewel)
        if self.earrings:
            earrings(p, self.jewel)
        if self.beard:
            beard(p, self.hair, self.beard_depth, self.full_beard)


def age_of(general, start_year):
    born = general.get("born")
    return start_year - born if born else 26 + general["id"] % 30


def head(general, start_year, size=(96, 120), clothes=None):
    """A general's head as the lists show it: the face grid's middle, 96 x 120 at its own size."""
    w, h = size
    unit = w / 104.0
    p = Painter(w, h, 3, unit=unit, origin=(-12 * unit, -2 * unit))
    background_head(p)
    Looks(general["id"] * 7919 + 17, general["female"], age_of(general, start_year), clothes).draw(p)
    return p.result()


def background_head(p):
    p.rect(0, -10, 128, 140, (66, 78, 100, 255))
    p.ellipse(4, -20, 124, 110, (84, 98, 124, 255))


def figure(general, start_year, size, clothes=None, backdrop=True):
    """A large portrait: the same face, seen to the chest, filling a tall picture; without its backdrop the
    figure stands on whatever the page puts behind it."""
    w, h = size
    unit = w / 140.0
    p = Painter(w, h, 2, unit=unit, origin=((w - 128 * unit) / 2, h * 0.1))
    if backdrop:
        p.rect(-40, -200, 200, 400, (58, 66, 86, 255))
        p.ellipse(-20, -30, 148, 130, (80, 92, 118, 255))
    Looks(general["id"] * 7919 + 17, general["female"], age_of(general, start_year), clothes).draw(p)
    # The body goes on below the shoulders to the picture's foot.
    looks = Looks(general["id"] * 7919 + 17, general["female"], age_of(general, start_year), clothes)
    body = (150, 150, 156, 255) if looks.armour else looks.clothes
    p.polygon([(6, 127), (122, 127), (134, 400), (-6, 400)], body)
    p.line([(64, 122), (64, 400)], shade(body, 0.7), 1.2)
    p.rect(-6, 170, 134, 177, shade(body, 0.6))
    p.rect(58, 168, 70, 179, (200, 170, 80, 255))
    return p.result()
