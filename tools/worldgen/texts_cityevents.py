"""Captions and report lines of the month's city events.

A city event of kind k is told by illustration k, whose own page has the caption below as the format of (the
city names, the effects); the report line of the player's cities among the struck ones is the page's text id
plus REPORT_OFFSET, with the same two values.
"""

EVENT_PAGE_TEXT = 96540
REPORT_OFFSET = 5892

# By kind: (caption, report line). The pestilence (5) has its own course and reports.
CITY_EVENTS = {
    0: ("Drought. %s Effects:%s.", "Drought: %s Effects:%s."),
    1: ("Floods. %s Effects:%s.", "Floods: %s Effects:%s."),
    2: ("Fire. %s Effects:%s.", "Fire: %s Effects:%s."),
    3: ("Locusts. %s Effects:%s.", "Locusts: %s Effects:%s."),
    4: ("Frost. %s Effects:%s.", "Frost: %s Effects:%s."),
    6: ("Sickness after the floods. %s Effects:%s.", "Sickness after the floods: %s Effects:%s."),
    7: ("Unrest. %s Effects:%s.", "Unrest: %s Effects:%s."),
    8: ("Refugees on the roads. %s Effects:%s.", "Refugees leave: %s Effects:%s."),
    9: ("A rich harvest. %s Effects:%s.", "A rich harvest: %s Effects:%s."),
    10: ("A poor harvest. %s Effects:%s.", "A poor harvest: %s Effects:%s."),
}


def add_city_event_texts(texts):
    for kind, (caption, report) in CITY_EVENTS.items():
        texts.add(EVENT_PAGE_TEXT + kind, caption)
        texts.add(EVENT_PAGE_TEXT + kind + REPORT_OFFSET, report)
