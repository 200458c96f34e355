"""Texts of the technology, personnel search and inheritance pages. The technology page: the ability lines of a research
team (ability caption, value), the three states of a technology, the month word after a duration and the
captions before a description and an effect line."""

TECHNOLOGY = {
    2317: "%s: %d",
    71104: " month(s)",
    71241: "Researched",
    71242: "Not researched",
    71243: "Under research",
    8712: "About: ",
    8713: "Effect: ",
    # Why a research cannot start yet: it wants a leader and an assistant.
    102630: "No two idle officers of the capital meet its needs.",
    102631: "Pick a leader and an assistant: click a head.",
    # The start of a research: the leader, the assistant and the technology.
    102632: "%s and %s set to work on %s.",
}

# The research's start picture (illustration 77) is captioned with who researches what, not a disaster's title.
START_ILLUSTRATION, START_CAPTION = 77, 102632


def add_technology_texts(t):
    for text_id, text in TECHNOLOGY.items():
        t.add(text_id, text)


def extra_illustrations(pages, entries):
    """The research's start keeps its picture but gets a page of its own whose caption the page fills in."""
    base = dict(pages[entries[START_ILLUSTRATION]["Info0"]])
    pages.append(dict(base, ID=len(pages) + 1, TextID=START_CAPTION))
    entries[START_ILLUSTRATION] = {"ID": START_ILLUSTRATION, "Info0": len(pages) - 1, "Info1": -1, "Info2": -1,
                                   "Info3": -1}


# The personnel search page: the start announcement for one searcher (name, area), for two or more (the
# first two names) with the count of all, and each area's caption when the stage names none.
SEARCH = {
    2838: "%s sets out to search %s for people of talent.",
    2830: "%s set out in search of people of talent.",
    2837: " %d searchers are on the roads now.",
}


def add_search_texts(t, areas):
    for text_id, text in SEARCH.items():
        t.add(text_id, text)
    for i, name in enumerate(areas[:6]):
        t.add(8714 + i, name)


# The inheritance page: the two estimate captions of an heir and the report lines that wrap the regard
# change (heir, the change's own line).
INHERITANCE = {
    8490: "Officers' support",
    9119: "Claim",
    5174: "%s was taken off the order of succession: %s",
    5154: "%s was placed in the order of succession: %s",
}


def add_inheritance_texts(t):
    for text_id, text in INHERITANCE.items():
        t.add(text_id, text)
