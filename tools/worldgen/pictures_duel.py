"""Pictures of the duel screens: the health bar's three looks, the anger pips, the solo type badges and move
icons, the exchange marks, the result pictures, the round banners, the round's move names and move marks, and
the empty equipment slot."""

RED = (170, 50, 50, 255)
GOLD = (200, 150, 60, 255)
GREEN = (70, 130, 70, 255)
PANEL = (72, 60, 46, 255)
GREY = (90, 90, 90, 255)
BLUE = (60, 110, 170, 255)

MOVES = ["STAND", "SLASH", "SEIZE", "HEAVY", "THRUST", "SWEEP", "GUARD", "FLEE", "FLED", "CAUGHT", "DODGE",
         "STRIKE", "KILL"]


def duel_pictures():
    pics = [("new_solo_08_2", 120, 20, "", GREEN), ("new_solo_08_1", 120, 20, "", GOLD),
            ("new_solo_08_3", 120, 20, "", RED), ("solo_pip", 20, 20, "", (230, 120, 40, 255)),
            # The exchange mark: lit beside the side whose move beats the other's in the round shown. It
            # tells a round's edge, never the duel's result, which may well have no winner.
            ("solo_21", 60, 30, "", GREY), ("solo_22", 60, 30, "EDGE", GOLD),
            ("new_public_01_000", 64, 64, "", (52, 44, 36, 255))]
    for language in ("en", "cn"):
        pics += [("solo_15_" + language, 110, 40, "BLADE", BLUE), ("solo_14_" + language, 110, 40, "SPEAR", BLUE),
                 ("solo_18_" + language, 110, 40, "BOW", BLUE), ("solo_6_" + language, 110, 40, "SWEEP", PANEL),
                 ("solo_7_" + language, 110, 40, "THRUST", PANEL), ("solo_10_" + language, 110, 40, "GUARD", PANEL),
                 ("new_solo_24_" + language, 360, 120, "DEFEAT", RED),
                 ("new_solo_23_" + language, 360, 120, "NO WINNER", GREY),
                 ("new_solo_25_" + language, 360, 120, "VICTORY", GOLD)]
        pics += [("new_solo_27_%d_%s" % (r, language), 300, 70, "ROUND %d" % (r + 1), PANEL) for r in range(5)]
        pics += [("new_solo_skill%d_%s" % (m, language), 190, 60, MOVES[m], GOLD) for m in range(13)]
        pics += [("solo_23_%d_%s" % (m, language), 150, 50, MOVES[m], BLUE) for m in range(13)]
    return pics
