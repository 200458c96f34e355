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


# The appointment page's announcement: its caption's own text id (the page writes the caption), the line of
# each replaced camp office, and the offices' bonus lines.
APPOINTMENT_CAPTION = 2828
APPOINTMENT = {
    # The satrap's announcement formats it with his name and the city's; the camp officers' writes its own lines.
    2828: "<codelist><code ts=\"1\">%s is now the satrap of %s.</code></codelist>",
    8473: "<code ts=\"1\">%s now heads the camp's staff.</code><p/>",
    8474: "<code ts=\"1\">%s now manages the camp's treasury.</code><p/>",
    8475: "<code ts=\"1\">%s now governs the camp's lands.</code><p/>",
    8109: "Attack",
    8110: "Defence",
    8111: "Marching",
    8112: "Revenue",
    8113: "Harvest",
    8115: "Order",
    8116: "Support",
    # Ranks: the question before unconfirmed rank changes are dropped, and the promotion's caption.
    8659: "Leave the ranks as they were before?",
    8471: "<codelist><code ts=\"1\">%s rose in rank.</code></codelist>",
    # Rewards: the holder column of a treasure, the receiver's thanks and the report line.
    8671: "Held by",
    1724: "This treasure will serve our cause well.",
    2843: "I am honoured by this gift.",
    2844: "I will not forget this kindness.",
    2845: "With this I shall serve you better still.",
    2846: "You are generous, my lord.",
    5146: "%s received a treasure. %s",
}


def add_government_texts(t):
    for text_id, text in APPOINTMENT.items():
        t.add(text_id, text)
    for text_id, text in GOVERNMENT.items():
        t.add(text_id, text)
