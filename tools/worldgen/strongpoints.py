"""The strategic map's strong points and the world screen's texts.

Strong points are named places between two neighbouring cities: the table config/world/battlefield.txt lists
their name texts in id order (row i is strong point i + 1), and the world map's screen description gets one
picture per point in its node 2 (tagged with the id) and the hover tooltip as node 5, at the midpoint of the two
cities on the map's layout grid (cell (c, r) at (15 c + 40, 1040 - 12.5 r)).
"""

import json
import math
import os
import re

import bigmap
import screenpanels

NAME_TEXT = 25300
NAMES = ["Greyfen Pass", "Oldwatch Ford", "Raven Gate", "Saltmere Crossing", "Thornwall Keep",
         "Ashen Bridge", "Wolfden Hollow", "Stonebarrow", "Highmoor Tower", "Reedmarsh Dyke"]
# The city pairs whose road the points guard: the first neighbour of these cities.
GUARDED_CITIES = [1, 6, 11, 16, 21, 26, 31, 36, 41, 46]
WORLD_MAP_SOURCE = "tools/screens/sources/WorldMap.json"
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PICTURE = {"frame": "elements/a1/new_world_26.png", "plist": "res/elements/a1.plist"}

# The world screen: captions of its selection panel and confirm button, and the month's log lines.
WORLD_SCREEN_TEXTS = {
    676: "View",
    8397: "From",
    8398: "To",
    8435: "Source",
    8436: "Target",
    8477: "Sender",
    8478: "Receiver",
    8497: "Our camp",
    8498: "Their camp",
    25010: "Sub-camps of %d cities",
    25070: "<codelist><code ts=\"2\">The camps set out their plans.</code></codelist>",
    25071: "<codelist><code ts=\"18\">Year %d, %s</code></codelist>",
}


def layout_position(cell):
    return [round(15 * cell[0] + 40, 1), round(1040 - 12.5 * cell[1], 1)]


def points(world):
    cities = {c["id"]: c for c in world["cities"]}
    out = []
    for k, cid in enumerate(GUARDED_CITIES):
        a = cities[cid]
        b = cities[a["neighbours"][0]]
        mid = [(a["pos"][0] + b["pos"][0]) / 2.0, (a["pos"][1] + b["pos"][1]) / 2.0]
        out.append({"id": k + 1, "name": NAMES[k], "cell": mid, "between": [a["id"], b["id"]]})
    return out


def table_rows(world):
    # "Name" is what the game reads; the cities are for the reader of the table.
    return [{"Name": NAME_TEXT + p["id"] - 1, "CityA": p["between"][0], "CityB": p["between"][1]}
            for p in points(world)]


def map_nodes(world):
    pictures = [{"type": "ImageView", "name": "strongpoint_%d" % p["id"], "tag": p["id"],
                 "position": layout_position(p["cell"]), "anchor": [0.5, 0.5], "image": PICTURE}
                for p in points(world)]
    layer = {"type": "Node", "name": "strongpoints", "tag": 2, "children": pictures}
    tooltip = {"type": "Node", "name": "tooltip", "tag": 5, "visible": False, "children": [
        {"type": "Layout", "name": "back", "tag": 0, "size": [220, 40], "anchor": [0.5, 0],
         "backgroundImage": screenpanels.picture_name("panel", (40, 32, 24), 220), "backgroundScale9": True,
         "backgroundCapInsets": screenpanels.CAP_INSETS["panel"], "children": [
             {"type": "Text", "name": "name", "tag": 0, "text": "", "position": [110, 20], "anchor": [0.5, 0.5],
              "font": "res/font/font0.ttf", "fontSize": 22, "textColor": [243, 225, 182]}]}]}
    return layer, tooltip


