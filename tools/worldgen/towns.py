"""The cities as the big map shows them, seen from above and a little from the south: houses with pitched
roofs, walls with towers, keeps, harbours, passes and temples. Each picture keeps the size of its atlas
rectangle and draws its town in the middle, leaving the rest see-through, so that neighbouring cities,
which stand a few cells apart, do not cover each other."""

import math
import random

from art import Painter, shade

PLASTER = (226, 212, 180, 255)
TIMBER = (150, 112, 76, 255)
ROOFS = [(172, 70, 52, 255), (150, 86, 60, 255), (120, 66, 50, 255), (186, 110, 66, 255), (96, 90, 96, 255)]
STONE = (168, 160, 146, 255)
DARK_STONE = (112, 104, 96, 255)
GOLD = (214, 176, 72, 255)
WATER = (56, 104, 150, 255)
GROUND = (150, 132, 96, 150)


def house(p, x, y, w, depth, height, roof, wall=PLASTER):
    """A house whose front foot runs through (x, y)."""
    p.rect(x - w / 2, y - height, x + w / 2, y, wall, shade(wall, 0.55), 0.5)
    p.polygon([(x - w / 2 - 1, y - height), (x + w / 2 + 1, y - height), (x + w / 2 - 1, y - height - depth),
               (x - w / 2 + 1, y - height - depth)], roof, shade(roof, 0.6), 0.5)
    p.line([(x - w / 2 + 1, y - height - depth * 0.5), (x + w / 2 - 1, y - height - depth * 0.5)],
           shade(roof, 0.75), 0.6)
    p.rect(x - 1, y - height * 0.6, x + 1, y, shade(wall, 0.45))


def tower(p, x, y, r, height, roof=(92, 70, 64, 255), stone=STONE):
    p.rect(x - r, y - height, x + r, y, stone, shade(stone, 0.55), 0.5)
    p.ellipse(x - r, y - r * 0.5, x + r, y + r * 0.5, stone)
    p.rect(x - r, y - height, x + r, y - r * 0.2, stone)
    p.line([(x - r, y - height), (x - r, y)], shade(stone, 0.55), 0.6)
    p.line([(x + r, y - height), (x + r, y)], shade(stone, 0.55), 0.6)
    p.polygon([(x - r - 1.5, y - height), (x + r + 1.5, y - height), (x, y - height - r * 2.2)], roof,
              shade(roof, 0.6), 0.5)
    p.polygon([(x, y - height - r * 2.2), (x + r + 1.5, y - height), (x + 0.5, y - height)], shade(roof, 0.75))


def ring(cx, cy, rx, ry, n):
    return [(cx + rx * math.cos(2 * math.pi * k / n - math.pi / 2), cy + ry * math.sin(2 * math.pi * k / n - math.pi / 2))
            for k in range(n)]


def wall(p, points, height, stone=STONE, towers=True, tower_r=4.0):
    """A closed wall through the points: the back part first, the houses go between, then the front."""
    n = len(points)
    segments = [(points[k], points[(k + 1) % n]) for k in range(n)]
    for (ax, ay), (bx, by) in segments:
        p.polygon([(ax, ay), (bx, by), (bx, by - height), (ax, ay - height)], shade(stone, 0.85),
                  shade(stone, 0.5), 0.5)
        p.line([(ax, ay - height), (bx, by - height)], shade(stone, 1.15), 1.2)
    if towers:
        for x, y in points:
            tower(p, x, y, tower_r, height + 4, stone=stone)


def front_wall(p, points, height, stone=STONE, tower_r=4.0, gate=True):
    """The southern half of a wall drawn again over the houses, with a gate in its middle."""
    cy = sum(y for _, y in points) / len(points)
    n = len(points)
    for k in range(n):
        (ax, ay), (bx, by) = points[k], points[(k + 1) % n]
        if ay >= cy and by >= cy:
            p.polygon([(ax, ay), (bx, by), (bx, by - height), (ax, ay - height)], stone, shade(stone, 0.5), 0.5)
            p.line([(ax, ay - height), (bx, by - height)], shade(stone, 1.2), 1.2)
            for t in range(1, 6):
                x = ax + (bx - ax) * t / 6
                y = ay + (by - ay) * t / 6
                p.rect(x - 0.8, y - height - 1.5, x + 0.8, y - height, shade(stone, 1.1))
    for x, y in points:
        if y >= cy:
            tower(p, x, y, tower_r, height + 4, stone=stone)
    if gate:
        bottom = max(points, key=lambda q: q[1])
        x, y = bottom
        p.rect(x - 4, y - height - 6, x + 4, y, shade(stone, 0.9), shade(stone, 0.5), 0.6)
        p.ellipse(x - 2.5, y - height + 1, x + 2.5, y - 3, (52, 40, 32, 255))
        p.rect(x - 2.5, y - height * 0.6, x + 2.5, y, (52, 40, 32, 255))


