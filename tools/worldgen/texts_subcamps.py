"""Texts of the sub-camp page and the sub-camp detail screen: the refusals of the page's tabs, the short list
of the chosen cities, the number line of a new sub-camp, the confirmations and the labels of the detail screen.

Each text takes exactly the conversions its screen fills in; the page formats its refusals with one number,
which texts without a conversion ignore.
"""

SUBCAMPS = {
    25004: "Leader",
    25006: "We have formed no sub-camp yet; there is nothing to look over.",
    25007: "We have formed no sub-camp yet whose policy could be set.",
    25008: "No officer of these cities is seasoned and free enough to lead a sub-camp.",
    # Follows the first two names of the chosen cities (their count).
    25009: " and more, %d cities",
    25026: "Officers who lived in the cities that changed hands have lost their posts.",
    25041: "It shall be done as you ordered.",
    25042: "The sub-camp will follow its new policy.",
    # The new sub-camp's number and how many sub-camps the realm holds with it.
    9991: "Sub-camp %d, command %d of 6",
    # The detail screen's table buttons, economy labels and plan rows.
    6509: "Cities",
    6621: "Troops",
    6419: "Officers",
    6531: "Money",
    6444: "Income",
    6446: "Upkeep",
    6534: "Food",
    2823: "Food store",
    8301: "Money store",
    # 6510 ("Money") is the loan page's as well: both rows read it.
    6511: "Food",
}


def add_subcamp_texts(t):
    for text_id, text in SUBCAMPS.items():
        t.add(text_id, text)
