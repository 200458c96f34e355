"""Texts of the information screens: the item details."""

INFOSCREENS = {
    8168: "Standing: %s",
}


def add_infoscreen_texts(t):
    for text_id, text in INFOSCREENS.items():
        t.add(text_id, text)
