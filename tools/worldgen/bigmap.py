"""The big strategic map's pictures: the 84 ground tiles (land, sea, lakes and the roads between the cities),
the water triangles over the sea, the map icon atlas with the fixed markers and the name plate, the portrait
mask and the big map's animation frame lists with their sheets.

The map is 11520 x 6480 pixels; a world cell is 36 pixels and cell (c, r) is centred at (36 c, 36 r). Tiles
are 1024 map pixels square, stored at 256 x 256 (four map pixels a texel): the mesh stretches them.
"""


import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import battlesprites
import flagart
import towns
import units
from art import Painter, colour_field, fractal_noise, hill_shade, jpeg, mix, shade, to_canvas, to_image
from pictures import BLOCKED, WATER, road_grid
from png import Canvas, labelled, line_cells

CELL = 36
TILE = 1024
TEXELS = 256
STEP = TILE // TEXELS
COLUMNS, ROWS = 12, 7

SEA = (34, 70, 118, 255)
SEA_SHALLOW = (52, 104, 140, 255)
COAST = (206, 190, 136, 255)
LAKE = (40, 84, 134, 255)
LAKE_SHALLOW = (74, 130, 150, 255)
GRASS = (98, 140, 70, 255)
MEADOW = (128, 156, 78, 255)
UPLAND = (150, 142, 92, 255)
WOOD = (52, 92, 48, 255)
ROCK = (132, 120, 108, 255)
SNOW = (236, 238, 240, 255)
MAIN_ROAD = (222, 196, 140, 255)
MAIN_EDGE = (96, 72, 46, 255)
SIDE_ROAD = (176, 146, 104, 255)
SIDE_EDGE = (104, 86, 60, 255)

# The fixed markers: centre on the map and the top-left of their 55 x 95 picture in the icon atlas.
MARKERS = [((7883, 3494), (818, 92)), ((6396, 2203), (893, 92)), ((5163, 4415), (670, 470)),
           ((1478, 2752), (529, 390)), ((1658, 3747), (815, 552)), ((7603, 552), (890, 552)),
           ((5916, 5027), (250, 448)), ((7922, 2996), (400, 448)), ((4415, 2616), (325, 448)),
           ((7844, 4162), (475, 505)), ((6007, 4448), (818, 207)), ((6941, 4213), (893, 207)),
           ((9734, 4091), (670, 240)), ((1262, 3360), (670, 355)), ((8736, 3813), (815, 322)),
           ((7303, 2213), (890, 322)), ((6763, 1005), (815, 437)), ((7811, 5013), (890, 437))]
PLATE = (201, 390, 348, 428)

# The city pictures of the three city atlases (1024 x 1024), by picture row, and the rows each atlas holds.
CITY_PICTURES = [(5, 247, 402, 455), (430, 236, 828, 449), (430, 5, 828, 226), (5, 5, 420, 237),
                 (707, 702, 949, 854), (5, 636, 236, 787), (754, 864, 993, 1009), (505, 864, 744, 1014),
                 (509, 623, 697, 751), (251, 623, 499, 773), (505, 864, 744, 1014), (5, 797, 206, 944),
                 (5, 465, 241, 626), (710, 459, 900, 692), (412, 459, 700, 613), (622, 897, 757, 986),
                 (489, 860, 620, 952), (793, 706, 931, 803), (647, 795, 771, 895), (887, 602, 1014, 704),
                 (887, 502, 1021, 600), (647, 700, 791, 793), (342, 860, 487, 947), (435, 502, 885, 698),
                 (1, 473, 433, 690), (1, 1, 451, 255), (1, 257, 451, 471), (342, 700, 645, 858),
                 (453, 1, 903, 252), (1, 692, 340, 946), (453, 254, 903, 500), (455, 1, 889, 434),
                 (437, 536, 871, 988), (1, 1, 453, 534), (1, 536, 435, 1022)]
CITY_ATLAS_ROWS = [range(0, 15), range(15, 31), range(31, 35)]
# The plate icons by row, the not-delegated and figurehead marks.
PLATE_ICONS = [(745, 382, 795, 433), (745, 453, 795, 504), (745, 240, 795, 291), (745, 311, 795, 362),
               (970, 60, 996, 86), (745, 524, 795, 575), (550, 505, 600, 556)]
