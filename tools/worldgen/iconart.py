"""Small pictures of things: the weapons, armour, steeds, books and goods the item lists show, drawn on a plate
by kind so that a player tells a spear from a sword or a book from a sack at list size.

Each thing is drawn in a square of 100 units, upright, and may be turned about the middle; the plate behind it
is a bevelled tile tinted by the item's class. Everything is drawn with Pillow through the supersampling
painter, without random draws: the same kind gives the same bytes.
"""

import math

import numpy as np
from PIL import Image, ImageDraw

from art import Painter, shade

OUTLINE = (26, 22, 20, 255)
STEEL = (196, 204, 214, 255)
STEEL_DARK = (120, 128, 140, 255)
WOOD = (128, 84, 46, 255)
WOOD_DARK = (86, 54, 30, 255)
GOLD = (222, 182, 72, 255)
GOLD_DARK = (150, 112, 36, 255)
LEATHER = (140, 92, 54, 255)
CLOTH_RED = (170, 48, 40, 255)
PAPER = (232, 220, 186, 255)
JADE = (86, 170, 120, 255)
BRONZE = (176, 120, 58, 255)


class Pen:
    """Draws in a 100-unit square turned by `angle` degrees about its middle, on a painter of any size."""

    def __init__(self, painter, side, angle=0.0):
        self.p = painter
        self.k = side / 100.0
        self.c, self.s = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def _t(self, points):
        out = []
        for x, y in points:
            dx, dy = x - 50, y - 50
            out.append(((50 + dx * self.c - dy * self.s) * self.k, (50 + dx * self.s + dy * self.c) * self.k))
        return out

    def poly(self, points, fill, outline=OUTLINE, width=2.2):
        self.p.polygon(self._t(points), fill, outline, width * self.k)

    def line(self, points, fill, width):
        self.p.line(self._t(points), fill, width * self.k)

    def oval(self, cx, cy, rx, ry, fill, outline=OUTLINE, width=2.2, start=0, end=360, steps=36):
        pts = [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
                cy + ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]
        if end - start < 360:
            self.line(pts, outline, width + 2.4)
            self.line(pts, fill, width)
        else:
            self.poly(pts[:-1], fill, outline, width)

    def stroke(self, points, fill, width, edge=2.2):
        """A line with a dark edge around it."""
        self.line(points, OUTLINE, width + edge * 2)
        self.line(points, fill, width)

    def rect(self, x0, y0, x1, y1, fill, outline=OUTLINE, width=2.2):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, outline, width)


# ---- the things

def spear(pen):
    pen.stroke([(50, 94), (50, 28)], WOOD, 5)
    pen.poly([(50, 4), (58, 22), (50, 32), (42, 22)], STEEL)
    pen.line([(50, 7), (50, 29)], STEEL_DARK, 1.4)
    pen.rect(46, 30, 54, 35, BRONZE)


def glaive(pen):
    pen.stroke([(50, 95), (50, 34)], WOOD, 5)
    pen.poly([(46, 36), (46, 6), (58, 12), (64, 26), (54, 38)], STEEL)
    pen.line([(50, 10), (56, 30)], STEEL_DARK, 1.4)
    pen.rect(44, 36, 56, 41, BRONZE)


def sword(pen):
    pen.poly([(46, 64), (46, 14), (50, 5), (54, 14), (54, 64)], STEEL)
    pen.line([(50, 10), (50, 62)], STEEL_DARK, 1.4)
    pen.rect(32, 63, 68, 69, GOLD)
    pen.rect(46, 69, 54, 86, LEATHER)
    pen.oval(50, 90, 5, 5, GOLD)


def saber(pen):
    pts = [(46, 66)] + [(46 + 16 * math.sin(t / 10 * math.pi / 2) ** 2 * 0.8, 66 - 58 * t / 10) for t in range(1, 11)]
    back = [(54, 66)] + [(54 + 18 * math.sin(t / 10 * math.pi / 2) ** 2 * 0.8, 66 - 54 * t / 10) for t in range(1, 11)]
    pen.poly(pts + back[::-1], STEEL)
    pen.poly([(34, 63), (66, 63), (62, 69), (38, 69)], GOLD)
    pen.rect(46, 69, 54, 86, LEATHER)
    pen.oval(50, 90, 5, 5, GOLD)


def bow(pen):
    pen.oval(34, 50, 28, 44, WOOD, start=-80, end=80, width=5)
    pen.line([(39, 7), (39, 93)], (236, 230, 210, 255), 1.4)
    pen.stroke([(20, 50), (86, 50)], WOOD, 2.6)
    pen.poly([(86, 44), (96, 50), (86, 56)], STEEL)
    pen.poly([(20, 50), (12, 44), (16, 50), (12, 56)], CLOTH_RED)


def crossbow(pen):
    pen.stroke([(50, 16), (50, 92)], WOOD, 9)
    pen.oval(50, 44, 40, 24, STEEL_DARK, start=200, end=340, width=4.5)
    pen.line([(13, 36), (50, 52), (87, 36)], (236, 230, 210, 255), 1.4)
    pen.stroke([(50, 60), (50, 8)], WOOD_DARK, 2.6)
    pen.poly([(45, 12), (50, 2), (55, 12)], STEEL)
    pen.rect(46, 66, 54, 74, STEEL_DARK)


