"""Texts of the technology page: the ability lines of a research team (ability caption, value), the three
states of a technology, the month word after a duration and the captions before a description and an
effect line."""

TECHNOLOGY = {
    2317: "%s: %d",
    71104: " month(s)",
    71241: "Researched",
    71242: "Not researched",
    71243: "Under research",
    8712: "About: ",
    8713: "Effect: ",
}


def add_technology_texts(t):
    for text_id, text in TECHNOLOGY.items():
        t.add(text_id, text)
