"""Texts and the announcement picture of the politics pages: resigning to a successor, calling a resistance
union against a strong camp and sending an officer to spread rumours in a city.

Each text takes exactly the conversions its page fills in; the question before a resignation and the talk
box line about a running union are code-list markup, because the pages hand them on as markup.
"""

# The resignation's announcement picture: a page of its own whose caption the page writes.
SUCCESSION_ILLUSTRATION = 124
SUCCESSION_CAPTION = 71938
# It shows the crowned seat's picture (page 8 of the first block).
SUCCESSION_PICTURE = 8

POLITICS = {
    # Resigning: the ruler's standing before and after, the question (successor) and the announcement and
    # report line (year, month, capital, successor, camp).
    6524: "Ruler",
    # The kinship caption of a candidate's row.
    71930: "Kin",
    71937: "<codelist><code ts=\"1\">Hand the realm over to </code><code ts=\"5\">%s</code>"
           "<code ts=\"1\">?</code></codelist>",
    71938: "In the year %d, month %d, the court at %s saw %s take up the rule of %s.",
    # The resistance union: the refusals during the initial peace (months left), while a union stands
    # (its target, months left) and with no camp strong enough to stand against.
    71967: "The realms are sworn to peace for %d more months; no union can be called yet.",
    71968: "<codelist><code ts=\"1\">A union already stands against </code><code ts=\"5\">%s</code>"
           "<code ts=\"1\"> for %d more months.</code></codelist>",
    71970: "No realm stands so high above its neighbours that they would rise against it now.",
    # Rumours: the city line (city), the announcement (agent, camp, city), the report line (the same) and the
    # refusal when a rumour already runs against every camp within reach.
    8584: "Rumours to spread in %s",
    8603: "%s sets out to spread rumours against %s in %s.",
    8646: "%s was sent to spread rumours against %s in %s.",
    25076: "Our agents already spread rumours against every realm within reach.",
}


def add_politics_texts(t):
    for text_id, text in POLITICS.items():
        t.add(text_id, text)


def extra_illustrations(pages, entries):
    """The succession's page, appended after the table's last entry so the table stays dense."""
    base = dict(pages[SUCCESSION_PICTURE])
    pages.append(dict(base, ID=len(pages) + 1, TextID=SUCCESSION_CAPTION))
    assert len(entries) == SUCCESSION_ILLUSTRATION, "the succession follows the table's last entry"
    entries.append({"ID": SUCCESSION_ILLUSTRATION, "Info0": len(pages) - 1, "Info1": -1, "Info2": -1, "Info3": -1})