def axe(pen):
    pen.stroke([(50, 95), (50, 12)], WOOD, 6)
    pen.poly([(50, 18), (72, 8), (82, 28), (72, 48), (50, 38)], STEEL)
    pen.line([(78, 12), (84, 28), (78, 44)], (236, 240, 246, 255), 1.6)
    pen.poly([(50, 22), (34, 18), (38, 28), (34, 38), (50, 34)], STEEL_DARK)


def halberd(pen):
    pen.stroke([(50, 96), (50, 14)], WOOD, 5)
    pen.poly([(50, 2), (55, 16), (50, 22), (45, 16)], STEEL)
    pen.poly([(52, 22), (74, 16), (80, 32), (74, 46), (52, 40)], STEEL)
    pen.poly([(48, 26), (30, 32), (48, 36)], STEEL_DARK)


def trident(pen):
    pen.stroke([(50, 96), (50, 36)], WOOD, 5)
    pen.stroke([(30, 14), (30, 36), (70, 36), (70, 14)], STEEL, 4)
    pen.stroke([(50, 36), (50, 6)], STEEL, 4)
    for x in (30, 50, 70):
        pen.poly([(x - 5, 16 if x != 50 else 8), (x, 2 if x == 50 else 8), (x + 5, 16 if x != 50 else 8)], STEEL)


def mace(pen):
    pen.stroke([(50, 95), (50, 38)], WOOD, 6)
    for k in range(8):
        a = math.radians(k * 45)
        pen.poly([(50 + 12 * math.cos(a - 0.35), 26 + 12 * math.sin(a - 0.35)),
                  (50 + 24 * math.cos(a), 26 + 24 * math.sin(a)),
                  (50 + 12 * math.cos(a + 0.35), 26 + 12 * math.sin(a + 0.35))], STEEL_DARK)
    pen.oval(50, 26, 15, 15, STEEL)
    pen.rect(45, 80, 55, 90, LEATHER)


def maul(pen):
    pen.stroke([(50, 95), (50, 30)], WOOD, 6)
    pen.rect(26, 12, 74, 38, STEEL_DARK)
    pen.rect(26, 12, 74, 18, STEEL, None)
    pen.rect(22, 10, 30, 40, STEEL)
    pen.rect(70, 10, 78, 40, STEEL)


def jerkin(pen, fill=LEATHER, trim=WOOD_DARK):
    body = [(30, 14), (42, 10), (50, 18), (58, 10), (70, 14), (86, 30), (76, 42), (70, 36), (70, 90), (30, 90),
            (30, 36), (24, 42), (14, 30)]
    pen.poly(body, fill)
    pen.line([(50, 18), (50, 90)], trim, 1.6)
    for y in (40, 56, 72):
        pen.oval(50, y, 2.5, 2.5, GOLD, width=1)
    pen.line([(30, 80), (70, 80)], trim, 3)


def mail(pen):
    jerkin(pen, (150, 156, 166, 255), (90, 96, 106, 255))
    for row in range(6):
        for col in range(5):
            pen.oval(36 + col * 7 + (row % 2) * 3.5, 30 + row * 8, 2.6, 2.6, (196, 202, 212, 255),
                     (96, 100, 110, 255), 1)


def plate(pen):
    body = [(30, 18), (50, 14), (70, 18), (74, 50), (66, 88), (34, 88), (26, 50)]
    pen.poly(body, STEEL)
    pen.line([(50, 16), (50, 86)], STEEL_DARK, 1.6)
    pen.line([(30, 50), (70, 50)], STEEL_DARK, 1.6)
    pen.line([(33, 68), (67, 68)], STEEL_DARK, 1.6)
    pen.oval(20, 26, 12, 10, STEEL_DARK)
    pen.oval(80, 26, 12, 10, STEEL_DARK)
    pen.line([(38, 26), (44, 40)], (236, 240, 246, 255), 2)


def mantle(pen, fill=(60, 90, 150, 255)):
    pen.poly([(40, 10), (60, 10), (84, 88), (50, 94), (16, 88)], fill)
    pen.poly([(40, 10), (50, 24), (60, 10)], shade(fill, 0.7))
    pen.line([(44, 30), (34, 86)], shade(fill, 0.75), 1.6)
    pen.line([(56, 30), (66, 86)], shade(fill, 0.75), 1.6)
    pen.oval(50, 14, 5, 5, GOLD)


def horse(pen):
    head = [(34, 92), (36, 60), (40, 40), (46, 24), (44, 10), (52, 18), (58, 14), (60, 24), (74, 40), (86, 54),
            (84, 62), (74, 64), (62, 56), (58, 66), (64, 92)]
    pen.poly(head, (150, 98, 58, 255))
    pen.poly([(46, 24), (38, 30), (30, 52), (28, 80), (36, 60), (40, 40)], (60, 40, 26, 255))
    pen.oval(62, 36, 3, 3, OUTLINE, width=1)
    pen.oval(82, 58, 2, 2, OUTLINE, width=1)
    pen.stroke([(70, 42), (76, 58), (62, 58)], CLOTH_RED, 1.6, 1.2)


def seal(pen, fill=JADE):
    pen.rect(24, 56, 76, 90, fill)
    pen.rect(24, 56, 76, 62, shade(fill, 1.25), None)
    pen.poly([(34, 56), (36, 36), (50, 22), (64, 36), (66, 56)], shade(fill, 0.85))
    pen.oval(50, 24, 8, 8, fill)
    pen.line([(36, 74), (64, 74)], CLOTH_RED, 3)
    pen.line([(50, 66), (50, 84)], CLOTH_RED, 3)


