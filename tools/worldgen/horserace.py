"""The horse race's sample pictures and texts: two rider models (anchor file maodian.xml and one sheet
solo_00.plist of the eight race actions) and two stand-in models for the riders whose duel model has none, the
sheets of the race effects and of the three track obstacles, the race ground's pictures (turf, track dirt, rails,
posts, finish line, grandstand), and the texts of the race skills and the race log.

Frame counts are chosen so that tests know the times at 26 frames a second: 13 frames play in 0.5 s.
"""

import random

import duelmodels
import riders
from common import b64
from png import Canvas

# Folder name, coat colour and horse of the two rider models.
RIDER_MODELS = [("brannoc", (120, 80, 40, 255), riders.BAY), ("selvie", (60, 100, 140, 255), riders.BAY)]

# Stand-in models for the riders whose duel model has no race pictures. They gallop, stand and cross the line,
# but list no frames for the cast actions: a cast then ends at once, as it did before they were drawn, so the
# race runs the same whoever rides.
STAND_IN_MODELS = [("racer_bay", (170, 40, 40, 255), riders.BAY), ("racer_grey", (40, 80, 170, 255), riders.GREY)]
STAND_IN_ACTIONS = ("b_stand", "b_run", "b_burst")

# The race actions and their frame counts.
RIDER_ACTIONS = list(zip(riders.RACE_ACTIONS, (8, 12, 13, 13, 13, 13, 13, 10)))

# Every sheet the race screen loads, with its frame count; the one-shot effects of skills and obstacles last
# 13 frames (0.5 s), "sparkfire" and the two arrows, which fly, 26 (1 s).
EFFECTS = [("start_line", 4), ("start_ptr", 13), ("fly_dust", 8), ("left", 6), ("right", 6), ("headarrow", 6),
           ("addspeed", 8), ("subspeed", 8), ("addmp", 13), ("submp", 13), ("addsp", 13), ("addsp_persist", 8),
           ("subsp", 13), ("charge", 8), ("defence", 8), ("calm", 8), ("sparkfire", 26), ("thunder", 13),
           ("fallstone", 13), ("fog", 13), ("arrow_to_front", 26), ("arrow_to_back", 26)]
AVATARS = [("soldier", 8), ("nail", 4), ("rope", 4)]

# The reserve riders 9701..9722, system units of no camp whom the tournament and the horse show take, in a drawn
# order, when the camps' officers do not fill their lists.
RESERVE_FIRST = 9701
RESERVE_SURNAME = "Outrider"
RESERVE_NAMES = ["Aelric", "Bryn", "Caddoc", "Dunstan", "Edda", "Fulk", "Garin", "Hild", "Ivo", "Jory", "Kell",
                 "Leofa", "Madoc", "Nell", "Odo", "Piran", "Rowan", "Sigrid", "Tobin", "Ulf", "Wyn", "Ysolde"]

CELL = 32
RIDER_W, RIDER_H = 48, 48

SKILL_NAMES = ["Iron Wall", "Swift Hooves", "False Trail", "Grand Design", "War Cry", "Confusion", "Steady Gait",
               "Calm Breath", "Sudden Strike", "Wildfire", "Harrying", "Ghost Step", "Divine Speed", "Snare Line",
               "Fury", "Thunderclap", "Taunt", "Loose Arrows"]

# The descriptions, with the conversions their arguments take (durations in seconds, amounts in units).
SKILL_DESCRIPTIONS = {
    72269: "Rides far faster for %.1f s.",
    72270: "Rides faster for %.1f s.",
    72271: "Turns the riders behind aside for %.1f s.",
    72272: "Takes %d mana from every rival.",
    72273: "Gains stamina for %.1f s.",
    72274: "Confuses the riders behind for %.1f s and takes %d mana.",
    72275: "Keeps his pace whatever befalls him.",
    72276: "Regains mana for %.1f s.",
    72277: "Strikes the riders near him, slowing them for %.1f s.",
    72278: "Sets the track alight for %.1f s and takes %d stamina.",
    72279: "Harries the riders ahead for %.1f s, slowing them for %.1f s.",
    72280: "Slips past the rivals' obstacles.",
    72281: "Shields himself from every attack for %.1f s.",
    72282: "Stretches a rope before the riders behind for %.1f s and %.1f s.",
    72283: "Rides in fury for %.1f s and then %.1f s more.",
    72284: "Calls thunder on the leaders for %.1f s, taking %d stamina.",
    72285: "Taunts the rivals for %.1f s, taking %d mana.",
    72286: "Looses arrows at the riders ahead for %.1f s and %.1f s.",
}

