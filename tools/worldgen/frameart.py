"""Panels and buttons that look made: a bevelled edge of metal or wood round a face of the widget's own colour.

The screens stretch these pictures as nine-slice frames with corners of eight pixels, so every edge, bevel and
rivet lies within the outer six pixels and the middle is the plain face (it stretches without smearing). The
faces keep the colours the text styles were chosen against. No random draws: the same size and colour give the
same bytes.
"""

import numpy as np
from PIL import Image, ImageDraw

from art import shade, to_canvas

GOLD = (214, 176, 92, 255)
BRONZE = (150, 108, 58, 255)
IRON = (120, 124, 132, 255)
EDGE = (18, 14, 12, 255)


def _face(width, height, fill, top, bottom):
    """The face: the fill lit from above, from `top` times its colour down to `bottom` times it."""
    t = np.linspace(0.0, 1.0, height)[:, None, None]
    base = np.asarray(fill[:3], dtype=np.float64)[None, None, :]
    rgb = base * (top + (bottom - top) * t) * np.ones((1, width, 1))
    out = np.empty((height, width, 4), dtype=np.uint8)
    out[..., :3] = np.clip(np.rint(rgb), 0, 255).astype(np.uint8)
    out[..., 3] = fill[3] if len(fill) > 3 else 255
    return Image.fromarray(out, "RGBA")


def _rounded_mask(width, height, radius, scale=4):
    big = Image.new("L", (width * scale, height * scale), 0)
    ImageDraw.Draw(big).rounded_rectangle((0, 0, width * scale - 1, height * scale - 1), radius * scale, fill=255)
    return big.resize((width, height), Image.LANCZOS)


def _ring(image, inset, colour, radius, width=1):
    """An outline `inset` pixels inside the picture's edge."""
    d = ImageDraw.Draw(image)
    w, h = image.size
    if w - 2 * inset < 2 or h - 2 * inset < 2:
        return
    d.rounded_rectangle((inset, inset, w - 1 - inset, h - 1 - inset), max(0, radius - inset), outline=colour,
                        width=width)


def button(width, height, fill, pressed=False, disabled=False, rim=BRONZE):
    """A raised button (sunk when pressed): a lit face, a light upper and a dark lower bevel, a metal rim."""
    radius = 4 if min(width, height) >= 20 else 2
    if disabled:
        image = _face(width, height, fill, 1.0, 0.92)
    elif pressed:
        image = _face(width, height, fill, 0.8, 1.08)
    else:
        image = _face(width, height, fill, 1.22, 0.86)
    d = ImageDraw.Draw(image)
    w, h = width, height
    if not disabled and min(w, h) >= 12:
        light, dark = (shade(fill, 1.55), shade(fill, 0.55)) if not pressed else (shade(fill, 0.55), shade(fill, 1.3))
        d.line([(3, h - 4), (3, 3), (w - 4, 3)], fill=light, width=1)
        d.line([(4, h - 3), (w - 3, h - 3), (w - 3, 4)], fill=dark, width=1)
    _ring(image, 1, rim if not disabled else shade(fill, 0.75), radius)
    _ring(image, 0, EDGE, radius)
    mask = _rounded_mask(w, h, radius)
    clear = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    return to_canvas(Image.composite(image, clear, mask))


def panel(width, height, fill, rim=BRONZE, rivets=True, tones=(1.06, 0.96)):
    """A framed panel: a dark edge, a two-tone metal rim, an inner shadow line and the plain face, lit from
    `tones[0]` times its colour at the top to `tones[1]` at the bottom."""
    image = _face(width, height, fill, *tones)
    radius = 3
    _ring(image, 1, shade(rim, 1.25), radius)
    _ring(image, 2, rim, radius)
    _ring(image, 3, shade(rim, 0.6), radius)
    _ring(image, 4, shade(fill, 0.7), radius)
    _ring(image, 0, EDGE, radius)
    if rivets and min(width, height) >= 20:
        d = ImageDraw.Draw(image)
        for x, y in ((2, 2), (width - 5, 2), (2, height - 5), (width - 5, height - 5)):
            d.ellipse((x, y, x + 2, y + 2), fill=GOLD, outline=shade(GOLD, 0.5))
    mask = _rounded_mask(width, height, radius)
    clear = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    return to_canvas(Image.composite(image, clear, mask))


