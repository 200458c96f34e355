"""Riders on horses galloping to the right, drawn for the race's rider models and for the duel models alike, so a
general rides the race looking like every other rider whichever model he has.

Besides the rider, a coat layer holds only his coat, cap and saddle cloth in white and a light grey: the race
lays it over the rider tinted with his camp's colour, so the folds stay and a rider of no camp keeps his own.
"""

from png import Canvas

CELL_W = 48
SKIN = (230, 200, 170, 255)
COAT_LIGHT = (255, 255, 255, 255)
COAT_SHADE = (196, 196, 196, 255)

# The gallop's four leg positions: the horizontal offset of the fore and hind hooves from their hips.
GALLOP = [(-6, 6), (-2, 2), (4, -4), (7, -7)]

BAY = ((120, 78, 44, 255), (70, 44, 26, 255))
GREY = ((176, 176, 170, 255), (96, 96, 96, 255))


def shade(colour, factor):
    return tuple(min(255, int(c * factor)) for c in colour[:3]) + (255,)


def _coat_parts(pic, x, top, coat, cloth):
    """The saddle cloth, the coat and the cap of one pose, its top row at top."""
    pic.fill_rect(x + 16, top + 23, 12, 7, cloth)
    pic.fill_rect(x + 20, top + 12, 8, 12, coat)
    pic.fill_rect(x + 22, top + 24, 6, 5, cloth)
    pic.fill_rect(x + 22, top + 4, 7, 3, coat)


def draw_poses(pic, top, coat, horse=BAY, coat_layer=None, layer_top=0):
    """Four poses side by side in cells of 48, the hooves on row top + 47; the coat's parts again on coat_layer
    (at layer_top) when given."""
    body, dark = horse
    for cell, (fore, hind) in enumerate(GALLOP):
        x = cell * CELL_W
        bob = cell % 2
        y = top + bob
        pic.line(x + 12, y + 31, x + 8 + hind, top + 47, dark)
        pic.line(x + 13, y + 31, x + 9 + hind, top + 47, dark)
        pic.line(x + 32, y + 31, x + 34 + fore, top + 47, dark)
        pic.line(x + 33, y + 31, x + 35 + fore, top + 47, dark)
        for cx in range(13, 34, 2):
            pic.disc(x + cx, y + 28, 5, body)
        for step in range(7):
            pic.disc(x + 34 + step, y + 24 - step * 2, 3, body)
        pic.fill_rect(x + 38, y + 12, 8, 5, body)
        pic.fill_rect(x + 35, y + 10, 4, 8, dark)
        pic.line(x + 8, y + 26, x + 3, y + 34, dark)
        pic.line(x + 8, y + 27, x + 4, y + 36, dark)
        _coat_parts(pic, x, y, coat, shade(coat, 0.75))
        pic.line(x + 26, y + 16, x + 36, y + 18, SKIN)
        pic.disc(x + 25, y + 8, 3, SKIN)
        if coat_layer is not None:
            _coat_parts(coat_layer, x, layer_top + bob, COAT_LIGHT, COAT_SHADE)


def rider_sheet(coat, horse=BAY, height=48, foot=0, with_coat=True):
    """Four cells of 48 x height with the rider, the hooves foot rows above each cell's bottom, and below them
    (with_coat) a second row of his coat layer."""
    pic = Canvas(CELL_W * len(GALLOP), height * (2 if with_coat else 1), (0, 0, 0, 0))
    top = height - 48 - foot
    draw_poses(pic, top, coat, horse, pic if with_coat else None, height + top)
    return pic

# The actions the race plays, from the horseback set of a model's pictures.
RACE_ACTIONS = ("b_stand", "b_run", "b_attack1", "b_arrow", "b_darts", "b_turnroundarrow", "b_turnrounddarts",
                "b_burst")

# The coat layer's frame of a rider's frame "<model>/<action>/bin/<n>.png" is "<model>/<action>/coat/<n>.png".
COAT_FRAME = "%s/%s/coat/%03d.png"


def frames_plist(frames, texture):
    """A sheet's property list: frames are (name, x, y, width, height) of the picture texture."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>", "<key>frames</key>",
             "<dict>"]
    for frame in frames:
        lines.append("<key>%s</key><dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string></dict>" % frame)
    lines += ["</dict>", "<key>metadata</key>", "<dict>", "<key>format</key><integer>2</integer>",
              "<key>textureFileName</key><string>%s</string>" % texture, "</dict>", "</dict>", "</plist>"]
    return "\n".join(lines) + "\n"
