"""What the pages that win generals over need of the sample world: the texts of the employing, persuasion,
inciting and captive screens, a medicine for the incurable (its first effect 7, beside the three curing ones
of the item table) and the illustrations of their orders (27 and 63 with captions naming the pair, 94..112 up
to the intrigue pages' 112)."""

# The captions of the employing illustrations; the page formats them with the recruiter and the candidate.
EMPLOY_CAPTION, SEEK_CAPTION = 96590, 96591
CAPTIONED = {27: EMPLOY_CAPTION, 63: SEEK_CAPTION}
LAST_ILLUSTRATION = 112

# (id, name, first effect): a draught for the gravely ill, health state 14.
EXTRA_MEDICINES = [(64, "Ember Root Elixir", 7)]

TEXTS = {
    EMPLOY_CAPTION: "%s sets out to win %s for our cause.",
    SEEK_CAPTION: "%s goes to talk with the captive %s.",
    2852: "Chance",
    5177: "Relation",
    5178: "Toward him",
    8859: "Nobody could be sent: no officer stands a good enough chance.",
    71249: "Days on the road: %s",
    8604: "%s sets out with gifts to win over %s.",
    8766: "There is no one within our reach.",
    71936: "%s rides for %s to stir %s against his lord.",
    71969: "The first peace holds for %d more months: no governor can be stirred yet.",
    25111: "I will serve you faithfully.",
    25112: "Your cause is just. I am yours.",
    25113: "Very well, I join your banner.",
    25114: "I will never serve you.",
    25115: "Do not waste your words on me.",
    25116: "My loyalty is not for sale.",
    25117: "So this is how it ends.",
    25118: "Strike, then. I am not afraid.",
    25119: "Remember my name.",
    25120: "You keep me in chains? Very well.",
    25121: "I will wait, then.",
    25122: "A cell is still better than the block.",
    25123: "I will not forget this mercy.",
    25124: "You let me go? I am in your debt.",
    25125: "Farewell, then.",
    25130: "%s and the others: %d captives joined us.",
    25131: "%s and the others: %d captives were executed.",
    25132: "%s and the others: %d captives stay in our cells.",
    25133: "%s and the others: %d captives were released.",
    25134: "Not one of them would join us (%d).",
    # (captive, the player's leader)
    5156: "%s was executed at the order of %s.",
    5157: "%s was set free by %s.",
}


def add_texts(texts):
    for text_id, words in TEXTS.items():
        texts.add(text_id, words)


def add_items(rows):
    """The extra medicines, after every other item (their name texts follow the table's own)."""
    for iid, name, effect in EXTRA_MEDICINES:
        rows.add(iid, name, 9, 30, 3, unique=0, Effect=effect, EffectParam=100)


def extra_illustrations(pages, entries):
    """Captions the employing page formats for 27 and 63, and entries up to 112 after the table's last one."""
    for entry, text_id in sorted(CAPTIONED.items()):
        base = dict(pages[entries[entry]["Info0"]])
        pages.append(dict(base, ID=len(pages) + 1, TextID=text_id))
        entries[entry] = {"ID": entry, "Info0": len(pages) - 1, "Info1": -1, "Info2": -1, "Info3": -1}
    for n in range(len(entries), LAST_ILLUSTRATION + 1):
        entries.append({"ID": n, "Info0": n % 12, "Info1": -1, "Info2": -1, "Info3": -1})
