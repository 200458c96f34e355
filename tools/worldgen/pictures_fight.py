"""Pictures of the questions before a fight: the attack alert's two scenes, the formation screen's unit class
marks, panel backgrounds and city-defence marks, the formation chooser's preview tokens, and the auto-battle
viewer's unit rows."""

WARM = (200, 150, 60, 255)
SIEGE = (150, 60, 40, 255)
FIELD = (70, 110, 60, 255)
PANEL = (72, 60, 46, 255)
LIT = (140, 110, 60, 255)
# The formation's chosen unit panel: a bronze dark enough for the cream name and figures written on it (4.5:1).
CHOSEN = (112, 80, 32, 255)
OWN = (60, 110, 170, 255)
ENEMY = (170, 50, 50, 255)
WALL = (110, 100, 90, 255)
ROW = (58, 48, 36, 255)


def fight_pictures():
    """Name, size, caption and colour of each picture of the shared sheet these screens name."""
    pics = [("new_battlefield_29", 220, 160, "SIEGE", SIEGE), ("new_battlefield_29_1", 220, 160, "MARCH", FIELD)]
    # Unit class marks: the leader's (21_0..21_2) and the others' (21_3..21_5) for archers, horsemen, the rest.
    pics += [("battlefield_21_%d" % k, 40, 40, caption, OWN if k < 3 else PANEL)
             for k, caption in ((0, "A"), (1, "C"), (2, "I"), (3, "a"), (4, "c"), (5, "i"))]
    # A unit panel plain and highlighted.
    pics += [("battlefield_2", 64, 64, "", CHOSEN), ("battlefield_2_1", 64, 64, "", PANEL)]
    # The chooser's preview tokens: the leaders of both sides and the other units.
    pics += [("battlefield_4", 30, 30, "L", OWN), ("battlefield_4_1", 30, 30, "L", ENEMY),
             ("battlefield_4_3", 30, 30, "", WARM)]
    # The city's walls and towers on the formation grid.
    pics += [("new_public_63_3", 64, 64, "TWR", WALL), ("new_public_63_4", 64, 64, "WALL", WALL)]
    # The viewer's unit rows: the class marks of the units led by others than the leader, of the main force
    # (21_6..21_8) and of its reinforcements (21_9..21_11), beside the leaders' above; the row's looks (plain,
    # lit, pressed, off); the marks of an emptied and of a broken unit.
    pics += [("battlefield_21_%d" % k, 40, 40, "aci"[k % 3], PANEL if k < 9 else WARM) for k in range(6, 12)]
    pics += [("solo_button_1_" + look, 250, 130, "", colour) for look, colour in
             (("n", ROW), ("h", LIT), ("p", WARM), ("d", WALL))]
    for language in ("en", "cn"):
        pics += [("battlefield_17_" + language, 80, 40, "EMPTY", WALL),
                 ("battlefield_18_" + language, 80, 40, "BROKEN", SIEGE)]
    return pics
