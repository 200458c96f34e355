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
    6510: "Gold",
    6029: "Wisdom",
    6030: "Rule",
    6031: "Charm",
    6032: "Tactics",
    6033: "Strategy",
    6034: "Command",
    8297: "Leader's fame",
    71399: "Officer's fame",
    8801: "Ill repute",
}


def add_mission_texts(t):
    for text_id, text in MISSION_TEXTS.items():
        t.add(text_id, text)