LOG_TEXTS = {
    72294: "%s uses %s.",
    72295: "%s uses %s on %s.",
    72296: "%s leads %s astray.",
    72297: "%s lays a snare before %s.",
    72298: "%s uses %s on every rival.",
}


# The show's, the selection's and the tournament's pictures (the seven common sheets and the language sheets
# the show loads), the race screen's own (its viewer sheet) and the tournament's two frame animations. A picture
# is a cell of 64 x 64 that the screens stretch to the size the screen file gives, except the race ground's
# pictures with detail: stretched, their stripes and spectators would blur, so they are drawn at the size the
# race screen shows them (the track's furrows run along its length, which stretches them without a blur).
SCREEN_CELL = 64
# The race screen's pictures drawn at the size its screen file draws them rather than in a cell stretched out of
# shape: the skill and sprint buttons, and the riders' marks on the distance line (a panel the screen slices to
# a name's width).
DRAWN_SIZES = {"skill": (130, 130), "sprint": (130, 130), "marker": (64, 30)}
TRACK_SIZE = (64, 680)
CROWD_SIZE = (320, 160)
FINISH_SIZE = (60, 640)
GATE_SIZE = (40, 90)
POST_SIZE = (40, 80)
GAUGE_SIZE = (640, 44)
# The start gauge's bands in the pointer's x: a stop in the good band gives a better start, in the perfect band
# inside it the best.
GAUGE_GOOD = (155, 523)
GAUGE_PERFECT = (274, 407)
COMMON_FRAMES = ["hr_head", "hr_elemt_5", "hr_elemt_6", "hr_title", "hr_start", "hr_check", "hr_skill",
                 "hr_skill_on", "hr_ribbon"]
VIEWER_FRAMES = ["turf", "crowd", "gate", "marker", "mana", "stamina", "skill", "sprint", "gauge", "pointer",
                 "arrow", "track", "rail", "post", "finish"]
# Colours of the pictures by name.
PICTURE_COLOURS = {"hr_head": (150, 130, 100), "hr_elemt_5": (96, 120, 70), "hr_elemt_6": (200, 160, 60),
                   "hr_title": (120, 60, 40), "hr_start": (150, 58, 32), "hr_check": (240, 220, 90),
                   "hr_skill": (80, 90, 110), "hr_skill_on": (150, 170, 220), "hr_ribbon": (190, 40, 40),
                   "turf": (70, 130, 60), "crowd": (140, 110, 90),
                   "marker": (60, 50, 40), "mana": (60, 110, 220), "stamina": (220, 150, 40),
                   "skill": (90, 60, 160), "sprint": (180, 60, 40), "pointer": (250, 250, 250),
                   "arrow": (250, 230, 120)}
# The rows of the bracket's slot pictures that its name plate covers: the slot is drawn 200 high with its name
# 30 above its foot, so rows 47 to 62 of the 64 lie under the name's line.
SLOT_NAME_BAND = {"hr_elemt_5": (47, 62), "hr_elemt_6": (47, 62)}
# The show's language sheets: the label pictures of the two languages the sample data ships.
LANGUAGE_SHEETS = {"en": (60, 90, 140), "cn": (150, 50, 40)}
LANGUAGE_FRAMES = ["hr_label_show", "hr_label_race"]
TOURNAMENT_ANIMATIONS = [("buttonbg", 29), ("reward1", 16)]


