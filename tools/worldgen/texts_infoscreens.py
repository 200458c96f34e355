"""Texts of the information screens: the item details, the title's contact page with its addresses and the
music gallery."""

INFOSCREENS = {
    8168: "Standing: %s",
    9900: "Contact",
    9901: "Credits",
    9902: "Contact and credits",
    71966: "Type a name first.",
    72134: "Varkelm Chroniclers",
    72135: "Varkelm Players",
    # The addresses the contact page's links open, by the text ids their custom properties name.
    72136: "https://varkelm.example/",
    72137: "mailto:support@varkelm.example",
    72138: "https://forum.varkelm.example/",
    72139: "https://varkelm.example/news",
    72140: "https://varkelm.example/guide",
    72141: "https://varkelm.example/videos",
    72142: "https://chat.varkelm.example/",
    # The music gallery's track captions.
    71486: "Skirmish at Dusk",
    71487: "Road to the Frontier",
    71488: "The Duelists",
    71489: "Iron Ridge",
    71490: "Banners Rising",
    71491: "The Long Siege",
    71492: "Quiet Fields",
    71493: "Rivers of Varkelm",
    71494: "Ashen Ground",
    71495: "The Council Hall",
    71496: "Embers",
    71497: "Standard Bearers",
    71498: "Last Stand at Harth",
    71499: "Harvest Court",
    71500: "Market Day",
    71501: "The Envoy's Road",
    71502: "The Watchtower",
    71503: "Morning Court",
    71504: "The Ministers",
    71505: "Falling Leaves",
    71506: "The Old Songs",
    71507: "Marching Orders",
    71508: "Title Theme",
    71509: "The Great Map",
    71510: "Night Camp",
    71511: "Crossing the Pass",
    71512: "Ballad of the North",
    71513: "The Wide Realm",
}


def add_infoscreen_texts(t):
    for text_id, text in INFOSCREENS.items():
        t.add(text_id, text)
