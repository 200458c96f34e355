"""Texts of the banquet page, its report and the family tree.

Each text takes exactly the conversions its screen fills in: a scene of two guests the two names and the
relation change, a toast to all the guest's name and the change, a guest leaving his name; the settlement
the guest's name, the relation gain and the loyalty gain.
"""

# Text 5177, the relation caption, is the recruiting pages' own.
BANQUET = {
    9219: "Banquet",
    1601: "Office",
    9248: "No banquet can be held again before the month is out.",
    9249: "A banquet needs at least three guests.",
    9250: "The capital cannot pay for the banquet.",
    9251: "Choose what is served at the banquet.",
    9192: "%s and %s argued over the wine; their relation falls by %d.",
    9193: "%s mocked %s before the hall; their relation falls by %d.",
    9194: "%s and %s drank cup for cup until both were drunk; their relation rises by %d.",
    9195: "%s raised a toast to %s; their relation rises by %d.",
    9196: "%s and %s talked of old campaigns; their relation rises by %d.",
    9197: "%s toasted every guest in turn; his relation with each rises by %d.",
    9198: "%s left the table early.",
    9199: "%s was carried from the table, drunk.",
    9200: "%s: relation with the ruler +%d, loyalty +%d.",
    9201: "%s (drunk): relation with the ruler +%d, loyalty +%d.",
}


def add_banquet_texts(t):
    for text_id, text in BANQUET.items():
        t.add(text_id, text)
