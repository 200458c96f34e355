"""The tactical battle maps: one 24 x 24 field map for every battle-map record, the numbered siege maps
"<base><level>.sgm" (levels 0 to 4) of every record a city besieges with, the default field
"battlefiled1.sgm", the siege range table and the tile and water pictures the maps name.

A map file is the corner lattice of (24 + 1) x (24 + 1) "Tile" records; attributes that are 0 are left out
(the reader takes a missing number as 0)."""

import random

import numpy as np
from PIL import ImageDraw

from art import tileable_fractal, tileable_noise, to_canvas, to_image
from battlefields import MAP_COUNT, map_rows
from jpeg import encode_jpeg
from png import Canvas

SIDE = 24
CELL_W = 112
CELL_H = 84
LEVELS = 5
DEFAULT_FIELD = "battlefiled1.sgm"

# Terrain 0..9: the tile picture and its colour.
TERRAINS = [
    ("grass.png", (92, 150, 70)),
    ("meadow.png", (120, 170, 80)),
    ("sand.png", (205, 185, 130)),
    ("road.png", (170, 150, 115)),
    ("stone.png", (140, 140, 140)),
    ("marsh.png", (80, 110, 85)),
    ("miasma.png", (110, 95, 120)),
    ("forest.png", (45, 100, 50)),
    ("water.png", (60, 110, 170)),
    ("ford.png", (100, 150, 175)),
]
GRASS, MEADOW, SAND, ROAD, STONE, MARSH, MIASMA, FOREST, WATER, FORD = range(10)

WALL_ROW = 4         # the wall top
WALL_FACE = (5, 6, 7)
GATE = (11, 12)      # the gate columns; its tiles lie on row 8
GATE_ROW = 8
MOAT_ROW = 10


class Cell:
    __slots__ = ("terrain", "height", "block", "kind", "role", "p0", "p1", "trap")

    def __init__(self):
        self.terrain = GRASS
        self.height = 0
        self.block = 0
        self.kind = 0
        self.role = 0
        self.p0 = 0
        self.p1 = 0
        self.trap = ""


def _grid():
    return [[Cell() for _c in range(SIDE + 1)] for _r in range(SIDE + 1)]


def _deploy(cells, group, columns, rows):
    for r in rows:
        for c in columns:
            cell = cells[r][c]
            if not cell.block and cell.terrain != WATER:
                cell.role, cell.p0 = 1, group


def _exits(cells, points):
    for c, r in points:
        cells[r][c].role = 3


def _field_cells(k):
    """Open ground with a few woods, hills and rocks; some maps carry a river with fords, the water map is
    a lake with islands."""
    rnd = random.Random(5100 + k)
    cells = _grid()
    for r in range(SIDE + 1):
        for c in range(SIDE + 1):
            cell = cells[r][c]
            cell.terrain = rnd.choice((GRASS, GRASS, GRASS, MEADOW, MEADOW, SAND, FOREST))
            cell.height = 1 if (c + k) % 9 < 2 and r % 7 < 3 else 0
            cell.trap = "111110" if rnd.random() < 0.6 else "000001"
    if k % 3 == 1:  # a river across the middle with three fords, flowing toward the bottom rows
        for r in range(SIDE + 1):
            for c in (11, 12):
                cells[r][c].terrain = FORD if r in (4, 12, 19) else WATER
                cells[r][c].p1 = 0 if r in (4, 12, 19) else 2
    if k == MAP_COUNT - 1:  # the water battle: a lake with two shores
        for r in range(5, 19):
            for c in range(SIDE + 1):
                cells[r][c].terrain = WATER if (c + r) % 11 else SAND
    for r in range(SIDE):
        for c in range(SIDE):
            cell = cells[r][c]
            if cell.terrain == GRASS and rnd.random() < 0.03:
                cell.block = 1
            if cell.terrain == MEADOW and rnd.random() < 0.04:
                cell.terrain = MARSH
    road_row = 8 + k % 8
    for c in range(SIDE + 1):
        if cells[road_row][c].terrain not in (WATER, FORD):
            cells[road_row][c].terrain, cells[road_row][c].block = ROAD, 0
    if k % 4 == 2:
        cells[3][18].terrain = MIASMA
    # Deployment groups: 0 left, 1 bottom, 2 right, 3 top; exits in the four corners.
    for r in range(SIDE):
        for c in range(SIDE):
            edge = c < 3 or c >= SIDE - 3 or r < 3 or r >= SIDE - 3
            if edge and cells[r][c].block:
                cells[r][c].block = 0
    _deploy(cells, 0, range(0, 3), range(6, 18))
    _deploy(cells, 1, range(6, 18), range(SIDE - 3, SIDE))
    _deploy(cells, 2, range(SIDE - 3, SIDE), range(6, 18))
    _deploy(cells, 3, range(6, 18), range(0, 3))
    _exits(cells, [(0, 0), (1, 0), (0, 1), (SIDE - 1, 0), (SIDE - 2, 0), (SIDE - 1, 1),
                   (0, SIDE - 1), (1, SIDE - 1), (SIDE - 1, SIDE - 1), (SIDE - 2, SIDE - 1)])
    return cells


