"""Texts of the children's pages: the hall building's frame and tabs, the tempering slots, the tempering and
hall help panels, the start of a tempering job and the hall's question."""

CHILDREN = {
    81112: "Hall of Heirs",
    81113: "Tempering",
    81114: "Hall",
    81177: "Talisman slot",
    81157: "A grown child of our house may be sent to temper himself.",
    81158: "Each child carries four tempering items, one for each slot.",
    81159: "Choose a child on the left, then one of his four slots.",
    81160: "An empty slot is filled from a pattern: browse the patterns with the arrows.",
    81161: "An item in a slot can be raised by a star, in one of two ways.",
    81162: "A job takes three months and is paid from the capital's treasury.",
    81163: "A child already tempering must finish before he starts again.",
    81164: "An item with four stars can be raised no further.",
    81165: "When the months are up, the new or raised item is his.",
    81166: "A child whose four items all have four stars leaves this list.",
    81167: "He may then take a seat in the hall.",
    81168: "The hall has twelve seats, one for each sign.",
    81169: "A child whose four tempering items all have four stars may be seated.",
    81170: "A seated child gains the two ability bonuses of his seat's sign.",
    81171: "Click an empty seat to choose a child for it; a seat's button empties it.",
    81172: "Nothing changes in the hall before the arrangement is confirmed.",
    81173: "A child already seated can not move before he is taken out and that is confirmed.",
    81175: "Seat the children of our house as arranged?",
    81176: "%s sets out to temper the %s.",
}


# The aptitude classes 2..11 a general's attributed abilities give him (a child starts in class 2), which the
# children's list shows beside his name.
APTITUDES = ["All-rounder", "Warrior", "Strategist", "Statesman", "Scholar", "Envoy", "Builder", "Scout",
             "Healer", "Steward"]


def add_children_texts(t):
    for text_id, text in CHILDREN.items():
        t.add(text_id, text)
    for k, text in enumerate(APTITUDES):
        t.add(9042 + k, text)
