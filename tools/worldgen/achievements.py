"""The achievement table (config/world/achievementype.txt) and the collection screen's general catalogue
(config/general/general.txt). Every one of the 194 achievement ids has a row: counts carry their target, the
sets of generals, items and cities carry their ids."""

from common import comma
from jpeg import encode_jpeg
from png import labelled

TEXT_BASE = 90000     # + 3 * id: title, description, notice
CATALOGUE_TEXT = 91000  # + 2 * general id: surname, name

# Each of 161..168 needs a campaign stage of its own won once (the game keys them to eight stage folders), so
# its title and description name the stage, in the page's order, rather than a count.
CAMPAIGN_STAGES = "campaign stages won"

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
    (161, 168, 5, CAMPAIGN_STAGES, [1] * 8),
    (169, 177, 5, "unused", [1] * 9),
    (178, 182, 5, "games won", [1, 2, 3, 5, 8]),
    (183, 191, 4, "hours of play", [1, 2, 5, 10, 20, 50, 100, 200, 500]),
    (192, 193, 5, "unused", [1, 1]),
]

def roman(n):
    """The rank n (1 and up) in Roman numerals: a group of more than ten (the 34 gatherings of generals) goes on
    to XI and further instead of naming its eleventh "I" again."""
    digits = [(10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")]
    out = ""
    for value, letters in digits:
        while n >= value:
            out += letters
            n -= value
    return out


def _set_lists(world, items, texts):
    """Three generals, two items or three cities per set, taken in turn from the sample world: the ids and the
    names the description gives them by."""
    generals = [(g["id"], "%s %s" % (g["surname"], g["name"])) for g in world["generals"]]
    cities = [(c["id"], c["name"]) for c in world["cities"]]
    item_ids = sorted((r["ID"], _item_name(r, texts)) for r in items if r["ID"] < 1000)
    lists = {}
    for k, aid in enumerate(range(18, 52)):
        lists[aid] = [generals[(3 * k + j) % len(generals)] for j in range(3)]
    for k, aid in enumerate(range(71, 103)):
        lists[aid] = [item_ids[(2 * k + j) % len(item_ids)] for j in range(2)]
    for k, aid in enumerate(range(103, 121)):
        lists[aid] = [cities[(3 * k + j) % len(cities)] for j in range(3)]
    return lists


def _item_name(row, texts):
    """The item's name; the tallies and pearls name themselves in the stage's table, their description here."""
    name = texts.texts.get(row["Name"])
    return name if name else texts.texts[row["Desc"]].split(", made in")[0]


def _joined(names):
    return ", ".join(names[:-1]) + " and " + names[-1] if len(names) > 1 else names[0]


# What a set's description gathers, by the group's counted thing.
SET_NOUNS = {"generals gathered": "the generals", "items gathered": "the items", "cities gathered": "the cities"}
# The achievement icons' words, one per group, over the rank (the picture is 64 pixels wide: ten letters at most).
ICON_WORDS = ["SEARCH", "OFFICERS", "GENERALS", "ALL", "ITEMS", "GIFTS", "ITEM SET", "CITIES", "CONQUEST",
              "LEVEL II", "LEVEL III", "BATTLES", "SIEGES", "DUELS", "GAMES", "CAMPS", "STAGES", "OTHER", "VICTORY",
              "PLAY TIME", "COLLECTED"]


def icon_caption(run, n):
    """The icon's two lines: its group's word and, under it, its rank in the group."""
    return ICON_WORDS[run], roman(n + 1)


def icon_picture(caption, fill):
    """An achievement's icon: the group's word across the top and the rank large below it, so that every rank of a
    group is told apart (the rank once followed the word on one line, and was left out where the two did not fit)."""
    word, rank = caption
    c = labelled(ICON_SIDE, ICON_SIDE, "", fill)
    ink = (255, 255, 255, 255)
    for text, top, largest in ((word, 10, 2), (rank, 30, 3)):
        scale = largest
        while scale > 1 and c.text_width(text, scale) > ICON_SIDE - 6:
            scale -= 1
        c.text((ICON_SIDE - c.text_width(text, scale)) // 2, top, text, ink, scale)
    return c


CLASS_TEXT = 55000  # + class id: the class bar's captions
PROGRESS_TEXT = 8690
# Records 192 and 193 stand for the general and item collections (classes 17 and 18): their descriptions
# name a collected general or item.
COLLECTIONS = {192: (17, "The general collection", "%s has joined the general collection."),
               193: (18, "The item collection", "%s has joined the item collection.")}


# The class bar's short captions, one per group above.
CLASS_CAPTIONS = ["Searches", "Officers", "General sets", "All generals", "Item kinds", "Gifts", "Item sets",
                  "City sets", "Conquests", "Level II", "Level III", "Field battles", "Sieges", "Duels",
                  "New games", "Camps ended", "Stages", "Other", "Victories", "Play time", "Other"]


def achievement_class(run):
    return run if run < 17 else run + 2


# Each achievement's icon caption, filled in with its row.
ICON_CAPTIONS = {}


# Classes 17 and 18 stand for the general and item collections on the achievement screen.
def achievement_rows(world, items, texts):
    lists = _set_lists(world, items, texts)
    rows = []
    captions = ICON_CAPTIONS
    texts.add(PROGRESS_TEXT, "%d/%d")
    for run, (first, last, kind, what, targets) in enumerate(GROUPS):
        texts.add(CLASS_TEXT + achievement_class(run), CLASS_CAPTIONS[run])
        for n, aid in enumerate(range(first, last + 1)):
            if aid in COLLECTIONS:
                klass, title, description = COLLECTIONS[aid]
                texts.add(CLASS_TEXT + klass, title[len("The "):].capitalize())
                texts.add(TEXT_BASE + 3 * aid, title)
                texts.add(TEXT_BASE + 3 * aid + 1, description)
                texts.add(TEXT_BASE + 3 * aid + 2, "Achievement reached: %s" % title)
                rows.append({"ID": aid, "Type": kind, "Class": klass, "Name": TEXT_BASE + 3 * aid,
                             "Describle": TEXT_BASE + 3 * aid + 1, "StrReport": TEXT_BASE + 3 * aid + 2,
                             "ImageName": "achievement_%03d" % aid, "Collect": ""})
                captions[aid] = icon_caption(run, n)
                continue
            title = "%s %s" % (what.capitalize(), roman(n + 1))
            if what == CAMPAIGN_STAGES:
                title = "Campaign stage %s won" % roman(n + 1)
                collect = targets[n]
                texts.add(TEXT_BASE + 3 * aid + 1, "Win campaign stage %s." % roman(n + 1))
            elif aid in lists:
                collect = comma([i for i, _ in lists[aid]])
                texts.add(TEXT_BASE + 3 * aid + 1,
                          "Gather %s %s." % (SET_NOUNS[what], _joined([name for _, name in lists[aid]])))
            elif targets is None:
                collect = ""
                texts.add(TEXT_BASE + 3 * aid + 1, "Complete %s." % what)
            else:
                collect = targets[n]
                texts.add(TEXT_BASE + 3 * aid + 1, "Reach %d: %s." % (collect, what))
            texts.add(TEXT_BASE + 3 * aid, title)
            texts.add(TEXT_BASE + 3 * aid + 2, "Achievement reached: %s" % title)
            rows.append({"ID": aid, "Type": kind, "Class": achievement_class(run), "Name": TEXT_BASE + 3 * aid,
                         "Describle": TEXT_BASE + 3 * aid + 1, "StrReport": TEXT_BASE + 3 * aid + 2,
                         "ImageName": "achievement_%03d" % aid, "Collect": collect})
            captions[aid] = icon_caption(run, n)
    return rows


def catalogue_rows(world, texts):
    rows = []
    for g in world["generals"]:
        texts.add(CATALOGUE_TEXT + 2 * g["id"], g["surname"])
        texts.add(CATALOGUE_TEXT + 2 * g["id"] + 1, g["name"])
        rows.append({"ID": g["id"], "Surname": CATALOGUE_TEXT + 2 * g["id"], "Name": CATALOGUE_TEXT + 2 * g["id"] + 1,
                     "Icon": g["id"]})
    return rows


ICON_SIDE = 64
ICON_REACHED = (200, 150, 60, 255)
ICON_OPEN = (80, 80, 86, 255)


def write_all(out, world, items, texts):
    rows = achievement_rows(world, items, texts)
    out.write_rows("config/world/achievementype.txt", "achievementype", rows)
    # The achievement page's icon of each record, reached (_a) and still open (_d).
    for row in rows:
        for suffix, colour in (("a", ICON_REACHED), ("d", ICON_OPEN)):
            out.write_bytes("res/achiecementicon/%s_%s.jpg" % (row["ImageName"], suffix),
                            encode_jpeg(icon_picture(ICON_CAPTIONS[row["ID"]], colour)))
    # The catalogue's rows go into the configured general table, which peopletables writes whole.
