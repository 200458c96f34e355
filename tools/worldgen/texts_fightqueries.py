"""Texts of the questions a fight puts to the player before it starts: the attack alert, the formation screen
and its chooser, and the automatic battle's viewer.

Each text takes exactly the conversions the screen fills in; the alert's messages are one codelist line.
"""

FORMATION_NAMES = ["Crane wing", "Spearhead", "Arrow fan", "Twin pillars", "Wedge", "Open jaws", "Hollow line",
                   "Double column", "Echelon", "Crescent"]

FORMATION_NOTES = [
    "The leader stands behind a long front; his own line holds harder.",
    "A narrow column that breaks through the middle.",
    "The front widens toward the enemy; archers reach far.",
    "Two pairs stand apart and cover each other.",
    "A wedge that drives in with the leader at its back.",
    "The flanks reach out to close around the enemy.",
    "The front line stands loose; horsemen keep their strength.",
    "Two dense columns; foot soldiers stand firm.",
    "The line steps back from one flank to the other.",
    "A curved line; the siege engines stay covered.",
]


def _line(text):
    return '<codelist><code color="0xff000000">%s</code></codelist>' % text


FIGHT_QUERIES = {
    # The attack alert: its three messages, the buttons' captions (going out to meet the march, holding the
    # city with what stands in it, yielding it to a siege).
    550: _line("While the battle is fought, %s marches on %s with %d soldiers (days to arrive: %d). What do we do?"),
    8794: _line("%s leads %d soldiers toward %s (days to arrive: %d). Shall we meet them?"),
    2222: _line("%s stands before the walls with %d soldiers: %s is under siege! What do we do?"),
    1641: "Intercept",
    6016: "Defend",
    71346: "Yield",
    # The formation screen.
    71067: "Auto battle",
    71068: "Battle map",
    4008: "Settle at once",
    6626: "Battle formation",
    71062: "Field battle",
    71063: "We lay siege",
    71064: "We hold the walls",
    8588: "Food %d (%d days)",
    71050: "Units",
    71066: "Our side",
    71055: "Scout",
    71056: "Send scouts for 1000 money to learn how the enemy stands?",
    71057: "We have not the 1000 money scouts cost.",
    71052: "The scouts came back with nothing.",
    71053: "The scouts saw where the enemy stands.",
    71054: "The scouts saw the enemy's every unit.",
    71058: "Nothing learned",
    71059: "Places seen",
    71060: "Units seen",
    # The formation chooser: the grid's labels, its title and the description box's heading.
    9252: "Front",
    9253: "Second line",
    9254: "Third line",
    9255: "Rear",
    9256: "Left",
    9257: "Right",
    71193: "Leader",
    9258: "Choose a formation",
    9259: "About this formation",
    # The automatic battle's viewer.
    8373: "%s commands",
}


def add_fight_query_texts(t):
    for text_id, text in FIGHT_QUERIES.items():
        t.add(text_id, text)
    for n, name in enumerate(FORMATION_NAMES):
        t.add(71000 + n, name)
        t.add(9260 + n, FORMATION_NOTES[n])