def houses(p, rnd, cx, cy, rx, ry, count, size=1.0, roofs=ROOFS, keep_clear=None):
    """Houses scattered in an ellipse, drawn from the back row to the front."""
    spots = []
    for _ in range(count * 3):
        a = rnd.random() * 2 * math.pi
        d = math.sqrt(rnd.random())
        x, y = cx + math.cos(a) * d * rx, cy + math.sin(a) * d * ry
        if keep_clear and abs(x - keep_clear[0]) < keep_clear[2] and abs(y - keep_clear[1]) < keep_clear[3]:
            continue
        if all(abs(x - sx) > 7 * size or abs(y - sy) > 5 * size for sx, sy in spots):
            spots.append((x, y))
        if len(spots) >= count:
            break
    for x, y in sorted(spots, key=lambda s: (s[1], s[0])):
        w = (7 + rnd.random() * 4) * size
        house(p, x, y, w, (4 + rnd.random() * 2) * size, (4 + rnd.random() * 2) * size, rnd.choice(roofs))


def keep(p, x, y, w, height, roof=(88, 70, 92, 255), banner=GOLD):
    p.rect(x - w / 2, y - height, x + w / 2, y, STONE, shade(STONE, 0.5), 0.6)
    for k in range(5):
        bx = x - w / 2 + k * w / 4
        p.rect(bx - 1, y - height - 2, bx + 1, y - height, STONE)
    p.polygon([(x - w / 2 - 2, y - height), (x + w / 2 + 2, y - height), (x + w / 4, y - height - w * 0.45),
               (x - w / 4, y - height - w * 0.45)], roof, shade(roof, 0.6), 0.6)
    p.line([(x, y - height - w * 0.45), (x, y - height - w * 0.45 - 9)], (70, 50, 40, 255), 0.8)
    p.polygon([(x, y - height - w * 0.45 - 9), (x + 6, y - height - w * 0.45 - 7.5), (x, y - height - w * 0.45 - 6)],
              banner)
    for k in range(3):
        wx = x - w / 3 + k * w / 3
        p.rect(wx - 1, y - height * 0.6, wx + 1, y - height * 0.35, (50, 40, 36, 255))


def ground_patch(p, cx, cy, rx, ry, colour=GROUND):
    p.ellipse(cx - rx, cy - ry, cx + rx, cy + ry, colour)


def town(p, rnd, cx, cy, level):
    """A town of size level 0 (a village behind a fence) to 3 (a walled city with its keep)."""
    rx = 34 + 12 * level
    ry = rx * 0.55
    ground_patch(p, cx, cy + 2, rx + 8, ry + 6)
    pts = ring(cx, cy, rx, ry, 8 if level >= 2 else 6)
    if level == 0:
        for x, y in pts + pts[:1]:
            pass
        p.line([*pts, pts[0]], (120, 90, 56, 255), 1.4)
        houses(p, rnd, cx, cy - 2, rx * 0.8, ry * 0.75, 9, 1.0)
        return
    height = 6 + 2 * level
    wall(p, pts, height, towers=False)
    for x, y in pts:
        if y < cy:
            tower(p, x, y, 3.5 + level * 0.5, height + 4)
    keep_box = (cx, cy - 2, 14 + 3 * level, 8 + level) if level >= 2 else None
    houses(p, rnd, cx, cy, rx * 0.82, ry * 0.75, 10 + 7 * level, 1.0 + 0.08 * level, keep_clear=keep_box)
    if level >= 2:
        keep(p, cx, cy + 2, 14 + 5 * level, 10 + 4 * level)
    front_wall(p, pts, height, tower_r=3.5 + level * 0.5)