def frame(side, fill, rim=BRONZE):
    """A page's frame, for panels large enough to carry it: a band of metal ten pixels wide, lit along its upper
    and left halves and shaded along the lower and right, a gold line where it meets the face, a shadow cast
    on the face, and a gold stud at each corner. Everything but the face lies in the outer fourteen pixels, so
    the picture stretches with corners of sixteen."""
    band = 10
    # The face no lighter than its colour, so a text chosen against that colour keeps its contrast anywhere.
    image = _face(side, side, fill, 1.0, 0.93)
    d = ImageDraw.Draw(image)
    # The band: its rings from the outside in, light to dark across, the upper-left half lit.
    for k in range(band):
        t = k / (band - 1)
        tone = 1.35 - 0.75 * abs(t - 0.35) * 1.5
        lit, shaded = shade(rim, tone * 1.12), shade(rim, tone * 0.72)
        x0, y0, x1, y1 = k, k, side - 1 - k, side - 1 - k
        d.line([(x0, y1), (x0, y0), (x1, y0)], fill=lit, width=1)
        d.line([(x0 + 1, y1), (x1, y1), (x1, y0 + 1)], fill=shaded, width=1)
    _ring(image, band, shade(GOLD, 1.05), 0)
    _ring(image, band + 1, shade(fill, 0.45), 0)
    _ring(image, band + 2, shade(fill, 0.7), 0)
    _ring(image, 0, EDGE, 3)
    for cx, cy in ((5, 5), (side - 6, 5), (5, side - 6), (side - 6, side - 6)):
        d.ellipse((cx - 3, cy - 3, cx + 3, cy + 3), fill=shade(GOLD, 0.5))
        d.ellipse((cx - 2, cy - 3, cx + 2, cy + 1), fill=GOLD)
        d.point((cx - 1, cy - 2), fill=shade(GOLD, 1.3))
    mask = _rounded_mask(side, side, 3)
    clear = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    return to_canvas(Image.composite(image, clear, mask))


def parchment(width, height, fill):
    """A pale sheet: a warm brown edge with a darker line inside it, the face a little lighter in the middle."""
    image = _face(width, height, fill, 1.04, 0.95)
    _ring(image, 1, (150, 120, 80, 255), 2)
    _ring(image, 2, (120, 92, 60, 255), 2)
    _ring(image, 3, shade(fill, 0.85), 2)
    _ring(image, 0, (70, 50, 30, 255), 2)
    return to_canvas(image)


def well(width, height, fill):
    """A sunk area inside a panel (a list, a row, a text's page): shadowed along its upper and left inner
    edges, lit along the lower and right ones, the face a little darker under the shadow."""
    image = _face(width, height, fill, 0.92, 1.0)
    d = ImageDraw.Draw(image)
    w, h = width, height
    dark, light = shade(fill, 0.5), shade(fill, 1.45)
    d.line([(2, h - 3), (2, 2), (w - 3, 2)], fill=shade(fill, 0.62), width=1)
    d.line([(1, h - 2), (1, 1), (w - 2, 1)], fill=dark, width=1)
    d.line([(2, h - 2), (w - 2, h - 2), (w - 2, 2)], fill=light, width=1)
    _ring(image, 0, EDGE, 2)
    mask = _rounded_mask(w, h, 2)
    clear = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    return to_canvas(Image.composite(image, clear, mask))


def check_box(side, fill, disabled=False):
    """A small sunk well for a check mark."""
    image = _face(side, side, fill, 0.86, 1.06)
    d = ImageDraw.Draw(image)
    d.line([(1, side - 2), (1, 1), (side - 2, 1)], fill=shade(fill, 0.5), width=1)
    d.line([(2, side - 2), (side - 2, side - 2), (side - 2, 2)], fill=shade(fill, 1.25), width=1)
    _ring(image, 0, EDGE if not disabled else shade(fill, 0.6), 2)
    return to_canvas(image)


SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"


def _serif_fit(draw, text, size, floor, room):
    """The serif face at `size`, made smaller (not under `floor`) until the text fits `room` pixels; and the size."""
    from PIL import ImageFont

    font = ImageFont.truetype(SERIF_BOLD, size)
    while size > floor and draw.textlength(text, font=font) > room:
        size -= 1
        font = ImageFont.truetype(SERIF_BOLD, size)
    return font, size


def _shadowed(draw, x, y, text, font, ink, shadow=200):
    """Words centred on (x, y) over their dark shadow a pixel down and right."""
    draw.text((x + 1, y + 1), text, font=font, fill=(0, 0, 0, shadow), anchor="mm")
    draw.text((x, y), text, font=font, fill=ink, anchor="mm")


