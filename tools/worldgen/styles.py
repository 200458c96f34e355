"""The style tables (res/fontconfig.txt and its five siblings) and the interface pictures their rows name.

Rows are addressed by position; the first column is a row id that the game reads and ignores. Lines end in
CR LF, columns are separated by one TAB, the colour triple by commas, and there is no header line."""

import flagart
import frameart
import npctasks
import tasks
from afterfight import set_banner_styles
from maincity import FUNCTIONS, PANEL
from png import Canvas, labelled
from tables import army_class, army_name

FONTS = ["res/font/font0.ttf", "res/font/font0.ttf", "res/font/font0.ttf", "res/font/font3.ttf"]

COLOURS = [(255, 255, 255), (20, 20, 20), (243, 225, 182), (255, 210, 80), (200, 60, 40), (120, 200, 120),
           (150, 150, 150), (90, 160, 230), (250, 240, 220), (60, 40, 20)]
# Row 10: the light grey of the list rows' values (text style 2), legible on the rows' brown, the grey detail
# panels and the blue frames; the mid grey of row 6 left a "---" there all but unseen.
COLOURS += [(214, 214, 214)]

FONT_SIZES = [18, 20, 22, 24, 26, 28, 32, 36, 40]

# font row, size row, colour row
# Rows 8 and 9: the scenario list's texts on its light rows, and a browse list's rows not chosen. They change
# the colour only: a list whose chosen name is written at another size than the rest reads as two lists, and at
# 22 a full name fits its cell.
TEXT_STYLES = [(0, 3, 0), (0, 5, 2), (0, 3, 10), (0, 5, 6), (0, 5, 2), (1, 6, 3), (0, 3, 3), (0, 4, 8),
               (0, 2, 9), (2, 2, 3)]
# Rows 78 and 79: the closing roll's text and headings. The rows between repeat row 0.
TEXT_STYLES += [TEXT_STYLES[0]] * (78 - len(TEXT_STYLES))
TEXT_STYLES += [(0, 7, 8), (0, 8, 3)]
# Rows 80 and 81: the near black titles of the gold buttons at the sizes of rows 7 and 1; a light title on the
# gold reads at under 3:1.
TEXT_STYLES += [(0, 4, 1), (0, 5, 1)]
GOLD_TITLE, GOLD_CHOOSER_TITLE = 80, 81
# Row 82: a browse list's chosen row, cream beside the others' yellow: both read on the rows' brown, where the
# scenario list's dark brown did not.
TEXT_STYLES += [(0, 2, 8)]
# Row 83: the white title of the big map's submenu entries at the size of row 1: the cream of row 1 reads at
# under 4.5:1 on their warm brown.
TEXT_STYLES += [(0, 5, 0)]
SUBMENU_TITLE = 83