def track_picture():
    """The dirt of the track, churned into furrows along its length and worn lighter in the lanes' middles; the
    screen file lays the rails and lane lines over it."""
    width, height = TRACK_SIZE
    pic = Canvas(width, height, (150, 112, 72, 255))
    rnd = random.Random(680)
    y = 0
    while y < height:
        band = rnd.randint(3, 9)
        tone = rnd.randint(-8, 8)
        pic.fill_rect(0, y, width, band, (150 + tone, 112 + tone, 72 + tone // 2, 255))
        if rnd.random() < 0.5:
            pic.fill_rect(0, y + band - 1, width, 1, (126, 92, 58, 255))
        y += band
    return pic


def rail_picture():
    pic = Canvas(SCREEN_CELL, SCREEN_CELL, (246, 244, 236, 255))
    return pic


def post_picture():
    """A rail post with a red and white band, standing on the picture's lower edge."""
    width, height = POST_SIZE
    pic = Canvas(width, height, (0, 0, 0, 0))
    left = (width - 8) // 2
    pic.fill_rect(left, 10, 8, height - 10, (246, 244, 236, 255))
    pic.fill_rect(left, 10, 8, 14, (190, 40, 40, 255))
    pic.fill_rect(left + 6, 10, 2, height - 10, (150, 150, 150, 255))
    return pic


def finish_picture():
    """The finish line: a chequered band of black and white squares across the track."""
    width, height = FINISH_SIZE
    pic = Canvas(width, height, (0, 0, 0, 0))
    square = width // 2
    for row in range(-(-height // square)):
        for col in range(2):
            light = (row + col) % 2 == 0
            pic.fill_rect(col * square, row * square, square, square,
                          (245, 245, 245, 255) if light else (30, 30, 30, 255))
    return pic


def gate_picture():
    """A starting stall seen from the side: two white posts under a roof bar, a barred door between them."""
    width, height = GATE_SIZE
    pic = Canvas(width, height, (0, 0, 0, 0))
    white, shade, bar = (240, 238, 230, 255), (170, 168, 160, 255), (60, 90, 150, 255)
    pic.fill_rect(0, 0, width, 10, bar)
    pic.fill_rect(0, 8, width, 2, (30, 50, 90, 255))
    for x in (0, width - 6):
        pic.fill_rect(x, 10, 6, height - 10, white)
        pic.fill_rect(x + 4, 10, 2, height - 10, shade)
    for y in range(22, height - 6, 14):
        pic.fill_rect(6, y, width - 12, 3, white)
        pic.fill_rect(6, y + 2, width - 12, 1, shade)
    pic.line(6, height - 8, width - 7, 22, white)
    return pic


def gauge_picture():
    """The start gauge as it is shown: a red bar with the good band in yellow and the perfect band in green."""
    width, height = GAUGE_SIZE
    pic = Canvas(width, height, (0, 0, 0, 0))
    top, bar = height // 4, height // 2
    pic.fill_rect(0, top, width, bar, (120, 40, 30, 255))
    for (low, high), colour in ((GAUGE_GOOD, (210, 170, 50, 255)), (GAUGE_PERFECT, (80, 190, 80, 255))):
        pic.fill_rect(low, top, high - low, bar, colour)
    pic.fill_rect(0, top, width, 2, (255, 255, 255, 70))
    pic.fill_rect(0, top + bar - 2, width, 2, (0, 0, 0, 70))
    return pic


def crowd_picture():
    """A grandstand: a striped awning, then rows of spectators in many colours on wooden tiers before a rail."""
    width, height = CROWD_SIZE
    pic = Canvas(width, height, (96, 70, 50, 255))
    pic.fill_rect(0, 0, width, 22, (170, 40, 40, 255))
    for x in range(0, width, 16):
        pic.fill_rect(x, 0, 8, 22, (240, 230, 210, 255))
    for x in range(0, width, 16):
        pic.disc(x + 8, 22, 7, (170, 40, 40, 255) if (x // 16) % 2 else (240, 230, 210, 255))
    pic.fill_rect(0, 22, width, 8, (70, 50, 36, 255))
    shirts = [(200, 60, 50), (60, 90, 170), (220, 190, 70), (70, 140, 80), (230, 230, 230), (140, 70, 150),
              (230, 130, 60), (40, 40, 50)]
    skins = [(225, 190, 150), (196, 150, 110), (240, 210, 180), (150, 106, 72)]
    rnd = random.Random(320)
    for row, y in enumerate(range(36, 136, 20)):
        pic.fill_rect(0, y + 14, width, 6, (120, 88, 60, 255))
        for x in range(6 + (row % 2) * 7, width - 4, 14):
            shirt = shirts[rnd.randrange(len(shirts))] + (255,)
            pic.fill_rect(x - 5, y + 4, 11, 10, shirt)
            pic.disc(x, y, 4, skins[rnd.randrange(len(skins))] + (255,))
            if rnd.random() < 0.3:
                # An arm waved above the heads.
                pic.line(x + 5, y + 5, x + 8, y - 5, shirt)
    pic.fill_rect(0, 140, width, 20, (120, 84, 50, 255))
    pic.fill_rect(0, 140, width, 3, (240, 230, 210, 255))
    for x in range(4, width, 24):
        pic.fill_rect(x, 143, 4, 17, (240, 230, 210, 255))
    return pic


def screen_picture(name, colour):
    drawn = {"track": track_picture, "rail": rail_picture, "post": post_picture, "finish": finish_picture,
             "crowd": crowd_picture, "gate": gate_picture, "gauge": gauge_picture}
    if name in drawn:
        return drawn[name]()
    width, height = DRAWN_SIZES.get(name, (SCREEN_CELL, SCREEN_CELL))
    pic = Canvas(width, height, (0, 0, 0, 0))
    if name == "turf":
        # The turf is stretched over the whole ground: one even green, which no stretch can blur.
        pic.fill_rect(0, 0, width, height, colour + (255,))
        return pic
    pic.fill_rect(2, 2, width - 4, height - 4, colour + (255,))
    pic.fill_rect(2, 2, width - 4, 4, (255, 255, 255, 90))
    pic.fill_rect(2, height - 6, width - 4, 4, (0, 0, 0, 90))
    if name in SLOT_NAME_BAND:
        # The bracket writes the rider's name in the slot's foot: a dark plate there keeps the light letters
        # readable on the green and on the gold of the player's own slot.
        top, bottom = SLOT_NAME_BAND[name]
        pic.fill_rect(4, top, width - 8, bottom - top, (34, 30, 22, 255))
        pic.fill_rect(4, top, width - 8, 1, tuple(c // 2 for c in colour) + (255,))
    if name in ("hr_head", "skill", "sprint"):
        pic.disc(width // 2, height // 2, width * 7 // 32, (250, 240, 210, 255))
    return pic


def write_picture_sheet(out, base, frame_names, pictures):
    """One strip of the pictures side by side, each at its own size: frame i is the i-th picture."""
    strip = Canvas(sum(pic.width for pic in pictures), max(pic.height for pic in pictures), (0, 0, 0, 0))
    frames = []
    left = 0
    for name, pic in zip(frame_names, pictures):
        strip.blit(pic, left, 0)
        frames.append((name, left, 0, pic.width, pic.height))
        left += pic.width
    texture = base.rsplit("/", 1)[1] + ".png"
    out.write_bytes(base + ".png", strip.png())
    out.write_text(base + ".plist", riders.frames_plist(frames, texture))


def write_screen_sheets(out):
    plist = "res/horserace/plist/"
    write_picture_sheet(out, plist + "Plist_hr_common_1", ["horserace/img/%s.png" % n for n in COMMON_FRAMES],
                        [screen_picture(n, PICTURE_COLOURS[n]) for n in COMMON_FRAMES])
    # Sheets 2 to 6 and the shared common sheet hold the show's ornaments, one each.
    for number in range(2, 7):
        name = "hr_ornament_%d" % number
        write_picture_sheet(out, plist + "Plist_hr_common_%d" % number, ["horserace/img/%s.png" % name],
                            [screen_picture(name, (60 + 30 * number, 90, 60))])
    write_picture_sheet(out, plist + "Plist_common_2", ["horserace/img/common_frame.png"],
                        [screen_picture("common_frame", (90, 80, 60))])
    for language, colour in sorted(LANGUAGE_SHEETS.items()):
        write_picture_sheet(out, plist + "Plist_hr_%s" % language,
                            ["horserace/lang/%s.png" % n for n in LANGUAGE_FRAMES],
                            [screen_picture(n, colour) for n in LANGUAGE_FRAMES])
    write_picture_sheet(out, plist + "Plist_hr_viewer_1", ["horserace/viewer/%s.png" % n for n in VIEWER_FRAMES],
                        [screen_picture(n, PICTURE_COLOURS.get(n, (0, 0, 0))) for n in VIEWER_FRAMES])
    for number, (name, count) in enumerate(TOURNAMENT_ANIMATIONS):
        write_sheet(out, "effect", 40 + number, name, count)


SCREEN_TEXTS = {
    10685: "Unnamed horse",
    72240: "The riders take their places...",
    72248: "%s wins the show on %s!",
    72249: "%s qualifies for the final on %s!",
    72289: "%s is champion of the horse race on %s and wins %s!",
    72290: "The court's horse show opens this month. Will you go to see it?",
    72291: "<codelist><code>Ten riders enter the show. Join with one of your generals, or watch a winner drawn at once. In the "
           "tournament two heats of five are drawn; the first two of your heat ride the final against two of the "
           "other heat. Stop the pointer of the start gauge in the middle for a perfect start. Tap the skill "
           "button to cast, hold it to read the skill. A tap of the sprint button shorter than half a second "
           "costs extra stamina.</code></codelist>",
    72292: "Mana cost: %d",
    72303: "%s is champion of the horse race on %s.",
    72304: "The tournament needs ten riders; this show can only be watched.",
}


def reserve_riders():
    """The reserve riders as the portrait painter reads a general."""
    return [{"id": RESERVE_FIRST + n, "surname": RESERVE_SURNAME, "name": name, "female": n % 4 == 3, "camp": -1}
            for n, name in enumerate(RESERVE_NAMES)]


def reserve_rider_records(seed):
    """The stage's records of the reserve riders, drawn from a generator of their own so no other draw moves:
    fair horsemen and fighters, no city of their own."""
    rnd = random.Random(seed + 9701)
    out = []
    for rider in reserve_riders():
        gid = rider["id"]
        attrs = [("a0", gid), ("a2", b64(rider["surname"])), ("a3", b64(rider["name"])), ("a4", b64("")),
                 ("a5", 1 if rider["female"] else 0), ("a6", gid), ("a8", 0), ("a9", gid % 12),
                 ("a10", duelmodels.solo_type_of(gid)), ("a11", gid % 25)]
        attrs += [("a%d" % (12 + i), rnd.randint(55, 85)) for i in range(30)]
        attrs += [("a%d" % (42 + i), rnd.randint(0, 3)) for i in range(19)]
        attrs += [("a61", 0), ("a62", b64("%s, a rider who enters the court's games when a place is free."
                                           % rider["name"])), ("a63", "")]
        out.append(attrs)
    return out


def add_texts(texts):
    for text_id, text in sorted(SCREEN_TEXTS.items()):
        texts.add(text_id, text)
    for k, name in enumerate(SKILL_NAMES):
        texts.add(72251 + k, name)
    for text_id, text in sorted(SKILL_DESCRIPTIONS.items()):
        texts.add(text_id, text)
    for text_id, text in sorted(LOG_TEXTS.items()):
        texts.add(text_id, text)


def sheet_plist(names, cell_w, cell_h, cells, texture):
    """Frame i in cell i % cells of one strip."""
    return riders.frames_plist([(name, (n % cells) * cell_w, 0, cell_w, cell_h) for n, name in enumerate(names)],
                               texture)


def rider_anchors(actions=None):
    lines = []
    for action, count in RIDER_ACTIONS:
        if actions is not None and action not in actions:
            continue
        children = ['<%s value="0.5,%.2f"/>' % ("header" if c == 0 else "frame", 0.05 + 0.01 * (c % 3))
                    for c in range(count)]
        lines.append("<%s>%s</%s>" % (action, "".join(children), action))
    return "\n".join(lines) + "\n"


def effect_picture(number, cells):
    """A strip of rings that grow and fade, hued by the sheet's number."""
    pic = Canvas(CELL * min(cells, 4), CELL, (0, 0, 0, 0))
    hue = ((number * 67) % 200 + 40, (number * 31) % 200 + 40, (number * 97) % 200 + 40)
    for cell in range(min(cells, 4)):
        pic.disc(cell * CELL + 16, 16, 4 + cell * 3, hue + (220 - cell * 40,))
    return pic


def write_sheet(out, kind, number, name, count):
    base = "res/horserace/plist/Plist_hr_%s_%s" % (kind, name)
    names = ["horserace/%s/%s/%02d.png" % (kind, name, i) for i in range(count)]
    texture = "Plist_hr_%s_%s.png" % (kind, name)
    out.write_bytes(base + ".png", effect_picture(number, count).png())
    out.write_text(base + ".plist", sheet_plist(names, CELL, CELL, min(count, 4), texture))


def write_all(out):
    models = [(folder, colour, horse, None) for folder, colour, horse in RIDER_MODELS]
    models += [(folder, colour, horse, STAND_IN_ACTIONS) for folder, colour, horse in STAND_IN_MODELS]
    for folder, colour, horse, actions in models:
        base = "res/generalactionimage/%s/" % folder
        frames = []
        for action, count in RIDER_ACTIONS:
            if actions is None or action in actions:
                for c in range(count):
                    x = (c % 4) * RIDER_W
                    frames += [("%s/%s/bin/%03d.png" % (folder, action, c), x, 0, RIDER_W, RIDER_H),
                               (riders.COAT_FRAME % (folder, action, c), x, RIDER_H, RIDER_W, RIDER_H)]
        out.write_bytes(base + "solo_00.png", riders.rider_sheet(colour, horse).png())
        out.write_text(base + "solo_00.plist", riders.frames_plist(frames, "solo_00.png"))
        out.write_text(base + "maodian.xml", rider_anchors(actions))
    for number, (name, count) in enumerate(EFFECTS):
        write_sheet(out, "effect", number, name, count)
    for number, (name, count) in enumerate(AVATARS):
        write_sheet(out, "avatar", len(EFFECTS) + number, name, count)
    write_screen_sheets(out)
