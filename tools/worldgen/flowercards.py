"""The flower-card game's pictures and texts: the card atlas in each picture language (48 faces, the back and the
deck), the highlight animation's atlas, the table's sprite sheet card.spr, the screen's own sheets and the
points label and rules texts.

Cells are half the size the table draws (a card is drawn 168 x 254, its cell is 84 x 127); the textures are
filtered when stretched. Every suit has its colour and month number, every kind its mark, so a player tells
the cards apart as he would on a printed deck.
"""

from pictures import Sheet
from png import Canvas, labelled

PICTURE_LANGUAGES = ["en", "cn", "tc", "jp", "kr"]

CARD_W, CARD_H = 84, 127
DECK_W, DECK_H = 130, 146
SELECT_W, SELECT_H = 104, 144
SELECT_FRAMES = 50

# Suit and kind of every card id, four ids a suit, as the rules hold them.
SUITS = [2, 7, 0, 11, 10, 5, 8, 6, 9, 1, 3, 4]
KINDS = [[0, 3, 2, 3], [0, 1, 3, 3], [0, 2, 3, 3], [0, 3, 3, 3], [0, 1, 2, 3], [1, 2, 3, 3], [1, 2, 3, 3],
         [1, 2, 3, 3], [1, 2, 3, 3], [1, 2, 3, 3], [1, 2, 3, 3], [1, 2, 3, 3]]

SUIT_COLOURS = [(196, 58, 48), (214, 120, 170), (232, 176, 60), (120, 72, 160), (70, 140, 200), (60, 150, 90),
                (220, 90, 40), (150, 110, 60), (40, 110, 110), (180, 40, 90), (90, 90, 170), (110, 160, 50)]
KIND_WORDS = ["LEADER", "FAMOUS", "GOOD", "COMMON"]
KIND_INK = [(255, 194, 31, 255), (185, 27, 237, 255), (24, 216, 245, 255), (34, 231, 136, 255)]
# The generals on the leader and famous cards; the others carry their suit's flower.
CARD_NAMES = {0: "ORLEN", 4: "MARCA", 8: "TEVRAN", 12: "SULE", 16: "HADRIK", 5: "IVEL", 17: "KORA", 20: "BRAN",
              24: "ODWIN", 28: "LISSA", 32: "GARETH", 36: "YSOLD", 40: "FENRO", 44: "ALDA"}
FLOWERS = ["PINE", "PLUM", "PEACH", "WISTERIA", "IRIS", "PEONY", "CLOVER", "REED", "ASTER", "MAPLE", "WILLOW",
           "PAULOWN"]

BACK = (150, 34, 38, 255)
FACE = (246, 238, 214, 255)
INK = (40, 30, 20, 255)


