"""Texts of the troop dispatch screen: its placeholders, row labels, the equipment selector's captions, the
busy-generals question and the words about attacking a friendly camp.

Each text takes exactly the conversions the screen fills in.
"""

DISPATCH = {
    8663: "No leader",
    71587: "No troops",
    71317: "Abilities",
    71867: "Combat",
    8571: "Joint: %s",
    # The row's ability labels: the first-class ability of each army class, the better one of the two
    # generals' abilities and the two abilities every row shows.
    6020: "Swordplay",
    6022: "Wrestling",
    6023: "Endurance",
    6026: "Insight",
    # The two abilities the leaf cards split the deck by, as the card match screen captions them.
    6035: "Lore",
    6036: "Medicine",
    # The class skills of infantry (the cavalry and archer skills have texts of their own).
    80: "Charge",
    81: "Shield wall",
    # The combat view.
    783: "Attack",
    784: "Defence",
    785: "Volley",
    786: "Cover",
    8809: "Weapon",
    8811: "Boat",
    8850: "Busy with other work: %s. Send them all the same?",
    8797: "%s is our ally. Attacking an ally costs our leader %d prestige and brings %d notoriety, and every "
          "officer's loyalty falls.",
    8798: "We stand on good terms with %s. The attack costs our leader %d prestige and brings %d notoriety.",
    8799: "We attacked our ally %s: -%d prestige, +%d notoriety, and every officer's loyalty fell.",
    8800: "We attacked %s, with whom we stood on good terms: -%d prestige, +%d notoriety.",
    # The stored troop sets.
    8943: "The troops are stored.",
    9035: "This set is empty and no armies are chosen.",
    9036: "Not all of the stored set could be taken from this city.",
    9037: "Load the stored set in place of the chosen armies?",
    # The friendly-target warning (the target camp's leader) and the joint attacks.
    8795: "We stand on good terms with %s. Attack all the same?",
    8796: "They are our allies. Attack all the same?",
    8902: "%s marches with us.",
    8903: "%s has no troops to send.",
    25086: "%s joins the attack: %s leads %d soldiers.",
    25087: "%s of %s has no troops for the joint attack.",
}


def add_dispatch_texts(t):
    for text_id, text in DISPATCH.items():
        t.add(text_id, text)
