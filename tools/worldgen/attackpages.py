"""The battle map's attack illustrations: the charge up a ladder onto the wall top (24), the fallen city gate
(25) and the pictures of the troops' own attacks, each a page whose caption the attack action formats:
2813 with the attacker's, the target's and the attack's names, 2814 with the attacker's and the attack's,
2815 and 2816 with the attacker's alone. Battle skills without a picture of their own name -1."""

WALL_CHARGE = 24
GATE_FALLEN = 25
STRIKE_PICTURE = 113  # an attack on a unit: attacker, target, attack
VOLLEY_PICTURE = 114  # an attack on the ground: attacker, attack

CAPTIONS = {
    2813: "%s strikes %s with %s!",
    2814: "%s's %s",
    2815: "%s has broken the city gate!",
    2816: "%s storms up the ladder onto the wall!",
}
# The bubble over a unit surprised by a hidden attacker.
AMBUSH_BUBBLE = {8012: "An ambush! Where did they come from?"}

PAGE_OF = {WALL_CHARGE: 2816, GATE_FALLEN: 2815, STRIKE_PICTURE: 2813, VOLLEY_PICTURE: 2814}
# The troops' own attack kinds (battleskills.OWN_ATTACK_NAMES) that show a picture, and which.
KIND_PICTURE = {4: STRIKE_PICTURE, 5: VOLLEY_PICTURE}


def add_texts(texts):
    for text_id, text in list(CAPTIONS.items()) + list(AMBUSH_BUBBLE.items()):
        texts.add(text_id, text)


def extra_illustrations(pages, entries):
    """Pages of their own for 24, 25 and the attack pictures, appended after the table's entries."""
    for number, text_id in sorted(PAGE_OF.items()):
        base = dict(pages[number % 12])
        pages.append(dict(base, ID=len(pages) + 1, TextID=text_id))
        entry = {"ID": number, "Info0": len(pages) - 1, "Info1": -1, "Info2": -1, "Info3": -1}
        if number < len(entries):
            entries[number] = entry
        else:
            assert number == len(entries), "attack pictures follow the table's last entry"
            entries.append(entry)