def fortress(p, rnd, cx, cy, r):
    ground_patch(p, cx, cy + 2, r * 1.5, r * 0.9, (128, 120, 100, 150))
    pts = [(cx - r, cy - r * 0.55), (cx + r, cy - r * 0.55), (cx + r, cy + r * 0.55), (cx - r, cy + r * 0.55)]
    wall(p, pts, 9, DARK_STONE, towers=False)
    for x, y in pts[:2]:
        tower(p, x, y, 5, 14, stone=DARK_STONE)
    for k in range(3):
        house(p, cx - r * 0.55 + k * r * 0.55, cy - r * 0.15, 10, 4, 5, (110, 80, 60, 255), (190, 176, 150, 255))
    keep(p, cx, cy + r * 0.25, 20, 16, (70, 60, 60, 255), (200, 60, 50, 255))
    front_wall(p, pts, 9, DARK_STONE, tower_r=5)


def harbour(p, rnd, cx, cy, r):
    p.ellipse(cx - r * 1.6, cy - r * 0.2, cx + r * 0.4, cy + r * 0.95, WATER)
    p.ellipse(cx - r * 1.45, cy - r * 0.05, cx + r * 0.2, cy + r * 0.8, shade(WATER, 1.12))
    ground_patch(p, cx + r * 0.35, cy - r * 0.1, r * 1.0, r * 0.55)
    for k in range(2):
        y = cy + r * (0.15 + 0.3 * k)
        p.rect(cx - r * 0.9, y - 1.2, cx - r * 0.1, y + 1.2, (140, 104, 70, 255), (90, 66, 46, 255), 0.4)
    for k, (bx, by) in enumerate(((cx - r * 0.95, cy + r * 0.3), (cx - r * 0.6, cy + r * 0.62))):
        p.polygon([(bx - 7, by), (bx + 7, by), (bx + 5, by + 3), (bx - 5, by + 3)], (110, 76, 50, 255))
        p.line([(bx, by), (bx, by - 11)], (80, 60, 40, 255), 0.8)
        p.polygon([(bx + 0.5, by - 11), (bx + 6, by - 3), (bx + 0.5, by - 3)], (236, 230, 214, 255))
    houses(p, rnd, cx + r * 0.4, cy - r * 0.15, r * 0.75, r * 0.38, 10, 1.0)
    tower(p, cx - r * 0.05, cy + r * 0.05, 4, 18, (160, 60, 48, 255))


def mountain(p, x, y, w, h, body=(128, 114, 100, 255)):
    p.polygon([(x - w, y), (x, y - h), (x + w * 0.2, y)], shade(body, 1.2))
    p.polygon([(x, y - h), (x + w, y), (x + w * 0.2, y)], shade(body, 0.7))
    p.polygon([(x, y - h), (x - w * 0.3, y - h * 0.7), (x + w * 0.05, y - h * 0.65), (x + w * 0.3, y - h * 0.7)],
              (240, 242, 246, 255))


def mountain_pass(p, rnd, cx, cy, r):
    ground_patch(p, cx, cy + 3, r * 1.6, r * 0.6, (138, 126, 104, 150))
    mountain(p, cx - r * 1.0, cy + 4, r * 0.8, r * 1.1)
    mountain(p, cx + r * 1.0, cy + 4, r * 0.8, r * 1.05)
    pts = [(cx - r * 0.55, cy), (cx + r * 0.55, cy)]
    p.polygon([(pts[0][0], cy), (pts[1][0], cy), (pts[1][0], cy - 10), (pts[0][0], cy - 10)], STONE,
              shade(STONE, 0.5), 0.6)
    for x, y in pts:
        tower(p, x, y + 1, 5, 15)
    p.rect(cx - 4, cy - 9, cx + 4, cy, (60, 46, 36, 255))
    p.polygon([(cx - 5, cy - 10), (cx + 5, cy - 10), (cx, cy - 15)], (150, 60, 50, 255))


def small_capital(p, rnd, cx, cy, r):
    ground_patch(p, cx, cy + 2, r * 1.4, r * 0.8)
    pts = ring(cx, cy, r * 1.1, r * 0.6, 8)
    wall(p, pts, 8, towers=False)
    houses(p, rnd, cx, cy, r * 0.85, r * 0.45, 9, 0.9, keep_clear=(cx, cy, 14, 8))
    keep(p, cx, cy + 3, 22, 14, (150, 60, 48, 255))
    front_wall(p, pts, 8)


