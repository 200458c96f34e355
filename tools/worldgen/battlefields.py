"""The battlefield tables of the campaign fights: one record for every world tile on the straight way between two
neighbouring cities, and the battle-map records those tiles point at."""

from common import comma

FIELD_NAME = 99400  # + neighbour pair index: the battlefield's name
MAP_COUNT = 8


def _line_tiles(a, b):
    """The tiles from a to b (both ends excluded), stepping along the longer axis."""
    (ax, ay), (bx, by) = a, b
    steps = max(abs(bx - ax), abs(by - ay))
    tiles = []
    for s in range(1, steps):
        tiles.append((ax + round((bx - ax) * s / steps), ay + round((by - ay) * s / steps)))
    return tiles


def _pairs(world):
    by_id = {c["id"]: c for c in world["cities"]}
    pairs = []
    for c in world["cities"]:
        for n in c["neighbours"]:
            if n > c["id"] and n in by_id:
                pairs.append((c, by_id[n]))
    return pairs


def city_map_index(cid):
    """The battle-map record a city is besieged on: every city's index names a record."""
    return cid % MAP_COUNT


def field_rows(world, texts):
    city_tiles = {tuple(c["pos"]) for c in world["cities"]}
    seen = set()
    rows = []
    for k, (a, b) in enumerate(_pairs(world)):
        texts.add(FIELD_NAME + k, "Field of %s and %s" % (a["name"], b["name"]))
        for x, y in _line_tiles(a["pos"], b["pos"]):
            if (x, y) in city_tiles or (x, y) in seen:
                continue
            seen.add((x, y))
            da = abs(x - a["pos"][0]) + abs(y - a["pos"][1])
            db = abs(x - b["pos"][0]) + abs(y - b["pos"][1])
            owner = a if da < db else b
            # A tile as far from both cities belongs to neither.
            city = owner["id"] if da != db else -1
            rows.append({"city0": a["id"], "city1": b["id"], "X": x, "Y": y, "ID": FIELD_NAME + k,
                         "BFMap": k % MAP_COUNT, "CityID": city, "WeatherArea": owner["area"] % 4})
    return rows


def map_rows():
    rows = []
    for k in range(MAP_COUNT):
        water = 1 if k == MAP_COUNT - 1 else 0
        row = {"ID": k + 1, "FileName": "bfmap_%02d" % (k + 1), "SoloMaps": comma([1 + k % 3, 4 + k % 2]),
               "WaterBattle": water}
        for i in range(4):
            row["AttPosition%d" % i] = (k + i) % 4
            row["DefPosition%d" % i] = (k + i + 2) % 4
            row["Boat%d" % i] = 32 if not water else 20 + i
            row["CityDefLv%d" % i] = 100 * (i + 1)
        for i in range(3):
            row["Weapon%d" % i] = (k * 3 + i) % 6
        rows.append(row)
    return rows


def weather_rows():
    """Seven weather areas by twelve months: how often each weather kind (fine, cloudy, fog, rain, storm,
    snow) and each of the eight winds comes. The northern areas (0, 1) have snowy winters, the southern ones
    (5, 6) wet summers; numbers are plain weights, not shares."""
    rows = []
    for area in range(7):
        north = max(0, 2 - area)
        south = max(0, area - 4)
        for month in range(1, 13):
            winter = month in (12, 1, 2)
            summer = month in (6, 7, 8)
            weights = [50 - 5 * north, 20, 8 + (4 if month in (3, 4, 10, 11) else 0),
                       10 + (12 * south if summer else 2 * south), 2 + (6 * south if summer else 0),
                       (10 * north if winter else 0)]
            row = {"Area": area, "Month": month}
            for k, w in enumerate(weights):
                row["WeatherType%d" % k] = w
            for k in range(8):
                # The prevailing wind turns with the season; the others share what is left.
                row["WindType%d" % k] = 30 if k == (month // 3 + area) % 8 else 10
            rows.append(row)
    return rows


def write_all(out, world, texts):
    out.write_rows("config/battlefield/battlefieldinfo.txt", "battlefieldinfo", field_rows(world, texts))
    out.write_rows("config/battlefield/battlefieldmapinfo.txt", "battlefieldmapinfo", map_rows())
    out.write_rows("config/battlefield/battlefieldweatherandwindinfo.txt", "battlefieldweatherandwindinfo",
                   weather_rows())
