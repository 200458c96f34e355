"""The horse race's sample pictures and texts: two rider models (anchor file maodian.xml and one sheet
solo_00.plist of the eight race actions), the sheets of the race effects and of the three track obstacles, and
the texts of the race skills and the race log.

Frame counts are chosen so that tests know the times at 26 frames a second: 13 frames play in 0.5 s.
"""

from png import Canvas

# Folder name and body colour of the two rider models.
RIDER_MODELS = [("brannoc", (120, 80, 40, 255)), ("selvie", (60, 100, 140, 255))]

# The race actions and their frame counts.
RIDER_ACTIONS = [("b_stand", 8), ("b_run", 12), ("b_attack1", 13), ("b_arrow", 13), ("b_darts", 13),
                 ("b_turnroundarrow", 13), ("b_turnrounddarts", 13), ("b_burst", 10)]

# Every sheet the race screen loads, with its frame count; the one-shot effects of skills and obstacles last
# 13 frames (0.5 s), "sparkfire" and the two arrows, which fly, 26 (1 s).
EFFECTS = [("start_line", 4), ("start_ptr", 13), ("fly_dust", 8), ("left", 6), ("right", 6), ("headarrow", 6),
           ("addspeed", 8), ("subspeed", 8), ("addmp", 13), ("submp", 13), ("addsp", 13), ("addsp_persist", 8),
           ("subsp", 13), ("charge", 8), ("defence", 8), ("calm", 8), ("sparkfire", 26), ("thunder", 13),
           ("fallstone", 13), ("fog", 13), ("arrow_to_front", 26), ("arrow_to_back", 26)]
AVATARS = [("soldier", 8), ("nail", 4), ("rope", 4)]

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


def add_texts(texts):
    for k, name in enumerate(SKILL_NAMES):
        texts.add(72251 + k, name)
    for text_id, text in sorted(SKILL_DESCRIPTIONS.items()):
        texts.add(text_id, text)
    for text_id, text in sorted(LOG_TEXTS.items()):
        texts.add(text_id, text)


def sheet_plist(names, cell_w, cell_h, cells, texture):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>", "<key>frames</key>",
             "<dict>"]
    for n, name in enumerate(names):
        lines.append("<key>%s</key><dict><key>frame</key><string>{{%d,0},{%d,%d}}</string></dict>"
                     % (name, (n % cells) * cell_w, cell_w, cell_h))
    lines += ["</dict>", "<key>metadata</key>", "<dict>", "<key>format</key><integer>2</integer>",
              "<key>textureFileName</key><string>%s</string>" % texture, "</dict>", "</dict>", "</plist>"]
    return "\n".join(lines) + "\n"


def rider_picture(colour):
    """Four poses of a rider on a horse, the horse's legs further apart in each."""
    pic = Canvas(RIDER_W * 4, RIDER_H, (0, 0, 0, 0))
    for cell in range(4):
        x = cell * RIDER_W
        pic.fill_rect(x + 8, 22, 32, 12, (110, 90, 70, 255))
        pic.fill_rect(x + 8 + cell, 34, 4, 12, (110, 90, 70, 255))
        pic.fill_rect(x + 36 - cell, 34, 4, 12, (110, 90, 70, 255))
        pic.fill_rect(x + 20, 8, 10, 14, colour)
        pic.disc(x + 25, 5, 4, (230, 200, 170, 255))
    return pic


def rider_anchors():
    lines = []
    for action, count in RIDER_ACTIONS:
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
    anchors = rider_anchors()
    for folder, colour in RIDER_MODELS:
        base = "res/generalactionimage/%s/" % folder
        names = ["%s/%s/bin/%03d.png" % (folder, action, c) for action, count in RIDER_ACTIONS for c in range(count)]
        out.write_bytes(base + "solo_00.png", rider_picture(colour).png())
        out.write_text(base + "solo_00.plist", sheet_plist(names, RIDER_W, RIDER_H, 4, "solo_00.png"))
        out.write_text(base + "maodian.xml", anchors)
    for number, (name, count) in enumerate(EFFECTS):
        write_sheet(out, "effect", number, name, count)
    for number, (name, count) in enumerate(AVATARS):
        write_sheet(out, "avatar", len(EFFECTS) + number, name, count)
