"""What the battle map's drawing needs beyond the tile maps: a field map shown through a background picture
("BK": twelve jpg pieces "map_RR_CC" under mapitem/map/<dir>/), map items with their picture files under
mapitem/ and their pictures under mapitem/pic/, the overlay atlas the highlights and the minimap take their
cells from (battlesprite/BattleSprite_1.png) and the minimap's direction arrows (battlesprite/direction_*.png).

The background map's tiles are laid out around x = 0, so the fixed camera bounds (x within +-1920 of the
centre) and the minimap beside the screen's right edge show the whole field."""

import random
import re

import battlemaps
import battlesprites
from jpeg import encode_jpeg
from png import Canvas

MAP_NAME = "bkfield1.sgm"
BK_DIR = "bkfield1"
SHIFT_X = -battlemaps.SIDE * battlemaps.CELL_W // 2
BK_OFFSET = (-2048, -528)
PIECE = 1024            # map pixels a piece covers
PIECE_PIXELS = 128      # picture pixels of a piece
ROWS, COLUMNS = 3, 4
ITEMS = [  # (picture file, id, bk, x, y): two trees share one picture; the rock lies with the ground
    ("tree.txt", 1, 0, -450, 950),
    ("tree.txt", 2, 0, 380, 1250),
    ("rock.txt", 3, 1, -100, 1400),
]


def _shifted(text):
    """The field map text moved left by half its width, with a background and items."""
    text = re.sub(r'<Tile x="(-?\d+)"', lambda m: '<Tile x="%d"' % (int(m.group(1)) + SHIFT_X), text)
    text = re.sub(r'v="(-?\d+),', lambda m: 'v="%d,' % (int(m.group(1)) + SHIFT_X), text)
    items = "".join('<Item name="%s" id="%d" bk="%d" x="%d" y="%d"/>' % item for item in ITEMS)
    head = '<BK offsetX="%d" offsetY="%d" dir="%s"/>' % (BK_OFFSET[0], BK_OFFSET[1], BK_DIR)
    text = text.replace("<Items/>", "<Items>%s</Items>" % items)
    return text.replace("<Tiles>", head + "\n<Tiles>", 1)


def _terrain_at(cells, x, y):
    c = (x - SHIFT_X) // battlemaps.CELL_W
    r = y // battlemaps.CELL_H
    if 0 <= c < battlemaps.SIDE and 0 <= r < battlemaps.SIDE:
        return cells[r][c].terrain
    return None


def _piece(cells, row, column, rnd):
    """The land under one piece: the tiles' terrain colours, darker woods around the field."""
    canvas = Canvas(PIECE_PIXELS, PIECE_PIXELS, (0, 0, 0, 255))
    step = PIECE // PIECE_PIXELS
    x0 = BK_OFFSET[0] + column * PIECE
    y0 = BK_OFFSET[1] + row * PIECE
    for py in range(0, PIECE_PIXELS, 2):
        for px in range(0, PIECE_PIXELS, 2):
            terrain = _terrain_at(cells, x0 + px * step, y0 + py * step)
            base = (38, 78, 42) if terrain is None else battlemaps.TERRAINS[terrain][1]
            shade = rnd.randint(-10, 10)
            colour = tuple(max(0, min(255, v + shade)) for v in base) + (255,)
            canvas.fill_rect(px, py, 2, 2, colour)
    return canvas


def _item_picture(width, height, anchor_x, anchor_y, texture):
    return ('<sprite width="%d" height="%d" anchorx="%d" anchory="%d">'
            '<sequence width="%d" height="%d" anchorx="%d" anchory="%d">'
            '<frame l="0" t="0" r="1" b="1" texture="%s"/></sequence></sprite>\n'
            % (width, height, anchor_x, anchor_y, width, height, anchor_x, anchor_y, texture))


def _tree():
    canvas = Canvas(64, 128)
    canvas.fill_rect(28, 80, 8, 44, (95, 65, 35, 255))
    canvas.disc(32, 48, 30, (30, 95, 40, 255))
    canvas.disc(24, 40, 12, (50, 125, 55, 255))
    return canvas


def _rock():
    canvas = Canvas(96, 64)
    canvas.disc(48, 36, 26, (120, 118, 112, 255))
    canvas.disc(40, 28, 10, (160, 158, 150, 255))
    return canvas


