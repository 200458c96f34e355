"""The pictures the screen files frame their panels with, drawn by their names.

A screen file names a panel's picture as res/elements/panels/<kind>_<rrggbb>[<aa>].png: the kind (a page's
"frame" with its broad metal band, a smaller framed "panel", a sunk "well" inside one, a pale "sheet") and
the face's colour and opacity, which the texts on it were chosen against. Every such name in tools/screens/sources is drawn here, so a new colour needs only the
name in the screen's description and a run of the generator. The screens stretch these as nine-slice
pictures with the corners of CAP_INSETS (frameart keeps every edge inside them).
"""

import glob
import json
import os
import re

import frameart

FOLDER = "res/elements/panels"
# Each kind's picture side and the cap insets (x, y, width, height) the screen files give it.
SIDE = {"frame": 48, "panel": 32, "well": 32, "sheet": 32}
CAP_INSETS = {"frame": [16, 16, 16, 16], "panel": [8, 8, 16, 16], "well": [8, 8, 16, 16], "sheet": [8, 8, 16, 16]}
NAME = re.compile(r"^(frame|panel|well|sheet)_([0-9a-f]{6})([0-9a-f]{2})?\.png$")


def picture_name(kind, colour, opacity=255):
    alpha = "" if opacity == 255 else "%02x" % opacity
    return "%s/%s_%02x%02x%02x%s.png" % ((FOLDER, kind) + tuple(colour[:3]) + (alpha,))


def draw(name):
    """The picture of a name made by picture_name."""
    match = NAME.match(os.path.basename(name))
    if not match:
        raise ValueError("not a panel picture name: %s" % name)
    kind, rgb, alpha = match.groups()
    fill = tuple(int(rgb[i:i + 2], 16) for i in (0, 2, 4)) + (int(alpha, 16) if alpha else 255,)
    side = SIDE[kind]
    if kind == "frame":
        return frameart.frame(side, fill)
    if kind == "panel":
        # Lit no lighter than its colour, as the frame is.
        return frameart.panel(side, side, fill, tones=(1.0, 0.93))
    if kind == "well":
        return frameart.well(side, side, fill)
    return frameart.parchment(side, side, fill)


def _names(value, found):
    if isinstance(value, dict):
        for item in value.values():
            _names(item, found)
    elif isinstance(value, list):
        for item in value:
            _names(item, found)
    elif isinstance(value, str) and value.startswith(FOLDER + "/"):
        found.add(value)


def names_in_screens(root):
    """Every panel picture the screens' descriptions name."""
    found = set()
    for path in sorted(glob.glob(os.path.join(root, "tools", "screens", "sources", "*.json"))):
        with open(path, encoding="utf-8") as f:
            _names(json.load(f), found)
    return sorted(found)


def write_all(out, root):
    for name in names_in_screens(root):
        out.write_bytes(name, draw(name).png())