# language flag, picture, extra value
BANQUET_BANNER = "banquet_banner"
ABOUT_LOGO = "about_logo"
# Rows 0 and 1: the marker under a development level, the chosen one bright and the others dim. Row 2: the
# ornament over a tab frame's top edge that most frames name as their title picture; a thin line that keeps
# clear of the tabs below it.
PICTURE_STYLES = [(0, "public_15", 0), (0, "public_15_2", 0), (0, "frame_title_line", 0)]
# Rows 93..96 (save list) and 97..100 (load list): a list row normal, hovered, selected and marked. The rows
# between are not used by any screen yet and repeat row 0.
PICTURE_STYLES += [PICTURE_STYLES[0]] * (93 - len(PICTURE_STYLES))
# Rows 3..6 and 7..10: a row of the general, item and city lists normal, hovered, selected and marked, as the
# lists' rows take them. The normal row is the plain warm plate; a chosen officer must stand out from the
# others, or a player picking several for an order cannot see whom he picked.
LIST_ROW_LOOKS = [(0, "public_15", 0), (0, "list_row_h", 0), (0, "list_row_s", 0), (0, "list_row_m", 0)]
PICTURE_STYLES[3:7] = LIST_ROW_LOOKS
PICTURE_STYLES[7:11] = LIST_ROW_LOOKS
PICTURE_STYLES += [(0, "archive_row_%s" % look, 0) for look in ("n", "h", "s", "m")] * 2
set_banner_styles(PICTURE_STYLES)
# Row 176: the defeat screen's banner. Rows 185 and 186: the battlefield loading screen's backdrop, the second
# for the sixth language. The rows between repeat row 0.
# Rows 167..170: the scenario list's rows, normal, hovered, selected and marked: light, under its dark texts.
PICTURE_STYLES += [PICTURE_STYLES[0]] * (167 - len(PICTURE_STYLES))
PICTURE_STYLES += [(0, "script_row_%s" % look, 0) for look in ("n", "h", "s", "m")]
PICTURE_STYLES += [PICTURE_STYLES[0]] * (176 - len(PICTURE_STYLES))
PICTURE_STYLES += [(0, "new_loading_50_en", 0)]
PICTURE_STYLES += [PICTURE_STYLES[0]] * (185 - len(PICTURE_STYLES))
PICTURE_STYLES += [(0, "battlefield_loading", 0), (0, "battlefield_loading_6", 0)]
# Rows 190 and 191: the settings page's logo, drawn to fit its page, and 192 and 193 the title menu's, the second
# of each pair for the sixth language: the game's logo plate. Rows 194 and 195: the banquet page's banner, 195 for the sixth language.
# Row 196: a building frame's title picture 21 in the sixth language, as row 21. Rows 197 to 200: the duel's
# loading bar, its frame and its head, 199 and 200 for the sixth language, as the loading screen's file draws
# them. The scripts' pictures below keep off these rows: the missions' granary stood for the settings' logo, and
# a task's picture for the banquet's banner and the duel's loading bar.
PICTURE_STYLES += [PICTURE_STYLES[0]] * (190 - len(PICTURE_STYLES))
PICTURE_STYLES += [(0, ABOUT_LOGO, 0)] * 2 + [(0, "new_logo_1", 0)] * 2
PICTURE_STYLES += [(0, BANQUET_BANNER, 0)] * 2
PICTURE_STYLES += [PICTURE_STYLES[21]]
PICTURE_STYLES += [(0, "public_15", 0), (0, "public_15_1", 0)] * 2
# Row 212: the card players' picture on the NPC visit page; 310 the card visitor's.
PICTURE_STYLES += [PICTURE_STYLES[0]] * (212 - len(PICTURE_STYLES))
PICTURE_STYLES += [(0, "npc_cards", 0)]
# From row 240: the sample missions' pictures on the mission screen, then the NPC visit page's task pictures by
# kind of task (the scripts' picid).
PICTURE_STYLES += [PICTURE_STYLES[0]] * (tasks.MISSION_PICTURE_STYLE - len(PICTURE_STYLES))
PICTURE_STYLES += [(0, "mission_granary", 0), (0, "mission_purse", 0)]
PICTURE_STYLES += [PICTURE_STYLES[0]] * (npctasks.TASK_PICTURE_STYLE - len(PICTURE_STYLES))
PICTURE_STYLES += [(0, "npctask_%s" % kind, 0) for kind in npctasks.TASK_KINDS]
PICTURE_STYLES += [PICTURE_STYLES[0]] * (310 - len(PICTURE_STYLES))
PICTURE_STYLES += [(0, "npc_card_visitor", 0)]
# Row 334: the hall frame's title picture, the title line under the other building frames' titles (row 2).
PICTURE_STYLES += [PICTURE_STYLES[0]] * (334 - len(PICTURE_STYLES))
PICTURE_STYLES += [PICTURE_STYLES[2]]
# The other frames' title pictures, as the frame menus name them (196 is 21 in the sixth language): the same
# title line. Row 0's small plate stood there alone, a stray orange bar over the save page and the desk's frames.
for _row in (18, 19, 20, 21, 22, 23, 24, 25, 44, 46, 47, 49, 147, 196, 201):
    PICTURE_STYLES[_row] = PICTURE_STYLES[2]

# Button picture families: normal, hovered, pressed, disabled; the fifth picture repeats the disabled one.
# The hovered blue and brown stay dark enough under their light titles (4.5:1); the hovered blue is also the
# chosen tab of the tables' tab column, under its yellow caption, so it is a deeper blue, not a lighter one.
# The brown is a deep russet: the big map's list writes its chosen entry's yellow on the hovered brown, and the
# lit upper half of the face is what the letters' middle lies on.
FAMILIES = {
    "public_button_1": ((52, 74, 110, 255), (44, 80, 148, 255), (30, 44, 70, 255)),
    "public_button_2": ((118, 56, 30, 255), (128, 62, 34, 255), (80, 36, 18, 255)),
    "public_button_12": ((170, 130, 30, 255), (230, 190, 60, 255), (110, 80, 20, 255)),
}
DISABLED = (90, 90, 90, 255)

