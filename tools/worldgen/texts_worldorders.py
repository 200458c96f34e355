"""Texts of the orders chosen on the world map: sowing discord between two camps, striking a city, paying an
intruder camp to raid one, moving the capital and the standing intelligence order.

Each text takes exactly the conversions its page fills in; the talk box lines of the intrusion's outcome are
code-list markup, because the page hands them to the box as markup.
"""

WORLD_ORDERS = {
    # Sowing discord: the relation line's label (two camps), the illustration caption and the report line
    # (agent, camp A, camp B).
    8580: "%s toward %s",
    8602: "%s sets out to turn %s against %s.",
    8642: "%s was sent to sow discord between %s and %s.",
    # The page's captions: the camps' distance, the hint under the camp buttons and the forecast's heading.
    8611: "Road distance to our capital",
    8612: "Click a camp button to choose both camps on the map",
    8613: "Relations between the camps, now and after",
    # Striking a city: the two camps line (owner, player), the strike army's caption, the refusal without a
    # garrison of 300, and the caption and report line (general, target).
    71263: "%s against %s",
    9165: "Strike force: ",
    71899: "No unit of our garrison has 300 soldiers to spare for the strike.",
    71905: "%s rides out with 300 soldiers to strike %s.",
    # Moving the capital: the leader, satrap and distance lines, the money refusal, the question and the
    # announcement.
    71246: "Leader: %s",
    71164: "Satrap there: %s",
    71247: "Road steps: %s",
    8210: "The treasury cannot pay for moving the court.",
    8849: "Move the capital and the court there now?",
    2871: "The court sets out for the new capital.",
    # The intelligence order: the city label's word, the gain line (gain a month) and the three announcements
    # (the leader himself, or one of two lines for an officer).
    8099: "known",
    71369: "Intelligence gain a month: %d",
    25030: "Our lord himself takes charge of gathering news from the other realms.",
    25031: "Our agents spread out across the realms to gather news.",
    25032: "New eyes and ears are set upon the other realms.",
    # Intrusion: its tab caption, the item slot's empty word, and the outcome (camp name, target city).
    72068: "Intrusion",
    8299: "None",
    72069: "<codelist><code ts=\"1\">%s accepted our offer and marches on %s.</code></codelist>",
    72070: "<codelist><code ts=\"1\">%s took our offer but will not march on %s.</code></codelist>",
}


def add_world_order_texts(t):
    for text_id, text in WORLD_ORDERS.items():
        t.add(text_id, text)