def mirror(pen):
    pen.stroke([(50, 72), (50, 94)], BRONZE, 7)
    pen.oval(50, 40, 32, 32, BRONZE)
    pen.oval(50, 40, 24, 24, (214, 222, 222, 255), (120, 80, 40, 255), 2)
    pen.line([(38, 30), (46, 22)], (255, 255, 255, 255), 2.6)


def banner(pen, fill=CLOTH_RED):
    pen.stroke([(24, 96), (24, 6)], WOOD, 4)
    pen.poly([(27, 12), (84, 12), (72, 34), (84, 56), (27, 56)], fill)
    pen.oval(50, 34, 9, 9, GOLD)
    pen.oval(24, 6, 4, 4, GOLD)


def ring(pen):
    pen.oval(50, 60, 23, 23, GOLD, start=0, end=359.9, width=8, steps=48)
    pen.poly([(40, 30), (50, 18), (60, 30), (50, 40)], (120, 40, 170, 255))
    pen.line([(46, 26), (50, 22)], (240, 220, 255, 255), 1.6)


def drum(pen):
    pen.rect(18, 34, 82, 78, CLOTH_RED)
    pen.oval(50, 78, 32, 9, shade(CLOTH_RED, 0.7))
    pen.oval(50, 34, 32, 9, PAPER)
    for x in (26, 38, 50, 62, 74):
        pen.line([(x, 42), (x, 84)], GOLD, 1.6)
    pen.stroke([(60, 30), (88, 6)], WOOD, 3)
    pen.oval(88, 6, 4, 4, PAPER)


def horn(pen):
    pts = [(16 + 64 * t / 12 + 8 * math.sin(t / 12 * math.pi), 82 - 64 * (t / 12) ** 1.6) for t in range(13)]
    top = [(x - 2 - 10 * t / 12, y - 2 - 12 * t / 12) for t, (x, y) in enumerate(pts)]
    bottom = [(x + 2 + 10 * t / 12, y + 2 + 12 * t / 12) for t, (x, y) in enumerate(pts)]
    pen.poly(top + bottom[::-1], (226, 206, 160, 255))
    for t in (3, 6, 9):
        pen.line([top[t], bottom[t]], GOLD_DARK, 2.4)
    pen.oval(pts[-1][0] + 4, pts[-1][1] + 3, 10, 14, (120, 96, 60, 255))


def book(pen, fill=(120, 40, 36, 255)):
    pen.poly([(24, 16), (74, 12), (80, 84), (30, 90)], PAPER)
    pen.poly([(20, 14), (70, 10), (76, 82), (26, 88)], fill)
    pen.line([(27, 16), (33, 86)], shade(fill, 0.6), 3)
    pen.rect(40, 30, 62, 44, GOLD)
    pen.line([(44, 56), (64, 54)], GOLD, 1.6)
    pen.line([(45, 62), (65, 60)], GOLD, 1.6)


def scroll(pen):
    pen.rect(24, 20, 76, 80, PAPER)
    for y in (34, 44, 54, 64):
        pen.line([(32, y), (68, y)], (120, 100, 70, 255), 1.6)
    pen.oval(50, 18, 32, 6, shade(PAPER, 0.85))
    pen.oval(50, 82, 32, 6, shade(PAPER, 0.85))
    pen.rect(14, 14, 20, 24, WOOD)
    pen.rect(80, 14, 86, 24, WOOD)
    pen.rect(14, 76, 20, 86, WOOD)
    pen.rect(80, 76, 86, 86, WOOD)
    pen.oval(62, 72, 6, 6, CLOTH_RED)


def potion(pen, fill=(60, 160, 90, 255)):
    pen.rect(43, 8, 57, 18, WOOD)
    pen.poly([(44, 18), (56, 18), (56, 34), (76, 54), (76, 82), (66, 92), (34, 92), (24, 82), (24, 54), (44, 34)],
             (210, 228, 232, 255))
    pen.poly([(26, 60), (74, 60), (74, 81), (65, 90), (35, 90), (26, 81)], fill, None)
    pen.line([(32, 56), (32, 80)], (255, 255, 255, 255), 2.4)


def sack(pen, fill=(196, 170, 120, 255)):
    pen.poly([(34, 30), (66, 30), (82, 58), (80, 84), (66, 92), (34, 92), (20, 84), (18, 58)], fill)
    pen.poly([(36, 30), (30, 14), (42, 20), (50, 10), (58, 20), (70, 14), (64, 30)], shade(fill, 0.85))
    pen.line([(34, 30), (66, 30)], WOOD_DARK, 3)
    pen.line([(34, 54), (40, 84)], shade(fill, 0.75), 1.6)


def ingots(pen, fill=(150, 156, 166, 255)):
    for x, y in ((16, 62), (50, 62), (33, 40)):
        pen.poly([(x, y + 22), (x + 4, y), (x + 30, y), (x + 34, y + 22)], fill)
        pen.poly([(x + 4, y), (x + 30, y), (x + 27, y + 5), (x + 7, y + 5)], shade(fill, 1.25), None)