# family, title styles 0..4 (enabled, enabled and selected, unused, disabled, disabled and selected)
BUTTON_STYLES = [("public_button_1", (1, 5, 0, 3, 3)), ("public_button_2", (1, 5, 0, 3, 3))] * 6
BUTTON_STYLES += [("public_button_12", (GOLD_TITLE, 5, 0, 3, 3))]
# Row 10: the desk's diplomacy button takes its pictures from this row, not from the desk's file. They are the
# desk's other function buttons' size and look, with the button's caption: the button keeps its pictures' size.
DESK_DIPLOMACY = "desk_diplomacy"
BUTTON_STYLES[10] = (DESK_DIPLOMACY, (1, 5, 0, 3, 3))


def _button_row(family, titles):
    pictures = [family + "_n", family + "_h", family + "_p", family + "_d", family + "_d"]
    return [0] + pictures + list(titles)


def _checkbox_row():
    # Check box: background, cross, selected (and hovered) background, disabled background, disabled cross.
    pictures = ["public_button_30_n", "public_button_30_h", "public_button_30_p", "public_button_30_d",
                "public_button_30_d"]
    return [0] + pictures + [4, 1, 0, 2, 2]


# The army types a garrison or a conscription page shows by picture: types 1 to 31.
ARMY_ICON_TYPES = range(1, 32)
# An army type's picture by its class: foot, horse, bows, engines, boats.
ARMY_CLASS_FILLS = {1: (150, 80, 50, 255), 2: (60, 100, 160, 255), 3: (70, 130, 70, 255), 4: (110, 90, 130, 255),
                    5: (50, 120, 130, 255)}


def _army_box_row(army_type):
    # An army type's check box: its picture, a ring over it when chosen, a brighter picture while chosen.
    name = "armytype_%d" % (army_type - 1)
    pictures = [name + "_n", "armytype_ring", name + "_p", name + "_n", "armytype_ring"]
    return [0] + pictures + [4, 1, 0, 2, 2]


def _thick_line(c, x0, y0, x1, y1, colour, width=2):
    for dx in range(width):
        for dy in range(width):
            c.line(x0 + dx, y0 + dy, x1 + dx, y1 + dy, colour)


def _polygon(c, points, colour):
    # Fills the cells whose centres lie inside the polygon (even-odd rule).
    for y in range(c.height):
        for x in range(c.width):
            px, py, inside = x + 0.5, y + 0.5, False
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                    inside = not inside
            if inside:
                c.set(x, y, colour)


def _foot_figure(c, ink):
    # A spear beside a round shield.
    _thick_line(c, 12, 41, 12, 10, ink)
    _polygon(c, [(9, 12), (13, 4), (17, 12)], ink)
    c.disc(29, 27, 11, ink)
    c.disc(29, 27, 8, c.get(2, 24))
    c.disc(29, 27, 3, ink)


def _horse_figure(c, ink):
    # A horse's head and neck, seen from the side, as on a chess piece.
    _polygon(c, [(13, 41), (35, 41), (33, 33), (29, 26), (33, 27), (39, 31), (41, 27), (35, 16), (27, 10),
                 (24, 5), (21, 11), (16, 16), (13, 26), (16, 33)], ink)
    c.disc(27, 16, 1, c.get(2, 24))


def _bow_figure(c, ink):
    # A drawn bow with its arrow.
    for y in range(8, 41):
        x = 14 + int(12 * (1 - ((y - 24) / 16.0) ** 2))
        c.fill_rect(x, y, 2, 1, ink)
    c.line(15, 8, 15, 40, ink)
    _thick_line(c, 10, 24, 38, 24, ink, 1)
    c.line(35, 21, 38, 24, ink)
    c.line(35, 27, 38, 24, ink)


ARMY_CLASS_FIGURES = {1: _foot_figure, 2: _horse_figure, 3: _bow_figure}


def army_box_picture(army_type, fill):
    """The check box picture of an army type: a plain figure of its class (the page names the type below it)."""
    c = labelled(48, 48, "", fill)
    ARMY_CLASS_FIGURES[army_class(army_type)](c, (255, 244, 220, 255))
    return c


def _table(rows):
    lines = []
    for i, row in enumerate(rows):
        cells = [str(i)] + [str(v) for v in row]
        lines.append("\t".join(cells))
    return "".join(line + "\r\n" for line in lines)


