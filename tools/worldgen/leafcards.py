"""The leaf-card game's pictures and texts: the card faces, their captions, the round banners, the deck back and
the table emblem in the "en" and "cn" pictures (1024 x 1024 sheets cut by fixed regions), the table's
background, the screen's own pictures and the speech lines 48000 to 49504.
"""

from pictures import Sheet
from png import Canvas, labelled

LANGUAGES = ["en", "cn"]
SHEET = 1024
CARD_W, CARD_H = 210, 310
CAPTION_W, CAPTION_H = 276, 262

# The fifteen cards: the four special ones, then eleven ranks from the lowest to the highest.
CARD_NAMES = ["ASSASSIN", "SPY", "SAGE", "JESTER", "RECRUIT", "ARCHER", "SPEARMAN", "RIDER", "CAPTAIN", "GUARD",
              "KNIGHT", "HERALD", "MARSHAL", "PRINCE", "EMPEROR"]
BEATS = [[3, 11, 14], [0, 3, 4, 6, 7, 8, 11, 13], [0, 1, 4, 6, 7, 8, 11, 13, 14], [2, 5, 11, 12, 14], [0, 3],
         [0, 1, 2, 4], [0, 3, 4, 5], [0, 3, 4, 5, 6], [0, 3, 4, 5, 6, 7], list(range(0, 9)), list(range(0, 10)),
         list(range(4, 11)), [0, 1, 2] + list(range(4, 12)), [0] + list(range(3, 13)), [1] + list(range(4, 14))]
# Special cards in purple, ranks from green to gold.
def card_colour(k):
    if k < 4:
        return (120, 60, 150, 255)
    t = (k - 4) / 10.0
    return (int(60 + 170 * t), int(140 + 40 * t), int(70 - 40 * t), 255)

INK = (40, 30, 20, 255)
PAPER = (240, 230, 200, 255)
LANGUAGE_MARK = {"en": "EN", "cn": "CN"}


