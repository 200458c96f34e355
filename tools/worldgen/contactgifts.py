"""The contact page's gifts and texts: marriage gifts (class 5, type 29) of three levels, which no other rule
asks for, and the captions of the brotherhood and marriage illustrations. The brotherhood gifts are the
class-10 goods and dishes the item table already has."""

MARRIAGE_GIFTS = [(3101, "Betrothal Bracelet", 2), (3102, "Wedding Veil", 5), (3103, "Twin Phoenix Crown", 7)]

TEXTS = {
    2128: "Betrothal Gift",  # the name of item type 29
    8939: "%s and %s are married.",
    8941: "%s, %s and %s swear to stand as brothers.",
}


def add_marriage_gifts(rows):
    """Appends the gifts to the item table builder (after every other row, so those keep their draws)."""
    for iid, name, level in MARRIAGE_GIFTS:
        rows.add(iid, name, 5, 29, level, unique=0)


def write_texts(texts):
    for text_id, text in TEXTS.items():
        texts.add(text_id, text)
