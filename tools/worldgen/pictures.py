"""Generated pictures: the road grid, the stand-by picture, frame sheets with their plists, map icons and the
scrambled-container sample."""

import json
import math
import os
import struct

from iconart import sheet_thing
from markart import mark_picture
from jpeg import encode_jpeg
import afterfight
import flagart
import horserace
import frameart
import faceart
from art import jpeg, to_canvas
import npctasks
import stage
import visitors
from diplomacy import element_pictures as diplomacy_pictures
from pictures_dispatch import dispatch_pictures
from pictures_fight import fight_pictures
from pictures_duel import duel_pictures
from platformlogo import platform_logo
from png import Canvas, labelled
from styles import style_pictures
from heroes import heroes
from stage import house_generals
from tables import PAGES

# Road grid colours: opaque black blocks a cell, opaque pure blue is a main road, opaque cyan a way across
# water (a ford over a lake, where boats carry the marches), anything else is passable.
BLOCKED = (0, 0, 0, 255)
WATER = (0, 255, 255, 255)
MAIN_ROAD = (0, 0, 255, 255)
SIDE_ROAD = (150, 110, 60, 255)
LAND = (60, 130, 70, 255)
CITY_CELL = (230, 200, 60, 255)

PANEL = (52, 74, 110, 255)
WARM = (140, 70, 40, 255)
PALE = (200, 200, 190, 255)
CITY_ALLIED = (50, 125, 50, 255)
CITY_NEUTRAL = (108, 108, 102, 255)


def road_grid(world):
    w, h = world["meta"]["mapTiles"]
    c = Canvas(w, h, LAND)
    c.border(0, 0, w, h, BLOCKED, 2)
    by_id = {x["id"]: x for x in world["cities"]}
    cells = {tuple(x["pos"]) for x in world["cities"]}
    # A few lakes and peaks in open country, kept clear of every city.
    for k in range(40):
        cx, cy = 6 + (k * 37) % (w - 12), 5 + (k * 53) % (h - 10)
        if all(abs(cx - x) > 4 or abs(cy - y) > 4 for x, y in cells):
            c.disc(cx, cy, 1 + k % 2, BLOCKED)
    lakes = [(x, y) for y in range(2, h - 2) for x in range(2, w - 2) if c.get(x, y) == BLOCKED]
    for x in world["cities"]:
        for n in x["neighbours"]:
            o = by_id[n]
            main = x["id"] <= 58 and n <= 58
            c.line(x["pos"][0], x["pos"][1], o["pos"][0], o["pos"][1], MAIN_ROAD if main else SIDE_ROAD)
    for x, y in lakes:
        if c.get(x, y) != BLOCKED:
            c.set(x, y, WATER)
    for x, y in cells:
        c.set(x, y, CITY_CELL)
    return c


class Sheet:
    """Packs named pictures into one atlas in rows and writes the frame list as a property list."""

    def __init__(self, width):
        self.width = width
        self.frames = []

    def add(self, name, canvas):
        self.frames.append((name, canvas))

    def pack(self):
        x = y = row_h = 0
        placed = []
        for name, pic in self.frames:
            if x + pic.width > self.width:
                x, y, row_h = 0, y + row_h, 0
            placed.append((name, pic, x, y))
            x += pic.width
            row_h = max(row_h, pic.height)
        height = y + row_h
        atlas = Canvas(self.width, height)
        for name, pic, px, py in placed:
            atlas.blit(pic, px, py)
        return atlas, placed

    def write(self, out, plist_rel, png_rel, texture=None):
        """texture: the picture's name as the list gives it, relative to the list's folder (default: beside it)."""
        atlas, placed = self.pack()
        out.write_bytes(png_rel, atlas.png())
        tex = texture or png_rel.rsplit("/", 1)[-1]
        lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                 '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
                 '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
                 '<plist version="1.0">', "<dict>", "  <key>frames</key>", "  <dict>"]
        for name, pic, px, py in placed:
            w, h = pic.width, pic.height
            lines += ["    <key>%s</key>" % name, "    <dict>",
                      "      <key>frame</key><string>{{%d,%d},{%d,%d}}</string>" % (px, py, w, h),
                      "      <key>offset</key><string>{0,0}</string>",
                      "      <key>rotated</key><false/>",
                      "      <key>sourceColorRect</key><string>{{0,0},{%d,%d}}</string>" % (w, h),
                      "      <key>sourceSize</key><string>{%d,%d}</string>" % (w, h), "    </dict>"]
        lines += ["  </dict>", "  <key>texture</key>", "  <dict>",
                  "    <key>width</key><integer>%d</integer>" % atlas.width,
                  "    <key>height</key><integer>%d</integer>" % atlas.height, "  </dict>",
                  "  <key>metadata</key>", "  <dict>", "    <key>format</key><integer>2</integer>",
                  "    <key>realTextureFileName</key><string>%s</string>" % tex,
                  "    <key>size</key><string>{%d,%d}</string>" % (atlas.width, atlas.height),
                  "    <key>textureFileName</key><string>%s</string>" % tex, "  </dict>", "</dict>", "</plist>"]
        out.write_text(plist_rel, "\n".join(lines) + "\n")


