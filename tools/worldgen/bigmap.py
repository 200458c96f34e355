"""The big strategic map's pictures: the 84 ground tiles (land, sea, lakes and the roads between the cities),
the water triangles over the sea, the map icon atlas with the fixed markers and the name plate, the portrait
mask and the big map's animation frame lists with their sheets.

The map is 11520 x 6480 pixels; a world cell is 36 pixels and cell (c, r) is centred at (36 c, 36 r). Tiles
are 1024 map pixels square, stored at 256 x 256 (four map pixels a texel): the mesh stretches them.
"""


import battlesprites
from jpeg import encode_jpeg
from pictures import BLOCKED, WATER, road_grid
from png import Canvas, labelled

CELL = 36
TILE = 1024
TEXELS = 256
STEP = TILE // TEXELS
COLUMNS, ROWS = 12, 7

SEA = (36, 74, 128, 255)
COAST = (214, 196, 140, 255)
LAKE = (52, 98, 150, 255)
LAND = (92, 138, 74, 255)
MAIN_ROAD = (178, 140, 84, 255)
SIDE_ROAD = (150, 120, 86, 255)
CITY = (70, 52, 40, 255)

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


def _cell_of(texel):
    """The world cell whose square holds the texel's centre."""
    return (texel * STEP + STEP // 2 + CELL // 2) // CELL


def _terrain(world):
    """Colour of every world cell of the road grid: land, lakes, and the blocked rim as sea."""
    grid = road_grid(world)
    w, h = grid.width, grid.height
    colours = {}
    for y in range(h):
        for x in range(w):
            blocked = grid.get(x, y) in (BLOCKED, WATER)
            rim = x < 2 or y < 2 or x >= w - 2 or y >= h - 2
            colours[(x, y)] = SEA if rim else LAKE if blocked else LAND
    return colours, w, h


def _ground(world):
    """The whole map at texel size."""
    width, height = COLUMNS * TEXELS, ROWS * TEXELS
    canvas = Canvas(width, height, SEA)
    colours, gw, gh = _terrain(world)
    column_cells = [_cell_of(t) for t in range(width)]
    px = canvas.pixels
    for ty in range(height):
        r = _cell_of(ty)
        if r >= gh:
            break
        row = bytearray()
        for tx in range(width):
            c = column_cells[tx]
            row += bytes(colours.get((c, r), SEA))
        px[ty * width * 4:(ty + 1) * width * 4] = row
    _coast(canvas, colours)
    _roads(canvas, world)
    return canvas


def _coast(canvas, colours):
    """A beach where land meets the sea."""
    w, h = canvas.width, canvas.height
    land = bytes(LAND)
    px = canvas.pixels
    marks = []
    for y in range(1, h - 1):
        for x in range(1, min(w - 1, 4400 // STEP)):
            i = (y * w + x) * 4
            if bytes(px[i:i + 4]) != land:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                j = ((y + dy) * w + x + dx) * 4
                if bytes(px[j:j + 4]) == bytes(SEA):
                    marks.append((x, y))
                    break
    for x, y in marks:
        canvas.set(x, y, COAST)


def _thick_line(canvas, x0, y0, x1, y1, colour, half):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for k in range(steps + 1):
        x = x0 + (x1 - x0) * k // steps
        y = y0 + (y1 - y0) * k // steps
        canvas.fill_rect(x - half, y - half, 2 * half + 1, 2 * half + 1, colour)


def _roads(canvas, world):
    """Every road of the grid as a straight way between the centres of the two cities it joins."""
    by_id = {c["id"]: c for c in world["cities"]}
    seen = set()
    for city in world["cities"]:
        for n in city["neighbours"]:
            key = (min(city["id"], n), max(city["id"], n))
            if key in seen or n not in by_id:
                continue
            seen.add(key)
            a, b = city["pos"], by_id[n]["pos"]
            main = key[1] <= 58
            _thick_line(canvas, a[0] * CELL // STEP, a[1] * CELL // STEP, b[0] * CELL // STEP,
                        b[1] * CELL // STEP, MAIN_ROAD if main else SIDE_ROAD, 1 if main else 0)
    for city in world["cities"]:
        x, y = city["pos"][0] * CELL // STEP, city["pos"][1] * CELL // STEP
        canvas.fill_rect(x - 3, y - 3, 7, 7, CITY)
        canvas.fill_rect(x - 1, y - 1, 3, 3, COAST)


def _tile(ground, i):
    column, row = (i - 1) % COLUMNS, (i - 1) // COLUMNS
    tile = Canvas(TEXELS, TEXELS)
    tile.blit(ground, -column * TEXELS, -row * TEXELS)
    return tile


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


# The minimap's pieces (white where the dots take their camp's colour), the route marks and the versus panel.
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


def _minimap_pieces(atlas, world):
    """The overview picture (two atlas pixels a world cell), its dots, frame and capital, the route marks
    that grow and shrink over their 17 frames, the versus panel and the general drawers' plate icons."""
    x0, y0, x1, y1 = MINIMAP
    overview = Canvas(x1 - x0, y1 - y0, SEA)
    if world is not None:
        colours, gw, gh = _terrain(world)
        for (c, r), colour in colours.items():
            overview.fill_rect(2 * c - 1, 2 * r - 1, 2, 2, colour)
    atlas.blit(overview, x0, y0)
    white = (255, 255, 255, 255)
    for x0, y0, x1, y1 in MINIMAP_DOTS:
        atlas.fill_rect(x0, y0, x1 - x0, y1 - y0, white)
    x0, y0, x1, y1 = MINIMAP_FRAME
    atlas.border(x0, y0, x1 - x0, y1 - y0, white, 6)
    x0, y0, x1, y1 = MINIMAP_CAPITAL
    atlas.disc((x0 + x1) // 2, (y0 + y1) // 2, 14, (250, 220, 60, 255))
    for k, (mx, my) in enumerate(ROUTE_MARKS):
        r = 3 + (k if k <= 8 else 16 - k) // 2
        atlas.disc(mx + 10, my + 10, r, (250, 240, 120, 255))
    x0, y0, x1, y1 = VERSUS_PANEL
    atlas.blit(labelled(x1 - x0, y1 - y0, "", (50, 30, 30, 230), edge=(210, 180, 110, 255)), x0, y0)
    for (x0, y0, x1, y1), caption in ((MARCH_PLATE_ICON, "M"), (OUT_WORK_PLATE_ICON, "W")):
        atlas.blit(labelled(x1 - x0, y1 - y0, caption, (120, 80, 40, 255), edge=(230, 200, 120, 255)), x0, y0)


def icon_atlas(world=None):
    """The map icon atlas: the eighteen markers and the name plate at their rectangles."""
    atlas = Canvas(1024, 1024)
    _minimap_pieces(atlas, world)
    for k, (_, (ax, ay)) in enumerate(MARKERS):
        marker = Canvas(55, 95)
        marker.fill_rect(25, 30, 5, 65, (90, 60, 40, 255))
        marker.fill_rect(8, 6, 40, 30, (230, 200, 80, 255))
        marker.border(8, 6, 40, 30, (60, 40, 20, 255), 2)
        caption = str(k)
        marker.text(28 - Canvas.text_width(caption, 2) // 2, 14, caption, (60, 40, 20, 255), 2)
        atlas.blit(marker, ax, ay)
    x0, y0, x1, y1 = PLATE
    atlas.blit(labelled(x1 - x0, y1 - y0, "", (40, 34, 30, 220), edge=(210, 180, 110, 255)), x0, y0)
    for r, (x0, y0, x1, y1) in enumerate(PLATE_ICONS):
        atlas.blit(labelled(x1 - x0, y1 - y0, str(r), (120, 80, 40, 255), edge=(230, 200, 120, 255)), x0, y0)
    x0, y0, x1, y1 = FIGUREHEAD
    atlas.blit(labelled(x1 - x0, y1 - y0, "F", (200, 170, 40, 255)), x0, y0)
    for r in range(23):
        x0, y0, x1, y1 = status_icon_rect(r)
        fill = (200, 60, 40, 255) if r <= 10 else (60, 150, 200, 255) if r <= 16 else (90, 90, 170, 255)
        atlas.blit(labelled(x1 - x0, y1 - y0, str(r), fill), x0, y0)
    return atlas


def _city_picture(w, h, row):
    """A walled town seen from above: a ring of wall, roofs inside and the picture row as its caption."""
    c = Canvas(w, h)
    c.fill_rect(w // 8, h // 4, w * 3 // 4, h // 2, (150, 130, 100, 255))
    c.border(w // 8, h // 4, w * 3 // 4, h // 2, (80, 60, 40, 255), max(2, h // 24))
    for k in range(4):
        c.fill_rect(w // 4 + k * w // 8, h // 3, w // 12, h // 8, (170, 60, 50, 255))
    caption = str(row)
    c.text(w // 2 - Canvas.text_width(caption, 3) // 2, h // 2, caption, (30, 20, 10, 255), 3)
    return c


def city_atlas(k):
    """City atlas k (0..2): the pictures of its rows at their rectangles."""
    atlas = Canvas(1024, 1024)
    for row in CITY_ATLAS_ROWS[k]:
        x0, y0, x1, y1 = CITY_PICTURES[row]
        atlas.blit(_city_picture(x1 - x0, y1 - y0, row), x0, y0)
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
    """Rows of frames: for each action (10 to 13) its four facings, five frames each; a small figure whose arm
    swings from frame to frame, fighting poses holding a raised blade."""
    c = Canvas(FRAMES * FRAME, len(ACTIONS) * 4 * FRAME)
    for a, action in enumerate(ACTIONS):
        for row in range(4):
            for f in range(FRAMES):
                x, y = f * FRAME, (a * 4 + row) * FRAME
                c.fill_rect(x + 12, y + 6, 8, 8, (230, 200, 170, 255))
                c.fill_rect(x + 10, y + 14, 12, 12, colour)
                c.fill_rect(x + 10 + (f % 2) * 2, y + 26, 4, 6, (40, 30, 30, 255))
                c.fill_rect(x + 18 - (f % 2) * 2, y + 26, 4, 6, (40, 30, 30, 255))
                if action >= 12:
                    c.fill_rect(x + 23, y + 2 + f, 2, 14, (220, 220, 230, 255))
                else:
                    c.fill_rect(x + 6 + f, y + 15, 3, 8, colour)
    return c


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
        out.write_bytes("res/worldmap/bigmapbk2/bigmapBK00_%d.jpg" % i, encode_jpeg(_tile(ground, i)))
    out.write_text("res/worldmap/water/watergeometry.xml", water_xml(world))
    out.write_bytes("res/worldmap/mapicon.png", icon_atlas(world).png())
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
