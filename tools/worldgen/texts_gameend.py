"""Texts of a campaign's start and end: the event history's lines, the closing roll, the endings' talk lines
and illustration captions, and the opening story's captions."""

# The event lines: year, month, then one or two names.
EVENT_TEXTS = {
    8202: "Year %u, month %d: %s brought down the camp of %s.",
    8205: "Year %u, month %d: the camp of %s fell.",
    71732: "Year %u, month %d: %s was named High Protector of %s.",
    71733: "Year %u, month %d: %s was named Sovereign Prince of %s.",
    71734: "Year %u, month %d: %s took the crown of %s by the lords' acclaim.",
    71735: "Year %u, month %d: %s took the crown of %s by the sword.",
    71736: "Year %u, month %d: %s took the crown of %s by the old charter.",
}

# The closing roll: headings, the general's lines and the credits.
ROLL_TEXTS = {
    8233: "The Chronicle closes: year %u, month %d",
    71599: "Deeds of the realm",
    71600: "Those who served",
    71601: "Made by",
    71594: "With thanks",
    71737: "Life",
    6007: "Experience",
    5750: "Office",
    49: "Won",
    50: "Lost",
    9917: "Design",
    9918: "The Varkelm workshop",
    9919: "Rules and world",
    9920: "The world generator",
    9921: "Pictures",
    9922: "Drawn by the generator",
    9923: "Sound",
    9924: "Tones of the generator",
    9925: "Engine",
    9926: "Our own engine",
    9927: "Testing",
    9928: "Many patient campaigns",
    71716: "To everyone who played a campaign to its end.",
    71717: "To the chroniclers of Varkelm.",
    72131: "The realm remembers.",
    71595: "Every name here is invented.",
    71596: "Every town here is invented.",
    71597: "Every battle here is invented.",
    71598: "Thank you for playing.",
}

# The endings: final types 1-7 (a unification) and 9 (a defeat). Each talk line names the ruler (and the heir
# for the second kind of line).
ENDING_TEXTS = {
    72150: "%s holds the Sovereign's seat, and the realm bows to one throne.",
    72151: "The banners of every house now fly beneath the standard of %s.",
    72152: "%s rules a land at peace; the heir %s is ready for the crown.",
    72153: "Under %s every town prospers; the roads are safe from coast to hills.",
    72154: "The great cities rise again, and %s walks their markets.",
    72155: "%s rules alone; no child is fit to follow, and the court whispers.",
    72162: "The realm is one, but %s knows its towns are tired.",
    72165: "The host of %s is the greatest the land has seen, yet the fields lie bare.",
    72158: "The wars are over. %s, and after %s, history.",
    72159: "The house of %s has fallen. Its story ends here.",
    72160: "The realm is whole again.",
    72161: "The last banner of a fallen house is lowered.",
}

# The opening story's captions of the sample stage.
OPENING_TEXTS = {
    72170: "The old kingdom of Varkelm is broken into quarrelling houses.",
    72171: "Warlords hold the river towns; the roads belong to bandits.",
    72172: "One house dreams of the crown again. Its story begins now.",
}

# Captions of the illustrations that had none.
CAPTION_TEXTS = {
    72180: "The envoys leave with the sealed treaty.",
    72181: "A city burns, and its people flee into the night.",
    72182: "The new title is proclaimed from the walls.",
    72183: "The allied banners gather before the gate.",
}


def markup(text):
    return '<codelist><code color="0xffffffff">%s</code></codelist>' % text


def add_game_end_texts(t):
    for table in (EVENT_TEXTS, ROLL_TEXTS, OPENING_TEXTS, CAPTION_TEXTS):
        for text_id, text in table.items():
            t.add(text_id, text)
    # The endings' lines go into the talk box and the illustration caption as markup.
    for text_id, text in ENDING_TEXTS.items():
        t.add(text_id, markup(text))
