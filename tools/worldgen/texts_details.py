"""Texts of the general details screen and its pop-up: page captions, the level rows of the equipment skill and
the parent line of a general made in play."""

DETAILS = {
    5301: "Daughter of %s.",
    5302: "Son of %s.",
    5601: "Administration",
    6181: "Diplomacy",
    7101: "Basic skills",
    8082: "Martial",
    8083: "Strategy",
    9114: "Special skill",
    38459: "Military",
    71447: "Advanced skills",
    71529: "All skills",
    71530: "All abilities",
    80924: "Pieces at level 1: %d",
    80925: "Pieces at level 2: %d",
    80926: "Pieces at level 3: %d",
    80927: "Equipment skill",
    # The troops details: the leader line's caption (filled with a space) and the days of food's unit.
    8172: "Leader:%s",
    8744: " days",
    # The hero roster's caption before a hero's name.
    80080: "Hero: ",
}


def add_details_texts(t):
    for text_id, text in DETAILS.items():
        t.add(text_id, text)