def captioned_button(width, height, fill, caption, pressed=False, ink=(246, 232, 196, 255), share=3):
    """A button with its caption cut in: a serif word as large as fits (at most the height over share), with a
    dark shadow under it."""
    from art import from_canvas

    image = from_canvas(button(width, height, fill, pressed))
    if caption:
        d = ImageDraw.Draw(image)
        font, _size = _serif_fit(d, caption, max(8, int(height / share)), 8, width - 12)
        _shadowed(d, width / 2, height / 2 + (1 if pressed else 0), caption, font, ink)
    return to_canvas(image)


def captioned_panel(width, height, fill, caption, ink=(246, 232, 196, 255)):
    """A framed panel with one line of serif words across it, half its height tall or as large as fits."""
    from art import from_canvas

    image = from_canvas(panel(width, height, fill, rivets=False))
    d = ImageDraw.Draw(image)
    font, _size = _serif_fit(d, caption, max(12, height // 2), 12, width - 16)
    _shadowed(d, width / 2, height / 2, caption, font, ink)
    return to_canvas(image)


def title_plate(width, height, fill, lines, ink=None):
    """A riveted plate with its words in serif capitals, the first line largest, each with a dark shadow and a
    darker edge: a name shown as a sign, not as small print. Without an ink the words are pale gold on a dark
    plate and dark brown on a light one."""
    light = 0.2126 * fill[0] + 0.7152 * fill[1] + 0.0722 * fill[2] > 140
    if ink is None:
        ink = (48, 30, 16, 255) if light else (246, 214, 130, 255)
    dark_ink = 0.2126 * ink[0] + 0.7152 * ink[1] + 0.0722 * ink[2] < 100
    from art import from_canvas

    image = from_canvas(panel(width, height, fill))
    d = ImageDraw.Draw(image)
    sizes = [height * 0.42] + [height * 0.2] * (len(lines) - 1)
    fonts = []
    for line, size in zip(lines, sizes):
        fonts.append(_serif_fit(d, line, int(size), 10, width - 2 * max(10, width // 14)))
    total = sum(size for _f, size in fonts) + (len(fonts) - 1) * height * 0.06
    y = (height - total) / 2
    for line, (font, size) in zip(lines, fonts):
        cy = y + size / 2
        edge = max(1, size // 18)
        if not dark_ink:
            d.text((width / 2 + edge + 1, cy + edge + 1), line, font=font, fill=(0, 0, 0, 210), anchor="mm")
        d.text((width / 2, cy), line, font=font, fill=ink, anchor="mm", stroke_width=edge,
               stroke_fill=shade(fill, 1.25) if dark_ink else shade(ink, 0.45))
        y += size + height * 0.06
    return to_canvas(image)


def pictured_button(width, height, fill, picture, caption="", ink=(246, 232, 196, 255)):
    """A button showing what it opens: a picture (a Pillow image) in its middle with a soft shadow, and under it
    the caption in a serif word large enough to read, when one is given."""
    from art import from_canvas

    image = from_canvas(button(width, height, fill))
    room = height - (height * 5 // 16 if caption else 0)
    side = min(width, room) * 3 // 4
    art = picture.resize((side, side), Image.LANCZOS) if picture.width != side else picture
    x, y = (width - side) // 2, (room - side) // 2 + (2 if caption else 0)
    shadow = Image.new("RGBA", art.size, (0, 0, 0, 255))
    shadow.putalpha(art.getchannel("A").point(lambda a: a * 50 // 100))
    image.alpha_composite(shadow, (x + 2, y + 2))
    image.alpha_composite(art, (x, y))
    if caption:
        d = ImageDraw.Draw(image)
        font, _size = _serif_fit(d, caption, height // 6, 12, width - 10)
        _shadowed(d, width / 2, height - height * 5 / 32 - 2, caption, font, ink, 220)
    return to_canvas(image)


# The sheet pictures drawn as frames: name -> (kind, state).
FRAMED = {"new_login_32_1": ("panel", "n"), "new_login_32_d": ("panel", "n"), "public_4_15": ("panel", "n"), "flag_bk": ("parchment", "n"), "public_button_32_n": ("button", "n"),
          "public_button_32_d": ("button", "d")}
for _n in (30, 32, 33, 34):
    FRAMED.update({"public_%d_n" % _n: ("button", "n"), "public_%d_p" % _n: ("button", "p"),
                   "public_%d_d" % _n: ("button", "d")})


def framed(name, width, height, fill):
    """The frame look of a sheet picture named in FRAMED, or None for the others."""
    kind, state = FRAMED.get(name, (None, None))
    if kind == "panel":
        return panel(width, height, fill)
    if kind == "parchment":
        return parchment(width, height, fill)
    if kind == "button":
        return button(width, height, fill, pressed=state == "p", disabled=state == "d")
    return None