def search_area_pictures():
    """The personnel search page's picture of each of the six areas."""
    names = ["new_personnel_03_2", "new_personnel_03", "new_personnel_03_1", "new_personnel_03_3",
             "new_personnel_03_5", "new_personnel_03_4"]
    return [(name, 96, 96, area_name.upper(), [WARM, PANEL][area % 2])
            for area, (name, area_name) in enumerate(zip(names, world_areas()))]


def world_areas():
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "world.json"), encoding="utf-8") as f:
        return json.load(f)["areas"]


def element_pictures():
    """The shared interface pictures ("elements/a1/..."), each with its size and caption."""
    pics = [("information_button_1_n", 48, 48, "I", PANEL), ("public_15", 52, 8, "", WARM),
            ("public_15_2", 52, 8, "", (80, 72, 64, 255)),
            ("public_15_1", 48, 6, "", (200, 60, 40, 255)),
            ("flag_bk", 50, 55, "", PALE), ("flag_fg", 50, 55, "", (255, 255, 255, 255)),
            ("new_login_32", 32, 32, "*", (220, 180, 40, 255)), ("new_login_32_1", 32, 32, "", (90, 90, 90, 255)),
            # The settings' check box and slider knob while they cannot be changed: the box's size, dimmed (a
            # button's disabled picture, twice as wide, stood out beside the boxes that can be changed).
            ("new_login_32_d", 32, 32, "", (58, 56, 52, 255)),
            ("new_personnel_08", 40, 40, CITY_KIND_MARKS[0], PANEL), ("story_varkelm", 96, 96, "Varkelm", WARM),
            ("big_map_4", 64, 64, ">>", WARM), ("big_map_4_1", 64, 64, ">>2", WARM),
            ("big_map_4_2", 64, 64, ">>3", WARM), ("new_maincity_09_4", 96, 96, "TURN", PANEL)]
    pics += [("new_personnel_08_%d" % k, 40, 40, CITY_KIND_MARKS[k], PANEL) for k in range(1, 6)]
    pics += search_area_pictures()
    # The new-game popup's pages: the affair each one leads to, and the send-off of the last.
    pics += [("4event_%d" % k, 120, 80, caption, WARM) for k, caption in
             ((0, "SEARCH"), (1, "GOVERNMENT"), (2, "APPOINTMENT"), (3, "INTELLIGENCE"), (5, "RULE WELL"))]
    # The tutorial spotlight's pointer, its twelve frames pulsing in size.
    pics += [("%06d" % k, 40 + 2 * (k % 6), 40 + 2 * (k % 6), "v", (250, 210, 60, 255)) for k in range(12)]
    # An army's class mark: none (an empty unit), horse, foot and bows.
    pics += [("new_public_16_4", 32, 32, "", (36, 30, 26, 255)), ("new_public_16_5", 32, 32, "HORSE", (60, 100, 160, 255)),
             ("new_public_16_6", 32, 32, "FOOT", (150, 80, 50, 255)), ("new_public_16_7", 32, 32, "BOWS", (70, 130, 70, 255))]
    # The save list: slot labels (automatic, numbered), the newest, content and altered marks.
    pics += [("public_6_3", 96, 96, "", WARM), ("internal_affairs_2", 96, 96, "", PANEL),
             ("archive_newest", 72, 36, "NEW", (200, 60, 40, 255)), ("archive_content", 48, 36, "EXT", (60, 140, 60, 255)),
             ("archive_altered", 48, 36, "ALT", (150, 150, 150, 255))]
    # City node pictures by category (allied, neutral, hostile for each). The plates write the city's name in
    # white over them: each stays dark enough for it to read at 4.5:1, the neutral one a stone grey.
    pics += [("new_world_15", 56, 56, "", CITY_ALLIED)]
    pics += [("new_world_15_%d" % k, 56, 56, "", [CITY_ALLIED, CITY_NEUTRAL, (170, 50, 50, 255)][k % 3])
             for k in range(1, 24)]
    for n in (30, 32, 33, 34):
        # Plain panels: the button's own title (a city name) is drawn over them.
        pics += [("public_%d_n" % n, 64, 32, "", PANEL), ("public_%d_p" % n, 64, 32, "", WARM),
                 ("public_%d_d" % n, 64, 32, "", (90, 90, 90, 255))]
    # The game end: the closing picture of the roll, the defeat screen's banner, the illustration's more mark.
    pics += [("new_end_03_cn", 360, 120, "THE END", WARM), ("new_end_03_en", 360, 120, "THE END", WARM),
             ("new_loading_50_en", 420, 110, "THE HOUSE HAS FALLEN", (150, 50, 40, 255)),
             ("illustration_more", 48, 48, ">", WARM)]
    # The academy: a teacher's star lit and unlit, and the mark of an ability at its maximum.
    pics += [("public_24", 30, 30, "*", (220, 180, 40, 255)), ("public_24_1", 30, 30, "", (90, 90, 90, 255)),
             ("new_public_49", 28, 28, "MAX", (200, 60, 40, 255))]
    # The ranch: an empty stall.
    pics += [("public_42", 96, 96, "STALL", PANEL)]
    # The feature lists' rows (a general's, a city's), stretched under light text.
    pics += [("public_4_15", 48, 32, "", WARM)]
    # Ability grade frames, lowest (public_29_5) to highest (public_29): deep enough that the light value
    # written over them reads at 4.5:1.
    pics += [("public_29" + suffix, 60, 36, "", colour) for suffix, colour in
             (("_5", (90, 90, 90, 255)), ("_4", (40, 100, 40, 255)), ("_3", (40, 80, 140, 255)),
              ("_2", (100, 50, 130, 255)), ("_1", (140, 80, 20, 255)), ("", (160, 40, 30, 255)))]
    pics += dispatch_pictures()
    pics += treasure_pictures()
    pics += hall_pictures()
    pics += diplomacy_pictures()
    pics += fight_pictures()
    pics += duel_pictures()
    pics += afterfight.after_fight_pictures()
    pics += visitors.pictures()
    # The battle screen: the day's weather (six kinds) and wind (eight), and the
    # battlefield loading screen's backdrop (the second one for the sixth language). The backdrop carries no
    # words: the opening story and the duel's loading draw it behind their own pictures and texts too.
    pics += [("new_battlefield_05" + suffix, 40, 40, caption, WARM) for suffix, caption in
             (("_1", "FINE"), ("", "CLDY"), ("_5", "FOG"), ("_2", "RAIN"), ("_4", "STRM"), ("_3", "SNOW"))]
    pics += [("new_battlefield_04" + suffix, 40, 40, caption, PANEL) for suffix, caption in
             (("", "W0"), ("_1", "W1"), ("_2", "W2"), ("_3", "W3"), ("_4", "W4"), ("_5", "W5"), ("_6", "W6"),
              ("_7", "W7"))]
    pics += [("battlefield_loading", 480, 270, "", (52, 44, 36, 255)),
             ("battlefield_loading_6", 480, 270, "", (44, 52, 36, 255))]
    # The battle screen's panels: buff marks, skill badges lit and unlit, the side emblems, the weapon class mark;
    # the talk bubble's speech background and portrait frame.
    pics += [("new_battlefield_15", 32, 32, "AP", (200, 130, 40, 255))]
    # Each buff mark names its status in a word the 32-pixel mark holds: confusion, fear, provoked, duped, high
    # morale (the engines' panel), poisoned, held fast, frantic.
    buff_words = ["DAZE", "FEAR", "IRE", "DUPE", "ZEAL", "SICK", "HELD", "RAGE"]
    pics += [("new_battlefield_15_%d" % k, 32, 32, buff_words[k - 1], [(170, 50, 50, 255), (60, 110, 170, 255),
                                                                       (60, 140, 60, 255), (130, 70, 160, 255)][k % 4])
             for k in range(1, 9)]
    # The chosen tab's and the lit slot's bronze: the cream captions and values written on it read at 4.5:1,
    # where the light gold it was read at 2:1.
    pics += [("public_button_32_n", 64, 32, "", (118, 76, 22, 255)), ("public_button_32_d", 64, 32, "", (90, 90, 90, 255)),
             ("battlefield_19", 40, 40, "A", (60, 110, 170, 255)), ("battlefield_20", 40, 40, "D", (170, 50, 50, 255)),
             ("new_public_16_12", 32, 32, "W", PANEL), ("battlefield_talk_head", 42, 42, "", (90, 70, 50, 255))]
    # The family tree: the mark over a dead person's portrait, the tip's panel and the fold button's looks.
    pics += [("information_3", 40, 40, "X", (60, 60, 60, 255)), ("new_maincity_08", 24, 24, "", PANEL),
             ("familytree_fold", 36, 36, "+", WARM), ("familytree_unfold", 36, 36, "-", PANEL)]
    # The city upgrade: the four city levels reached and still locked, a met requirement's tick, a reached mark.
    pics += [("maincity_18" + ("_%d" % k if k else ""), 150, 110, "LEVEL %d" % (k + 1), WARM) for k in range(4)]
    pics += [("maincity_18_%d" % (8 + k), 150, 110, "LEVEL %d" % (k + 1), (90, 90, 90, 255)) for k in range(4)]
    pics += [("upgrade_tick", 32, 32, "OK", (60, 140, 60, 255)), ("upgrade_lit", 36, 36, "*", (220, 180, 40, 255))]
    # The achievement page: the mark over an achievement not yet reached, a general or an item not yet collected.
    pics += [("achievement_locked", 56, 36, "LOCK", (90, 90, 90, 255))]
    pics += mission_pictures()
    return pics


