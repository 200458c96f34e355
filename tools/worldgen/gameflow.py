"""The tables and layouts of a campaign's start and end: the illustration page layouts, the opening story of
the sample stage and the endings' sequences."""

from tables import PAGES

# Illustrations after the generator's first block: the away works' captioned ones (80, 81, 93), and entries of
# three and four pages.
CAPTIONED = {80: 72180, 81: 72181, 93: 72183}
LONG_ENTRIES = {82: [2, 3, 8], 83: [9, 10, 11, 0], 84: [4, 5, 6], 85: [1, 2, 3, 4]}
LAST_ILLUSTRATION = 93

# The opening story: picture name, caption text id, seconds.
OPENING = [("illustration_00", 72170, 4), ("illustration_02", 72171, 6), ("illustration_08", 72172, 5)]

# The endings: final type -> entries of (Type, IllustrationId, LgId, FormastrId). Type 0 is a talk line,
# 1 an illustration whose caption is the entry's own text.
ENDINGS = {
    1: [(0, -1, 72150, 1), (1, 82, 72160, 0)],
    2: [(0, -1, 72152, 2), (1, 82, 72160, 0)],
    3: [(0, -1, 72153, 1), (1, 84, 72160, 0)],
    4: [(0, -1, 72155, 1), (0, -1, 72158, 3)],
    5: [(0, -1, 72154, 1), (1, 82, 72160, 0)],
    6: [(0, -1, 72165, 1), (1, 84, 72160, 0)],
    7: [(0, -1, 72151, 1), (0, -1, 72162, 1)],
    9: [(1, 81, 72161, 0), (0, -1, 72159, 1)],
}


def extra_pages(pages):
    """Captioned pages for the away works' illustrations; returns entry id -> page position."""
    positions = {}
    for entry, text_id in sorted(CAPTIONED.items()):
        base = pages[entry % len(PAGES)]
        positions[entry] = len(pages)
        pages.append(dict(base, ID=len(pages) + 1, TextID=text_id))
    return positions


def extra_entries(pages, first_entry):
    positions = extra_pages(pages)
    entries = []
    for n in range(first_entry, LAST_ILLUSTRATION + 1):
        slots = LONG_ENTRIES.get(n) or [positions.get(n, n % len(PAGES))]
        slots = slots + [-1] * (4 - len(slots))
        entries.append({"ID": n, "Info0": slots[0], "Info1": slots[1], "Info2": slots[2], "Info3": slots[3]})
    return entries


def page_layout(i):
    """res/illustration/illustration_NN.json: a node whose first child is the page's sprite, which the viewer
    gives the page picture of the same name."""
    return {
        "version": 1,
        "root": {"type": "Node", "name": "illustration_%02d" % i, "size": [1200, 675], "children": [
            {"type": "Sprite", "name": "picture", "tag": 1, "image": "res/illustration/illustration_%02d.jpg" % i,
             "position": [0, 0], "scale": 2.5},
        ]},
    }


def opening_rows(world):
    guid = world["meta"]["stageGuid"]
    rows = [{"StoryGUID": "0000000000000000", "ImageStr": "illustration_01", "TextStr": 72170, "Time": 3}]
    rows += [{"StoryGUID": guid, "ImageStr": image, "TextStr": text, "Time": time} for image, text, time in OPENING]
    return rows


def ending_rows():
    rows = []
    for final in sorted(ENDINGS):
        for entry_type, illustration, text, names in ENDINGS[final]:
            rows.append({"GameFinalType": final, "Type": entry_type, "IllustrationId": illustration,
                         "LgId": text, "FormastrId": names})
    return rows


def write_all(out, world):
    for i in range(len(PAGES)):
        out.write_json("res/illustration/illustration_%02d.json" % i, page_layout(i))
    out.write_rows("config/world/gamestartconfig.txt", "gamestartconfig", opening_rows(world))
    out.write_rows("config/world/gamevictoryconfig.txt", "gamevictoryconfig", ending_rows())