def logs(pen):
    for x, y in ((30, 70), (70, 70), (50, 38)):
        pen.rect(x - 22, y - 14, x + 2, y + 14, WOOD)
        pen.oval(x + 6, y, 10, 14, (206, 164, 110, 255))
        pen.oval(x + 6, y, 4, 6, (160, 116, 70, 255), None)


def bale(pen, fill=(176, 70, 130, 255)):
    pen.rect(14, 30, 86, 80, fill)
    for x in (26, 44, 62, 80):
        pen.line([(x - 8, 30), (x + 4, 80)], shade(fill, 0.8), 2)
    pen.rect(14, 48, 86, 58, GOLD)
    pen.oval(14, 55, 6, 25, shade(fill, 1.2))


def gems(pen):
    colours = [(200, 40, 60, 255), (60, 120, 210, 255), (240, 180, 40, 255), (80, 180, 120, 255)]
    pen.line([(14, 20)] + [(14 + 72 * t / 10, 20 + 60 * math.sin(t / 10 * math.pi)) for t in range(11)],
             GOLD_DARK, 1.6)
    for k in range(5):
        t = (k + 0.5) / 5
        pen.oval(14 + 72 * t, 20 + 60 * math.sin(t * math.pi), 7, 7, colours[k % 4])
    pen.poly([(40, 64), (50, 54), (60, 64), (50, 90)], (120, 200, 230, 255))
    pen.line([(44, 63), (50, 58)], (255, 255, 255, 255), 1.4)


def tally(pen, fill=BRONZE):
    pen.poly([(30, 10), (70, 10), (74, 86), (50, 94), (26, 86)], fill)
    pen.oval(50, 22, 5, 5, (40, 30, 20, 255), None)
    for y in (40, 52, 64, 76):
        pen.line([(38, y), (62, y)], shade(fill, 0.6), 2)


def crown(pen):
    pen.poly([(16, 74), (14, 30), (32, 50), (50, 22), (68, 50), (86, 30), (84, 74)], GOLD)
    pen.rect(16, 70, 84, 84, GOLD_DARK)
    for x, c in ((32, (200, 40, 60, 255)), (50, (60, 120, 210, 255)), (68, (80, 180, 120, 255))):
        pen.oval(x, 77, 4, 4, c, width=1)
    for x, y in ((14, 30), (50, 22), (86, 30)):
        pen.oval(x, y, 4, 4, PAPER, width=1)


def lantern(pen):
    pen.oval(50, 10, 6, 6, OUTLINE, OUTLINE, 1)
    pen.poly([(36, 24), (64, 24), (70, 32), (30, 32)], BRONZE)
    pen.rect(32, 32, 68, 78, (250, 200, 90, 255))
    pen.oval(50, 56, 8, 12, (255, 246, 200, 255), None)
    for x in (32, 50, 68):
        pen.line([(x, 32), (x, 78)], WOOD_DARK, 2.4)
    pen.poly([(30, 78), (70, 78), (64, 88), (36, 88)], BRONZE)


def chest(pen, fill=(130, 70, 40, 255)):
    pen.rect(14, 44, 86, 86, fill)
    pen.poly([(14, 44), (18, 26), (82, 26), (86, 44)], shade(fill, 1.15))
    for x in (24, 76):
        pen.rect(x - 3, 26, x + 3, 86, GOLD_DARK)
    pen.rect(44, 40, 56, 54, GOLD)


def cup(pen, fill=(200, 208, 216, 255)):
    pen.poly([(22, 16), (78, 16), (70, 44), (56, 56), (44, 56), (30, 44)], fill)
    pen.rect(46, 56, 54, 76, fill)
    pen.poly([(30, 76), (70, 76), (74, 88), (26, 88)], fill)
    pen.oval(50, 17, 28, 5, shade(fill, 0.7))
    pen.line([(32, 24), (38, 40)], (255, 255, 255, 255), 2.4)


def bell(pen):
    pen.poly([(34, 22), (66, 22), (72, 60), (84, 78), (16, 78), (28, 60)], BRONZE)
    pen.oval(50, 16, 8, 6, BRONZE)
    pen.oval(50, 84, 7, 6, BRONZE)
    pen.line([(24, 70), (76, 70)], GOLD, 2)


def helm(pen):
    pen.poly([(20, 70), (22, 38), (34, 20), (50, 14), (66, 20), (78, 38), (80, 70), (64, 82), (62, 52), (38, 52),
              (36, 82)], STEEL)
    pen.rect(47, 52, 53, 72, STEEL_DARK)
    pen.poly([(46, 14), (50, 2), (54, 14)], CLOTH_RED)
    pen.line([(30, 34), (40, 24)], (240, 244, 250, 255), 2.4)


def shield(pen, fill=(60, 90, 150, 255)):
    pen.poly([(18, 14), (82, 14), (80, 52), (50, 92), (20, 52)], fill)
    pen.poly([(24, 20), (76, 20), (74, 50), (50, 84), (26, 50)], fill, GOLD, 2.4)
    pen.poly([(50, 26), (62, 44), (50, 66), (38, 44)], GOLD)


def coins(pen):
    for k, (x, y) in enumerate(((30, 70), (58, 74), (44, 54), (70, 50), (40, 30))):
        pen.oval(x, y, 16, 10, GOLD)
        pen.oval(x, y, 9, 5, GOLD_DARK, None)