# Mission classes 0..4 raise the capital's agriculture, business, irrigation, defence and safety.
MISSION_CLASS_MARKS = ["FARMS", "TRADE", "DYKES", "WALLS", "WATCH", "ERRAND", "ESCORT", "HUNT", "QUEST", "GIFT"]
# City kinds 0..5 (6 shares 5's mark): a city, a key city, the minor sites, a special city.
CITY_KIND_MARKS = ["CITY", "SEAT", "FORT", "PASS", "PORT", "SITE"]


def mission_pictures():
    """The mission list's class marks (maincity_19_<class>, classes 0 to 9)."""
    colours = [(60, 140, 60, 255), (60, 110, 170, 255), (170, 50, 50, 255), (130, 70, 160, 255),
               (200, 130, 40, 255), (90, 90, 90, 255), (40, 120, 120, 255), (150, 110, 60, 255),
               (110, 60, 60, 255), (220, 180, 40, 255)]
    marks = [("maincity_19_%d" % k, 64, 64, MISSION_CLASS_MARKS[k], colours[k]) for k in range(10)]
    marks += [("mission_granary", 380, 150, "GRANARY", (96, 80, 52, 255)),
              ("mission_purse", 380, 150, "PURSE", (110, 88, 40, 255))]
    # The NPC visit page's task pictures, one for each kind of task, and the card tab's two.
    marks += [("npctask_%s" % kind, 600, 240, caption, (84, 70, 48, 255))
              for kind, caption in zip(npctasks.TASK_KINDS, npctasks.TASK_PICTURE_CAPTIONS)]
    return marks + [("npc_cards", 600, 240, "CARDS", (60, 84, 60, 255)),
                    ("npc_card_visitor", 600, 240, "HIGH STAKES", (96, 60, 40, 255))]