FIGUREHEAD = (970, 600, 1009, 629)


def status_icon_rect(r):
    """Status icons (rows 0..16: disasters, visitors) and badges (17..22) of the icon atlas."""
    if r <= 7:
        return (30 * r, 639, 30 * r + 30, 669)
    if r <= 15:
        return (30 * (r - 8), 669, 30 * (r - 8) + 30, 699)
    if r == 16:
        return (0, 767, 30, 797)
    return (64 * (r - 17), 832, 64 * (r - 17) + 36, 880)

# The big map's shared frame lists; three of the drawer pool's slots name the transport list.
FRAME_LISTS = ["smallmap_jobman", "smallmap_jobfemal", "smallmap_ordinaryboat", "smallmap_transport",
               "smallmap_enemyjobman", "smallmap_enemyjobfemal", "smallmap_bluetroops", "smallmap_fightboat",
               "smallmap_redtroops", "smallmap_fieghteffect", "new_small_1", "effect_fearlaunch",
               "smallmap_bluetroops_zhong", "smallmap_bluetroops_small", "smallmap_redtroops_zhong",
               "smallmap_redtroops_small", "smallmap_immortal", "smallmap_famousartisan", "smallmap_celebrities",
               "smallmap_famousdoctor", "smallmap_caravan", "smallmap_oppositionman", "smallmap_oppositionfemal",
               "smallmap_swordsman", "fastsmallmap_redtroops_small", "fastsmallmap_redtroops_zhong",
               "fastsmallmap_redtroops", "fastsmallmap_bluetroops_small", "fastsmallmap_bluetroops_zhong",
               "fastsmallmap_bluetroops", "liumin"]
# The animated marks of the minimap (fights, struck cities): small, centred on their point.
MARK_LISTS = ["new_small_0", "new_small_1"]
MARK = 16
SHEETS = {"blue": (60, 110, 200, 255), "red": (190, 60, 50, 255), "plain": (200, 190, 150, 255)}
FRAME = 32  # pixels of one frame in a sheet
FIGURE = 64  # map pixels a figure stands tall, its foot on the work's point
FRAMES = 5  # frames of every sequence (the last is never shown on the big map)
ACTIONS = [10, 11, 12, 13]


def _road_cells(a, b):
    """The grid cells of the road from a to b, stepped as the road grid draws it."""
    return line_cells(a[0], a[1], b[0], b[1])


def _smooth(points, rounds=3):
    """Corner cutting: the staircase of grid cells becomes a road that bends."""
    for _ in range(rounds):
        if len(points) < 3:
            return points
        out = [points[0]]
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            out.append((0.75 * ax + 0.25 * bx, 0.75 * ay + 0.25 * by))
            out.append((0.25 * ax + 0.75 * bx, 0.25 * ay + 0.75 * by))
        out.append(points[-1])
        points = out
    return points


def roads(world):
    """Every road of the road table as the texel points it runs through and whether it is a main road (both
    ends among the first 58 cities, as the road grid marks them)."""
    by_id = {c["id"]: c for c in world["cities"]}
    seen = set()
    out = []
    for city in world["cities"]:
        for n in city["neighbours"]:
            key = (min(city["id"], n), max(city["id"], n))
            if key in seen or n not in by_id:
                continue
            seen.add(key)
            cells = _road_cells(tuple(by_id[key[0]]["pos"]), tuple(by_id[key[1]]["pos"]))
            points = _smooth([(c * CELL / STEP, r * CELL / STEP) for c, r in cells])
            out.append((points, key[1] <= 58))
    return out


def _blocked_clusters(grid):
    """The blocked cells inside the rim in 4-connected groups, each with the count of its ford cells."""
    w, h = grid.width, grid.height
    cells = {(x, y) for y in range(2, h - 2) for x in range(2, w - 2) if grid.get(x, y) in (BLOCKED, WATER)}
    seen = set()
    groups = []
    for c in sorted(cells, key=lambda p: (p[1], p[0])):
        if c in seen:
            continue
        stack, group = [c], []
        seen.add(c)
        while stack:
            p = stack.pop()
            group.append(p)
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                q = (p[0] + dx, p[1] + dy)
                if q in cells and q not in seen:
                    seen.add(q)
                    stack.append(q)
        fords = sum(1 for p in group if grid.get(*p) == WATER)
        groups.append((sorted(group), fords))
    return groups


