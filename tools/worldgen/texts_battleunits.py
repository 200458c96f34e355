"""Texts of the battle units in motion that the battle log does not write: the speech bubbles of moves,
ambushes and tactics."""

BATTLE_UNITS = {
    8042: "Into hiding, quietly!",
    8043: "Now! At them!",
    8044: "An ambush!",
    8052: "The skies will turn for us!",
}


def add_battle_unit_texts(t):
    for text_id, text in BATTLE_UNITS.items():
        t.add(text_id, text)