def temple(p, rnd, cx, cy, r, roof=(70, 100, 96, 255)):
    ground_patch(p, cx, cy + 4, r * 1.5, r * 0.75, (170, 156, 120, 160))
    for k in range(3):
        w = r * (1.2 - 0.22 * k)
        y = cy + 6 - k * 5
        p.rect(cx - w, y - 5, cx + w, y, shade((210, 200, 178, 255), 1 - 0.06 * k), (130, 120, 104, 255), 0.5)
    w = r * 0.7
    base = cy - 9
    for k in range(7):
        x = cx - w + k * w / 3
        p.rect(x - 1.3, base - r * 0.55, x + 1.3, base, (236, 230, 214, 255), (150, 140, 120, 255), 0.4)
    p.polygon([(cx - w - 4, base - r * 0.55), (cx + w + 4, base - r * 0.55), (cx + w - 2, base - r * 0.55 - 5),
               (cx - w + 2, base - r * 0.55 - 5)], (200, 190, 170, 255))
    p.polygon([(cx - w - 6, base - r * 0.55 - 5), (cx + w + 6, base - r * 0.55 - 5), (cx, base - r * 1.2)], roof,
              shade(roof, 0.6), 0.6)
    for s in (-1, 1):
        tower(p, cx + s * r * 1.35, cy + 6, 3, 12, roof)


def great_city(p, rnd, cx, cy, rx, ry):
    """The largest sites: a double wall, a palace and a crowd of roofs."""
    ground_patch(p, cx, cy + 4, rx * 1.15, ry * 1.2)
    outer = ring(cx, cy, rx, ry, 10)
    wall(p, outer, 10, towers=False)
    for x, y in outer:
        if y < cy:
            tower(p, x, y, 5, 15)
    houses(p, rnd, cx, cy, rx * 0.85, ry * 0.8, 60, 1.15, keep_clear=(cx, cy - 4, 34, 20))
    inner = ring(cx, cy - 4, rx * 0.32, ry * 0.36, 8)
    wall(p, inner, 8, towers=False)
    keep(p, cx, cy + 2, 40, 22, (150, 60, 48, 255))
    front_wall(p, inner, 8, tower_r=3.5)
    front_wall(p, outer, 10, tower_r=5)


def city_picture(w, h, row):
    """The city picture of a row of the city picture table, drawn at its rectangle's size."""
    p = Painter(w, h, 3)
    rnd = random.Random(7100 + row)
    cx, cy = w / 2, h / 2 + min(14, h * 0.08)
    if row <= 3:
        town(p, rnd, cx, cy, row)
    elif row <= 12:
        town(p, rnd, cx, cy, 1 + row % 3)
    elif row == 13:
        fortress(p, rnd, cx, cy, min(w, h) * 0.22)
    elif row == 14:
        town(p, rnd, cx, cy, 2)
    elif row <= 22:
        r = min(w * 0.28, h * 0.42)
        kind = (row - 15) % 4
        [fortress, harbour, mountain_pass, small_capital][kind](p, rnd, cx, cy, r)
    elif row <= 27:
        r = min(w * 0.18, h * 0.34)
        temple(p, rnd, cx, cy, r, [(70, 100, 96, 255), (150, 60, 48, 255), (96, 82, 120, 255),
                                    (176, 140, 60, 255), (70, 90, 130, 255)][row - 23])
    else:
        great_city(p, rnd, cx, cy, min(w * 0.3, 140), min(h * 0.3, 70))
    return p.result()


def _badge(w, h):
    p = Painter(w, h, 4)
    p.ellipse(1, 1, w - 1, h - 1, (64, 44, 30, 255), (226, 192, 112, 255), max(1.5, w / 20))
    return p


