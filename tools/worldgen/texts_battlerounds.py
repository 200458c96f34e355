"""Texts of the battle's rounds: the round banner's day, the message of a siege's morale loss and the battle
screen's question before it leaves for the title."""

BATTLE_ROUNDS = {
    # The round banner at the start of every battle day.
    202: "Day %d",
    # A unit far from its camp banner loses heart as the siege drags on: the general and the morale lost.
    9144: "%s: the long siege wears on the troops, morale falls by %d.",
}


def add_battle_round_texts(t):
    for text_id, text in BATTLE_ROUNDS.items():
        t.add(text_id, text)