def grain(pen):
    pen.stroke([(50, 92), (50, 20)], (190, 160, 70, 255), 2.2, 1.2)
    for k in range(6):
        y = 24 + k * 10
        for side in (-1, 1):
            pen.oval(50 + side * 9, y, 6, 9, (226, 190, 80, 255), width=1.4)
    pen.stroke([(30, 92), (40, 40)], (190, 160, 70, 255), 2, 1.2)
    pen.stroke([(70, 92), (60, 40)], (190, 160, 70, 255), 2, 1.2)


def dish(pen):
    pen.oval(50, 66, 40, 18, (230, 230, 220, 255))
    pen.oval(50, 64, 30, 12, (210, 210, 200, 255), None)
    pen.oval(50, 54, 24, 16, (170, 90, 40, 255))
    pen.line([(38, 50), (60, 44)], (220, 150, 90, 255), 2.4)
    pen.stroke([(70, 40), (88, 20)], PAPER, 4)


def jug(pen, fill=(120, 150, 190, 255)):
    pen.poly([(40, 10), (60, 10), (58, 26), (76, 48), (72, 84), (60, 92), (40, 92), (28, 84), (24, 48), (42, 26)], fill)
    pen.oval(76, 50, 10, 16, fill, start=-90, end=90, width=3.5)
    pen.rect(38, 6, 62, 12, CLOTH_RED)
    pen.line([(32, 52), (34, 78)], (255, 255, 255, 255), 2.2)


def sash(pen):
    pen.poly([(20, 16), (36, 10), (84, 80), (68, 88)], CLOTH_RED)
    pen.poly([(60, 70), (50, 96), (62, 90), (70, 98), (74, 74)], shade(CLOTH_RED, 0.8))
    pen.oval(58, 56, 9, 9, GOLD)


def gauntlet(pen):
    pen.poly([(30, 94), (30, 60), (24, 40), (32, 36), (38, 48), (38, 16), (46, 14), (48, 40), (50, 12), (58, 12),
              (58, 40), (62, 16), (70, 18), (68, 46), (76, 30), (82, 34), (72, 66), (70, 94)], STEEL)
    pen.rect(28, 78, 72, 94, GOLD_DARK)


STONE = (176, 168, 150, 255)
WATER = (70, 130, 190, 255)
LEAF = (70, 140, 64, 255)


def _battlements(pen, x0, x1, y, fill=STONE, step=10):
    x = x0
    while x < x1 - 1:
        pen.rect(x, y - 8, min(x + step * 0.6, x1), y + 1, fill)
        x += step


def tower(pen):
    pen.rect(30, 24, 70, 92, STONE)
    _battlements(pen, 26, 74, 24, step=12)
    pen.rect(26, 22, 74, 30, STONE)
    pen.rect(44, 40, 56, 54, (50, 40, 34, 255))
    pen.poly([(42, 92), (42, 74), (50, 66), (58, 74), (58, 92)], WOOD_DARK)
    pen.stroke([(50, 14), (50, 2)], WOOD_DARK, 1.6)
    pen.poly([(51, 2), (64, 6), (51, 10)], CLOTH_RED)


def rampart(pen):
    pen.rect(8, 44, 92, 90, STONE)
    _battlements(pen, 8, 92, 44, step=14)
    for y in (58, 74):
        pen.line([(10, y), (90, y)], shade(STONE, 0.7), 1.6)
    for x, y in ((30, 44), (60, 58), (40, 74), (76, 74), (20, 58)):
        pen.line([(x, y), (x, y + 16)], shade(STONE, 0.7), 1.6)


def gatehouse(pen):
    pen.rect(12, 30, 34, 92, STONE)
    pen.rect(66, 30, 88, 92, STONE)
    pen.rect(30, 44, 70, 92, shade(STONE, 0.9))
    _battlements(pen, 12, 34, 30, step=9)
    _battlements(pen, 66, 88, 30, step=9)
    pen.poly([(38, 92), (38, 64), (50, 54), (62, 64), (62, 92)], WOOD)
    for x in (44, 50, 56):
        pen.line([(x, 60), (x, 92)], OUTLINE, 1.2)


def water(pen):
    pen.rect(8, 40, 92, 90, WATER)
    for y in (52, 66, 80):
        pen.line([(12 + 6 * k + (y % 3), y + 3 * math.sin(k)) for k in range(13)], (200, 226, 246, 255), 1.6)
    pen.rect(8, 30, 30, 42, (110, 150, 70, 255))
    pen.rect(70, 30, 92, 42, (110, 150, 70, 255))


def tree(pen):
    pen.stroke([(50, 92), (50, 52)], WOOD, 6)
    pen.oval(50, 38, 32, 28, LEAF)
    pen.oval(40, 32, 14, 12, shade(LEAF, 1.2), None)
    for x, y in ((34, 44), (58, 30), (64, 50), (46, 52)):
        pen.oval(x, y, 4, 4, CLOTH_RED, width=1)


def plough(pen):
    pen.stroke([(14, 30), (62, 62)], WOOD, 4)
    pen.stroke([(20, 22), (30, 42)], WOOD, 3)
    pen.poly([(56, 56), (84, 74), (70, 86), (52, 70)], STEEL)
    pen.line([(8, 90), (92, 90)], (120, 86, 50, 255), 4)


