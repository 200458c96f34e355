"""What the army type details show beyond the battle values: a picture of every army type, the trait and the
counter lines of each class, and the star ratings of all nine rows."""

import numpy as np
from PIL import Image, ImageDraw

import units
from art import fractal_noise, jpeg, to_image
from iconart import plate_image
from tables import army_class, army_name

PICTURE_SIZE = (300, 220)
CLASS_COLOURS = {1: (110, 76, 52, 255), 2: (70, 92, 120, 255), 3: (84, 110, 64, 255), 4: (52, 86, 104, 255),
                 5: (96, 88, 80, 255)}

# Per class: its trait, what it is strong against, what it fears. The trait stands beside its caption in the
# conscription page's narrow column: a few words.
TRAIT_BASE = 90640
STRONG_BASE = 90650
WEAK_BASE = 90660
CLASS_LINES = {
    1: ("Stands firm up close", "Horse hemmed in", "Massed archers"),
    2: ("Fast on open ground", "Archers and engines", "Spear walls"),
    3: ("Strikes from afar", "Foot in the open", "Charging horse"),
    4: ("Fights on water", "Troops on the shore", "Fire ships"),
    5: ("Breaks walls and gates", "Walls and gates", "Any troops up close"),
}


def army_detail_columns(n):
    """The columns of army type n that only its details read."""
    cls = army_class(n)
    return {"AttributeNameID": TRAIT_BASE + cls, "CounterNameID": STRONG_BASE + cls,
            "R_CounterNameID": WEAK_BASE + cls, "ArmyStar": ",".join(str(1 + (n + k) % 5) for k in range(9))}


def write_all(out, texts, count):
    for cls, (trait, strong, weak) in CLASS_LINES.items():
        texts.add(TRAIT_BASE + cls, trait)
        texts.add(STRONG_BASE + cls, strong)
        texts.add(WEAK_BASE + cls, weak)
    backdrops = {}
    for n in range(1, count + 1):
        cls = army_class(n)
        if cls not in backdrops:
            backdrops[cls] = backdrop(cls)
        out.write_bytes("res/armyicon/%d.jpg" % n, jpeg(army_picture(n, backdrops[cls])))


# The troops stand in a neutral steel blue where a side's colour would go on the field.
SIDE_TINT = (84, 110, 168)
# The figures of a type, back to front: (shrink of the five-times figure, middle x, foot y).
FOOT_RANKS = [(0.6, 84, 164), (0.6, 216, 164), (0.78, 150, 202)]
RIDER_RANKS = [(0.62, 100, 168), (0.8, 192, 206)]
ONE_PIECE = [(0.85, 150, 204)]


def backdrop(cls):
    """Sky, far hills and the ground of a class: water under the boats, open field under the rest."""
    w, h = PICTURE_SIZE
    y = np.arange(h, dtype=np.float64)[:, None] * np.ones((1, w))
    x = np.ones((h, 1)) * np.arange(w, dtype=np.float64)[None, :]
    sky = np.stack([150 + 60 * (y / h), 178 + 40 * (y / h), 214 + 20 * (y / h)], axis=-1)
    noise = fractal_noise(w, h, 48, 900 + cls)
    hills = 96 + 26 * np.sin(x / 37.0 + cls) + 18 * noise
    ground_line = 150 + 6 * np.sin(x / 53.0)
    far = np.array([112, 136, 120], dtype=np.float64)
    ground = np.array([70, 118, 60] if cls != 4 else [46, 92, 132], dtype=np.float64)
    rgb = sky.copy()
    rgb[y > hills] = far
    low = y > ground_line
    shade_t = np.clip((y - ground_line) / (h - 150), 0, 1)[..., None]
    tex = (0.85 + 0.3 * noise)[..., None]
    rgb = np.where(low[..., None], ground * tex * (1.0 - 0.25 * shade_t) + 20 * shade_t, rgb)
    return to_image(rgb)


def _figure(look, enlarge):
    units.ENLARGE[0] = enlarge
    try:
        picture, mask = units.DRAWERS[look](look, "stand", 1, 0)
    finally:
        units.ENLARGE[0] = 1
    return units.tinted(picture, mask, SIDE_TINT)


def army_picture(n, ground):
    """The army type's own figures on the field of its class, framed like the item pictures."""
    cls = army_class(n)
    look = units.look_of(n, cls)
    if look in ("foot", "spear", "bow", "crossbow"):
        ranks = FOOT_RANKS
    elif look in ("horse", "lance"):
        ranks = RIDER_RANKS
    else:
        ranks = ONE_PIECE
    image = ground.copy()
    for shrink, cx, foot in ranks:
        figure = _figure(look, 5)
        side = int(figure.width * shrink)
        figure = figure.resize((side, side), Image.LANCZOS)
        # The figure's foot point lies at (24, 44) of its 48-unit cell.
        fx, fy = int(cx - side * 24 / 48), int(foot - side * 44 / 48)
        image.alpha_composite(figure, (fx, fy))
    frame = plate_image(PICTURE_SIZE[0], CLASS_COLOURS[cls]).resize(PICTURE_SIZE, Image.LANCZOS)
    # The rim alone: the plate's middle gives way to the scene.
    inner = Image.new("L", PICTURE_SIZE, 0)
    ImageDraw.Draw(inner).rounded_rectangle((7, 7, PICTURE_SIZE[0] - 8, PICTURE_SIZE[1] - 8), 12, fill=255)
    return Image.composite(image, frame, inner)
