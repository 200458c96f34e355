"""Texts of the battle log, the battle information panel and the troop panels: the log's message formats, the
names they fill in (attacks, traps, siege weapons, commands), the tile descriptions and the panels' own words.
Each format's conversions are the ones its message passes (tests/data/check_battle_messages.py holds them to
the code's table)."""

import skillnames
from tables import army_name

MESSAGES = {
    640: "%s attacks %s with %s.",
    642: "%s loses %d soldiers.",
    643: "%s orders: %s.",
    644: "%s takes heart: morale rises by %d.",
    645: "%s: morale changes by %d.",
    646: "%s challenges %s to a duel.",
    647: "%s tries %s, but it fails.",
    649: "%s wins the duel.",
    650: "%s is beaten in the duel.",
    651: "%s is %s.",
    652: "The troops of %s escape the field.",
    653: "The troops of %s are destroyed.",
    654: "%s sets off a %s.",
    655: "%s runs into a %s.",
    656: "The boats of %s catch fire.",
    657: "%s takes over the %s.",
    658: "%s strikes %s with %s.",
    659: "Battle day %d begins.",
    660: "%s loses %d soldiers to a raid.",
    661: "The %s loses %d of its crew.",
    662: "The %s loses %d of its crew to a raid.",
    663: "%s finds an enemy %s and clears it.",
    664: "%s is taken prisoner.",
    665: "%s is joined by %d fresh soldiers.",
    667: "%s and %s fight as one.",
    668: "%s rides out.",
    670: "The troops of %s are left without a leader.",
    680: "%s loses %d soldiers in the water.",
    791: "%s is hit by %s with %s and is %s.",
    812: "%s: %d.",
    813: "%s: %d!",
    815: "%s breaks the city gate.",
    822: "%s stirs the troops: morale up to %d.",
    9060: "a climb from the wall's foot",
    9083: "%s: %s.",
    9805: "%s lies in ambush and falls upon %s.",
    9806: "%s is raided by %s.",
}

# Attack kinds by 734 + kind (the exceptions the log chooses have texts of their own).
ATTACKS = {
    734: "a plain attack", 735: "a charge", 736: "a close fight", 737: "a volley", 738: "a surprise attack",
    739: "a double strike", 740: "a long shot", 741: "a fire arrow", 742: "a flanking blow",
    743: "a piercing thrust", 744: "a trampling", 745: "a fire attack", 746: "an all-out assault",
    747: "a feint", 748: "a rain of arrows", 749: "a shield wall", 750: "a rallying cry",
    751: "a cunning ploy", 754: "a general's art", 755: "a siege strike",
    756: "a wall assault",
    3028: "a boat ram", 9454: "a thunder volley", 3040: "the burning ground", 70: "a sniper's arrow",
    68: "A fire ship",
}

# Siege weapon kinds 0..8 (757..765, kinds 4, 5 and 6 named by 763, 762 and 761), traps 0..4 (729..733).
SIEGE_WEAPONS = {757: "crossbow cart", 758: "battering ram", 759: "bolt thrower", 760: "siege engine",
                 763: "catapult", 762: "war drum", 761: "barricade", 764: "city gate", 765: "camp banner"}
TRAPS = {729: "poison trap", 730: "fire trap", 731: "flood trap", 732: "rockfall trap", 733: "pit trap"}
COMMANDS = {710: "Advance", 711: "Attack", 712: "Hold", 713: "Fall back", 714: "Regroup", 715: "Charge",
            716: "Volley", 717: "Encircle", 718: "Ambush", 719: "Burn", 720: "Flood", 722: "Rally",
            723: "Feint", 724: "Pursue", 725: "Guard", 726: "Scout", 727: "Besiege", 728: "Sally",
            766: "Board", 767: "Land", 9052: "Man the weapons", 6055: "Retreat"}

# The information panel: the title, a tile's name by kind (701 blocked) or by terrain (4100 + terrain). The
# terrain names follow the grounds the battle maps lay and draw (battlemaps.TERRAINS, in the same order).
PANEL = {
    2867: "%s",
    701: "Impassable",
    # Also the gate frame's title and attack kind 19 (734 + 19).
    753: "City gate",
    694: "Wall foot", 695: "Gate way", 696: "Wall top", 697: "Camp", 698: "Bridge", 699: "Ford", 700: "Tower",
    4100: "Grassland", 4101: "Meadow", 4102: "Sand", 4103: "Road", 4104: "Stone", 4105: "Marsh",
    4106: "Miasma", 4107: "Forest", 4108: "Water", 4109: "Ford",
}
# The troop panel names weapons 37..41 and boats 32..35 as the army types are named everywhere else.
MESSAGES.update({629 + k: army_name(37 + k) for k in range(5)})
MESSAGES.update({594 + k: army_name(32 + k) for k in range(4)})


# The names the log gives a general's skill when it is used ("%s uses %s."), by the skill's number: 1..67 at
# 9399 + n, 68..128 and 206..211 at 9432 + n, 129..140 at 9453 + n. A slot another text already holds keeps it
# (the skill table's names and descriptions among them, so some logged skills read another skill's name).
def skill_use_slot(n):
    if n <= 67:
        return 9399 + n
    if 129 <= n <= 140:
        return 9453 + n
    return 9432 + n


def skill_use_name(n):
    # The skills are logged by their own names, as the menus show them.
    return skillnames.special_name(n)


def add_battle_log_texts(t):
    for table in (MESSAGES, ATTACKS, SIEGE_WEAPONS, TRAPS, COMMANDS, PANEL):
        for text_id, text in table.items():
            t.add(text_id, text)


# The passive skills 48..62 are logged by name when they act ("%s: %s.") from 9036 + n.
PASSIVE_SKILL_TEXT = 9036
PASSIVE_SKILLS = range(48, 63)


def add_skill_use_names(t):
    """Last of the main table's texts, so that a slot another text holds is seen."""
    slots = [(skill_use_slot(n), n) for n in list(range(1, 141)) + list(range(206, 212))]
    slots += [(PASSIVE_SKILL_TEXT + n, n) for n in PASSIVE_SKILLS]
    for slot, n in slots:
        if slot not in t.texts:
            t.add(slot, skill_use_name(n))
