"""The battle's animation descriptions and their pictures (all invented): one description per army type's
ResName (army_01 .. army_57, the boats among them) naming the sheet of its kind (units.py draws them), the effect descriptions the battle plays (hits, skills,
ground effects, arrows, stones, the city gate, ladders, the charge's dust, the tile markers), their sheets in
res/battlesprite/picture with "_a.jpg" masks (white where the side's colour shows), the black mask, the
floating numbers' picture and the skill-name atlases by language.

The description format (shared with the big map's frame lists and the placement previews):
  <sprite version= width= height= anchorx= anchory=>
    <action name= speed=> <sequence width= height= anchorx= anchory=> <frame x= y= w= h= l= t= r= b= texture=/>
"""

import math
from xml.sax.saxutils import quoteattr

from PIL import Image

import skillnames
import units
from art import from_canvas, jpeg, to_canvas
from jpeg import encode_jpeg
from png import Canvas
from pictures import Sheet

PICTURES = "res/battlesprite/picture/"

# Units: 48-texel frames drawn 96 pixels tall, the foot point 8 pixels above the frame's bottom.
CELL = 48
SHOWN = 96
FOOT = (48, 88)
FRAMES = 4
# The actions a unit sheet draws (the others fall back to stand), one row per direction below each.
UNIT_ACTIONS = [("stand", 6), ("run", 10), ("attack0", 10), ("attack1", 10), ("hurt", 8), ("tumble", 8),
                ("dead", 6), ("victory", 6), ("encourage", 6), ("skill0", 10)]

WHITE = (235, 235, 230, 255)
SKIN = (230, 195, 160, 255)
DARK = (45, 35, 30, 255)
WOOD = (130, 90, 50, 255)
IRON = (170, 175, 185, 255)


def sprite_xml(version, actions, size=(0, 0), anchor=(0, 0)):
    """actions: (name, speed, sequences); a sequence is (width, height, anchorx, anchory, frames) and a frame a
    dict of x, y, w, h, l, t, r, b and texture (a file name of the picture folder)."""
    def attrs(pairs):
        return "".join(" %s=%s" % (k, quoteattr(_num(v))) for k, v in pairs)
    lines = ["<sprite%s>" % attrs([("version", version), ("width", size[0]), ("height", size[1]),
                                   ("anchorx", anchor[0]), ("anchory", anchor[1])])]
    for name, speed, sequences in actions:
        lines.append("  <action%s>" % attrs([("name", name), ("speed", speed)]))
        for w, h, ax, ay, frames in sequences:
            lines.append("    <sequence%s>" % attrs([("width", w), ("height", h), ("anchorx", ax), ("anchory", ay)]))
            for f in frames:
                lines.append("      <frame%s/>" % attrs([(k, f[k]) for k in ("x", "y", "w", "h", "l", "t", "r", "b",
                                                                          "texture")]))
            lines.append("    </sequence>")
        lines.append("  </action>")
    lines.append("</sprite>")
    return "\n".join(lines) + "\n"


def _num(v):
    if isinstance(v, float):
        return ("%.6f" % v).rstrip("0").rstrip(".")
    return str(v)