def terrain(world):
    """What the ground shows of the rules' road grid: the lakes (every blocked group a road fords, and the
    large ones) and the peaks (the small blocked groups no road crosses), as lists of cells."""
    lakes, peaks = [], []
    for group, fords in _blocked_clusters(road_grid(world)):
        (lakes if fords or len(group) > 6 else peaks).append(group)
    return lakes, peaks


def _mask(width, height, scale, draw):
    """A smooth 0..1 mask: shapes drawn `scale` times larger, then shrunk."""
    big = Image.new("L", (width * scale, height * scale), 0)
    draw(ImageDraw.Draw(big), scale)
    return np.asarray(big.resize((width, height), Image.BOX), dtype=np.float64) / 255.0


def _blur(mask, radius):
    img = Image.fromarray(np.clip(np.rint(mask * 255), 0, 255).astype(np.uint8), "L")
    return np.asarray(img.filter(ImageFilter.GaussianBlur(radius)), dtype=np.float64) / 255.0


def _ground(world):
    """The whole map at texel size: relief from a seeded height field, lit from the north-west; the sea
    round the grid's rim, lakes and peaks where the grid blocks, woods and hills in open country, fields
    round the cities and the roads of the road table."""
    seed = world["meta"]["seed"]
    gw, gh = world["meta"]["mapTiles"]
    width, height = COLUMNS * TEXELS, ROWS * TEXELS
    # The work area: the grid and a margin of sea; beyond it the picture is open sea.
    aw, ah = min(width, gw * CELL // STEP + 64), min(height, gh * CELL // STEP + 64)
    ys, xs = np.mgrid[0:ah, 0:aw].astype(np.float64)
    coast_noise = fractal_noise(aw, ah, 32, seed + 1, 4)
    # Inside the rim of blocked cells (texels from its inner edge), the coast wandering over the rim.
    edge = 2 * CELL / STEP - CELL / STEP / 2
    inside = np.minimum.reduce([xs - edge, ys - edge, (gw - 2) * CELL / STEP - CELL / STEP / 2 - xs,
                                (gh - 2) * CELL / STEP - CELL / STEP / 2 - ys])
    land = np.clip((inside + 10 * (coast_noise - 0.5) + 1.5) / 3.0, 0, 1)
    land = np.maximum(land, np.clip(inside - 2.0, 0, 1))
    lakes, peaks = terrain(world)
    c2t = CELL / STEP

    def cell_shapes(groups, grow):
        def draw(d, s):
            for group in groups:
                for c, r in group:
                    x, y = c * c2t * s, r * c2t * s
                    rad = grow * c2t * s
                    d.ellipse((x - rad, y - rad, x + rad, y + rad), fill=255)
        return draw

    lake = _blur(_mask(aw, ah, 2, cell_shapes(lakes, 0.8)), 2.5)
    lake = np.clip((lake - 0.35) * 4 + 2 * (coast_noise - 0.5) * (lake > 0.05), 0, 1)
    peak = _blur(_mask(aw, ah, 2, cell_shapes(peaks, 1.0)), 9)
    road_list = roads(world)
    cities = [(c["pos"][0] * c2t, c["pos"][1] * c2t) for c in world["cities"]]

    def draw_roads(d, s):
        for points, main in road_list:
            d.line([(x * s, y * s) for x, y in points], fill=255, width=int(3 * s))

    def draw_cities(d, s):
        for x, y in cities:
            d.ellipse(((x - 16) * s, (y - 12) * s, (x + 16) * s, (y + 12) * s), fill=255)

    near_road = _blur(_mask(aw, ah, 1, draw_roads), 5)
    near_city = _blur(_mask(aw, ah, 1, draw_cities), 6)
    open_country = np.clip(1 - 3 * near_road - 3 * near_city, 0, 1) * np.clip((inside - 6) / 6, 0, 1)
    # Height: rolling ground, hills in open country, the massifs round the peaks, low by the water.
    rolling = fractal_noise(aw, ah, 128, seed + 2, 4)
    hills = np.clip((fractal_noise(aw, ah, 64, seed + 3, 4) - 0.5) * 3, 0, 1) * open_country
    ground = 0.5 * rolling + 0.8 * hills + 1.6 * peak - 0.5 * lake
    ground = ground * land
    light = hill_shade(_blur_f(ground, 1.5), 22.0)
    wood = np.clip((fractal_noise(aw, ah, 48, seed + 4, 5) - 0.56) * 10, 0, 1) * open_country
    wood *= np.clip(1 - 3 * peak, 0, 1) * np.clip(1 - 2 * hills, 0, 1)
    # Colours: lowland grass, dry uplands, bare rock and snow on the massifs.
    tone = fractal_noise(aw, ah, 16, seed + 5, 3)
    rgb = colour_field((ah, aw), GRASS)
    rgb = mix(rgb, MEADOW, np.clip((tone - 0.45) * 3, 0, 1) * 0.6)
    rgb = mix(rgb, UPLAND, np.clip(hills * 1.2, 0, 1))
    rgb = mix(rgb, WOOD, wood * 0.85)
    rgb = mix(rgb, ROCK, np.clip((peak - 0.15) * 2.5, 0, 1))
    rgb = mix(rgb, SNOW, np.clip((peak - 0.62) * 5, 0, 1))
    rgb = rgb * np.clip(light, 0.5, 1.3)[..., None]
    # Woods: a crown on a jittered lattice wherever the woods are dense enough.
    crowns = Image.new("L", (aw, ah), 0)
    cd = ImageDraw.Draw(crowns)
    rnd = random.Random(seed + 6)
    for ty in range(0, ah, 4):
        for tx in range(0, aw, 4):
            jx, jy = tx + rnd.random() * 4, ty + rnd.random() * 4
            if wood[min(ah - 1, int(jy)), min(aw - 1, int(jx))] > 0.45:
                r = 1.6 + rnd.random() * 0.8
                cd.ellipse((jx - r, jy - r, jx + r, jy + r), fill=255)
    crown = np.asarray(crowns, dtype=np.float64) / 255.0
    lit = np.roll(np.roll(crown, 1, axis=0), 1, axis=1)
    rgb = mix(rgb, (30, 66, 34), crown * 0.75)
    rgb = mix(rgb, (84, 126, 60), np.clip(crown - lit, 0, 1) * 0.6)
    # Fields round the cities: a patchwork of crops, in rows along the ground.
    fields = _mask(aw, ah, 3, lambda d, s: _field_patches(d, cities, seed, s))
    rgb = mix(rgb, (176, 164, 96), np.clip(fields, 0, 1) * np.clip(1 - 2 * peak - lake, 0, 1) * 0.55)
    # Water: shallows at the shore, deeper in the middle; the sea under the map's water layer.
    depth_noise = fractal_noise(aw, ah, 24, seed + 7, 3)
    lake_deep = _blur_f(lake, 3.0)
    water = mix(colour_field((ah, aw), LAKE_SHALLOW), LAKE, np.clip(lake_deep * 1.4 - 0.2, 0, 1))
    water = water * (0.92 + 0.16 * depth_noise)[..., None]
    rgb = mix(rgb, water, lake)
    shore = np.clip(land * 2.2, 0, 1) * (1 - np.clip((land - 0.45) * 3, 0, 1))
    sea = mix(colour_field((ah, aw), SEA_SHALLOW), SEA, np.clip(1 - _blur_f(land, 6.0) * 3, 0, 1))
    rgb = mix(rgb, COAST, np.clip(shore * 1.6, 0, 1) * (land > 0.05))
    rgb = mix(sea, rgb, np.clip(land * 1.6 - 0.3, 0, 1))
    # Roads: an edge, then the way; main roads wider and paler, side roads narrow tracks.
    for main_pass in (False, True):
        for width_, colour in (((3.2, MAIN_EDGE), (2.0, MAIN_ROAD)) if main_pass else
                               ((2.2, SIDE_EDGE), (1.2, SIDE_ROAD))):
            def draw(d, s, w_=width_):
                for points, main in road_list:
                    if main == main_pass:
                        d.line([(x * s, y * s) for x, y in points], fill=255, width=max(1, round(w_ * s)),
                               joint="curve")
            rgb = mix(rgb, colour, _mask(aw, ah, 4, draw) * 0.95)
    picture = to_image(rgb)
    picture.alpha_composite(_mountains(aw, ah, peaks, hills, seed))
    rgb = np.asarray(picture, dtype=np.float64)[..., :3]
    full = np.empty((height, width, 3))
    full[...] = np.asarray(SEA[:3], dtype=np.float64)
    full[:ah, :aw] = rgb
    return to_image(full)


def _mountains(aw, ah, peaks, hills, seed):
    """Peaks drawn as peaks: a lit and a shaded flank and a cap of snow, the high ones on the blocked groups,
    lower tops on the highest hills."""
    rnd = random.Random(seed + 9)
    painter = Painter(aw, ah, 3)
    c2t = CELL / STEP
    tops = []
    for group in peaks:
        cx = sum(c for c, _ in group) / len(group) * c2t
        cy = sum(r for _, r in group) / len(group) * c2t
        for k in range(7):
            a = rnd.random() * 2 * math.pi
            d = rnd.random() * 1.3 * c2t if k else 0
            tops.append((cx + math.cos(a) * d * 1.4, cy + math.sin(a) * d, 9 + rnd.random() * 5 if k else 15, True))
    for ty in range(0, ah, 14):
        for tx in range(0, aw, 14):
            x, y = tx + rnd.random() * 14, ty + rnd.random() * 14
            if hills[min(ah - 1, int(y)), min(aw - 1, int(x))] > 0.75 and rnd.random() < 0.5:
                tops.append((x, y, 4 + rnd.random() * 2.5, False))
    for x, y, size, snow in sorted(tops, key=lambda t: (t[1], t[0])):
        w = size * (0.9 + 0.3 * rnd.random())
        top = (x + (rnd.random() - 0.5) * size * 0.3, y - size)
        left, right, foot = (x - w, y + size * 0.25), (x + w, y + size * 0.25), (x + w * 0.15, y + size * 0.3)
        body = (118, 104, 92, 255) if snow else (122, 122, 76, 255)
        painter.polygon([top, left, foot], shade(body, 1.25))
        painter.polygon([top, foot, right], shade(body, 0.72))
        if snow:
            c = 0.38
            a = (top[0] + (left[0] - top[0]) * c, top[1] + (left[1] - top[1]) * c)
            b = (top[0] + (right[0] - top[0]) * c, top[1] + (right[1] - top[1]) * c)
            m = (top[0] + (foot[0] - top[0]) * c * 1.2, top[1] + (foot[1] - top[1]) * c * 1.2)
            painter.polygon([top, a, m], (244, 246, 248, 255))
            painter.polygon([top, m, b], (196, 204, 216, 255))
    return painter.result()


def _blur_f(field, radius):
    """A float field blurred, its range kept."""
    lo, hi = float(field.min()), float(field.max())
    span = hi - lo if hi > lo else 1.0
    return _blur((field - lo) / span, radius) * span + lo


def _field_patches(d, cities, seed, s):
    rnd = random.Random(seed + 8)
    for x, y in cities:
        for _ in range(14):
            a = rnd.random() * 2 * math.pi
            dist = 10 + rnd.random() * 16
            cx, cy = x + math.cos(a) * dist, y + math.sin(a) * dist * 0.8
            w, h = 3 + rnd.random() * 5, 2 + rnd.random() * 4
            t = rnd.random() * math.pi
            corners = [(cx + math.cos(t) * u - math.sin(t) * v, cy + math.sin(t) * u + math.cos(t) * v)
                       for u, v in ((-w, -h), (w, -h), (w, h), (-w, h))]
            d.polygon([(x_ * s, y_ * s) for x_, y_ in corners], fill=120 + rnd.randrange(0, 135))


def _tile(ground, i):
    column, row = (i - 1) % COLUMNS, (i - 1) // COLUMNS
    return ground.crop((column * TEXELS, row * TEXELS, (column + 1) * TEXELS, (row + 1) * TEXELS))


def water_xml(world):
    """Triangles over the sea around the land of the road grid, tinted blue and half see-through."""
    w, h = world["meta"]["mapTiles"]
    left, top = 2 * CELL - CELL // 2, 2 * CELL - CELL // 2
    right, bottom = (w - 2) * CELL - CELL // 2, (h - 2) * CELL - CELL // 2
    full_w, full_h = 11520, 6480
    quads = [(0, 0, full_w, top), (0, bottom, full_w, full_h), (0, top, left, bottom), (right, top, full_w, bottom)]
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<water speed="1.0">']
    for x0, y0, x1, y1 in quads:
        for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y0), (x1, y1), (x0, y1)):
            lines.append('  <vert v="%d,%d,0" c="0.7,0.85,1" a="0.6"/>' % (x, y))
    lines.append("</water>")
    return "\n".join(lines) + "\n"