def _ladder_columns(level):
    """Lower walls have more ladder places; every wall has the two beside the gate."""
    spacing = 3 + level
    columns = {c for c in range(2, SIDE - 2, spacing) if c not in GATE} | {9, 14}
    return sorted(columns)


def _siege_cells(k, level):
    """The city inside (rows 0..3), its wall (top on row 4, face on rows 5..7, the gate at columns 11 and 12
    of row 8), a moat on row 10 with three bridges, and open ground outside."""
    rnd = random.Random(7300 + 10 * k + level)
    cells = _grid()
    wall_height = 1 + level // 2
    for r in range(SIDE + 1):
        for c in range(SIDE + 1):
            cell = cells[r][c]
            if r < WALL_ROW:
                cell.terrain = ROAD if c in GATE or r == 1 else STONE
            else:
                cell.terrain = rnd.choice((GRASS, GRASS, MEADOW, SAND, FOREST)) if r > MOAT_ROW else GRASS
                cell.trap = "111110" if r > MOAT_ROW + 1 else ""
    for c in range(SIDE + 1):
        top = cells[WALL_ROW][c]
        if c in GATE:
            top.terrain = ROAD
            continue
        top.terrain, top.kind, top.height = STONE, 6, wall_height
        for r in WALL_FACE:
            face = cells[r][c]
            face.terrain, face.block, face.height = STONE, 1, wall_height
    for c in GATE:
        for r in WALL_FACE:
            cells[r][c].terrain = ROAD
        cells[GATE_ROW][c].terrain, cells[GATE_ROW][c].kind = ROAD, 1
    # Ladders: the foot (kind 4) below the face, the face tile as the passage (kind 7), the wall top (kind 6).
    for link, c in enumerate(_ladder_columns(level), start=1):
        cells[WALL_ROW][c].p1 = link
        for r in WALL_FACE:
            cells[r][c].kind, cells[r][c].p1, cells[r][c].block = 7, link, 0
        cells[GATE_ROW][c].kind, cells[GATE_ROW][c].p1 = 4, link
    for c in range(SIDE + 1):
        if c not in (3, 4, 10, 11, 12, 13, 19, 20):
            cells[MOAT_ROW][c].terrain = WATER
        else:
            cells[MOAT_ROW][c].terrain = ROAD
    _gate_road(cells)
    # Siege weapon sites inside the walls: a crossbow cart and a catapult.
    cells[2][6].role, cells[2][6].p0 = 5, 0
    cells[2][17].role, cells[2][17].p0 = 5, 1
    _deploy(cells, 3, list(range(3, 9)) + list(range(15, 21)), range(0, 3))
    _deploy(cells, 1, range(5, 19), range(SIDE - 4, SIDE))
    _deploy(cells, 0, range(0, 3), range(12, 19))
    _deploy(cells, 2, range(SIDE - 3, SIDE), range(12, 19))
    _exits(cells, [(0, 0), (SIDE - 1, 0), (0, WALL_ROW), (SIDE - 1, WALL_ROW),
                   (0, SIDE - 1), (1, SIDE - 1), (SIDE - 1, SIDE - 1), (SIDE - 2, SIDE - 1)])
    return cells


def _gate_road(cells):
    """The road from the attackers' edge to the gate bridge: an engine crosses no wood, so without it the
    rams stood in the field for good."""
    for r in range(MOAT_ROW + 1, SIDE + 1):
        for c in GATE:
            cells[r][c].terrain = ROAD


def _water_runs(cells):
    """Maximal runs of water cells in each playable row: (row, first column, last column)."""
    runs = []
    for r in range(SIDE):
        c = 0
        while c < SIDE:
            if cells[r][c].terrain in (WATER, FORD):
                start = c
                while c < SIDE and cells[r][c].terrain in (WATER, FORD):
                    c += 1
                runs.append((r, start, c - 1))
            else:
                c += 1
    return runs


