"""Texts of the officer pages: sending idle officers to another city of the camp.

Each text takes exactly the conversions its page fills in; all of them are plain texts.
"""

OFFICER_MOVE = {
    # The destination's officer count, the officers sent while the page is open, a city whose resident
    # officers changed (city, count at the reset, count now) and the announcement (names, destination).
    71165: "Officers there: %d",
    71166: "Officers sent: %d",
    2301: "%s: %d officers, now %d",
    8745: "%s set out for %s.",
}


def add_officer_texts(t):
    for text_id, text in OFFICER_MOVE.items():
        t.add(text_id, text)