def plate_icon(w, h, row):
    """The mark before a city's name: its size level as one to four roofs, a castle for the old towns'
    pictures, a temple for the special sites; row 4 the small mark of a city nobody governs for its camp."""
    p = _badge(w, h)
    cx, cy = w / 2, h / 2
    k = w / 50
    if row <= 3:
        count = row + 1
        spots = [[(0, 0)], [(-7, 2), (7, -1)], [(-10, 4), (0, -4), (10, 4)],
                 [(-10, -4), (8, -5), (-8, 7), (10, 6)]][row]
        for dx, dy in sorted(spots, key=lambda s: s[1]):
            house(p, cx + dx * k, cy + (dy + 7) * k, 11 * k, 5 * k, 7 * k, ROOFS[0])
        if count == 4:
            tower(p, cx, cy + 12 * k, 3 * k, 14 * k)
    elif row == 4:
        p.circle(cx, cy, w * 0.28, (196, 64, 50, 255))
        p.rect(cx - w * 0.18, cy - h * 0.06, cx + w * 0.18, cy + h * 0.06, (250, 244, 230, 255))
    elif row == 5:
        pts = [(cx - 12 * k, cy + 10 * k), (cx + 12 * k, cy + 10 * k)]
        p.rect(cx - 12 * k, cy - 2 * k, cx + 12 * k, cy + 10 * k, STONE, shade(STONE, 0.5), 0.5)
        for x, y in pts:
            tower(p, x, y, 4 * k, 16 * k)
        p.rect(cx - 3 * k, cy + 3 * k, cx + 3 * k, cy + 10 * k, (52, 40, 32, 255))
    else:
        base = cy + 11 * k
        p.rect(cx - 14 * k, base - 3 * k, cx + 14 * k, base, (220, 210, 186, 255))
        for i in range(5):
            x = cx - 11 * k + i * 5.5 * k
            p.rect(x - 1.2 * k, base - 15 * k, x + 1.2 * k, base - 3 * k, (240, 234, 218, 255))
        p.polygon([(cx - 15 * k, base - 15 * k), (cx + 15 * k, base - 15 * k), (cx, base - 24 * k)],
                  (214, 176, 72, 255), (120, 90, 40, 255), 0.6)
    return p.result()


def work_icon(w, h, march):
    """The plate mark of a march (two crossed blades) or of a work outside the city (a hammer)."""
    p = _badge(w, h)
    cx, cy = w / 2, h / 2
    k = w / 50
    steel, hilt = (222, 226, 232, 255), (170, 120, 60, 255)
    if march:
        for s in (-1, 1):
            p.line([(cx - s * 12 * k, cy + 12 * k), (cx + s * 11 * k, cy - 11 * k)], steel, 3.2 * k)
            p.line([(cx - s * 14 * k, cy + 6 * k), (cx - s * 6 * k, cy + 14 * k)], hilt, 2.6 * k)
    else:
        p.line([(cx - 10 * k, cy + 13 * k), (cx + 5 * k, cy - 4 * k)], hilt, 3.4 * k)
        p.polygon([(cx - 2 * k, cy - 12 * k), (cx + 8 * k, cy - 16 * k), (cx + 15 * k, cy - 3 * k),
                   (cx + 6 * k, cy + 1 * k)], (150, 150, 160, 255), (70, 70, 80, 255), 0.8)
    return p.result()