# The ending animation's pictures ("gameend/<name>.png"): name, size, caption, colour.
GAME_END_PICTURES = [("ditu", 480, 270, "", (52, 64, 90, 255)), ("icon", 160, 160, "VARKELM", WARM),
                     ("gongsilogo", 200, 80, "WORKSHOP", PANEL),
                     ("end_scene_0", 320, 180, "THE REALM", PANEL), ("end_scene_1", 320, 180, "AT PEACE", PANEL),
                     ("end_late_0", 240, 135, "DAWN", WARM), ("end_late_1", 240, 135, "NOON", WARM),
                     ("end_late_2", 240, 135, "DUSK", WARM)]


def bronze_mirror(side):
    """The ending's roll of names passes over an old bronze mirror: a cast rim with its band of studs round a
    dull polished face, a sheen across it, kept dark enough for the pale names to read."""
    from art import Painter
    p = Painter(side, side)
    c, r = side / 2, side / 2 - 4
    p.circle(c, c, r, (92, 62, 30, 255), outline=(48, 32, 16, 255), width=3)
    p.circle(c, c, r - 14, (128, 90, 46, 255), outline=(70, 48, 24, 255), width=2)
    for k in range(24):
        a = 2 * math.pi * k / 24
        p.circle(c + (r - 7) * math.cos(a), c + (r - 7) * math.sin(a), 3, (150, 112, 60, 255))
    p.circle(c, c, r - 26, (84, 64, 40, 255), outline=(60, 42, 22, 255), width=2)
    # The sheen: a pale crescent high on the left of the face.
    p.chord(c - r + 40, c - r + 40, c + r - 90, c + r - 90, 160, 290, (112, 90, 60, 255))
    return p.result()


