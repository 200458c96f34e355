"""Texts of the tab frames: the titles of the building frames the city scene opens and the captions of their
tab pages, by page kind."""

FRAMES = {
    # Frame titles and the building scenes' own tabs.
    5181: "Academy",
    9988: "Seat of government",
    71151: "Barracks",
    71153: "Tavern",
    71154: "Personnel office",
    71155: "Workshop",
    71156: "Market",
    71157: "Outpost",
    71651: "Horse ranch",
    # The tab pages.
    15: "Rewards",
    24: "Alliance",
    3011: "Intelligence",
    5198: "Forge",
    5308: "Contacts",
    5649: "Tributaries",
    5663: "Strangers",
    5665: "Travellers",
    5666: "Guests",
    6018: "Conscription",
    8496: "Succession",
    8545: "Loans",
    8770: "Captives",
    9138: "Summon",
    11532: "Caravans",
    38462: "Technology",
    71652: "Horses",
    71929: "Resign",
    72226: "Regulars",
    # The note on a frame's first tab where the building has no scene of its own: the other tabs' captions.
    95890: "Choose a tab above: %s.",
}


def add_frame_texts(t):
    for text_id, text in FRAMES.items():
        t.add(text_id, text)