def _city_sign(name):
    """A wooden board with the city's name, which a siege map stands by the walls."""
    scale = 2
    width = Canvas.text_width(name.upper(), scale) + 20
    canvas = Canvas(width, 36)
    canvas.fill_rect(width // 2 - 3, 22, 6, 14, (90, 60, 32, 255))
    canvas.fill_rect(0, 0, width, 24, (120, 84, 46, 255))
    canvas.border(0, 0, width, 24, (70, 46, 24, 255), 2)
    canvas.text(10, 5, name.upper(), (245, 232, 200, 255), scale)
    return canvas


def write_city_signs(out, world):
    """One sign per city: the siege map of a city adds the item "mapitem/cityname_<id>.txt"."""
    for city in world["cities"]:
        sign = _city_sign(city["name"])
        texture = "cityname_%d.png" % city["id"]
        out.write_text("res/mapitem/cityname_%d.txt" % city["id"],
                       _item_picture(sign.width, sign.height, sign.width // 2, sign.height - 2, texture))
        out.write_bytes("res/mapitem/pic/" + texture, sign.png())


def _cell(canvas, x, y, w, h, fill, edge=None):
    canvas.fill_rect(x, y, w, h, fill)
    if edge:
        canvas.border(x, y, w, h, edge, 2)


def _atlas():
    """The overlay atlas: 128-pixel highlight cells from (1, 1) and the minimap's 64-pixel cells."""
    canvas = Canvas(1024, 1024)
    _cell(canvas, 1, 1, 128, 128, (255, 255, 255, 150))                      # plain highlight
    _cell(canvas, 129, 129, 128, 128, (0, 0, 0, 0), (255, 255, 255, 255))   # grid outline
    _cell(canvas, 257, 1, 128, 128, (255, 255, 255, 110), (255, 255, 255, 230))  # deployment tiles
    _cell(canvas, 385, 1, 128, 128, (255, 230, 120, 140))                   # path
    _cell(canvas, 129, 1, 128, 128, (230, 60, 50, 120), (255, 90, 70, 230))    # a spot that refuses the piece
    _cell(canvas, 385, 129, 128, 128, (70, 140, 255, 110), (150, 200, 255, 230))  # where a piece may go
    minimap = [
        (517, 259, (70, 130, 60, 255)),   # ordinary tile
        (581, 259, (150, 140, 120, 255)),  # gate, passages, pairs
        (645, 259, (220, 200, 60, 255)),   # kind 9
        (709, 259, (60, 55, 50, 255)),     # blocked
        (517, 323, (40, 90, 120, 255)),    # forest and water
        (645, 517, (60, 120, 230, 255)),   # side 0
        (709, 517, (220, 60, 50, 255)),    # side 1
        (517, 581, (200, 200, 200, 255)),  # other sides
    ]
    for x, y, colour in minimap:
        _cell(canvas, x, y, 64, 64, colour)
    _cell(canvas, 517, 648, 256, 122, (52, 40, 28, 235), (150, 120, 70, 255))  # frame
    battlesprites.add_unit_cells(canvas)
    return canvas


def _arrows(label):
    """Four arrows, a quarter each, pointing out of the minimap's corners, with the language's mark."""
    canvas = Canvas(128, 128)
    ink = (235, 215, 160, 255)
    for qx, qy, dx, dy in ((0, 0, 1, 1), (64, 0, -1, 1), (0, 64, -1, -1), (64, 64, 1, -1)):
        cx, cy = qx + 32, qy + 32
        for t in range(-14, 15):
            canvas.line(cx - dx * 14, cy - dy * 14 + t // 7, cx + dx * 14, cy + dy * 14 + t // 7, ink)
        canvas.text(qx + 4, qy + 4, label, (255, 255, 255, 255))
    return canvas


def write_all(out):
    cells = battlemaps._field_cells(0)
    out.write_text("res/battlemaps/%s" % MAP_NAME, _shifted(battlemaps.map_text(cells)))
    rnd = random.Random(5800)
    for row in range(ROWS):
        for column in range(COLUMNS):
            out.write_bytes("res/mapitem/map/%s/map_%02d_%02d.jpg" % (BK_DIR, row, column),
                            encode_jpeg(_piece(cells, row, column, rnd)))
    out.write_text("res/mapitem/tree.txt", _item_picture(64, 128, 32, 122, "tree.png"))
    out.write_text("res/mapitem/rock.txt", _item_picture(96, 64, 48, 40, "rock.png"))
    out.write_bytes("res/mapitem/pic/tree.png", _tree().png())
    out.write_bytes("res/mapitem/pic/rock.png", _rock().png())
    out.write_bytes("res/battlesprite/BattleSprite_1.png", _atlas().png())
    for code, label in (("en", "EN"), ("cn", "CN"), ("tc", "TC"), ("jp", "JP")):
        out.write_bytes("res/battlesprite/direction_%s.png" % code, _arrows(label).png())