def tables():
    """The six tables as {path: text}."""
    # Row 13: the buttons that close or cancel a screen, warm brown with a light title.
    buttons = [_button_row(f, t) for f, t in BUTTON_STYLES] + [_button_row("public_button_2", (1, 5, 0, 3, 3))]
    # Row 109: the big map's chooser entries. The rows between are not used by any screen yet and repeat row 0.
    buttons += [buttons[0]] * (109 - len(buttons))
    buttons += [_button_row("public_button_12", (GOLD_CHOOSER_TITLE, 5, 0, 3, 3))]
    # Row 110: the entries of the big map's popup menus that open a submenu, warm brown beside the gold.
    buttons += [_button_row("public_button_2", (SUBMENU_TITLE, 5, 0, 3, 3))]
    # Rows 114 + t (t = 1..31): the check box of army type t, its picture. The rows between repeat row 0.
    buttons += [buttons[0]] * (115 - len(buttons))
    buttons[115:] = [_army_box_row(t) for t in ARMY_ICON_TYPES]
    # Rows 47 and 59: a list's bar buttons, the one that opens the list's full table and the one that opens
    # its filter and order choice. They carry no title: their pictures say what they do.
    buttons[47] = _button_row("list_bar_table", (1, 5, 0, 3, 3))
    buttons[59] = _button_row("list_bar_filter", (1, 5, 0, 3, 3))
    # Row 63: the element table's row boxes and its select-all box, which show their tick when chosen.
    buttons[63] = _checkbox_row()
    # Rows 25 and 26: a list row's show/close button with its detail open and closed; the sign says which.
    buttons[25] = _button_row("list_row_less", (1, 5, 0, 3, 3))
    buttons[26] = _button_row("list_row_more", (1, 5, 0, 3, 3))
    return {
        "res/fontconfig.txt": _table([[f] for f in FONTS]),
        "res/colorconfig.txt": _table([["%d,%d,%d" % c] for c in COLOURS]),
        "res/fontsizeconfig.txt": _table([[s] for s in FONT_SIZES]),
        "res/textstyleconfig.txt": _table(TEXT_STYLES),
        "res/picturestyleconfig.txt": _table(PICTURE_STYLES),
        "res/buttonstyleconfig.txt": _table(buttons),
    }


