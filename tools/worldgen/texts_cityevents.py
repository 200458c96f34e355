"""Report lines of the month's city events.

A city event of kind k is told by illustration k; the report line of the player's cities among the struck ones
is the text of that illustration's first page plus REPORT_OFFSET, with (the city names, the effects).
"""

from tables import ILLUSTRATIONS, PAGES, PAGE_TEXT

REPORT_OFFSET = 5892

# By kind; the pestilence (5) has its own course and reports.
CITY_EVENT_REPORTS = {
    0: "Drought: %s Effects:%s.",
    1: "Floods: %s Effects:%s.",
    2: "Fire: %s Effects:%s.",
    3: "Locusts: %s Effects:%s.",
    4: "Frost: %s Effects:%s.",
    6: "Sickness after the floods: %s Effects:%s.",
    7: "Unrest: %s Effects:%s.",
    8: "Refugees leave: %s Effects:%s.",
    9: "A rich harvest: %s Effects:%s.",
    10: "A poor harvest: %s Effects:%s.",
}


def first_page_text(illustration):
    # The first page of illustration n is page n of the page table (see illustration_tables).
    assert illustration < ILLUSTRATIONS
    return PAGE_TEXT + illustration % len(PAGES)


def add_city_event_texts(texts):
    for kind, text in CITY_EVENT_REPORTS.items():
        texts.add(first_page_text(kind) + REPORT_OFFSET, text)
