"""Texts of the mission screen, the mission talk and the tavern talk."""

MISSION_TEXTS = {
    # The selection warnings carry no amount: the capital simply cannot pay.
    1781: "The treasury cannot pay for this mission, my lord.",
    8994: "The granaries cannot feed this mission, my lord.",
    2003: "**",
    2004: "***",
    5619: "Time left:",
    7092: "Pressing:",
    71336: "On failure:",
    71402: "City:",
    71341: "Danger:",
    71339: "Rewards",
    10028: "every city of the realm",
    5621: "Trade",
    5622: "Irrigation",
    5623: "Order",
    5624: "Defence",
    5625: "Goodwill",
    # 6510 ("Money") is the loan page's: the money reward reads it.
    6029: "Wisdom",
    6030: "Rule",
    6031: "Charm",
    6032: "Tactics",
    6033: "Strategy",
    6034: "Command",
    8297: "Leader's fame",
    71399: "Officer's fame",
    8801: "Ill repute",
    # The tavern talk.
    9218: "Talk",
    9202: "Well met. Sit down, if you have a mind to.",
    9203: "My lord, our storehouse holds nothing to drink.",
    9204: "No more for me tonight; my head already spins.",
    9205: "We have talked enough for one month.",
    9206: "You are generous, but one gift is enough for one evening.",
    9209: "A fine gift. I shall not forget it.",
    9210: "You speak well. Prove your worth and I shall serve you.",
    9213: "Neither of us won. Let us leave it there.",
    9214: "I have no wish to take service with anyone.",
    9220: "I have nothing to say to you.",
    9246: "Shall we share a drink before we talk?",
    # The NPC visit page: the card visitor, the card players and their prizes.
    72233: "A game of cards",
    72239: "Reward: 2000 gold, and perhaps a rare prize",
    72235: "A travelling card sharp offers a game for a stake of 1000 gold. Beat him and he pays double.",
    72234: "A game for 1000 gold? Win, and I pay you twice that.",
    72238: "The cards favour me today. Your gold is mine.",
    72237: "Well played. Here are your winnings.",
    72236: "Well played. Take this as well: %s.",
    72227: "A friendly game",
    72229: "Reward: a prize from the player's purse",
    72228: "A regular of the tavern, glad of a game of cards for no stake but a prize.",
    72213: "A fine game. Take this for your trouble: %s.",
    72232: "You win. This is yours: %s.",
    72212: "You win fairly. Take the best I have: %s.",
}


def add_mission_texts(t):
    for text_id, text in MISSION_TEXTS.items():
        t.add(text_id, text)