def _frame(side, colour):
    """A square frame with a transparent middle, drawn over a portrait."""
    c = Canvas(side, side)
    c.border(0, 0, side, side, colour, max(2, side // 14))
    return c


# The world screen's step hints by number: 0 a camp picked by its capital (diplomacy, sowing discord), 1 and 2
# the two ends of a transport, 3 any one city (a target, a new capital, a city's policy), 4 the player's own
# cities (where a march sets out, a sub-camp's cities).
STEP_HINTS = ["Pick a camp by its capital", "Pick the city to send to", "Pick the city to send from", "Pick a city",
              "Pick from your own cities"]
# The camp selection's line under its summary: what a click on the map does there, choosing the camp to lead
# or, for the new-general editor, the city its generals go to (or the new camp's capital).
CAMP_SELECT_HINTS = {"new_login_23_48": "Click a city of the camp you will lead",
                     "new_edit_01": "Click the city for the editor's choice"}


def style_pictures():
    """The sheet pictures ("elements/a1/<name>.png") that the style rows and the common widgets name."""
    pics = []
    for family, (normal, hover, pressed) in sorted(FAMILIES.items()):
        for suffix, fill in (("n", normal), ("h", hover), ("p", pressed), ("d", DISABLED)):
            pics.append((family + "_" + suffix, frameart.button(120, 40, fill, suffix == "p", suffix == "d")))
    for family, caption in (("list_bar_table", "Table"), ("list_bar_filter", "Filter")):
        normal, hover, pressed = FAMILIES["public_button_1"]
        for suffix, fill in (("n", normal), ("h", hover), ("p", pressed), ("d", DISABLED)):
            # The bar lies over a list drawn at less than half its size: the word fills the button's height.
            pics.append((family + "_" + suffix, frameart.captioned_button(120, 40, fill, caption, suffix == "p",
                                                                           share=1.6)))
    for family, caption in (("list_row_less", "-"), ("list_row_more", "+")):
        normal, hover, pressed = FAMILIES["public_button_1"]
        for suffix, fill in (("n", normal), ("h", hover), ("p", pressed), ("d", DISABLED)):
            pics.append((family + "_" + suffix, frameart.captioned_button(40, 40, fill, caption, suffix == "p",
                                                                           share=1.2)))
    desk = {"n": PANEL, "h": (70, 92, 138, 255), "p": (28, 36, 56, 255), "d": DISABLED}
    for suffix, fill in sorted(desk.items()):
        pics.append((DESK_DIPLOMACY + "_" + suffix, frameart.captioned_button(96, 96, fill, FUNCTIONS[292 - 290],
                                                                             suffix == "p")))
    box = {"n": (230, 220, 200, 255), "p": (250, 200, 90, 255), "d": (120, 120, 120, 255)}
    for suffix, fill in sorted(box.items()):
        pics.append(("public_button_30_" + suffix, frameart.check_box(24, fill, suffix == "d")))
    cross = Canvas(24, 24)
    cross.line(5, 12, 10, 18, (40, 140, 40, 255))
    cross.line(10, 18, 19, 5, (40, 140, 40, 255))
    pics.append(("public_button_30_h", cross))
    for t in ARMY_ICON_TYPES:
        fill = ARMY_CLASS_FILLS[army_class(t)]
        bright = tuple(min(255, v + 60) for v in fill[:3]) + (255,)
        pics.append(("armytype_%d_n" % (t - 1), army_box_picture(t, fill)))
        pics.append(("armytype_%d_p" % (t - 1), army_box_picture(t, bright)))
    ring = Canvas(48, 48)
    ring.border(0, 0, 48, 48, (250, 210, 80, 255), 4)
    pics.append(("armytype_ring", ring))
    pics.append(("armytype_slot", frameart.check_box(60, (36, 30, 26, 255))))
    pics.append(("public_10", labelled(64, 16, "", (70, 60, 50, 255))))
    pics.append(("public_10_1", labelled(64, 16, "", (220, 170, 60, 255))))
    for suffix, fill in (("n", (150, 150, 150, 255)), ("h", (250, 210, 80, 255)), ("d", (90, 90, 90, 255))):
        pic = Canvas(16, 16)
        pic.disc(8, 8, 7, fill)
        pics.append(("public_button_28_" + suffix, pic))
    flag, layer = flagart.camp_flag_pictures()
    pics.append(("public_37", flag))
    pics.append(("frame_title_line", labelled(240, 8, "", (236, 196, 90, 255), edge=(150, 110, 40, 255))))
    pics.append(("public_37_1", layer))
    pics.append(("internal_affairs_3_1", _frame(64, (200, 160, 60, 255))))
    pics.append(("internal_affairs_3_3", _frame(64, (120, 120, 120, 255))))
    pics.append(("banner_title_en", labelled(160, 40, "TITLE EN", (52, 74, 110, 255))))
    pics.append((ABOUT_LOGO, frameart.title_plate(380, 150, (120, 50, 30, 255), ["Varkelm", "Chronicle"])))
    # The banquet page's banner, drawn at the size its page gives it.
    pics.append((BANQUET_BANNER, frameart.captioned_panel(440, 60, (96, 52, 34, 255), "Banquet")))
    # The world screen's prompt over a pick, one picture a step: without it the map opens saying nothing.
    for step, words in enumerate(STEP_HINTS):
        name = "new_world_14_en" if step == 0 else "new_world_14_%d_en" % step
        pics.append((name, frameart.captioned_panel(500, 40, (36, 44, 60, 255), words)))
    for name, words in sorted(CAMP_SELECT_HINTS.items()):
        pics.append((name, frameart.captioned_panel(400, 30, (36, 44, 60, 255), words)))
    rows = {"n": (44, 40, 36, 255), "h": (74, 64, 50, 255), "s": (120, 90, 40, 255), "m": (36, 44, 60, 255)}
    for look, fill in sorted(rows.items()):
        pics.append(("archive_row_" + look, frameart.panel(64, 32, fill, rim=(110, 90, 60, 255), rivets=False)))
    # The hovered and the chosen row stay dark enough under the rows' light texts (4.5:1); the chosen one
    # stands out by its bright rim.
    list_rows = {"h": (150, 80, 44, 255), "s": (128, 80, 30, 255), "m": (96, 70, 56, 255)}
    for look, fill in sorted(list_rows.items()):
        rim = (250, 214, 110, 255) if look == "s" else (110, 70, 45, 255)
        pics.append(("list_row_" + look, frameart.panel(64, 32, fill, rim=rim, rivets=False)))
    script_rows = {"n": (226, 214, 186, 255), "h": (238, 228, 200, 255), "s": (246, 218, 140, 255),
                   "m": (200, 196, 184, 255)}
    for look, fill in sorted(script_rows.items()):
        pics.append(("script_row_" + look, frameart.parchment(64, 32, fill)))
    return pics + _policy_pictures()


def _policy_pictures():
    """The ball every slider of the city policy page rides on."""
    ball = Canvas(24, 24)
    ball.disc(12, 12, 10, (236, 196, 90, 255))
    return [("public_2_1", ball)]


def write_all(out):
    for path, text in sorted(tables().items()):
        out.write_bytes(path, text.encode("utf-8"))
    # Shown by a portrait slot that has nobody to show.
    unknown = labelled(96, 120, "?", (70, 70, 80, 255))
    out.write_bytes("res/generalicon/9999.png", unknown.png())
