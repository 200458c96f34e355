"""The achievement table (config/world/achievementype.txt) and the collection screen's general catalogue
(config/general/general.txt). Every one of the 194 achievement ids has a row: counts carry their target, the
sets of generals, items and cities carry their ids."""

from common import comma

TEXT_BASE = 90000     # + 3 * id: title, description, notice
CATALOGUE_TEXT = 91000  # + 2 * general id: surname, name

# (first id, last id, type, what the group counts, targets or None for a set)
GROUPS = [
    (0, 8, 4, "persons found by searchers of the capital", [1, 3, 5, 10, 20, 35, 50, 75, 100]),
    (9, 17, 0, "officers serving the camp", [5, 10, 15, 20, 30, 40, 50, 75, 100]),
    (18, 51, 0, "generals gathered", None),
    (52, 52, 0, "every gathering of generals", None),
    (53, 61, 1, "different items held", [3, 5, 10, 15, 20, 30, 40, 60, 80]),
    (62, 70, 1, "items handed out", [1, 5, 10, 20, 40, 60, 100, 150, 200]),
    (71, 102, 1, "items gathered", None),
    (103, 120, 2, "cities gathered", None),
    (121, 125, 2, "cities taken", [1, 5, 10, 25, 50]),
    (126, 130, 2, "cities of the second level", [1, 3, 5, 10, 20]),
    (131, 131, 2, "cities of the third level", [1]),
    (132, 137, 3, "field battles", [1, 5, 10, 25, 50, 100]),
    (138, 143, 3, "sieges", [1, 5, 10, 25, 50, 100]),
    (144, 148, 3, "duels", [1, 5, 10, 25, 50]),
    (149, 154, 4, "new games", [1, 2, 3, 5, 8, 12]),
    (155, 160, 2, "camps ended", [1, 3, 5, 8, 12, 20]),
    (161, 168, 5, "campaign stages won", [1] * 8),
    (169, 177, 5, "unused", [1] * 9),
    (178, 182, 5, "games won", [1, 2, 3, 5, 8]),
    (183, 191, 4, "hours of play", [1, 2, 5, 10, 20, 50, 100, 200, 500]),
    (192, 193, 5, "unused", [1, 1]),
]

ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"]


def _set_lists(world, items):
    """Three generals, two items or three cities per set, taken in turn from the sample world."""
    generals = [g["id"] for g in world["generals"]]
    cities = [c["id"] for c in world["cities"]]
    item_ids = sorted(r["ID"] for r in items if r["ID"] < 1000)
    lists = {}
    for k, aid in enumerate(range(18, 52)):
        lists[aid] = [generals[(3 * k + j) % len(generals)] for j in range(3)]
    for k, aid in enumerate(range(71, 103)):
        lists[aid] = [item_ids[(2 * k + j) % len(item_ids)] for j in range(2)]
    for k, aid in enumerate(range(103, 121)):
        lists[aid] = [cities[(3 * k + j) % len(cities)] for j in range(3)]
    return lists


# Classes 17 and 18 stand for the general and item collections on the achievement screen.
def achievement_rows(world, items, texts):
    lists = _set_lists(world, items)
    rows = []
    for run, (first, last, kind, what, targets) in enumerate(GROUPS):
        for n, aid in enumerate(range(first, last + 1)):
            title = "%s %s" % (what.capitalize(), ROMAN[n % len(ROMAN)])
            if aid in lists:
                collect = comma(lists[aid])
                texts.add(TEXT_BASE + 3 * aid + 1, "Gather %s: %s." % (what, collect.replace(",", ", ")))
            elif targets is None:
                collect = ""
                texts.add(TEXT_BASE + 3 * aid + 1, "Complete %s." % what)
            else:
                collect = targets[n]
                texts.add(TEXT_BASE + 3 * aid + 1, "Reach %d: %s." % (collect, what))
            texts.add(TEXT_BASE + 3 * aid, title)
            texts.add(TEXT_BASE + 3 * aid + 2, "Achievement reached: %s" % title)
            rows.append({"ID": aid, "Type": kind, "Class": run if run < 17 else run + 2, "Name": TEXT_BASE + 3 * aid,
                         "Describle": TEXT_BASE + 3 * aid + 1, "StrReport": TEXT_BASE + 3 * aid + 2,
                         "ImageName": "achievement_%03d" % aid, "Collect": collect})
    return rows


def catalogue_rows(world, texts):
    rows = []
    for g in world["generals"]:
        texts.add(CATALOGUE_TEXT + 2 * g["id"], g["surname"])
        texts.add(CATALOGUE_TEXT + 2 * g["id"] + 1, g["name"])
        rows.append({"ID": g["id"], "Surname": CATALOGUE_TEXT + 2 * g["id"], "Name": CATALOGUE_TEXT + 2 * g["id"] + 1,
                     "Icon": g["id"]})
    return rows


def write_all(out, world, items, texts):
    out.write_rows("config/world/achievementype.txt", "achievementype", achievement_rows(world, items, texts))
    # The catalogue's rows go into the configured general table, which peopletables writes whole.