def landmark(w, h, k, at_sea):
    """One of the map's fixed markers, its foot at the picture's bottom middle: on land a windmill, a
    shrine, standing stones or a watchtower; at sea a rock with a lighthouse or a sailing ship."""
    p = Painter(w, h, 4)
    cx, foot = w / 2, h - 4
    if at_sea:
        if k % 2 == 0:
            p.ellipse(cx - 22, foot - 12, cx + 22, foot + 2, (120, 112, 100, 255), (70, 64, 56, 255), 0.8)
            tower(p, cx, foot - 6, 6, 44, (170, 60, 48, 255), (232, 226, 214, 255))
            p.circle(cx, foot - 56, 4, (255, 230, 120, 255))
        else:
            p.polygon([(cx - 22, foot - 10), (cx + 22, foot - 10), (cx + 16, foot), (cx - 16, foot)], (120, 84, 52, 255))
            p.line([(cx, foot - 10), (cx, foot - 60)], (80, 58, 36, 255), 2)
            p.polygon([(cx + 1, foot - 58), (cx + 20, foot - 30), (cx + 1, foot - 16)], (236, 230, 214, 255),
                      (120, 110, 96, 255), 0.6)
            p.polygon([(cx - 1, foot - 50), (cx - 16, foot - 22), (cx - 1, foot - 18)], (220, 214, 196, 255),
                      (120, 110, 96, 255), 0.6)
        return p.result()
    kind = k % 4
    if kind == 0:
        p.polygon([(cx - 9, foot), (cx + 9, foot), (cx + 6, foot - 40), (cx - 6, foot - 40)], (214, 200, 170, 255),
                  (110, 96, 76, 255), 0.8)
        p.polygon([(cx - 8, foot - 40), (cx + 8, foot - 40), (cx, foot - 52)], (150, 80, 56, 255))
        for a in range(4):
            t = a * math.pi / 2 + 0.4
            p.line([(cx, foot - 40), (cx + math.cos(t) * 24, foot - 40 + math.sin(t) * 24)], (120, 90, 60, 255), 2.2)
    elif kind == 1:
        p.rect(cx - 16, foot - 8, cx + 16, foot, (180, 172, 156, 255), (110, 100, 90, 255), 0.8)
        for x in (cx - 12, cx + 12):
            p.rect(x - 2, foot - 34, x + 2, foot - 8, (232, 226, 210, 255))
        p.polygon([(cx - 19, foot - 34), (cx + 19, foot - 34), (cx, foot - 48)], (70, 110, 104, 255))
    elif kind == 2:
        for x, hgt in ((cx - 16, 26), (cx - 4, 36), (cx + 9, 30), (cx + 20, 22)):
            p.polygon([(x - 5, foot), (x + 5, foot), (x + 4, foot - hgt), (x - 3, foot - hgt + 2)],
                      (150, 146, 140, 255), (90, 86, 80, 255), 0.8)
    else:
        tower(p, cx, foot, 8, 48, (150, 60, 48, 255))
        p.line([(cx, foot - 66), (cx, foot - 80)], (80, 58, 36, 255), 1.2)
        p.polygon([(cx, foot - 80), (cx + 12, foot - 76), (cx, foot - 72)], (200, 60, 50, 255))
    return p.result()


DISASTER_FILL = (200, 60, 40, 255)
VISITOR_FILL = (60, 150, 200, 255)
BADGE_FILL = (90, 90, 170, 255)