def card_face(k, language):
    c = Canvas(CARD_W, CARD_H, PAPER)
    c.border(0, 0, CARD_W, CARD_H, INK, 4)
    colour = card_colour(k)
    c.fill_rect(10, 10, CARD_W - 20, 60, colour)
    c.text(18, 22, "%d" % k, (255, 255, 255, 255), 5)
    c.disc(CARD_W // 2, 160, 56, colour)
    c.disc(CARD_W // 2, 160, 36, PAPER)
    c.text((CARD_W - Canvas.text_width("%d" % k, 5)) // 2, 143, "%d" % k, colour, 5)
    name = CARD_NAMES[k]
    c.text((CARD_W - Canvas.text_width(name, 2)) // 2, 238, name, INK, 2)
    mark = LANGUAGE_MARK[language]
    c.text(CARD_W - 10 - Canvas.text_width(mark, 2), 282, mark, colour, 2)
    return c


def caption(k, language):
    c = Canvas(CAPTION_W, CAPTION_H, (30, 24, 20, 220))
    c.border(0, 0, CAPTION_W, CAPTION_H, card_colour(k), 4)
    name = CARD_NAMES[k]
    c.text((CAPTION_W - Canvas.text_width(name, 3)) // 2, 20, name, (250, 240, 210, 255), 3)
    c.text(16, 70, "BEATS", (250, 240, 210, 255), 2)
    row = ""
    y = 100
    for n in BEATS[k]:
        piece = "%d " % n
        if Canvas.text_width(row + piece, 3) > CAPTION_W - 32:
            c.text(16, y, row, (250, 214, 90, 255), 3)
            row, y = "", y + 28
        row += piece
    if row:
        c.text(16, y, row, (250, 214, 90, 255), 3)
    mark = LANGUAGE_MARK[language]
    c.text(CAPTION_W - 12 - Canvas.text_width(mark, 2), CAPTION_H - 22, mark, card_colour(k), 2)
    return c


def banner(r):
    c = Canvas(191, 58, (120, 30, 30, 255))
    c.border(0, 0, 191, 58, (230, 190, 90, 255), 3)
    words = "ROUND %d" % r
    c.text((191 - Canvas.text_width(words, 3)) // 2, 19, words, (250, 240, 210, 255), 3)
    return c


def deck_back():
    c = Canvas(CARD_W, CARD_H, (40, 70, 120, 255))
    c.border(0, 0, CARD_W, CARD_H, INK, 4)
    c.border(14, 14, CARD_W - 28, CARD_H - 28, (230, 190, 90, 255), 3)
    for k in range(4):
        c.disc(CARD_W // 2, 60 + 63 * k, 14, (230, 190, 90, 255))
    return c


def emblem():
    c = Canvas(193, 196, (0, 0, 0, 0))
    c.disc(96, 98, 92, (120, 30, 30, 200))
    c.disc(96, 98, 70, (0, 0, 0, 0))
    c.disc(96, 98, 40, (230, 190, 90, 200))
    return c


def write_sheets(out):
    for language in LANGUAGES:
        sheet0 = Canvas(SHEET, SHEET)
        for k in range(12):
            sheet0.blit(card_face(k, language), 256 * (k % 4), 342 * (k // 4))
        out.write_bytes("res/leafcard/card0_%s.png" % language, sheet0.png())
        sheet1 = Canvas(SHEET, SHEET)
        for k in range(12, 15):
            sheet1.blit(card_face(k, language), 256 * (k - 12), 0)
        out.write_bytes("res/leafcard/card1_%s.png" % language, sheet1.png())
        names0 = Canvas(SHEET, SHEET)
        for k in range(9):
            names0.blit(caption(k, language), 342 * (k % 3), 342 * (k // 3))
        out.write_bytes("res/leafcard/card_name_0_%s.png" % language, names0.png())
        names1 = Canvas(SHEET, SHEET)
        for k in range(9, 15):
            j = k - 9
            names1.blit(caption(k, language), 342 * (j % 3), 342 * (j // 3))
        for r in range(1, 6):
            names1.blit(banner(r), 0, 684 + 68 * (r - 1))
        names1.blit(deck_back(), 408, 684)
        names1.blit(emblem(), 684, 684)
        out.write_bytes("res/leafcard/card_name_1_%s.png" % language, names1.png())
    felt = Canvas(480, 270, (70, 50, 36, 255))
    felt.border(0, 0, 480, 270, (40, 28, 20, 255), 8)
    felt.fill_rect(150, 90, 180, 90, (80, 58, 42, 255))
    out.write_bytes("res/leafcard/leafcard_test_bk.png", felt.png())


# The screen's pictures ("elements/a1/..."): unlit and lit round markers, the speech bubble, the result's
# backdrop and its won and lost pictures per language.
def write_screen_sheet(out):
    sheet = Sheet(512)
    sheet.add("elements/a1/public_24_1.png", labelled(40, 40, "", (70, 60, 50, 255)))
    lit = Canvas(40, 40, (0, 0, 0, 0))
    lit.disc(20, 20, 18, (250, 200, 60, 255))
    sheet.add("elements/a1/public_24.png", lit)
    sheet.add("elements/a1/new_public_60.png", labelled(64, 48, "", (246, 238, 214, 255)))
    sheet.add("elements/a1/new_solo_bc13.png", labelled(64, 64, "", (50, 36, 26, 255)))
    for language in LANGUAGES:
        sheet.add("elements/a1/new_solo_24_%s.png" % language, labelled(240, 80, "DEFEAT", (90, 40, 40, 255)))
        sheet.add("elements/a1/new_solo_25_%s.png" % language, labelled(240, 80, "VICTORY", (160, 120, 40, 255)))
    sheet.write(out, "res/elements/plist/Plist_leafcard.plist", "res/elements/plist/Plist_leafcard.png")


def write_all(out):
    write_sheets(out)
    write_screen_sheet(out)


OPENINGS = ["Let the cards decide.", "I have waited for this game.", "My hand is ready.", "Shall we begin?",
            "Five rounds, then. No more.", "Luck favours the bold.", "I never lose twice.", "Deal, and be quick.",
            "Watch my cards closely."]
NAMED_OPENINGS = ["%s, you will regret this.", "Are you ready, %s?", "%s, I know your tricks.",
                  "Let us see your hand, %s."]
PLAYS = ["Take that!", "Beat this if you can.", "Hm, a fair card.", "There it goes.", "Now we shall see."]
NAMED_PLAYS = ["Your move, %s.", "%s, that one is mine.", "Too slow, %s.", "Do not hesitate, %s.",
               "Well played, %s."]


def add_texts(texts):
    for k, line in enumerate(OPENINGS):
        texts.add(48000 + k, line)
    for k, line in enumerate(PLAYS):
        texts.add(48500 + k, line)
    for k, line in enumerate(NAMED_OPENINGS):
        texts.add(49000 + k, line)
    for k, line in enumerate(NAMED_PLAYS):
        texts.add(49500 + k, line)
