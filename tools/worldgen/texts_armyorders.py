"""Texts of the capital's army orders: the conscription page's prompts, captions and illustration captions.

Each text takes exactly the conversions its page fills in; the refusals take none.
"""

ARMY_ORDERS = {
    # Conscription: the prompts, the order's announcement for one, two and more officers.
    5316: "This city cannot raise that kind of troops.",
    1784: "No more men can be raised here.",
    589: "%s begins raising %s.",
    590: "%s and %s begin raising %s.",
    591: "%s, %s and %d officers in all begin raising %s.",
    # The army type panel: star rows, requirement captions.
    6636: "Siege",
    6637: "Mobility",
    6638: "Morale",
    505: "Terrain",
    506: "Supply",
    8200: "Technology",
    5318: "Skills",
    8873: "City feature",
    # Training: the gains line's words and the refusal (no amount: nothing is counted in it).
    814: "This unit already has three trainers.",
    1538: "Experience",
    1539: "Morale",
    6325: "Experience a month",
    6326: "Morale a month",
    125: "",
    # Transport: the food warning (no amount), the unit rows, the return box, the unit count.
    1813: "The city has too little food for the soldiers on the road.",
    8186: "%s%s",
    8187: "%s/%d",
    8304: "Stay in the target city",
    71475: "Units",
    # The task removal screen's question.
    8756: "Call off this work?",
    # The workshop scene: the research under way and the months it still needs.
    71466: "Research",
    71467: "Time left",
}


# Illustrations whose caption the order's page writes from its own text: entry -> caption text id.
CAPTIONED = {31: 81500, 53: 81501}
CAPTIONS = {
    81500: "%s began training the %s.",
    81501: "%s sets out with the convoy for %s.",
}


def extra_illustrations(pages, entries):
    """The training and transport illustrations get a page whose caption names who and what."""
    for entry, text_id in sorted(CAPTIONED.items()):
        base = dict(pages[entries[entry]["Info0"]])
        pages.append(dict(base, ID=len(pages) + 1, TextID=text_id))
        entries[entry] = {"ID": entry, "Info0": len(pages) - 1, "Info1": -1, "Info2": -1, "Info3": -1}


def add_army_order_texts(t):
    for text_id, text in list(ARMY_ORDERS.items()) + list(CAPTIONS.items()):
        t.add(text_id, text)
