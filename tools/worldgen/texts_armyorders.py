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
    # The workshop scene: the research under way and the months it still needs.
    71466: "Research",
    71467: "Time left",
}


def add_army_order_texts(t):
    for text_id, text in ARMY_ORDERS.items():
        t.add(text_id, text)