def mill(pen):
    pen.poly([(38, 92), (42, 44), (58, 44), (62, 92)], PAPER)
    pen.poly([(38, 46), (50, 32), (62, 46)], CLOTH_RED)
    for k in range(4):
        a = math.radians(45 + 90 * k)
        tip = (50 + 40 * math.cos(a), 40 + 40 * math.sin(a))
        pen.stroke([(50, 40), tip], WOOD, 2.2)
        side = (50 + 34 * math.cos(a + 0.25), 40 + 34 * math.sin(a + 0.25))
        mid = (50 + 12 * math.cos(a + 0.45), 40 + 12 * math.sin(a + 0.45))
        pen.poly([(50 + 12 * math.cos(a), 40 + 12 * math.sin(a)), tip, side, mid], (236, 228, 206, 255))
    pen.oval(50, 40, 4, 4, WOOD_DARK)
    pen.rect(46, 76, 54, 92, WOOD_DARK)


def scales(pen):
    pen.stroke([(50, 86), (50, 16)], BRONZE, 3)
    pen.stroke([(18, 26), (82, 26)], BRONZE, 3)
    pen.rect(36, 84, 64, 92, BRONZE)
    for x in (20, 80):
        pen.line([(x, 26), (x - 12, 58)], OUTLINE, 1.2)
        pen.line([(x, 26), (x + 12, 58)], OUTLINE, 1.2)
        pen.oval(x, 58, 14, 6, GOLD, start=0, end=180, width=3)
    pen.oval(50, 14, 4, 4, GOLD)


def ship(pen):
    pen.poly([(6, 62), (94, 62), (80, 84), (18, 84)], WOOD)
    pen.line([(8, 64), (92, 64)], shade(WOOD, 1.3), 2)
    pen.stroke([(50, 62), (50, 10)], WOOD_DARK, 2.6)
    pen.poly([(26, 16), (74, 16), (78, 54), (22, 54)], PAPER)
    pen.line([(26, 34), (76, 34)], shade(PAPER, 0.8), 1.6)
    pen.poly([(50, 6), (64, 10), (50, 14)], CLOTH_RED)
    pen.line([(4, 90), (96, 90)], WATER, 4)


def ram(pen):
    pen.poly([(12, 46), (50, 20), (88, 46)], (150, 110, 70, 255))
    pen.rect(14, 46, 86, 70, WOOD)
    pen.stroke([(4, 58), (84, 58)], WOOD_DARK, 7)
    pen.poly([(2, 50), (10, 50), (10, 66), (2, 66)], STEEL_DARK)
    for x in (28, 72):
        pen.oval(x, 76, 9, 9, WOOD_DARK)
        pen.oval(x, 76, 3, 3, STEEL, None)


def palisade(pen):
    for k in range(7):
        x = 12 + k * 12.5
        pen.poly([(x - 5, 92), (x - 5, 30), (x, 18 + (k % 2) * 6), (x + 5, 30), (x + 5, 92)], WOOD)
    pen.line([(6, 50), (94, 50)], WOOD_DARK, 3)
    pen.line([(6, 76), (94, 76)], WOOD_DARK, 3)


def sling(pen):
    pen.line([(22, 10), (44, 58)], (150, 110, 70, 255), 2)
    pen.line([(78, 10), (56, 58)], (150, 110, 70, 255), 2)
    pen.oval(50, 62, 10, 7, LEATHER)
    pen.oval(64, 28, 9, 9, STONE)
    pen.oval(32, 84, 8, 8, STONE)
    pen.oval(54, 86, 7, 7, STONE)


def catapult(pen):
    pen.rect(12, 66, 88, 76, WOOD)
    for x in (26, 74):
        pen.oval(x, 80, 9, 9, WOOD_DARK)
        pen.oval(x, 80, 3, 3, STEEL, None)
    pen.poly([(44, 66), (50, 44), (56, 66)], WOOD_DARK)
    pen.stroke([(50, 50), (18, 18)], WOOD, 4)
    pen.oval(16, 16, 8, 6, LEATHER)
    pen.oval(16, 12, 5, 5, STONE)
    pen.line([(50, 50), (80, 66)], (200, 184, 140, 255), 1.6)


KINDS = [
    ("spear", spear, 35), ("glaive", glaive, 35), ("sword", sword, 35), ("saber", saber, 35), ("bow", bow, 0),
    ("crossbow", crossbow, 0), ("axe", axe, 30), ("halberd", halberd, 35), ("trident", trident, 35),
    ("mace", mace, 35), ("maul", maul, 35), ("jerkin", jerkin, 0), ("mail", mail, 0), ("plate", plate, 0),
    ("mantle", mantle, 0), ("horse", horse, 0), ("seal", seal, 0), ("mirror", mirror, 0), ("banner", banner, 0),
    ("ring", ring, 0), ("drum", drum, 0), ("horn", horn, 0), ("book", book, -8), ("scroll", scroll, 0),
    ("potion", potion, 0), ("sack", sack, 0), ("ingots", ingots, 0), ("logs", logs, 0), ("bale", bale, 0),
    ("gems", gems, 0), ("tally", tally, 0), ("crown", crown, 0), ("lantern", lantern, 0), ("chest", chest, 0),
    ("cup", cup, 0), ("bell", bell, 0), ("helm", helm, 0), ("shield", shield, 0), ("coins", coins, 0),
    ("grain", grain, 0), ("dish", dish, 0), ("jug", jug, 0), ("sash", sash, 0), ("gauntlet", gauntlet, 0),
    ("tower", tower, 0), ("rampart", rampart, 0), ("gatehouse", gatehouse, 0), ("water", water, 0),
    ("tree", tree, 0), ("plough", plough, 0), ("mill", mill, 0), ("scales", scales, 0), ("ship", ship, 0),
    ("ram", ram, 0), ("palisade", palisade, 0), ("sling", sling, 0), ("catapult", catapult, 0),
]
KIND_INDEX = {name: k for k, (name, _draw, _angle) in enumerate(KINDS)}


