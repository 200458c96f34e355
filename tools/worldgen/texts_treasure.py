"""Texts of the treasure page: its captions, the questions before a gift, the refusals, the messages of the
items a general uses at once and the report line of a gift."""

TREASURE = {
    71558: "Treasury",
    71561: "Treatment of the ill and injured",
    8466: "Weapon",
    5753: "To give:",
    71371: "Equip",
    2866: "%s already carries an item in that place. Equip the new one, or keep it in his pack?",
    2874: "That weapon is not one I know how to fight with.",
    153: "This weapon is not of the kind he fights with. Give it to him all the same, to keep in his pack?",
    71918: "Only our ruler may call upon such a card.",
    8869: "Hand our treasures to the officers whose loyalty wavers?",
    8871: "Nobody needs anything from the storehouse just now.",
    80085: "Give every officer the items of his own suit that the storehouse holds?",
    80086: "The officers put on their suits.",
    72013: "%s trained hard: %s, %s, %s, %s and %s improved.",
    71919: "Called by %s, %s has come to serve.",
    9226: "%s is blessed with a child: %s.",
    71616: "%s recovered from his wounds (%d).",
    8254: "%s feels better (%d).",
    8255: "%s is much better (%d).",
    8256: "%s is cured (%d).",
    9228: "%s studied %s: %s rose by %d.",
    9227: "%s studied %s and learned %s.",
    5143: "%s gave %s to %s. ",
}

# The caption of the value column of the skill list.
SKILL_LIST = {
    6633: "Strength",
}


def add_treasure_texts(t):
    for text_id, text in TREASURE.items():
        t.add(text_id, text)
    for text_id, text in SKILL_LIST.items():
        t.add(text_id, text)