# The minimap's pieces (round dots, white where they take their camp's colour), the route marks and the versus panel.
MINIMAP = (0, 10, 650, 370)
MINIMAP_DOTS = [(604, 430, 620, 446), (640, 430, 650, 446), (640, 466, 650, 476), (604, 466, 616, 478),
                (604, 492, 614, 502)]
MINIMAP_FRAME = (670, 92, 798, 220)
MINIMAP_CAPITAL = (970, 10, 1000, 40)
ROUTE_MARKS = [(968, 106 + 40 * k) for k in range(6)] + [(965, 346 + 40 * k) for k in range(6)] + \
              [(10 + 40 * k, 470) for k in range(5)]
VERSUS_PANEL = (670, 10, 950, 72)
MARCH_PLATE_ICON = (620, 585, 670, 636)
OUT_WORK_PLATE_ICON = (550, 576, 600, 627)


def _minimap_pieces(atlas, world, ground=None):
    """The overview picture (two atlas pixels a world cell), its dots, frame and capital, the route marks
    that grow and shrink over their 17 frames, the versus panel and the general drawers' plate icons."""
    x0, y0, x1, y1 = MINIMAP
    if ground is None and world is not None:
        ground = _ground(world)
    if ground is not None:
        # The same picture as the map, shrunk: nine texels a cell become two pixels.
        cells_w, cells_h = ground.width * STEP / CELL, ground.height * STEP / CELL
        small = ground.resize((round(cells_w * 2), round(cells_h * 2)), Image.LANCZOS)
        # Cell (c, r) is centred on pixel 2c: the shrunk picture starts one pixel to the left and above.
        overview = Image.new("RGBA", (x1 - x0, y1 - y0), SEA)
        overview.paste(small.crop((0, 0, x1 - x0 + 1, y1 - y0 + 1)), (-1, -1))
    else:
        overview = Image.new("RGBA", (x1 - x0, y1 - y0), SEA)
    atlas.blit(to_canvas(overview), x0, y0)
    white = (255, 255, 255, 255)
    for x0, y0, x1, y1 in MINIMAP_DOTS:
        atlas.blit(to_canvas(flagart.minimap_dot(x1 - x0, y1 - y0)), x0, y0)
    x0, y0, x1, y1 = MINIMAP_FRAME
    atlas.border(x0, y0, x1 - x0, y1 - y0, white, 6)
    x0, y0, x1, y1 = MINIMAP_CAPITAL
    atlas.disc((x0 + x1) // 2, (y0 + y1) // 2, 14, (250, 220, 60, 255))
    for k, (mx, my) in enumerate(ROUTE_MARKS):
        r = 3 + (k if k <= 8 else 16 - k) // 2
        atlas.disc(mx + 10, my + 10, r, (250, 240, 120, 255))
    x0, y0, x1, y1 = VERSUS_PANEL
    atlas.blit(labelled(x1 - x0, y1 - y0, "", (50, 30, 30, 230), edge=(210, 180, 110, 255)), x0, y0)
    for (x0, y0, x1, y1), march in ((MARCH_PLATE_ICON, True), (OUT_WORK_PLATE_ICON, False)):
        atlas.blit(to_canvas(towns.work_icon(x1 - x0, y1 - y0, march)), x0, y0)


# The world map's picture: the screen file lays out cell (c, r) at (15 c + 40, 40 + 12.5 r) of its 1920 x 1080
# design (counted from the top), so the big map's ground, stretched to that layout, puts every road, lake and
# peak under the city buttons the screen file places. Stored at two thirds of the design and scaled up by its
# node: the pick screens show the map at two thirds of the design or less.
WORLD_MAP_SIZE = (1280, 720)
WORLD_MAP_SCALE = 1.5
WORLD_MAP_PICTURE = "res/worldmap/cityline/worldmap.png"


def _world_map_point(tx, ty):
    """A ground texel as a pixel of the world map's picture."""
    c, r = tx * STEP / CELL, ty * STEP / CELL
    return (15 * c + 40) / WORLD_MAP_SCALE, (40 + 12.5 * r) / WORLD_MAP_SCALE


def world_map_picture(world, ground=None):
    """The strategic map as the camp choice and the pick screens show it: the big map's land, water, woods and
    peaks, with the roads of the road table drawn again at the picture's own size, so that side roads stay a
    line where the map is shown small."""
    if ground is None:
        ground = _ground(world)
    w, h = WORLD_MAP_SIZE
    (x0, y0), (x1, y1) = _world_map_point(0, 0), _world_map_point(1, 1)
    sx, sy = 1 / (x1 - x0), 1 / (y1 - y0)
    land = ground.convert("RGB").transform((w, h), Image.AFFINE, (sx, 0, -x0 * sx, 0, sy, -y0 * sy),
                                            resample=Image.BICUBIC, fillcolor=SEA[:3])
    picture = Painter(w, h, 3)
    road_list = [([_world_map_point(x, y) for x, y in points], main) for points, main in roads(world)]
    for main_pass in (False, True):
        for width, colour in (((4.2, MAIN_EDGE), (2.4, MAIN_ROAD)) if main_pass else
                              ((3.0, SIDE_EDGE), (1.5, SIDE_ROAD))):
            for points, main in road_list:
                if main == main_pass:
                    picture.line(points, colour[:3] + (235,), width)
    land = land.convert("RGBA")
    land.alpha_composite(picture.result())
    return land.convert("RGB")


def icon_atlas(world=None, ground=None):
    """The map icon atlas: the eighteen markers and the name plate at their rectangles."""
    atlas = Canvas(1024, 1024)
    _minimap_pieces(atlas, world, ground)
    land_w, land_h = (world["meta"]["mapTiles"] if world else (120, 80))
    for k, ((mx, my), (ax, ay)) in enumerate(MARKERS):
        at_sea = not (2 * CELL < mx < (land_w - 2) * CELL and 2 * CELL < my < (land_h - 2) * CELL)
        atlas.blit(to_canvas(towns.landmark(55, 95, k, at_sea)), ax, ay)
    x0, y0, x1, y1 = PLATE
    atlas.blit(labelled(x1 - x0, y1 - y0, "", (40, 34, 30, 220), edge=(210, 180, 110, 255)), x0, y0)
    for r, (x0, y0, x1, y1) in enumerate(PLATE_ICONS):
        atlas.blit(to_canvas(towns.plate_icon(x1 - x0, y1 - y0, r)), x0, y0)
    x0, y0, x1, y1 = FIGUREHEAD
    atlas.blit(to_canvas(towns.crown(x1 - x0, y1 - y0)), x0, y0)
    for r in range(23):
        x0, y0, x1, y1 = status_icon_rect(r)
        atlas.blit(to_canvas(towns.status_icon(x1 - x0, y1 - y0, r)), x0, y0)
    return atlas


def city_atlas(k):
    """City atlas k (0..2): the pictures of its rows at their rectangles."""
    atlas = Canvas(1024, 1024)
    for row in CITY_ATLAS_ROWS[k]:
        x0, y0, x1, y1 = CITY_PICTURES[row]
        atlas.blit(to_canvas(towns.city_picture(x1 - x0, y1 - y0, row)), x0, y0)
    return atlas


def portrait_mask():
    """The round mask of the portraits drawn on the map: its alpha is what the shader reads."""
    c = Canvas(64, 64)
    c.disc(32, 32, 30, (255, 255, 255, 255))
    return c


def portrait_frame():
    """The ring drawn over a portrait on the map."""
    c = Canvas(64, 64)
    c.disc(32, 32, 31, (200, 170, 90, 255))
    c.disc(32, 32, 27, (0, 0, 0, 0))
    return c


def _sheet(colour):
    """Rows of frames: for each action (10 to 13) its four facings, five frames each; the battle's own figure
    in the sheet's colour, marching in the first two actions and fighting in the last two."""
    c = Image.new("RGBA", (FRAMES * FRAME, len(ACTIONS) * 4 * FRAME), (0, 0, 0, 0))
    for a, action in enumerate(ACTIONS):
        for row in range(4):
            for f in range(FRAMES):
                picture, mask = units.man("spear", "run" if action < 12 else "attack0", row, f % 4)
                small = units.tinted(picture, mask, colour).convert("RGBa")
                small = small.resize((FRAME, FRAME), Image.LANCZOS).convert("RGBA")
                c.paste(small, (f * FRAME, (a * 4 + row) * FRAME))
    return to_canvas(c)


def _sheet_of(name):
    if "blue" in name or name in ("smallmap_jobman", "smallmap_jobfemal"):
        return "blue"
    if "red" in name or "enemy" in name or "opposition" in name:
        return "red"
    return "plain"


def frame_list(sheet, size=FIGURE, anchor=(FIGURE // 2, FIGURE - 4)):
    """A frame list (version 4: each frame its own rectangle against the foot point: x, y to the left and up,
    w, h to the right and down); actions 10 to 13 are skill0 to skill3, and stand repeats the first."""
    width, height = FRAMES * FRAME, len(ACTIONS) * 4 * FRAME
    ax, ay = anchor
    actions = []
    for a, action in enumerate(ACTIONS):
        sequences = []
        for row in range(4):
            frames = battlesprites.grid_frames("smallmap_%s.png" % sheet, width, height, FRAME, FRAME, a * 4 + row,
                                               FRAMES, (size, size), (ax, ay))
            for f in frames:
                f["w"], f["h"] = size - ax, size - ay
            sequences.append((size, size, ax, ay, frames))
        actions.append(("skill%d" % (action - 10), 8, sequences))
    actions.insert(0, ("stand",) + actions[0][1:])
    return battlesprites.sprite_xml(4, actions)


def write_all(out, world):
    ground = _ground(world)
    for i in range(1, COLUMNS * ROWS + 1):
        out.write_bytes("res/worldmap/bigmapbk2/bigmapBK00_%d.jpg" % i, jpeg(_tile(ground, i)))
    out.write_text("res/worldmap/water/watergeometry.xml", water_xml(world))
    out.write_bytes("res/worldmap/mapicon.png", icon_atlas(world, ground).png())
    out.write_bytes(WORLD_MAP_PICTURE, world_map_png(world_map_picture(world, ground)))
    for k, name in enumerate(("cityicon", "cityicon2", "cityicon3")):
        out.write_bytes("res/worldmap/%s.png" % name, city_atlas(k).png())
    out.write_bytes("res/generalicon/mask.png", portrait_mask().png())
    for name, colour in SHEETS.items():
        out.write_bytes(battlesprites.PICTURES + "smallmap_%s.png" % name, _sheet(colour).png())
    for name in FRAME_LISTS:
        if name not in MARK_LISTS:
            out.write_text("res/battlesprite/%s.txt" % name, frame_list(_sheet_of(name)))
    for name in MARK_LISTS:
        out.write_text("res/battlesprite/%s.txt" % name, frame_list("red", MARK, (MARK // 2, MARK // 2)))
    out.write_bytes("res/generalicon/maskkuang.png", portrait_frame().png())


def world_map_png(picture):
    """The picture in 256 colours, spread so the relief shows no bands: a quarter of the bytes of full colour
    for a picture only shown small; Pillow's quantizer and writer give the same bytes each run."""
    import io
    buf = io.BytesIO()
    picture.quantize(256, Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG).save(
        buf, "PNG", optimize=False, compress_level=9)
    return buf.getvalue()