# The rules outline a camp's or a state's cities with the border segments of a fixed table (segment numbers by
# city); the segment pictures are node 6 of the world map. A segment drawn where its two cities meet in this
# world is a stroke across the road between them; a segment whose cities are not neighbours here lies nowhere
# and is kept clear.
BORDER_TABLE = "Classes/world/CityBorderTable.cpp"
BORDER_PICTURE = {"frame": "elements/a1/world_border.png", "plist": "res/elements/a1.plist"}
BORDER_LENGTH = 52  # the picture's length


def border_cities():
    """Segment number -> the cities whose rows list it, read from the table the rules use."""
    with open(os.path.join(REPO, BORDER_TABLE), encoding="utf-8") as f:
        source = f.read()
    cities = {}
    for row in re.finditer(r"\{([-0-9, ]+)\},\s*// (\d+)", source):
        for number in row.group(1).split(","):
            if int(number) != -1:
                cities.setdefault(int(number), []).append(int(row.group(2)))
    return cities


def border_nodes(world, segments, buttons):
    neighbours = {c["id"]: set(c["neighbours"]) for c in world["cities"]}
    where = {b["tag"]: b["position"] for b in buttons}
    cities = border_cities()
    nodes = []
    for old in segments:
        node = {"type": "ImageView", "name": old["name"], "tag": old["tag"]}
        pair = cities.get(old["tag"], [])
        if len(pair) == 2 and pair[1] in neighbours.get(pair[0], ()):
            (ax, ay), (bx, by) = where[pair[0]], where[pair[1]]
            across = math.degrees(math.atan2(by - ay, bx - ax)) + 90
            node["position"] = [round((ax + bx) / 2, 1), round((ay + by) / 2, 1)]
            node["scale"] = [round(max(0.4, 0.45 * math.hypot(bx - ax, by - ay) / BORDER_LENGTH), 2), 1]
            node["rotation"] = round(-across % 360, 1)
        else:
            node["position"], node["scale"], node["rotation"] = old["position"], [0, 0], old["rotation"]
        node["image"] = BORDER_PICTURE
        node["visible"] = False
        nodes.append(node)
    return nodes


# The strategic map's picture (painted with the big map's ground, tools/worldgen/bigmap.py): node 404 holds it
# as its child 405, stored smaller than the map's design and scaled up to cover it.
MAP_IMAGE_TAG = 404


def map_image_node():
    picture = {"type": "ImageView", "name": "map", "tag": 405, "position": [0, 0], "anchor": [0, 0],
               "scale": [bigmap.WORLD_MAP_SCALE, bigmap.WORLD_MAP_SCALE], "image": {"file": bigmap.WORLD_MAP_PICTURE}}
    return {"type": "Node", "name": "land", "tag": MAP_IMAGE_TAG, "children": [picture]}


def write_world_map_nodes(out, world):
    # The description itself is hand-made: read from the repository, so a fresh folder gets the same output.
    path = os.path.join(REPO, WORLD_MAP_SOURCE)
    with open(path, encoding="utf-8") as f:
        source = json.load(f)
    layer, tooltip = map_nodes(world)
    children = [c for c in source["root"]["children"] if c.get("tag") not in (2, 5, MAP_IMAGE_TAG)]
    buttons = next(c for c in children if c.get("tag") == 1)["children"]
    for node in children:
        if node.get("tag") == 6:
            node["children"] = border_nodes(world, node["children"], buttons)
    # Over the outlines and areas, under the city buttons: after node 6, before node 1.
    at = next(i for i, c in enumerate(children) if c.get("tag") == 1)
    children[at:at] = [layer]
    children.append(tooltip)
    # The land under everything else.
    children.insert(0, map_image_node())
    source["root"]["children"] = children
    out.write_text(WORLD_MAP_SOURCE, json.dumps(source, indent=1) + "\n")


def write_all(out, world, texts):
    for p in points(world):
        texts.add(NAME_TEXT + p["id"] - 1, p["name"])
    for text_id, text in WORLD_SCREEN_TEXTS.items():
        texts.add(text_id, text)
    out.write_rows("config/world/battlefield.txt", "battlefield", table_rows(world))
    write_world_map_nodes(out, world)
