"""Pictures of the main screen: the city panel's frame, the dynamic and function buttons, and the two ring
animations that mark a button ("cityscene/rotate2" and "cityscene/rotate3" of the city scene's effect sheet), with
the big map's continue marker ("cityscene/continueaction") in the same sheet."""

import math

import frameart
import iconart
import markart
from png import Canvas, labelled

PANEL = (40, 52, 78, 235)
DARK = (24, 28, 40, 230)
GOLD = (236, 196, 90, 255)
TEAL = (90, 200, 190, 255)

# The nine routine pages of the dynamic buttons, in tag order 400..408.
DYNAMIC = ["AFF", "TECH", "SRCH", "APPT", "HEIR", "TRSR", "INTL", "TRN", "ACAD"]
# The function buttons 290..298 and the city info buttons, each with its caption. 294 opens the settings and
# 295 the save and load frame: their captions and pictures say so.
FUNCTIONS = ["MENU", "ARMY", "DIPL", "CMD", "SET", "SAVE", "B296", "B297", "B298"]
# What each button shows of the page it opens: the dynamic buttons' things (affairs, technology, search,
# appointment, inheritance, treasure, intelligence, training, academy), the shown function buttons' things.
DYNAMIC_THINGS = ["scroll", "plough", "lantern", "seal", "crown", "chest", "mirror", "helm", "book"]
FUNCTION_THINGS = ["scroll", "sword", "seal", "banner", "gear", "book"]


def ring(size, phase, colour, frames=12):
    """A ring of twelve beads, the bright bead moved on by one per frame."""
    c = Canvas(size, size)
    r = size // 2 - 5
    for k in range(frames):
        a = 2 * math.pi * k / frames
        x = size // 2 + int(round(r * math.cos(a)))
        y = size // 2 + int(round(r * math.sin(a)))
        bright = (k - phase) % frames
        alpha = 255 if bright == 0 else max(60, 230 - bright * 16)
        c.disc(x, y, 4 if bright == 0 else 3, colour[:3] + (alpha,))
    return c


def write_all(out, sheet_class):
    # The attention ring is drawn 1.8 times its size round a button of the top row: at 52 pixels it stays
    # inside the window at the default size.
    rings = sheet_class(512)
    for k in range(12):
        rings.add("cityscene/rotate2/%d.png" % k, ring(52, k, GOLD))
    for k in range(12):
        rings.add("cityscene/rotate3/%d.png" % k, ring(64, k, TEAL))
    # The big map's continue marker on the turn button while the days run: three steps of a turning ring.
    for k in (0, 5, 10):
        rings.add("cityscene/continueaction/%d.png" % k, ring(96, k * 4 // 5, GOLD))
    rings.write(out, "res/cityscene/effectplist/Plist.plist", "res/cityscene/effectplist/Plist.png")

    base = "res/cityscene/maincity/"
    out.write_bytes(base + "panel.png", frameart.panel(640, 300, PANEL).png())
    out.write_bytes(base + "resources.png", frameart.panel(300, 260, DARK).png())
    out.write_bytes(base + "satrap.png", labelled(120, 120, "", (70, 60, 50, 255)).png())
    out.write_bytes(base + "zoom_off.png", labelled(48, 48, "-", DARK).png())
    out.write_bytes(base + "zoom_on.png", labelled(48, 48, "+", GOLD, ink=(20, 20, 20, 255)).png())
    out.write_bytes(base + "turn_n.png", frameart.button(240, 120, (120, 60, 36, 255)).png())
    out.write_bytes(base + "turn_p.png", frameart.button(240, 120, (160, 90, 50, 255), pressed=True).png())
    out.write_bytes(base + "tip.png", frameart.panel(200, 48, DARK, rivets=False).png())
    out.write_bytes(base + "small_n.png", frameart.button(96, 48, PANEL).png())
    out.write_bytes(base + "small_p.png", frameart.button(96, 48, (80, 100, 140, 255), pressed=True).png())
    for i, kind in enumerate(DYNAMIC_THINGS):
        out.write_bytes(base + "dyn_%d.png" % i,
                        frameart.pictured_button(72, 72, (96, 70, 40, 255), iconart.thing(kind, 54)).png())
    for i, caption in enumerate(FUNCTIONS):
        if i < len(FUNCTION_THINGS):
            kind = FUNCTION_THINGS[i]
            picture = markart.drawn(markart.gear, 54) if kind == "gear" else iconart.thing(kind, 54)
            button = frameart.pictured_button(96, 96, PANEL, picture, caption)
        else:
            button = frameart.captioned_button(96, 96, PANEL, caption)
        out.write_bytes(base + "func_%d.png" % (290 + i), button.png())
