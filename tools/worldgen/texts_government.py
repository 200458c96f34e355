"""Texts of the city government pages: the development orders' refusals, gains and announcement.

Each text takes exactly the conversions its page fills in. Texts a page shows as markup (the gain line, the
announcement's caption) open their code list themselves.
"""

GOVERNMENT = {
    1768: "Agriculture here has reached the limit of this city.",
    1769: "Business here has reached the limit of this city.",
    1770: "Irrigation here has reached the limit of this city.",
    1771: "Safety here has reached the limit of this city.",
    1772: "The defences here have reached the limit of this city.",
    8706: "The city's treasury cannot pay for these orders.",
    71145: "<codelist><code ts=\"1\">Gain a month </code><code ts=\"18\">%s</code></codelist>",
    9115: "<codelist><code ts=\"1\">%s took up the city's development.</code></codelist>",
    8813: "Send %d men of the %s home to the city's people?",
}


def add_government_texts(t):
    for text_id, text in GOVERNMENT.items():
        t.add(text_id, text)
