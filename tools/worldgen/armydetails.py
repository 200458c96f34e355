"""What the army type details show beyond the battle values: a picture of every army type, the trait and the
counter lines of each class, and the star ratings of all nine rows."""

from jpeg import encode_jpeg
from png import labelled
from tables import army_class, army_name

PICTURE_SIZE = (300, 220)
CLASS_COLOURS = {1: (110, 76, 52, 255), 2: (70, 92, 120, 255), 3: (84, 110, 64, 255), 4: (52, 86, 104, 255),
                 5: (96, 88, 80, 255)}

# Per class: its trait, what it is strong against, what it fears. The trait stands beside its caption in the
# conscription page's narrow column: a few words.
TRAIT_BASE = 90640
STRONG_BASE = 90650
WEAK_BASE = 90660
CLASS_LINES = {
    1: ("Stands firm up close", "Horse in narrow ground", "Massed archers"),
    2: ("Fast on open ground", "Archers and engines", "Spear walls"),
    3: ("Strikes from afar", "Foot in the open", "Charging horse"),
    4: ("Fights on water", "Troops on the shore", "Fire ships"),
    5: ("Breaks walls and gates", "Walls and gates", "Any troops up close"),
}


def army_detail_columns(n):
    """The columns of army type n that only its details read."""
    cls = army_class(n)
    return {"AttributeNameID": TRAIT_BASE + cls, "CounterNameID": STRONG_BASE + cls,
            "R_CounterNameID": WEAK_BASE + cls, "ArmyStar": ",".join(str(1 + (n + k) % 5) for k in range(9))}


def write_all(out, texts, count):
    for cls, (trait, strong, weak) in CLASS_LINES.items():
        texts.add(TRAIT_BASE + cls, trait)
        texts.add(STRONG_BASE + cls, strong)
        texts.add(WEAK_BASE + cls, weak)
    width, height = PICTURE_SIZE
    for n in range(1, count + 1):
        picture = labelled(width, height, army_name(n), CLASS_COLOURS[army_class(n)])
        out.write_bytes("res/armyicon/%d.jpg" % n, encode_jpeg(picture))