def kind_icon_number(kind):
    """The item icon number of a kind of thing: 1 and up, in the order of KINDS."""
    return 1 + KIND_INDEX[kind]


# ---- plates

def plate_image(side, fill, rim=(170, 134, 70, 255), radius=0.14):
    """A bevelled square tile: a lit centre fading to its class colour, a dark groove and a metal rim."""
    y, x = np.mgrid[0:side, 0:side].astype(np.float64) / max(1, side - 1)
    d = np.sqrt((x - 0.42) ** 2 + (y - 0.38) ** 2)
    base = np.asarray(fill[:3], dtype=np.float64)
    rgb = base[None, None, :] * (1.35 - 0.75 * np.clip(d, 0, 1))[..., None]
    out = np.zeros((side, side, 4), dtype=np.uint8)
    out[..., :3] = np.clip(np.rint(rgb), 0, 255).astype(np.uint8)
    out[..., 3] = 255
    image = Image.fromarray(out, "RGBA")
    scale = 4
    ring = Image.new("RGBA", (side * scale, side * scale), (0, 0, 0, 0))
    d = ImageDraw.Draw(ring)
    r = int(side * scale * radius)
    w = max(2, side * scale // 22)
    d.rounded_rectangle((0, 0, side * scale - 1, side * scale - 1), r, outline=shade(rim, 0.55), width=w + scale)
    d.rounded_rectangle((scale, scale, side * scale - 1 - scale, side * scale - 1 - scale), r, outline=rim, width=w)
    d.rounded_rectangle((w + scale, w + scale, side * scale - 1 - w - scale, side * scale - 1 - w - scale), r,
                        outline=shade(rim, 1.3), width=max(1, scale // 2))
    small = ring.convert("RGBa").resize((side, side), Image.LANCZOS).convert("RGBA")
    image.alpha_composite(small)
    # Corners outside the rounded rim: the plate's darkest colour, as JPEG pictures carry no alpha.
    mask = Image.new("L", (side * scale, side * scale), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, side * scale - 1, side * scale - 1), r, fill=255)
    mask = mask.resize((side, side), Image.LANCZOS)
    back = Image.new("RGBA", (side, side), shade(fill, 0.35))
    return Image.composite(image, back, mask)


def thing(kind, side, ghost=False):
    """The thing alone on a clear layer, or (ghost) as a pale shape for an empty slot."""
    _name, draw, angle = KINDS[KIND_INDEX[kind]]
    painter = Painter(side, side)
    pen = Pen(painter, side, angle)
    draw(pen)
    layer = painter.result()
    if ghost:
        alpha = layer.getchannel("A").point(lambda a: a * 45 // 100)
        pale = Image.new("RGBA", layer.size, (235, 225, 200, 255))
        pale.putalpha(alpha)
        return pale
    return layer


def item_picture(kind, side, fill, margin=0.12):
    """A thing on its plate, with a soft shadow below it."""
    image = plate_image(side, fill)
    inner = int(side * (1 - 2 * margin))
    art = thing(kind, inner)
    shadow = Image.new("RGBA", art.size, (0, 0, 0, 255))
    shadow.putalpha(art.getchannel("A").point(lambda a: a * 55 // 100))
    off = int(side * margin)
    image.alpha_composite(shadow, (off + max(1, side // 40), off + max(1, side // 30)))
    image.alpha_composite(art, (off, off))
    return image


def empty_slot_picture(kind, side, fill=(52, 48, 44, 255)):
    """An empty equipment slot: a sunken plate with the pale shape of what belongs there."""
    image = plate_image(side, fill, rim=(110, 96, 76, 255))
    inner = int(side * 0.7)
    off = (side - inner) // 2
    image.alpha_composite(thing(kind, inner, ghost=True), (off, off))
    return image


# ---- which thing an item is

# Words of an item's name that say what it is, tried in order (the first found wins).
NAME_WORDS = [
    ("crossbow", "crossbow"), ("bow", "bow"), ("spear", "spear"), ("lance", "spear"), ("glaive", "glaive"),
    ("halberd", "halberd"), ("trident", "trident"), ("sabre", "saber"), ("saber", "saber"), ("blade", "sword"),
    ("sword", "sword"), ("axe", "axe"), ("mace", "mace"), ("maul", "maul"), ("shield", "shield"), ("helm", "helm"),
    ("gauntlet", "gauntlet"), ("jerkin", "jerkin"), ("mail", "mail"), ("hauberk", "mail"), ("coat", "mail"),
    ("plate", "plate"), ("cuirass", "plate"), ("mantle", "mantle"), ("cloak", "mantle"), ("robe", "mantle"),
    ("veil", "mantle"), ("sash", "sash"), ("seal", "seal"), ("mirror", "mirror"), ("banner", "banner"),
    ("ring", "ring"), ("bracelet", "ring"), ("stirrup", "ring"), ("comb", "ring"), ("hairpin", "ring"),
    ("drum", "drum"), ("horn", "horn"), ("lamp", "lantern"), ("lantern", "lantern"), ("incense", "lantern"),
    ("crown", "crown"), ("tally", "tally"), ("summons", "scroll"), ("writ", "scroll"), ("charter", "scroll"),
    ("screen", "scroll"), ("fan", "scroll"), ("parasol", "banner"), ("notes", "scroll"), ("paper", "scroll"),
    ("ink", "jug"), ("brush", "scroll"), ("casket", "chest"), ("chest", "chest"), ("box", "chest"), ("bag", "sack"),
    ("ewer", "jug"), ("wine", "jug"), ("brandy", "jug"), ("cup", "cup"), ("bowl", "cup"), ("bell", "bell"),
    ("salt", "sack"), ("horses", "horse"), ("logs", "logs"), ("gates", "logs"), ("stones", "ingots"),
    ("ingot", "ingots"), ("tea", "ingots"), ("bale", "bale"), ("cloth", "bale"), ("silk", "bale"),
    ("amber", "gems"), ("jade", "gems"), ("pearl", "gems"), ("coral", "gems"), ("pendant", "gems"),
    ("beads", "gems"), ("herb", "grain"), ("lion", "seal"), ("relic", "crown"), ("saddle", "horse"),
    ("mutton", "dish"), ("carp", "dish"), ("duck", "dish"), ("venison", "dish"), ("feast", "dish"),
]
# By class when no word says it: 1 mounts, 2 weapons, 3 armour, 5..8 gear, 9 medicine, 10 goods.
CLASS_KINDS = {1: "horse", 2: "sword", 3: "mail", 5: "seal", 6: "book", 7: "banner", 8: "chest", 9: "potion",
               10: "sack"}


def item_kind(name, cls):
    """The thing an item is drawn as, from its name and class."""
    if cls == 1:
        return "horse"
    if cls == 6:
        return "book"
    if cls == 9:
        return "potion"
    words = name.lower()
    for word, kind in NAME_WORDS:
        if word in words:
            return kind
    return CLASS_KINDS.get(cls, "chest")


# The thing each technology's word stands for (the hall's own works, tools and arms).
TECHNOLOGY_KINDS = {
    "Furrow": "plough", "Terrace": "grain", "Canal": "water", "Granary": "sack", "Orchard": "tree", "Seed": "grain",
    "Plough": "plough", "Mill": "mill", "Weir": "water", "Dyke": "rampart",
    "Ledger": "book", "Coin": "coins", "Caravan": "horse", "Harbour": "ship", "Guild": "seal", "Fair": "bale",
    "Toll": "tally", "Scale": "scales", "Warehouse": "chest", "Bank": "ingots",
    "Rampart": "rampart", "Moat": "water", "Tower": "tower", "Gatehouse": "gatehouse", "Bastion": "tower",
    "Palisade": "palisade", "Beacon": "lantern", "Citadel": "crown", "Sally": "shield", "Watch": "horn",
    "Spear": "spear", "Bow": "bow", "Saddle": "horse", "Shield": "shield", "Banner": "banner", "Drill": "halberd",
    "Forge": "maul", "Ram": "ram", "Sling": "sling", "Galley": "ship",
}


def technology_kind(name):
    """The thing a technology's icon shows: its last word's (the first word is its stage)."""
    return TECHNOLOGY_KINDS.get(name.split()[-1], "book")


# The sheet pictures that show a thing rather than a word: the dispatch screen's weapon and boat marks, the
# formation grid's towers and walls, the unit class marks of the formation and the viewer (archers, horse,
# foot), the army class marks, the city scene's information marker.
SHEET_THINGS = {
    "new_public_63_1": "catapult", "new_public_63_2": "tower", "new_public_63_5": "ram", "new_public_63_6": "ship",
    "new_public_63_7": "ship", "new_public_63_8": "ship", "new_public_63_9": "ship", "new_public_63_3": "tower",
    "new_public_63_4": "rampart", "new_public_16_5": "horse", "new_public_16_6": "sword", "new_public_16_7": "bow",
    "information_button_1_n": "scroll",
}
SHEET_THINGS.update({"battlefield_21_%d" % k: ("bow", "horse", "sword")[k % 3] for k in range(12)})
# The personnel search's city kinds (a city, a seat, a fort, a pass, a port, a site) and the mission classes
# (farms, trade, dykes, walls, watch, an errand, an escort, a hunt, a quest, a gift) as the things they are.
SHEET_THINGS.update({"new_personnel_08" + ("_%d" % k if k else ""): kind for k, kind in
                     enumerate(("tower", "crown", "rampart", "gatehouse", "ship", "banner"))})
# A caravan's load: its food and its money.
SHEET_THINGS.update({"caravan_food": "sack", "caravan_money": "coins"})
SHEET_THINGS.update({"maincity_19_%d" % k: kind for k, kind in
                     enumerate(("plough", "scales", "water", "rampart", "lantern", "scroll", "shield", "bow",
                                "book", "chest"))})


def sheet_thing(name, width, height, fill):
    """The picture of a sheet entry named in SHEET_THINGS, on a plate of the entry's colour; None otherwise."""
    from art import to_canvas

    kind = SHEET_THINGS.get(name)
    if kind is None:
        return None
    side = min(width, height)
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    image.alpha_composite(item_picture(kind, side, fill, margin=0.1), ((width - side) // 2, (height - side) // 2))
    return to_canvas(image)
