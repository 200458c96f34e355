"""What the screens after a fight show: the battle statement's captions and banners, the second statement's
uprising line, the result details' headers, the battle reward items 92000..92005 and 92013, and the quick duel's
lines, move names, health bar frames, duel kind and result pictures for every language code the game ships."""

# The language codes the game's start-up can set.
LANGUAGE_CODES = ["en", "ge", "fr", "kr", "sp", "cn", "tc", "ru", "th", "jp", "po", "vi"]

WON = (60, 120, 60, 255)
LOST = (150, 50, 40, 255)
PANEL = (72, 60, 46, 255)

def _line(text):
    """A round line of the duel log: one codelist line in the log's light ink."""
    return '<codelist><code color="0xffb6e1f3">%s</code></codelist>' % text


AFTER_FIGHT_TEXTS = {
    # The statement's command buttons: turn back, march on (route planned again), press on along the route,
    # and the details; an unknown code reads the last.
    51: "Turn back",
    54: "March on",
    117: "Press on",
    103: "Done",
    # The second statement's sack panel.
    25078: "If %s is sacked, it rises in revolt with a chance of %d%%.",
    # The result details: a side's title, the besieged city's title and the sections' column headers.
    71723: "The force of %s",
    8895: "The besieged city",
    8139: "Condition",
    1536: "Leader",
    6519: "At the start",
    8176: "Now",
    8517: "Lost",
    8518: "Killed",
    8791: "Captured",
    110: "City",
    8896: "Agriculture",
    8897: "Business",
    8898: "Irrigation",
    8899: "Defence",
    8900: "Safety",
    # The quick duel's round lines and the two ability captions the duel screen adds to the shared four.
    8379: _line("%s uses %s and deals %d damage."),
    8426: _line("%s lands a special strike on %s!"),
    8380: _line("%s manages to %s."),
    8381: _line("%s tries to %s but is held fast."),
    6021: "Spear",
    6024: "Agility",
}

# The battle reward items: five call tokens and the strengthening stone.
REWARD_ITEMS = [(92000, "Summons of the Vanguard"), (92001, "Summons of the Guard"),
                (92002, "Summons of the Archers"), (92003, "Summons of the Horse"),
                (92004, "Summons of the Engineers"), (92005, "Summons of the Host"),
                (92013, "Strengthening Stone")]

# The statement's banner: picture style rows 39 (won) and 40 (lost).
BANNER_STYLES = {39: "statement_won", 40: "statement_lost"}


def add_after_fight_texts(t):
    for text_id, text in AFTER_FIGHT_TEXTS.items():
        t.add(text_id, text)
    # The quick duel's lines name the moves by the duel screen's move names (4001 + move).


def add_reward_items(rows):
    """Appends the reward items to the item table builder (after every other row, so those keep their draws)."""
    for iid, name in REWARD_ITEMS:
        rows.add(iid, name, 7, 45, 3, unique=0)


def set_banner_styles(styles):
    for row, picture in BANNER_STYLES.items():
        styles[row] = (0, picture, 0)


def after_fight_pictures():
    """Name, size, caption and colour of the pictures of the shared sheet ("elements/a1/<name>.png")."""
    pics = [("statement_won", 400, 80, "VICTORY", WON), ("statement_lost", 400, 80, "DEFEAT", LOST)]
    pics += [("new_solo_08_2", 300, 24, "", (70, 150, 70, 255)), ("new_solo_08_1", 300, 24, "", (200, 160, 50, 255)),
             ("new_solo_08_3", 300, 24, "", (190, 50, 40, 255))]
    for code in LANGUAGE_CODES:
        tag = "" if code == "en" else " " + code.upper()
        pics += [("solo_7_" + code, 120, 40, "FORCE" + tag, PANEL), ("solo_6_" + code, 120, 40, "SKILL" + tag, PANEL),
                 ("solo_10_" + code, 120, 40, "GUILE" + tag, PANEL),
                 ("new_solo_24_" + code, 300, 100, "DEFEATED" + tag, LOST),
                 ("new_solo_23_" + code, 300, 100, "A DRAW" + tag, PANEL),
                 ("new_solo_25_" + code, 300, 100, "VICTORIOUS" + tag, WON)]
    # The duel screen draws the same bars, moves and results for its languages; those are made once, there.
    from pictures_duel import duel_pictures
    drawn = {name for name, *_ in duel_pictures()}
    return [pic for pic in pics if pic[0] not in drawn]


def sheet_pictures():
    """Pictures of the shared sheet under names of their own folder: the details' divider line."""
    return [("elements/al/public_4_14_1.png", 64, 4, "", (170, 140, 90, 255))]