def _vert(x, y):
    return '<vert v="%d,%d,0" c="0.55,0.75,0.9" a="0.85"/>' % (x, y)


def map_text(cells):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<Map width="%d" height="%d">' % (SIDE, SIDE), "<Tiles>"]
    for r in range(SIDE + 1):
        for c in range(SIDE + 1):
            cell = cells[r][c]
            attrs = ['x="%d"' % (c * CELL_W), 'y="%d"' % (r * CELL_H)]
            for name, value in (("height", cell.height), ("block", cell.block), ("btt", cell.terrain),
                                ("ba", cell.kind), ("but", cell.role), ("p0", cell.p0), ("p1", cell.p1)):
                if value:
                    attrs.append('%s="%d"' % (name, value))
            if cell.trap:
                attrs.append('trap="%s"' % cell.trap)
            attrs.append('texture="%s"' % TERRAINS[cell.terrain][0])
            lines.append("<Tile %s/>" % " ".join(attrs))
    lines.append("</Tiles>")
    lines.append("<Items/>")
    runs = _water_runs(cells)
    if runs:
        lines.append('<water speed="1">')
        for r, c0, c1 in runs:
            x0, x1, y0, y1 = c0 * CELL_W, (c1 + 1) * CELL_W, r * CELL_H, (r + 1) * CELL_H
            lines.append("".join(_vert(x, y) for x, y in ((x0, y0), (x1, y0), (x1, y1), (x0, y0), (x1, y1),
                                                          (x0, y1))))
        lines.append("</water>")
    lines.append("</Map>")
    return "\n".join(lines) + "\n"


def siege_file_names():
    """Every "<base><level>.sgm" a besieged city can open: the bases are the records' file names."""
    return [(k, "%s%d.sgm" % (row["FileName"], level)) for k, row in enumerate(map_rows()) for level in range(LEVELS)]


def _rings(cells, centre, wide):
    """Ring d (1..7): the tiles at grid distance d outside the city; the high walls of type 1 also reach the
    tile straight ahead one step farther."""
    cc, cr = centre
    rings = []
    for d in range(1, 8):
        ring = []
        for r in range(WALL_ROW + 1, SIDE):
            for c in range(SIDE):
                if abs(c - cc) + abs(r - cr) == d:
                    ring.append((c, r))
        if wide and cr + d + 1 < SIDE:
            ring.append((cc, cr + d + 1))
        rings.append(ring)
    return rings