def status_icon(w, h, row):
    """The marks over a city: its disasters (rows 0 to 10: drought, floods, fire, locusts, frost, pestilence,
    sickness, unrest, refugees, a rich and a poor harvest), the NPC visitors present (11 to 16: caravan,
    scholar, wanderer, healer, smith, swordsman) and the sub-camp badges (17 to 22), a pennant kept to the
    left half of its cell so that it stands clear of the camp flag beside it."""
    p = Painter(w, h, 4)
    ink, pale = (255, 244, 220, 255), (250, 220, 90, 255)
    if row >= 17:
        n = row - 16
        p.line([(4, 2), (4, h - 2)], (80, 60, 40, 255), 1.6)
        p.polygon([(5, 3), (18, 3), (18, h * 0.62), (11.5, h * 0.52), (5, h * 0.62)], BADGE_FILL,
                  (230, 220, 250, 255), 1.0)
        for k in range(n):
            p.circle(8 + (k % 2) * 7, 8 + (k // 2) * 6, 1.8, ink)
        return p.result()
    fill = VISITOR_FILL if row >= 11 else (70, 150, 60, 255) if row == 9 else DISASTER_FILL
    p.rect(0, 0, w, h, fill, shade(fill, 0.55), 1.5)
    c, m = w / 2, h / 2
    if row == 0:
        p.circle(c, m, 6, pale)
        for k in range(8):
            a = k * math.pi / 4
            p.line([(c + math.cos(a) * 8, m + math.sin(a) * 8), (c + math.cos(a) * 12, m + math.sin(a) * 12)], pale, 1.6)
    elif row == 1:
        for k in range(3):
            y = m - 6 + k * 6
            p.line([(5, y), (10, y - 3), (15, y), (20, y - 3), (25, y)], (200, 230, 255, 255), 2.0)
    elif row == 2:
        p.polygon([(c, 4), (c + 8, m + 2), (c + 5, h - 5), (c - 5, h - 5), (c - 8, m + 2)], (255, 170, 40, 255))
        p.polygon([(c, m - 2), (c + 4, m + 5), (c, h - 6), (c - 4, m + 5)], pale)
    elif row == 3:
        p.ellipse(c - 8, m - 3, c + 6, m + 3, (90, 120, 40, 255))
        p.circle(c + 7, m - 1, 2.6, (90, 120, 40, 255))
        for dx in (-5, -1, 3):
            p.line([(c + dx, m + 2), (c + dx - 3, m + 8)], (50, 60, 20, 255), 1.0)
        p.polygon([(c - 6, m - 2), (c + 2, m - 10), (c + 4, m - 2)], (200, 220, 160, 255))
    elif row == 4:
        for k in range(3):
            a = k * math.pi / 3
            p.line([(c - math.cos(a) * 10, m - math.sin(a) * 10), (c + math.cos(a) * 10, m + math.sin(a) * 10)],
                   (220, 240, 255, 255), 2.0)
    elif row in (5, 6):
        p.circle(c, m - 2, 7, (240, 236, 220, 255))
        p.rect(c - 4, m + 3, c + 4, m + 9, (240, 236, 220, 255))
        if row == 5:
            for dx in (-3, 3):
                p.circle(c + dx, m - 2, 2, (60, 30, 30, 255))
        else:
            p.polygon([(c, m - 6), (c + 3, m), (c, m + 3), (c - 3, m)], (90, 160, 90, 255))
    elif row == 7:
        p.rect(c - 2, 5, c + 2, m + 4, ink)
        p.circle(c, h - 7, 2.4, ink)
    elif row == 8:
        p.circle(c, 7, 3, ink)
        p.line([(c, 10), (c - 1, m + 4)], ink, 2.4)
        p.line([(c - 1, m + 4), (c - 5, h - 4)], ink, 2.0)
        p.line([(c - 1, m + 4), (c + 4, h - 4)], ink, 2.0)
        p.line([(c + 6, 8), (c + 6, h - 4)], (170, 130, 80, 255), 1.4)
    elif row in (9, 10):
        colour = (240, 210, 90, 255) if row == 9 else (150, 120, 80, 255)
        for dx in (-5, 0, 5):
            p.line([(c + dx * 0.4, h - 4), (c + dx, 8)], colour, 1.6)
            p.ellipse(c + dx - 2, 5, c + dx + 2, 12, colour)
        p.line([(c - 6, m + 3), (c + 6, m + 3)], (120, 80, 40, 255), 1.6)
    elif row == 11:
        p.rect(6, m - 5, 24, m + 4, (170, 120, 60, 255), (90, 60, 30, 255), 0.8)
        p.circle(10, m + 6, 3, (80, 60, 40, 255))
        p.circle(20, m + 6, 3, (80, 60, 40, 255))
    elif row == 12:
        p.polygon([(5, 9), (c, 12), (w - 5, 9), (w - 5, h - 7), (c, h - 4), (5, h - 7)], ink, (90, 70, 50, 255), 0.8)
        p.line([(c, 12), (c, h - 4)], (90, 70, 50, 255), 1.0)
    elif row == 13:
        p.line([(c - 4, h - 4), (c + 4, 4)], (170, 130, 80, 255), 2.0)
        p.circle(c + 4, 5, 2.4, (170, 130, 80, 255))
    elif row == 14:
        p.rect(c - 2.5, 6, c + 2.5, h - 6, ink)
        p.rect(6, m - 2.5, w - 6, m + 2.5, ink)
    elif row == 15:
        p.line([(8, h - 6), (18, 12)], (170, 120, 60, 255), 2.4)
        p.polygon([(14, 6), (24, 10), (20, 18), (11, 13)], (170, 170, 180, 255), (70, 70, 80, 255), 0.6)
    else:
        p.line([(8, h - 6), (w - 7, 6)], (220, 224, 232, 255), 2.2)
        p.line([(7, h - 13), (13, h - 7)], (200, 160, 70, 255), 2.0)
    return p.result()


def crown(w, h):
    """The mark of a capital that hosts the court's emperor: a crown."""
    p = Painter(w, h, 4)
    gold, dark = (226, 186, 70, 255), (120, 84, 30, 255)
    p.polygon([(3, h - 5), (w - 3, h - 5), (w - 3, 6), (w * 0.78, h * 0.55), (w / 2, 3), (w * 0.22, h * 0.55),
               (3, 6)], gold, dark, 1.0)
    for x in (w * 0.3, w / 2, w * 0.7):
        p.circle(x, h - 9, 2, (200, 50, 60, 255))
    return p.result()