def grid_frames(texture, sheet_w, sheet_h, cell_w, cell_h, row, count, shown=None, anchor=None, column=0):
    """count frames of one sheet row as version-4 frame records."""
    sw, sh = shown or (cell_w, cell_h)
    ax, ay = anchor or (sw // 2, sh // 2)
    frames = []
    for i in range(count):
        x, y = (column + i) * cell_w, row * cell_h
        frames.append({"x": ax, "y": ay, "w": sw, "h": sh, "l": x / sheet_w, "t": y / sheet_h,
                       "r": (x + cell_w) / sheet_w, "b": (y + cell_h) / sheet_h, "texture": texture})
    return frames


def write_sheet(out, name, canvas, mask):
    """The sheet as PNG and its mask as a half-size JPEG (the mask is read only where the side colour goes)."""
    out.write_bytes(PICTURES + name + ".png", canvas.png())
    if mask is not None:
        out.write_bytes(PICTURES + name + "_a.jpg", jpeg(from_canvas(mask)))


# ---- unit figures -------------------------------------------------------------------------------------------

def unit_sheet(look):
    """Every action's four facings, four frames each, drawn by the unit painter with their masks."""
    w, h = FRAMES * CELL, len(UNIT_ACTIONS) * 4 * CELL
    sheet = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    mask = Image.new("L", (w // 2, h // 2), 0)
    for a, (action, _) in enumerate(UNIT_ACTIONS):
        for d in range(4):
            for f in range(FRAMES):
                picture, tint = units.DRAWERS[look](look, action, d, f)
                x, y = f * CELL, (a * 4 + d) * CELL
                sheet.paste(picture, (x, y))
                mask.paste(tint, (x // 2, y // 2))
    return to_canvas(sheet), to_canvas(mask.convert("RGBA"))


def unit_description(look):
    texture = "unit_%s.png" % look
    w, h = FRAMES * CELL, len(UNIT_ACTIONS) * 4 * CELL
    actions = []
    for a, (action, speed) in enumerate(UNIT_ACTIONS):
        sequences = [(SHOWN, SHOWN, FOOT[0], FOOT[1],
                      grid_frames(texture, w, h, CELL, CELL, a * 4 + d, FRAMES, (SHOWN, SHOWN), FOOT))
                     for d in range(4)]
        actions.append((action, speed, sequences))
    return sprite_xml(4, actions, (SHOWN, SHOWN), FOOT)


def look_of(army_type, army_class):
    return units.look_of(army_type, army_class)


# ---- effects ------------------------------------------------------------------------------------------------

EFFECT_CELL = 64
EFFECT_FRAMES = 6
# Effect descriptions drawn as bursts: file, colour, ring (a ring instead of a disc), ground (flat ellipse).
BURSTS = [
    ("effect_hurt0", (230, 60, 40), False, False), ("effect_hurt1", (240, 120, 40), True, False),
    ("effect_usual", (250, 230, 120), True, False), ("effect_valuable", (255, 210, 60), True, False),
    ("effect_yjdq", (200, 80, 220), False, False), ("effect_watertrap", (60, 140, 230), True, True),
    ("effect_poisontrap1", (110, 190, 60), False, True), ("effect_poisonland", (90, 160, 50), True, True),
    ("effect_firetrap0", (240, 110, 30), False, True), ("effect_fallstone", (150, 140, 130), False, True),
    ("effect_luoxue", (240, 240, 255), True, True), ("effect_whear", (120, 230, 160), True, True),
    ("effect_footcheck", (200, 190, 150), False, True), ("effect_cavalrymanSurpriseAttack", (190, 170, 130), False, True),
    ("effect_zhishibiao", (250, 250, 250), True, True),
    # The tactics' own pictures.
    ("effect_Inspire", (255, 230, 90), True, False), ("effect_encourage", (255, 200, 80), False, False),
    ("effect_dupesucceed", (180, 90, 230), False, False), ("effect_dupefailed", (150, 150, 170), True, False),
    ("effect_calm", (120, 200, 255), True, False), ("effect_rush", (210, 180, 120), False, True),
    ("effect_outfire", (90, 170, 255), False, True), ("effect_volley", (230, 230, 200), True, False),
    # The burning boats by boat type, and the fire boat in flight (its sailing and ramming play the stand).
    ("boat_zougefire", (250, 120, 30), False, False), ("boat_mengchongfire", (250, 100, 30), False, False),
    ("boat_doujianfire", (245, 90, 25), False, False), ("boat_louchuanfire", (240, 80, 20), False, False),
    ("boat_fire", (255, 140, 40), False, True),
    # The actions' and statuses' own pictures: the archetypes' dust and strikes, the machines' blows, the
    # ambush, the hold-ground and serial marks, poison, the spotted trap.
    ("effect_cavalrymanmove", (200, 180, 140), False, True),
    ("effect_cavalrymanSurprisemove", (210, 190, 150), False, True),
    ("effect_rifemanCharge", (220, 200, 160), False, True), ("effect_rushboom", (255, 200, 120), True, False),
    ("effect_ambush", (120, 100, 80), True, True), ("effect_holdground", (180, 180, 220), True, True),
    ("effect_serialkeep", (240, 210, 120), True, True), ("effect_qxfl", (160, 220, 255), True, False),
    ("effect_toxic", (120, 200, 70), False, False), ("effect_trapseet", (230, 230, 120), True, True),
    ("effect_stoneattack", (160, 150, 140), False, False),
    ("effect_gongchengcheattack", (200, 160, 110), False, False),
    ("effect_toushijiattack0", (170, 160, 150), False, False),
    ("chaungnu_attackeffect", (230, 220, 190), False, False), ("piliche_attackeffect", (190, 170, 150), False, False),
]
# The special skills' own bursts, on a sheet of their own: the strikes. The cast's inspiration, the calm and the
# volley are the tactics' pictures.
SKILL_BURSTS = [
    ("effect_gxws", (120, 200, 255), False, False),
    ("effect_ys", (180, 120, 60), False, True), ("effect_thly", (200, 220, 255), True, False),
    ("effect_blut", (90, 140, 255), True, False),
    ("effect_redt", (255, 90, 70), True, False), ("effect_blat", (60, 60, 90), True, True),
    ("effect_sjcc", (240, 240, 200), False, False),
]

# The marks and statuses the control and support skills give, and the fire they set, on a sheet of their own.
MARK_BURSTS = [
    ("effect_chaos", (230, 120, 230), True, False), ("effect_provocation", (255, 90, 60), True, False),
    ("effect_internal", (220, 60, 60), False, False), ("effect_hurtbuff", (120, 220, 255), True, False),
    ("effect_hurtdebuff", (200, 80, 160), True, False), ("effect_attbuff", (255, 160, 60), False, False),
    ("effect_attdebuff", (120, 120, 200), False, False), ("effect_revertbuff", (120, 240, 120), True, True),
    ("effect_tilefire", (255, 110, 30), False, True),
]


def effect_sheet(bursts=BURSTS):
    w, h = EFFECT_FRAMES * EFFECT_CELL, len(bursts) * EFFECT_CELL
    c = Canvas(w, h)
    for row, (_, colour, ring, ground) in enumerate(bursts):
        for f in range(EFFECT_FRAMES):
            cx, cy = f * EFFECT_CELL + 32, row * EFFECT_CELL + 32
            r = 6 + f * 4
            fade = 255 - f * 35
            for y in range(-r, r + 1):
                for x in range(-r, r + 1):
                    yy = y * 2 if ground else y
                    d = math.hypot(x, yy)
                    if d <= r and (not ring or d >= r - 4):
                        c.set(cx + x, cy + y // (2 if ground else 1), colour + (fade,))
    return c


def effect_descriptions(bursts=BURSTS, texture="effects.png"):
    w, h = EFFECT_FRAMES * EFFECT_CELL, len(bursts) * EFFECT_CELL
    texts = {}
    for row, (name, _, _, ground) in enumerate(bursts):
        frames = grid_frames(texture, w, h, EFFECT_CELL, EFFECT_CELL, row, EFFECT_FRAMES, (96, 96),
                             (48, 48 if ground else 72))
        seq = [(96, 96, 48, 48, frames)]
        actions = [("stand", 12, seq)]
        if name == "effect_zhishibiao":
            actions += [("skill1", 6, seq), ("skill2", 6, seq), ("skill3", 6, seq)]
        texts[name] = sprite_xml(4, actions, (96, 96), (48, 48))
    return texts


def projectile_sheet():
    """Row 0: the arrow (pointing up) and the fire arrow; rows 1..3: 45 frames of a turning stone."""
    c = Canvas(512, 256)
    for k, head in enumerate(((200, 200, 210, 255), (255, 120, 30, 255))):
        x = 8 + k * 16
        c.fill_rect(x, 8, 2, 40, WOOD)
        c.fill_rect(x - 2, 4, 6, 6, head)
        c.fill_rect(x - 2, 44, 6, 4, (240, 240, 240, 255))
    for i in range(45):
        cx, cy = (i % 16) * 32 + 16, 64 + (i // 16) * 32 + 16
        c.disc(cx, cy, 10, (120, 115, 110, 255))
        a = i / 45 * 2 * math.pi
        c.disc(int(cx + 5 * math.cos(a)), int(cy + 5 * math.sin(a)), 3, (80, 75, 70, 255))
    return c


def projectile_descriptions():
    texts = {}
    for name in ("arrow_common", "arrow_volleys", "arrow_surpriseattack", "arrow_chuanglu", "arrow_fire"):
        column = 1 if name == "arrow_fire" else 0
        frame = {"x": 8, "y": 8, "w": 16, "h": 96, "l": column * 16 / 512, "t": 0, "r": (column * 16 + 16) / 512,
                 "b": 52 / 256, "texture": "projectiles.png"}
        texts[name] = sprite_xml(4, [("stand", 1, [(16, 96, 8, 8, [frame])])], (16, 96), (8, 8))
    stones = []
    for i in range(45):
        x, y = (i % 16) * 32, 64 + (i // 16) * 32
        stones.append({"x": 24, "y": 24, "w": 48, "h": 48, "l": x / 512, "t": y / 256, "r": (x + 32) / 512,
                       "b": (y + 32) / 256, "texture": "projectiles.png"})
    for name in ("toushiji_stone", "piliche_stone", "firebottle"):
        texts[name] = sprite_xml(4, [("stand", 1, [(48, 48, 24, 24, stones)])], (48, 48), (24, 24))
    return texts


def gate_sheet():
    """Four frames each of closed, opening, open, closing and destroyed (rows 0..4), 96 x 96: a stone
    gatehouse whose two oak leaves swing inwards, and its rubble."""
    from art import Painter, shade
    sheet = Image.new("RGBA", (384, 480), (0, 0, 0, 0))
    stone, dark, oak = (150, 142, 130, 255), (88, 82, 74, 255), (128, 86, 50, 255)
    for row in range(5):
        for f in range(4):
            p = Painter(96, 96, 4)
            if row == 4:
                for k in range(9):
                    x = 10 + (k * 37) % 76
                    y = 60 + (k * 13) % 26 + f
                    p.polygon([(x, y), (x + 12, y - 4), (x + 16, y + 8), (x + 2, y + 10)], shade(stone, 0.8 + 0.05 * (k % 4)),
                              dark, 0.8)
                p.line([(20, 86), (70, 70 + f * 2)], (90, 60, 36, 255), 3)
            else:
                p.rect(4, 10, 92, 92, stone, dark, 1.5)
                for k in range(6):
                    p.rect(4 + k * 15, 4, 14 + k * 15, 12, stone, dark, 1)
                for y in range(22, 92, 12):
                    p.line([(6, y), (90, y)], shade(stone, 0.85), 0.8)
                p.ellipse(22, 26, 74, 60, (40, 32, 26, 255))
                p.rect(22, 43, 74, 92, (40, 32, 26, 255))
                opening = {0: 0, 1: (f + 1) / 4, 2: 1, 3: 1 - (f + 1) / 4}[row]
                leaf = 26 * (1 - 0.8 * opening)
                for left in (True, False):
                    x0 = 22 if left else 74 - leaf
                    p.rect(x0, 43, x0 + leaf, 92, oak, (70, 46, 26, 255), 1)
                    for y in (54, 76):
                        p.rect(x0, y, x0 + leaf, y + 3, (70, 72, 80, 255))
            sheet.alpha_composite(p.result(), (f * 96, row * 96))
    return to_canvas(sheet)


def gate_description():
    frames = lambda row: grid_frames("city_door.png", 384, 480, 96, 96, row, 4, (128, 128), (64, 112))
    seq = lambda row: [(128, 128, 64, 112, frames(row))]
    return sprite_xml(4, [("stand", 4, seq(0)), ("attack0", 6, seq(1)), ("run", 4, seq(2)), ("attack1", 6, seq(3)),
                          ("dead", 4, seq(4))], (128, 128), (64, 112))


LADDER_TYPES = ["qingbu", "daodun", "tengjia", "xiandeng", "baier", "danyang", "daji", "jiefan", "xianzheng",
                "huangjinbu", "nanman", "shanyue", "qinggong", "qiangnu", "wudang", "liannu", "wuxi", "huangjingong",
                "qiangbing", "xiamaqingqi", "xiamazhongqi"]


def ladder_sheet():
    """Row 0: the ladder raised over four frames; row 1: standing; row 2: a climber on it."""
    c = Canvas(256, 192)
    for row in range(3):
        for f in range(4):
            x0, y0 = f * 64, row * 64
            top = 60 - (f + 1) * 14 if row == 0 else 4
            for rail in (20, 42):
                c.line(x0 + rail, y0 + 62, x0 + rail + 4, y0 + top, WOOD)
            for k in range(top + 6, 62, 8):
                c.fill_rect(x0 + 21, y0 + k, 22, 2, WOOD)
            if row == 2:
                c.fill_rect(x0 + 26, y0 + 40 - f * 8, 10, 12, WHITE)
    return c


def ladder_description():
    seq = lambda row: [(96, 128, 48, 120, grid_frames("ladder.png", 256, 192, 64, 64, row, 4, (96, 128), (48, 120)))]
    return sprite_xml(4, [("stand", 2, seq(1)), ("run", 6, seq(0)), ("keep0", 2, seq(1)), ("attack0", 8, seq(2))],
                      (96, 128), (48, 120))


# ---- the floating numbers and the skill names ---------------------------------------------------------------

def number_picture():
    c = Canvas(1024, 1024)
    rows = [(1, (255, 220, 60, 255), None), (25, (235, 60, 50, 255), "-"), (49, (80, 220, 90, 255), "+")]
    for y, colour, sign in rows:
        first = 0
        if sign:
            c.text(1 + 4, y + 5, sign, colour, 2)
            first = 1
        for d in range(10):
            c.text(1 + 20 * (d + first) + 4, y + 5, str(d), colour, 2)
    for (l, t, r, b), label in (((2, 74, 86, 113), "CRIT"), ((2, 114, 86, 153), "CRIT"),
                                ((2, 155, 114, 192), "CRITICAL"), ((2, 192, 197, 231), "CRITICAL HIT")):
        c.fill_rect(l, t, r - l, b - t, (120, 20, 20, 200))
        cap = Canvas(r - l, b - t)
        cap.caption(label, (255, 230, 120, 255), 2)
        for yy in range(cap.height):
            for xx in range(cap.width):
                i = (yy * cap.width + xx) * 4
                if cap.pixels[i + 3]:
                    c.set(l + xx, t + yy, tuple(cap.pixels[i:i + 4]))
    return c


WORDS_A = ["Iron", "Swift", "Fire", "Storm", "Stone", "Shadow", "Thunder", "Rising", "Silent", "River", "Mountain",
           "Wild", "Golden", "Black"]
WORDS_B = ["Wall", "Strike", "Volley", "Cry", "March", "Heart", "Arrow", "Guard", "Charge", "Banner"]
SKILL_FRAMES = [0] + list(range(1000, 1141))
LANGUAGES = ["cn", "jp", "kr", "tc", "en"]


# The floating name of a unit's skill is the picture of the skill-name atlas that its index picks: indices 0..47
# one frame each, then runs (first index, last index, first frame, step 0 for one shared frame or 1).
NAME_FIRST_FRAMES = [0, 1037, 1031, 1043, 1036, 1038, 1035, 1006, 1005, 1022, 1024, 1000, 1044, 1007, 1013, 1009,
                     1021, 1002, 1042, 1023, 1041, 1027, 1020, 1026, 1032, 1045, 1018, 1016, 1014, 1003, 1001, 1017,
                     1019, 1015, 1025, 1029, 1046, 1039, 1012, 1030, 1011, 1034, 1010, 1040, 1004, 1033, 1008, 1028]
NAME_RUNS = [(48, 50, 1047, 1), (51, 140, 1051, 1)]
# Special skills whose floating name is one of their own: (first skill, last skill, index offset).
OWN_NAME_SPANS = [(1, 47, 0), (50, 91, 13), (93, 96, 12), (127, 145, -6)]


def skill_name_frame(index):
    if 0 <= index < len(NAME_FIRST_FRAMES):
        return NAME_FIRST_FRAMES[index]
    for first, last, frame, step in NAME_RUNS:
        if first <= index <= last:
            return frame + step * (index - first)
    return None


def skill_frame_names():
    """The name each frame of the atlas shows: a special skill's own floating name is the skill's name."""
    names = {frame: WORDS_A[k % len(WORDS_A)] + " " + WORDS_B[(k // len(WORDS_A)) % len(WORDS_B)]
             for k, frame in enumerate(SKILL_FRAMES)}
    for first, last, offset in OWN_NAME_SPANS:
        for skill in range(first, last + 1):
            frame = skill_name_frame(skill + offset)
            if frame in names:
                names[frame] = skillnames.special_name(skill)
    return names


def _name_picture(text, colour):
    pic = Canvas(120, 24)
    pic.fill_rect(0, 2, 120, 20, (20, 20, 30, 170))
    pic.caption(text, colour, 2 if Canvas.text_width(text, 2) <= 116 else 1)
    return pic


def skill_name_atlases(out):
    for code in LANGUAGES:
        tag = "" if code == "en" else " " + code.upper()
        sheet = Sheet(1024)
        names = skill_frame_names()
        for frame in SKILL_FRAMES:
            sheet.add("%d.png" % frame, _name_picture(names[frame] + tag, (255, 235, 150, 255)))
        sheet.write(out, "res/battlesprite/sprite/bfskillname_%s.plist" % code,
                    "res/battlesprite/sprite/bfskillname_%s.png" % code)
        equip = Sheet(512)
        for k in range(13):
            equip.add("%d.png" % k, _name_picture("Set %s%s" % (WORDS_B[k % len(WORDS_B)], tag), (150, 220, 255, 255)))
        equip.write(out, "res/battlesprite/sprite/generalequipskillname_%s.plist" % code,
                    "res/battlesprite/sprite/generalequipskillname_%s.png" % code)


# ---- the UI atlas's unit cells ------------------------------------------------------------------------------

def add_unit_cells(canvas):
    """Shadows (row 0 small at (1, 515), rows 1 and 2 large at (129, 515)), the marker icons (kind 0 at (349, 515),
    kind 1 at (259, 515)), the energy bar's frame (1, 257) and fill (385, 257) and the machines' fills (129, 257)
    and (257, 257) into the 1024-pixel UI atlas."""
    for x0, size in ((1, 64), (129, 128)):
        r = size / 2
        for y in range(size):
            for x in range(size):
                d = math.hypot((x - r + 0.5) / r, (y - r + 0.5) / (r * 0.55))
                if d <= 1:
                    canvas.set(x0 + x, 515 + y, (0, 0, 0, int(170 * (1 - d * d)) + 40))
    for x0, colour in ((349, (250, 80, 60, 255)), (259, (120, 170, 255, 255))):
        for t in range(15):
            canvas.fill_rect(x0 + t, 515 + t * 2, 30 - 2 * t, 2, colour)
    # The bar: 100 x 50 pixels on the map from a 128 x 128 cell; a strip near the cell's bottom.
    canvas.fill_rect(1, 257 + 100, 128, 16, (20, 20, 20, 220))
    canvas.fill_rect(3, 257 + 103, 124, 10, (60, 50, 40, 220))
    canvas.fill_rect(385, 257 + 103, 128, 10, (80, 200, 255, 255))
    # A machine's health bar shares the frame: its fill (129, 257) and the badly damaged fill (257, 257).
    canvas.fill_rect(129, 257 + 103, 128, 10, (90, 215, 80, 255))
    canvas.fill_rect(257, 257 + 103, 128, 10, (235, 70, 50, 255))


def write_all(out, army_rows):
    looks = {}
    for row in army_rows:
        look = look_of(row["Type"], row["Class"])
        looks.setdefault(look, unit_description(look))
        out.write_text("res/battlesprite/%s.txt" % row["ResName"], looks[look])
    for look in looks:
        canvas, mask = unit_sheet(look)
        write_sheet(out, "unit_" + look, canvas, mask)
    write_sheet(out, "effects", effect_sheet(), None)
    for name, text in effect_descriptions().items():
        out.write_text("res/battlesprite/%s.txt" % name, text)
    write_sheet(out, "effects_skills", effect_sheet(SKILL_BURSTS), None)
    for name, text in effect_descriptions(SKILL_BURSTS, "effects_skills.png").items():
        out.write_text("res/battlesprite/%s.txt" % name, text)
    write_sheet(out, "effects_marks", effect_sheet(MARK_BURSTS), None)
    for name, text in effect_descriptions(MARK_BURSTS, "effects_marks.png").items():
        out.write_text("res/battlesprite/%s.txt" % name, text)
    write_sheet(out, "projectiles", projectile_sheet(), None)
    for name, text in projectile_descriptions().items():
        out.write_text("res/battlesprite/%s.txt" % name, text)
    write_sheet(out, "city_door", gate_sheet(), None)
    out.write_text("res/battlesprite/city_door.txt", gate_description())
    write_sheet(out, "ladder", ladder_sheet(), None)
    for name in LADDER_TYPES:
        out.write_text("res/battlesprite/aacity_%s.txt" % name, ladder_description())
    out.write_bytes("res/battlesprite/black.jpg", encode_jpeg(Canvas(8, 8, (0, 0, 0, 255))))
    out.write_bytes("res/battlesprite/sprite/PassiveSkill.png", number_picture().png())
    skill_name_atlases(out)