def card_face(card_id, language):
    suit = SUITS[card_id // 4]
    kind = KINDS[card_id // 4][card_id % 4]
    colour = SUIT_COLOURS[suit] + (255,)
    c = Canvas(CARD_W, CARD_H, FACE)
    c.border(0, 0, CARD_W, CARD_H, INK, 2)
    c.fill_rect(4, 4, CARD_W - 8, 20, colour)
    c.text(7, 10, "%d" % (suit + 1), (255, 255, 255, 255), 1)
    name = CARD_NAMES.get(card_id, FLOWERS[suit])
    c.text((CARD_W - Canvas.text_width(name)) // 2, 30, name, INK, 1)
    # The kind's mark in the middle: a crown disc for leaders, a diamond for the famous, a ribbon for good
    # cards and the suit's flower (a small disc) for common ones.
    cx, cy = CARD_W // 2, 70
    ink = KIND_INK[kind]
    if kind == 0:
        c.disc(cx, cy, 20, ink)
        c.disc(cx, cy, 12, colour)
    elif kind == 1:
        for d in range(18):
            c.fill_rect(cx - d, cy - 18 + d, 2 * d + 1, 1, ink)
            c.fill_rect(cx - d, cy + 18 - d, 2 * d + 1, 1, ink)
    elif kind == 2:
        c.fill_rect(12, cy - 7, CARD_W - 24, 14, ink)
        c.fill_rect(18, cy - 3, CARD_W - 36, 6, colour)
    else:
        c.disc(cx, cy, 10, colour)
        c.disc(cx, cy, 4, ink)
    word = KIND_WORDS[kind]
    c.text((CARD_W - Canvas.text_width(word)) // 2, 98, word, INK, 1)
    c.text(CARD_W - 4 - Canvas.text_width(language.upper()), 112, language.upper(), colour, 1)
    return c


def card_back(language):
    c = Canvas(CARD_W, CARD_H, BACK)
    c.border(0, 0, CARD_W, CARD_H, INK, 2)
    c.border(6, 6, CARD_W - 12, CARD_H - 12, (230, 190, 90, 255), 2)
    for k in range(3):
        c.disc(CARD_W // 2, 30 + 34 * k, 8, (230, 190, 90, 255))
    c.text(CARD_W - 4 - Canvas.text_width(language.upper()), 112, language.upper(), (230, 190, 90, 255), 1)
    return c


def deck_picture(language):
    """A pile of backs, a little offset each, the top one full."""
    c = Canvas(DECK_W, DECK_H, (0, 0, 0, 0))
    back = card_back(language)
    for k in range(4):
        c.blit(back, 6 * (3 - k), 4 * (3 - k))
    return c


def select_frame(n):
    """The highlight around a card: a golden edge whose glow swells and fades over the fifty frames."""
    c = Canvas(SELECT_W, SELECT_H, (0, 0, 0, 0))
    phase = n if n < SELECT_FRAMES // 2 else SELECT_FRAMES - n
    glow = 120 + 5 * phase
    for t in range(10):
        alpha = max(0, glow - 22 * t)
        c.border(t, t, SELECT_W - 2 * t, SELECT_H - 2 * t, (255, 214, 90, alpha), 1)
    return c


def write_card_atlases(out):
    for language in PICTURE_LANGUAGES:
        sheet = Sheet(1024)
        for card_id in range(48):
            sheet.add("huapai_card_%d_%s.png" % (card_id, language), card_face(card_id, language))
        sheet.add("huapai_card_bk_%s.png" % language, card_back(language))
        sheet.add("huapai_paidui_%s.png" % language, deck_picture(language))
        sheet.write(out, "res/elements/plist/Plist_huapai_card_%s.plist" % language,
                    "res/elements/plist/Plist_huapai_card_%s.png" % language)
    sheet = Sheet(1040)
    for n in range(SELECT_FRAMES):
        sheet.add("huapai_sel_%d.png" % n, select_frame(n))
    sheet.write(out, "res/elements/plist/Plist_huapai_selecteffect.plist",
                "res/elements/plist/Plist_huapai_selecteffect.png")


def write_card_sprite(out):
    """The table's sprite sheet: one frame, the felt the cards lie on."""
    felt = Canvas(64, 64, (36, 92, 60, 255))
    felt.border(0, 0, 64, 64, (26, 70, 44, 255), 2)
    out.write_bytes("res/flowercard/card/card_0.png", felt.png())
    out.write_text("res/flowercard/card/card.spr", "id,name,picture,x,y,w,h,sx,sy,u,v\n"
                   "0,felt,card_0.png,0,0,64,64,1,1,1,1\n")


# The screen's own pictures ("elements/a1/..."): panels, buttons, the combination icons and the match opening.
SCREEN_PICTURES = [("huapai_bg", 64, 64, "", (30, 78, 52, 255)), ("huapai_panel", 64, 64, "", (60, 44, 30, 255)),
                   ("huapai_button", 96, 40, "", (200, 160, 80, 255)),
                   ("huapai_settle", 64, 64, "", (48, 36, 26, 255)), ("huapai_row", 96, 40, "", (90, 70, 50, 255)),
                   ("huapai_rules", 48, 48, "?", (90, 70, 50, 255)), ("huapai_money", 48, 24, "", (60, 50, 30, 255))]
COMBO_NAMES = ["FIVE", "FOUR", "RAIN 4", "THREE", "BOAR", "BLUE", "RED", "MOON", "FLOWER", "FAMOUS", "GOOD",
               "COMMON"]
TITLES = [("huapai_title_stop", "STOP OR GO ON?"), ("huapai_title_draw", "NO WINNER"),
          ("huapai_title_lost", "YOU LOST")]


def write_screen_sheets(out):
    sheet = Sheet(512)
    for name, w, h, caption, fill in SCREEN_PICTURES:
        sheet.add("elements/a1/%s.png" % name, labelled(w, h, caption, fill))
    sheet.write(out, "res/elements/plist/Plist_huapai_2.plist", "res/elements/plist/Plist_huapai_2.png")
    sheet = Sheet(512)
    for k, name in enumerate(COMBO_NAMES):
        sheet.add("elements/a1/huapai_combo_%d.png" % k, labelled(96, 40, name, (110, 80, 40, 255)))
    sheet.write(out, "res/elements/plist/Plist_huapai_3.plist", "res/elements/plist/Plist_huapai_3.png")
    for language in PICTURE_LANGUAGES:
        sheet = Sheet(512)
        for name, words in TITLES:
            sheet.add("elements/a1/%s_%s.png" % (name, language), labelled(300, 56, words, (120, 40, 30, 255)))
        sheet.write(out, "res/elements/plist/Plist_huapai_1_%s.plist" % language,
                    "res/elements/plist/Plist_huapai_1_%s.png" % language)
    # The match opening: the first card of the games' suit, the games number and a 46-frame flourish.
    sheet = Sheet(1024)
    for n in range(46):
        ring = Canvas(48, 48, (0, 0, 0, 0))
        ring.disc(24, 24, 4 + n // 3, (255, 214, 90, 200 - 4 * n))
        sheet.add("elements/a1/huapai_card_ani_start_%d.png" % n, ring)
    for n in range(1, 13):
        sheet.add("elements/a1/huapai_ani_start_num_%d.png" % n, labelled(64, 64, "%d" % n, (120, 40, 30, 255)))
    for language in PICTURE_LANGUAGES:
        for n in range(12):
            sheet.add("elements/a1/huapai_card_%d_%s.png" % (4 * n, language), card_face(4 * n, language))
    sheet.write(out, "res/elements/plist/Plist_huapai_start_animation.plist",
                "res/elements/plist/Plist_huapai_start_animation.png")


def write_all(out):
    write_card_atlases(out)
    write_card_sprite(out)
    write_screen_sheets(out)


TEXTS = {
    72185: "Points: %d",
    72210: "<codelist><code>Each side holds eight cards and eight lie face up on the table. On your turn play a "
           "card from your hand: it takes a table card of the same suit, or stays on the table when none matches. "
           "Then the top card of the deck is turned and does the same. Captured cards form combinations: the five "
           "leaders, four or three of them, the blue and the red ribbons, five famous, five good or ten common "
           "cards and more. When a new combination is made you may stop and win with its points, or go on for "
           "more. When both hands are empty and nobody stopped, the game has no winner.</code></codelist>",
}


def add_texts(texts):
    for text_id, text in sorted(TEXTS.items()):
        texts.add(text_id, text)