def siege_config_text():
    """Range rings of every wall-top tile, for the low walls (type 0) and the high walls (type 1)."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<siegemapcofig>"]
    cells = _siege_cells(0, 0)
    for kind in (0, 1):
        lines.append('<siegemap type="%d">' % kind)
        for c in range(SIDE):
            if cells[WALL_ROW][c].kind != 6:
                continue
            lines.append('<tile pt="%d,%d">' % (c, WALL_ROW))
            for d, ring in enumerate(_rings(cells, (c, WALL_ROW), kind == 1), start=1):
                lines.append('<mapping distance="%d">%s</mapping>' % (d, ";".join("%d,%d" % p for p in ring)))
            lines.append("</tile>")
        lines.append("</siegemap>")
    lines.append("</siegemapcofig>")
    return "\n".join(lines) + "\n"


def _tile_picture(colour, kind=GRASS):
    """A tile's ground: its terrain's colour with a texture of its own (blades of grass, flowers, grains of
    sand, ruts, slabs, puddles and reeds, haze, tree crowns, ripples, stepping stones), wrapping at its edges
    so that a run of tiles shows no seams."""
    size = 64
    seed = 6100 + kind
    n = tileable_fractal(size, 32, seed, 4)
    fine = tileable_noise(size, 4, seed + 50)
    base = np.asarray(colour, dtype=np.float64)
    rgb = base[None, None, :] * (0.86 + 0.26 * n[..., None]) + (fine[..., None] - 0.5) * 14
    image = to_image(rgb)
    d = ImageDraw.Draw(image)
    rnd = random.Random(seed)

    def spots(count):
        return [(rnd.randrange(size), rnd.randrange(size)) for _ in range(count)]

    def wrap(draw_one, x, y):
        # Marks near an edge are drawn again across it, so they continue on the next tile.
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                draw_one(x + dx, y + dy)

    dark = tuple(max(0, round(v * 0.72)) for v in colour)
    light = tuple(min(255, round(v * 1.22)) for v in colour)
    if kind in (GRASS, MEADOW):
        for x, y in spots(90):
            h = 2 + rnd.randrange(3)
            c = dark if rnd.random() < 0.6 else light
            wrap(lambda a, b, h=h, c=c: d.line((a, b, a + rnd.choice((-1, 0, 1)), b - h), fill=c), x, y)
        if kind == MEADOW:
            for x, y in spots(14):
                c = rnd.choice([(236, 226, 120), (240, 240, 236), (200, 120, 180)])
                wrap(lambda a, b, c=c: d.rectangle((a, b, a + 1, b + 1), fill=c), x, y)
    elif kind == SAND:
        for x, y in spots(160):
            wrap(lambda a, b: d.point((a, b), fill=dark if rnd.random() < 0.5 else light), x, y)
        for k in range(3):
            y = 10 + k * 21
            d.arc((-20, y - 8, size + 20, y + 8), 200, 340, fill=dark)
    elif kind == ROAD:
        for y in (20, 44):
            d.line((0, y, size, y), fill=dark, width=3)
        for x, y in spots(40):
            wrap(lambda a, b: d.ellipse((a, b, a + 2, b + 2), fill=light), x, y)
    elif kind == STONE:
        for row in range(4):
            y = row * 16
            offset = 0 if row % 2 == 0 else 12
            for k in range(-1, 4):
                x = offset + k * 24
                d.rectangle((x + 1, y + 1, x + 22, y + 14), outline=dark)
                d.line((x + 2, y + 2, x + 20, y + 2), fill=light)
    elif kind == MARSH:
        for x, y in spots(7):
            wrap(lambda a, b: d.ellipse((a - 6, b - 3, a + 6, b + 3), fill=(70, 100, 110)), x, y)
        for x, y in spots(40):
            wrap(lambda a, b: d.line((a, b, a, b - 4), fill=(60, 90, 50)), x, y)
    elif kind == MIASMA:
        for x, y in spots(10):
            wrap(lambda a, b: d.ellipse((a - 7, b - 4, a + 7, b + 4), outline=light), x, y)
    elif kind == FOREST:
        for x, y in sorted(spots(22), key=lambda p: p[1]):
            r = 6 + rnd.randrange(4)
            wrap(lambda a, b, r=r: (d.ellipse((a - r, b - r, a + r, b + r), fill=dark),
                                    d.ellipse((a - r + 1, b - r + 1, a + r - 3, b + r - 3), fill=colour),
                                    d.ellipse((a - r + 2, b - r + 2, a, b), fill=light)), x, y)
    elif kind in (WATER, FORD):
        for k in range(5):
            y = 6 + k * 13
            d.arc((-8, y - 4, 24, y + 4), 200, 340, fill=light)
            d.arc((28, y + 2, 60, y + 10), 200, 340, fill=light)
        if kind == FORD:
            for x, y in spots(9):
                wrap(lambda a, b: d.ellipse((a - 3, b - 2, a + 3, b + 2), fill=(150, 146, 134),
                                            outline=(110, 106, 96)), x, y)
    return to_canvas(image).png()


def _water_atlas():
    """8 x 8 cells of 64 pixels; the first 45 are the frames of the ripple."""
    canvas = Canvas(512, 512, (40, 80, 140, 255))
    for frame in range(45):
        x0, y0 = (frame % 8) * 64, (frame // 8) * 64
        for band in range(4):
            y = y0 + (band * 16 + frame) % 64
            canvas.fill_rect(x0, y, 64, 3, (90, 140, 200, 255))
    return canvas


def write_all(out):
    for k, row in enumerate(map_rows()):
        out.write_text("res/battlemaps/%s" % row["FileName"], map_text(_field_cells(k)))
    for k, name in siege_file_names():
        out.write_text("res/battlemaps/%s" % name, map_text(_siege_cells(k, int(name[-5]))))
    out.write_text("res/battlemaps/%s" % DEFAULT_FIELD, map_text(_field_cells(0)))
    out.write_text("res/battlemaps/siegemapconfig.txt", siege_config_text())
    out.write_bytes("res/tile/0.png", _tile_picture((92, 150, 70)))
    for kind, (name, colour) in enumerate(TERRAINS):
        out.write_bytes("res/tile/%s" % name, _tile_picture(colour, kind))
    out.write_bytes("res/worldmap/water/Water.jpg", encode_jpeg(_water_atlas()))