def treasure_pictures():
    # The treasure page's preview tags: a gained effect, a lost skill or effect (the kept skill uses the shared
    # 32_n look). The gain's green is deep enough for the cream words written over it to read at 4.5:1.
    return [("public_button_34_n", 64, 32, "", (44, 100, 44, 255)), ("public_button_31_d", 64, 32, "", (110, 70, 60, 255))]


def hall_pictures():
    # The children's hall: each seat's sign and the badge of the sign whose second connection is shown.
    pics = [("Children_advance_1_%d" % n, 40, 40, "%d" % n, (120, 90, 50, 255)) for n in range(1, 13)]
    pics += [("Children_advance_2_%d" % n, 60, 60, "S%d" % n, (90, 60, 110, 255)) for n in range(1, 13)]
    return pics


def speech_bubble():
    """The talk bubble's background: clear where the round portrait sits, a pale speech box to the right."""
    c = Canvas(285, 48, (0, 0, 0, 0))
    c.fill_rect(48, 2, 237, 44, (245, 235, 210, 235))
    c.border(48, 2, 237, 44, (120, 90, 50, 255), 2)
    c.fill_rect(40, 20, 8, 8, (245, 235, 210, 235))
    return c


def seal():
    """The house seal: a red wax disc with a gold rim and the house's letter; the settings screen's corner and the
    world map's strong points show it."""
    c = Canvas(64, 64, (0, 0, 0, 0))
    c.disc(32, 32, 30, (200, 160, 60, 255))
    c.disc(32, 32, 26, (150, 36, 30, 255))
    c.text(32 - Canvas.text_width("V", 4) // 2, 32 - 14, "V", (240, 210, 130, 255), 4)
    return c


def custom_generals_picture():
    """The new-general editor's picture: three generals still in shadow, the ones the player makes, the middle one
    stepping forward, on a parchment plate in a gold frame."""
    from art import Painter, to_canvas

    w, h = 240, 200
    p = Painter(w, h, 2)
    p.rect(0, 0, w, h, (222, 200, 156, 255), (200, 160, 60, 255), 4)
    p.rect(9, 9, w - 9, h - 9, None, (120, 90, 50, 255), 2)
    for cx, top, scale, shade in ((62, 46, 0.8, (96, 90, 96, 255)), (178, 46, 0.8, (96, 90, 96, 255)),
                                  (120, 26, 1.0, (52, 50, 62, 255))):
        head = 24 * scale
        p.ellipse(cx - head, top, cx + head, top + 2 * head * 1.15, shade)
        shoulder = top + 2 * head * 1.15 + 6 * scale
        p.polygon([(cx - 60 * scale, h - 12), (cx - 50 * scale, shoulder + 14 * scale), (cx - 20 * scale, shoulder),
                   (cx + 20 * scale, shoulder), (cx + 50 * scale, shoulder + 14 * scale), (cx + 60 * scale, h - 12)],
                  shade)
    return to_canvas(p.result())


def title_background():
    """The title menu's backdrop: a dusk sky over three ridges of wooded hills, the far ones paler in the haze;
    it scrolls sideways, so every ridge is a sum of waves that repeat over the picture's width and its two
    edges match."""
    import numpy as np
    from PIL import Image, ImageDraw

    from art import mix, to_canvas, to_image

    w, h, scale = 480, 270, 3
    ys = np.linspace(0, 1, h)[:, None] * np.ones((1, w))
    sky = mix(np.broadcast_to(np.array([34.0, 44, 88]), (h, w, 3)).copy(), (236, 150, 110, 255),
              np.clip((ys - 0.15) / 0.55, 0, 1) ** 1.6)
    picture = to_image(sky)
    d = ImageDraw.Draw(picture)
    d.ellipse((340, 96, 392, 148), fill=(252, 214, 150, 255))
    layers = [(150, 22, (104, 96, 128, 255), (1, 3, 5)), (178, 26, (64, 78, 84, 255), (2, 3, 7)),
              (208, 30, (30, 52, 40, 255), (2, 5, 9))]
    for base, rise, colour, waves in layers:
        big = Image.new("RGBA", (w * scale, h * scale), (0, 0, 0, 0))
        bd = ImageDraw.Draw(big)
        xs = np.arange(w * scale + 1) / scale
        ridge = base - rise * sum(np.sin(2 * np.pi * k * xs / w + 1.7 * k) / (1 + 0.6 * n)
                                  for n, k in enumerate(waves)) / len(waves)
        points = [(x * scale, y * scale) for x, y in zip(xs, ridge)]
        bd.polygon(points + [(w * scale, h * scale), (0, h * scale)], fill=colour)
        if base == layers[-1][0]:
            # Firs along the nearest ridge, every eleven pixels so the row repeats over the width.
            for x in range(0, w, 11):
                top = ridge[x * scale] - 10 - (x * 7 % 5)
                bd.polygon([((x - 4) * scale, (top + 14) * scale), (x * scale, top * scale),
                            ((x + 4) * scale, (top + 14) * scale)], fill=colour)
        picture.alpha_composite(big.resize((w, h), Image.LANCZOS))
    d = ImageDraw.Draw(picture)
    d.rectangle((0, 246, w, h), fill=(22, 34, 26, 255))
    return to_canvas(picture)


# The sheet pictures whose caption is a name shown as a sign, drawn in the serif face (as is every captioned
# picture 80 pixels high or more, and every banner of words 100 pixels wide and 36 high or more).
TITLE_PLATES = {"story_varkelm"}


def game_logo():
    """The game's logo of the start-up screens: its name on a riveted plate."""
    return frameart.title_plate(640, 200, (120, 50, 30, 255), ["Varkelm", "Chronicle"])


SKIES = [(90, 120, 170, 255), (140, 90, 60, 255), (60, 90, 70, 255), (110, 70, 110, 255)]


def illustration_page(i, caption=None):
    """A full-screen page picture: sky, ground, a sun or moon, and the caption when one is given."""
    c = Canvas(480, 270, SKIES[i % len(SKIES)])
    c.fill_rect(0, 180, 480, 90, (70 + 10 * (i % 3), 60, 40, 255))
    c.disc(80 + 30 * i, 60, 24, (240, 220, 150, 255))
    c.border(0, 0, 480, 270, (20, 20, 20, 255), 8)
    if caption:
        c.text((480 - Canvas.text_width(caption, 3)) // 2, 214, caption, (255, 255, 255, 255), 3)
    return c


CAMP_COLOURS = [(110, 110, 110, 255), (60, 110, 170, 255), (160, 60, 60, 255), (70, 140, 80, 255),
                (170, 120, 40, 255), (110, 70, 150, 255), (40, 140, 150, 255), (150, 150, 60, 255)]


def portrait(general, start_year):
    """A general's head: his own face drawn from his sex, age and id, the same on every page."""
    return faceart.head(general, start_year)


def qmx(body, key):
    """The scrambled container: marker, body length, two check words, then the body XORed with the key."""
    k = key.encode("ascii") + b"\0"
    scrambled = bytes(b ^ k[i % 100] for i, b in enumerate(body))
    return struct.pack("<IiII", 0x917B53C3, len(body), 0x3C35B719, 0x3C35B719) + scrambled


def weather_pictures():
    """The weathers' pictures: a rain streak, the splash and snowflake atlas, petals, dead leaves and fog.

    The atlases are 4 x 4 cells of 32 pixels; the splashes take cells 0 to 5, the snowflakes 8 to 15, petals
    and leaves 0 to 11. Colours are straight (not premultiplied) alpha, as the effect programs read them.
    """
    rain = Canvas(8, 64)
    for y in range(64):
        a = 60 + (y * 180) // 63  # brighter toward the streak's lower end
        rain.fill_rect(3, y, 2, 1, (210, 220, 255, a))
        rain.set(2, y, (200, 210, 250, a // 3))
        rain.set(5, y, (200, 210, 250, a // 3))

    splash = Canvas(128, 128)
    for cell in range(6):  # a ring that widens and fades
        cx, cy = 32 * (cell % 4) + 16, 32 * (cell // 4) + 16
        r = 3 + 2 * cell
        alpha = 240 - 35 * cell
        splash.disc(cx, cy, r, (220, 230, 255, alpha))
        splash.disc(cx, cy, max(0, r - 2), (0, 0, 0, 0))
    for cell in range(8, 16):  # flakes of growing size
        cx, cy = 32 * (cell % 4) + 16, 32 * (cell // 4) + 16
        r = 3 + (cell - 8)
        splash.disc(cx, cy, r, (255, 255, 255, 230))
        splash.disc(cx, cy, max(1, r // 2), (255, 255, 255, 255))

    def leaves(colours, tip):
        pic = Canvas(128, 128)
        for cell in range(12):
            cx, cy = 32 * (cell % 4) + 16, 32 * (cell // 4) + 16
            colour = colours[cell % len(colours)]
            for k in range(-10, 11):  # a pointed oval turned a little per cell
                w = max(1, (10 - abs(k)) * 6 // 10)
                dx = (k * (cell % 3 - 1)) // 3
                pic.fill_rect(cx + dx - w, cy + k, 2 * w, 1, colour)
            pic.line(cx, cy - 9, cx, cy + 9, tip)
        return pic

    petal = leaves([(250, 190, 210, 235), (245, 170, 200, 235), (255, 215, 225, 235)], (230, 140, 170, 255))
    leaf = leaves([(190, 110, 40, 240), (170, 80, 30, 240), (210, 150, 50, 240)], (110, 60, 20, 255))

    fog = Canvas(64, 64, (220, 220, 230, 70))
    for cx, cy, r, a in ((14, 18, 12, 110), (44, 12, 9, 95), (36, 44, 14, 120), (8, 52, 7, 90), (58, 40, 6, 100)):
        fog.disc(cx, cy, r, (232, 232, 240, a))
    return {
        "res/battlesprite/rain.png": rain,
        "res/battlesprite/rainpt.png": splash,
        "res/battlesprite/petal.png": petal,
        "res/battlesprite/deadleaf.png": leaf,
        "res/battlesprite/fog.png": fog,
    }


def write_numbered_visitor_portraits(out, start_year):
    for number, g in npctasks.numbered_visitor_portraits():
        out.write_bytes("res/generalicon/%d.jpg" % number, jpeg(portrait(g, start_year)))


def write_all(out, world):
    start_year = world["meta"]["startYear"]
    out.write_bytes("config/world/worldpath.png", road_grid(world).png())
    out.write_bytes("res/elements/000000.png", labelled(64, 64, "?", (200, 0, 200, 255)).png())

    sheet = Sheet(512)
    for name, w, h, caption, fill in element_pictures():
        pic = (frameart.framed(name, w, h, fill) or sheet_thing(name, w, h, fill) or mark_picture(name, w, h, fill)
               or (frameart.title_plate(w, h, fill, [caption]) if name in TITLE_PLATES or
                   (caption and (min(w, h) >= 80 or (w >= 100 and h >= 36))) else None)
               or labelled(w, h, caption, fill))
        sheet.add("elements/a1/%s.png" % name, pic)
        out.write_bytes("res/elements/a1/%s.png" % name, pic.png())
    # The name flag over cities and marches reads its own two files: a banner and the mask its camp's colour
    # fills. The sheet frames of the same names stay the plain panels the screens stretch.
    for name, pic in zip(("flag_bk", "flag_fg"), flagart.name_flag_pictures()):
        out.write_bytes("res/elements/a1/%s.png" % name, pic.png())
    for name, pic in (("world_area", flagart.area_patch()), ("world_border", flagart.border_stroke())):
        sheet.add("elements/a1/%s.png" % name, pic)
        out.write_bytes("res/elements/a1/%s.png" % name, pic.png())
    for name, pic in [("new_logo_1", game_logo()), ("new_login_08", title_background()), ("logo_1", platform_logo()),
                      ("battlefield_talk", speech_bubble()), ("new_world_26", seal()),
                      ("new_editor_generals", custom_generals_picture())]:
        sheet.add("elements/a1/%s.png" % name, pic)
        out.write_bytes("res/elements/a1/%s.png" % name, pic.png())
    out.write_bytes("res/elements/gamelogo.png", game_logo().png())
    for name, pic in style_pictures():
        sheet.add("elements/a1/%s.png" % name, pic)
        out.write_bytes("res/elements/a1/%s.png" % name, pic.png())
    for name, w, h, caption, fill in afterfight.sheet_pictures():
        pic = labelled(w, h, caption, fill)
        sheet.add(name, pic)
        out.write_bytes("res/" + name, pic.png())
    sheet.write(out, "res/elements/a1.plist", "res/elements/a1.png")

    arrows = Sheet(256)
    for k in range(1, 7):
        pic = Canvas(32, 32)
        for r in range(10):  # a down arrow whose tip moves a pixel per frame
            pic.fill_rect(6 + r, 8 + r + k, 20 - 2 * r, 1, (240, 220, 120, 255))
        arrows.add("cityscene/listarrow/%d.png" % k, pic)
    arrows.write(out, "res/cityscene/effectplist/Plist1.plist", "res/cityscene/effectplist/Plist1.png")

    marks = Sheet(256)
    marks.add("worldmap/world_14.png", to_canvas(flagart.pick_ring()))
    marks.write(out, "res/worldmap/worldmap.plist", "res/worldmap/worldmap.png")

    icon = labelled(7 * 48, 48, "0 1 2 3 4 5 6", PANEL)
    for i, name in enumerate(world["states"]):
        out.write_bytes("res/worldmap/state_%d_en.png" % i, labelled(96, 32, name, PANEL).png())
    for i, name in enumerate(world["areas"]):
        out.write_bytes("res/worldmap/aren_%d_en.png" % i, labelled(128, 32, name, WARM).png())
    for rel, pic in weather_pictures().items():
        out.write_bytes(rel, pic.png())

    # The order pages share these pictures across many kinds of news (a convoy's departure and a plague alike),
    # so they carry no title of their own: the caption strip under them says what happened.
    for i in range(len(PAGES)):
        out.write_bytes("res/illustration/illustration_%02d.jpg" % i, encode_jpeg(illustration_page(i)))
    for name, w, h, caption, fill in GAME_END_PICTURES:
        out.write_bytes("res/gameend/%s.png" % name, labelled(w, h, caption, fill).png())
    out.write_bytes("res/gameend/tongjing.png", to_canvas(bronze_mirror(420)).png())

    # The battle's result pictures: a taken or held city, a won field, a defeat.
    for i, (name, caption) in enumerate((("gcsl", "Victory"), ("yzsl", "Field won"), ("zb", "Defeat"))):
        out.write_bytes("res/illustration/%s.jpg" % name, encode_jpeg(illustration_page(i + 1, caption)))

    # The content's heroes wear their own faces in the roster, not those of the world's generals.
    for g in world["generals"] + house_generals(world) + heroes(world["meta"]["startYear"]):
        out.write_bytes("res/generalicon/%d.jpg" % g["id"], jpeg(portrait(g, start_year)))
    # The NPCs' generals are the stage's own units, numbered where the game looks in the stage's icon folder.
    for g in npctasks.npc_portrait_generals() + stage.court_portrait_generals() + horserace.reserve_riders():
        out.write_bytes("story/%s/icon/%d.jpg" % (world["meta"]["stage"], g["id"]), jpeg(portrait(g, start_year)))
    write_numbered_visitor_portraits(out, start_year)

    # Samples of the scrambled container: the upgraded city icons and the upgraded portrait of general 1.
    key = world["meta"]["scrambleKey"]
    out.write_bytes("res/worldmap/cityicon_1.qmx", qmx(icon.png(), key))
    g = world["generals"][0]
    face = to_canvas(faceart.head(g, start_year, (120, 150)))
    out.write_bytes("res/generalicon_upgrade/%d.qmx" % g["id"], qmx(face.png(), key))
