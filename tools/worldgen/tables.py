"""The configuration row tables under config/: cities, roads, levels, technologies, army types, offices,
careers, disasters, illustrations, tips, banned words, game information and the music lists."""

import math
import random
from xml.sax.saxutils import quoteattr

# Cities whose NPCs never leave (rate 0) and always leave for an enabled neighbour (rate 1); the rest 0.05.
NPC_LEAVE_RATES = {24: 0.0, 25: 1.0}

import marketshop
from battlefields import city_map_index
from common import comma
from texts_cityevents import CITY_EVENTS, EVENT_PAGE_TEXT
from texts_government import APPOINTMENT_CAPTION
from texts_followups import SNIPE_CAPTION

LAND_RADIUS = 70  # the farthest a city's land reaches from its button on the world map's design
KEY_CITIES = (7, 14, 19, 22, 29, 41, 48)

# Generator text ids (see texts.py): one block of a hundred per kind.
TECH_NAME, TECH_DESC, TECH_LAB = 96000, 96100, 96200
CAREER_NAME, CAREER_DESC = 96300, 96400
LEVEL_NAME, PAGE_TEXT, TIP_TEXT = 96500, 96520, 96600
CITY_DESC = 96700


def distance(a, b):
    return math.hypot(a["pos"][0] - b["pos"][0], a["pos"][1] - b["pos"][1])


def road_length(a, b):
    # Roads are measured in days of march: about five per grid cell, never less than ten.
    return max(10, round(distance(a, b) * 5))


def city_rows(world, texts):
    rnd = random.Random(world["meta"]["seed"] + 1)
    rows = []
    for c in world["cities"]:
        cid = c["id"]
        if cid <= 58:
            city_type = 1 if cid in KEY_CITIES else 0
        elif cid <= 107:
            city_type = 2 + cid % 4
        else:
            city_type = 6
        texts.add(CITY_DESC + cid, "%s lies in %s, province of %s." % (
            c["name"], world["areas"][c["area"]], world["states"][c["state"]]))
        attrs = ([179 + cid % 15] if cid % 4 == 0 else []) + ([1 + cid % 10] if cid % 3 == 0 else [])
        attrs = attrs if cid <= 58 else []
        rows.append({
            "ID": cid,
            "Sort": cid,
            "PosX": c["pos"][0],
            "PosY": c["pos"][1],
            "DefenseEnhancement": round(0.6 + 0.1 * rnd.randint(0, 8), 2),
            "Area": c["area"],
            "ArmyType0": rnd.randint(1, 12),
            "ArmyType1": rnd.randint(13, 31),
            "State": c["state"],
            "CityType": city_type,
            "CityType1": city_type,
            "PC": 100 + rnd.randint(0, 20) * 10 if cid <= 58 else 20,
            "BFMap": city_map_index(cid),
            "NPCLeaveRate": NPC_LEAVE_RATES.get(cid, 0.05),
            "Desc": CITY_DESC + cid,
            "Appearance": city_appearance(cid, city_type),
            "AreaSurface": c["area"],
            "specialattributes": comma(attrs),
            "Neighbors": comma(c["neighbours"]),
            "LoanNpc": loan_npcs(world, cid),
        })
    return rows


# The big map's picture of each city kind: the towns grow with their size level (appearance 0); fortresses,
# harbours, passes and the minor capitals have small pictures of their own, the special cities their temples.
MINOR_APPEARANCE = {2: 210, 3: 212, 4: 213, 5: 216}
SPECIAL_APPEARANCE = [219, 221, 222, 223]


def city_appearance(cid, city_type):
    if city_type in MINOR_APPEARANCE:
        return MINOR_APPEARANCE[city_type]
    if city_type == 6:
        return SPECIAL_APPEARANCE[cid % len(SPECIAL_APPEARANCE)]
    return 0


def loan_npcs(world, cid):
    lenders = marketshop.capital_lenders(world, cid)
    if lenders is not None:
        return comma(lenders)
    return comma([cid % 10]) if cid <= 58 and cid % 3 == 0 else ""


def road_rows(world):
    """One row per pair of neighbours; the city manager makes each distance symmetric."""
    by_id = {c["id"]: c for c in world["cities"]}
    seen = set()
    rows = []
    for c in world["cities"]:
        for n in c["neighbours"]:
            pair = (min(c["id"], n), max(c["id"], n))
            if pair in seen:
                continue
            seen.add(pair)
            rows.append({"ID": pair[0], "TargetID": pair[1],
                         "Distance": road_length(by_id[pair[0]], by_id[pair[1]])})
    return rows


def _clip(polygon, px, py, nx, ny, limit):
    """The part of a convex polygon where (x - px, y - py) . (nx, ny) <= limit."""
    out = []
    for k, (ax, ay) in enumerate(polygon):
        bx, by = polygon[(k + 1) % len(polygon)]
        da = (ax - px) * nx + (ay - py) * ny - limit
        db = (bx - px) * nx + (by - py) * ny - limit
        if da <= 0:
            out.append((ax, ay))
        if (da < 0) != (db < 0) and da != db:
            t = da / (da - db)
            out.append((ax + t * (bx - ax), ay + t * (by - ay)))
    return out


def city_polygons(world):
    """The land of each city of 1..107 on the world map, in its 1920 x 1080 design space counted from the
    bottom (where a press on the map picture lands): the points nearer to the city's button than to any other
    city's, at most LAND_RADIUS from it, so that a press anywhere on a camp's land finds one of its cities."""
    from strongpoints import layout_position
    at = {c["id"]: layout_position(c["pos"]) for c in world["cities"]}
    out = []
    for cid in range(1, 108):
        cx, cy = at[cid]
        land = [(cx + LAND_RADIUS * math.cos(math.pi / 8 * k), cy + LAND_RADIUS * math.sin(math.pi / 8 * k))
                for k in range(16)]
        for other, (ox, oy) in sorted(at.items()):
            if other != cid:
                # Half-way to the other city, on the line between them.
                nx, ny = ox - cx, oy - cy
                land = _clip(land, cx, cy, nx, ny, (nx * nx + ny * ny) / 2)
        out.append({"cityId": cid, "posInfo": [{"x": round(x, 1), "y": round(y, 1)} for x, y in land]})
    return {"cityInfo": out}


LEVELS = ["Hamlet", "Village", "Market Town", "Walled Town", "Borough", "City", "Great City", "Provincial Seat",
          "Royal City", "Crown City"]


def level_rows(texts):
    rows = []
    for i, name in enumerate(LEVELS):
        texts.add(LEVEL_NAME + i, name)
        f = i + 1
        rows.append({"PeopleLimit": 100000 * f * f // 2 + 50000, "AgricultureLimit": 500 + 500 * f,
                     "IrrigationLimit": 400 + 400 * f, "BusinessLimit": 500 + 500 * f,
                     "SafetyLimit": 800 if i < 5 else 1000, "DefenceLimit": 300 + 700 * f,
                     "DimensionsLanguageID": LEVEL_NAME + i})
    return rows


TECH_CLASSES = ["Fields", "Markets", "Walls", "Arms"]
TECH_WORDS = ["Furrow", "Terrace", "Canal", "Granary", "Orchard", "Seed", "Plough", "Mill", "Weir", "Dyke",
              "Ledger", "Coin", "Caravan", "Harbour", "Guild", "Fair", "Toll", "Scale", "Warehouse", "Bank",
              "Rampart", "Moat", "Tower", "Gatehouse", "Bastion", "Palisade", "Beacon", "Citadel", "Sally", "Watch",
              "Spear", "Bow", "Saddle", "Shield", "Banner", "Drill", "Forge", "Ram", "Sling", "Galley"]
TECH_STAGES = ["Basic", "Improved", "Master"]
# Master technologies train a second ability besides their class's (agriculture, business, defence, 14); the
# others name none (-1).
TECH_SECOND_ABILITY = [18, 19, 21, 14]


# The effect line of a technology: its hall's gain, filled with the technology's bonus in per cent.
TECH_EFFECT = 96220
TECH_EFFECTS = ["fields yield %.0f%% more grain", "markets bring %.0f%% more coin", "walls stand %.0f%% stronger",
                "troops strike %.0f%% harder"]


def technology_name(tid):
    """A technology's name: its stage and its hall's word."""
    cls = (tid - 1) % 4
    word = TECH_WORDS[cls * 10 + (tid - 1) // 4 % 10]
    stage = min(2, (tid - 1) // 40 + ((tid - 1) // 4 % 10 >= 5))
    return "%s %s" % (TECH_STAGES[stage], word)


def technology_rows(world, texts):
    """Technologies 1..81; the loader keeps entry 0 empty, so the file starts with technology 1."""
    rnd = random.Random(world["meta"]["seed"] + 2)
    for k, name in enumerate(TECH_CLASSES):
        texts.add(TECH_LAB + k, name + " Hall")
        texts.add(TECH_EFFECT + k, TECH_EFFECTS[k])
    rows = []
    for tid in range(1, 82):
        cls = (tid - 1) % 4
        stage = min(2, (tid - 1) // 40 + ((tid - 1) // 4 % 10 >= 5))
        name = technology_name(tid)
        texts.add(TECH_NAME + tid, name)
        texts.add(TECH_DESC + tid, "Research of %s in the %s Hall." % (name.lower(), TECH_CLASSES[cls]))
        parent = tid - 4 if tid > 4 else 0
        rows.append({"ID": tid, "Class": cls, "Name": TECH_NAME + tid, "Sort": tid, "LabName": TECH_LAB + cls,
                     "Parent0": parent, "Parent1": tid - 8 if tid > 8 and tid % 3 == 0 else 0,
                     "Day": 30 + 10 * stage + rnd.randint(0, 3) * 5, "Money": 500 * (stage + 1) + tid * 20,
                     "ImportantTrait": 0, "GeneralAbility0": 10 + cls, "GeneralAbilityValue0": 40 + 10 * stage,
                     "GeneralAbility1": TECH_SECOND_ABILITY[cls] if stage == 2 else -1,
                     "GeneralAbilityValue1": 30 if stage == 2 else 0, "NoOpen": 0 if tid % 27 == 0 else 1,
                     "Describe": TECH_EFFECT + cls, "Describe1": TECH_DESC + tid, "SelGeneralType": 0,
                     "GeneralSortName": 0, "PlusType": tid % 20, "PlusValue": round(0.02 * (stage + 1), 2)})
    return rows


def technology_order_rows(world):
    """Twenty research orders over technologies 1..81: each favours one hall (the type's class first within
    every tier of four) and the later types shuffle the order of the halls with the world's seed."""
    rnd = random.Random(world["meta"]["seed"] + 3)
    rows = []
    for order_type in range(20):
        halls = [(order_type + k) % 4 for k in range(4)]
        if order_type >= 4:
            rnd.shuffle(halls)
        ids = sorted(range(1, 82), key=lambda tid: ((tid - 1) // 4, halls.index((tid - 1) % 4)))
        rows.append({"ID": order_type, "Order": ",".join(str(tid) for tid in ids)})
    return rows


# Army types 1..31 have garrison slots in every city; 32..57 are rows of their own so that a type's number
# stays its row position (52, 54, 56 and 57 are the beast companies of the sacred cities). The battle builds
# each type's unit by its class: 1 foot, 2 horse, 3 bows, 4 the boats and the fire ship, 5 the siege machines
# and works; 46 and 47 are the forms of dismounted horse, 48 to 57 the special companies.
ARMY_NAMES = ["Spearmen", "Shieldmen", "Axemen", "Wall Climbers", "Swordsmen", "Pikemen", "Halberdiers",
              "Shieldwall", "Vanguard", "Rebel Band", "Hill Clans", "Marsh Rangers", "Light Horse", "Heavy Horse",
              "Steppe Riders", "Bear Riders", "White Horse", "Tiger Riders", "War Elephants", "Raiders",
              "Northern Riders", "Plains Riders", "Lancers", "Rebel Riders", "Archers", "Crossbowmen", "Longbowmen",
              "Repeater Crossbows", "Skirmishers", "Rebel Archers", "Royal Guard", "River Boats", "War Galleys",
              "Tower Ships", "Great Ships", "Fire Ships", "Bolt Battery", "Battering Rams", "Siege Towers",
              "Catapults", "Stone Carts", "Gate Carts", "Barricades", "City Gate", "Camp Banner",
              "Dismounted Archers", "Dismounted Riders", "Great Beast", "Lesser Beast", "Iron Riders",
              "Western Elite"]
BEASTS = {52: "Stone Bear Company", 53: "Wicker Archers", 54: "Storm Hawk Company", 55: "Ashen Archers",
          56: "Ember Wolf Company", 57: "Tide Serpent Company"}
# The types 32..57 no stage can name: the game reads the boats' and engines' names from the troop panel's
# texts, the others' from 38600 + type.
UNSTAGED_NAME = 38600
UNSTAGED_OWN_NAMES = [36] + list(range(42, 58))


def army_class(n):
    if 1 <= n <= 12 or n in (31, 47):
        return 1
    if 13 <= n <= 24 or 48 <= n <= 51 or n in (56, 57):
        return 2
    if 25 <= n <= 30 or n == 46 or 52 <= n <= 55:
        return 3
    return 4 if 32 <= n <= 36 else 5


def army_move_points(cls):
    # A grass tile costs 5 points (a road 4, a forest 13): foot and archers cross four grass tiles a round,
    # horse six, boats five, engines two.
    return {2: 30, 4: 25, 5: 10}.get(cls, 20)


def army_name(n):
    if 1 <= n <= len(ARMY_NAMES):
        return ARMY_NAMES[n - 1]
    return BEASTS[n]


# The technology a type's men, mounts, hulls or timbers wait on, by name; the plain foot types need none.
ARMY_TECHNOLOGIES = dict(
    [(n, "Basic Saddle") for n in range(13, 25)] + [(n, "Basic Bow") for n in range(25, 31)] +
    [(31, "Basic Banner"), (32, "Improved Galley"), (33, "Improved Galley"), (34, "Master Galley"),
     (35, "Master Galley"), (36, "Master Galley"), (37, "Improved Bow"), (38, "Improved Ram"), (39, "Master Ram"),
     (40, "Improved Sling"), (41, "Master Sling"), (42, "Improved Ram"), (43, "Improved Palisade"),
     (44, "Basic Gatehouse"), (45, "Basic Banner"), (46, "Basic Bow"), (47, "Basic Saddle")] +
    [(n, "Improved Saddle") for n in (48, 49, 50, 51, 56, 57)] + [(n, "Improved Bow") for n in range(52, 56)])


def army_required_technology(n):
    name = ARMY_TECHNOLOGIES.get(n)
    if name is None:
        return 0
    return next(tid for tid in range(1, 82) if technology_name(tid) == name)


def army_rows(world):
    from armydetails import army_detail_columns  # it names the types through this module

    rnd = random.Random(world["meta"]["seed"] + 3)
    rows = []
    for n in range(1, 58):
        cls = army_class(n)
        long_range = cls in (3, 4)
        base = 40 + rnd.randint(0, 30)
        rows.append({
            "Type": n, "Class": cls, "ResName": "army_%02d" % n, "NeedItemId": 0,
            "LongAttack": base + (30 if long_range else 0), "ShortAttack": base + (0 if long_range else 30),
            "LongDefense": base, "ShortDefense": base + 10, "Destroy": 60 if cls == 5 else 10,
            "Flexible": 50 + rnd.randint(0, 30), "Range": 3 if long_range else 1,
            "MovePoint": army_move_points(cls),
            # The shadow lies under the 96-pixel figures. The name flag is borne low before the figure, over its
            # legs, the troop number just under it: the rows lie 84 pixels apart, about a figure's height, so a
            # flag raised over the head covered the unit on the tile above, and one on the chest the side's
            # colours of its own; the target mark, 30 under the flag's point, rings the flag's letter.
            "Shadow": cls % 3, "Radius": 34 if cls % 3 else 22, "FlagHight": 22,
            "CostMoney": round(1.0 + 0.1 * (n % 10), 1), "CostFood": 0.5, "CityCost": 0.02, "FightCost": 0.01,
            "CityMoneyCost": 0.01, "MustTech1": army_required_technology(n), "MustTech2": 0,
            "MustGeneralDesc": 0, "MustCityDesc": 0, "SpecialSkill": 0, "SpecialSkillDesc": 0,
            "SkillDesc1": 0, "SkillDesc2": 0, "Ncoef": 1.0, "SoloModel": n % 25, "SoloSkill1": 0, "SoloSkill2": 0,
            "CounterSkill": 0, "SoloHP": 100, "AttributeNameID": 0, "CounterNameID": 0, "R_CounterNameID": 0,
        })
        rows[-1].update(army_detail_columns(n))
    return rows


def office_key(office_id):
    """The office-name key shared by a band of offices: the stage's office-name list uses the same keys."""
    keys = office_keys()
    return max(k for k in keys if k <= office_id)


def office_keys():
    keys = [0] + list(range(1, 132, 5)) + list(range(136, 182, 3)) + [184, 187, 190]
    return keys + list(range(193, 338))


RANKS = ["Clerk", "Warden", "Reeve", "Marshal", "Prefect", "Castellan", "Provost", "Legate", "Herald", "Justiciar",
         "Steward", "Bailiff", "Constable", "Seneschal", "Chancellor"]
RULERS = {335: "High Protector", 336: "Sovereign Prince", 337: "Crowned Sovereign"}


def office_level(office_id):
    """The rank level of an office: twelve steps from the lowest office to the rulers' titles."""
    return 0 if office_id == 0 else 1 + office_id * 12 // 338


def office_is_civil(office_id):
    # Even bands are civil (class 0 types), odd bands military (class 1 types).
    return (office_key(office_id) // 5) % 2 == 0


def office_name_key(office_id):
    """The office whose name an office bears: the first of its band at its rank level. A band that a level step
    crosses has a name for each part, so that every name tells the rank level of the offices that bear it."""
    key, level = office_key(office_id), office_level(office_id)
    return min(oid for oid in range(key, office_id + 1) if office_level(oid) == level)


def office_names():
    """Name text per name key: the rank level's ordinal, and a title of its own among the names of that level and
    branch, rising with the offices."""
    names = {0: "No Office"}
    titles = {}
    for key in sorted({office_name_key(oid) for oid in range(1, 338)}):
        if key in RULERS:
            names[key] = RULERS[key]
            continue
        level, civil = office_level(key), office_is_civil(key)
        n = titles.get((level, civil), 0)
        titles[(level, civil)] = n + 1
        names[key] = "%s %s of the %s Rank" % ("Civil" if civil else "Field", RANKS[n], _ordinal(level))
    return names


def _ordinal(n):
    return "%d%s" % (n, "th" if 10 <= n % 100 <= 20 else {1: "st", 2: "nd", 3: "rd"}.get(n % 10, "th"))


# An office's unused condition and bonus slots name no ability: ability 0 is a real one (command).
NO_ABILITY = -1


def office_rows(texts):
    for key, name in office_names().items():
        texts.add(7200 + key, name)
    rows = []
    for oid in range(0, 338):
        level = office_level(oid)
        civil = office_is_civil(oid)
        otype = (0, 2, 4, 7, 9, 10)[oid % 6] if civil else (1, 3, 5, 6, 8, 11)[oid % 6]
        rows.append({"ID": oid, "Type": otype, "Name": 7200 + office_name_key(oid), "Sort": oid, "Exploit": oid * 150,
                     "ConditionAbility0": 10 if civil else 11, "ConditionAbility0Value": min(95, 20 + oid // 5),
                     "ConditionAbility1": NO_ABILITY, "ConditionAbility1Value": 0, "Level": level,
                     "Soldiers": 0 if oid == 0 else 1000 + oid * 150, "Wages": oid * 3, "Loyalty": level,
                     "Prestige": oid * 10, "Ability0": 10 if civil else 11, "Ability0Value": level,
                     "Ability1": NO_ABILITY, "Ability1Value": 0, "Ability2": NO_ABILITY, "Ability2Value": 0,
                     "Skill": 0, "SkillValue": 0, "ContributionsCost": oid * 20})
    return rows


CAREERS = [["Farmhand", "Scribe", "Tutor", "Magistrate", "Sage", "Grand Sage"],
           ["Recruit", "Sergeant", "Captain", "Commander", "General", "Grand Marshal"],
           ["Pedlar", "Trader", "Merchant", "Guild Master"],
           ["Wanderer", "Knight-errant", "Champion"]]


def career_rows(texts):
    rows = []
    for ctype, names in enumerate(CAREERS):
        for pos, name in enumerate(names):
            cid = ctype * 10 + pos + 1
            texts.add(CAREER_NAME + cid, name)
            texts.add(CAREER_DESC + cid, "A %s of Varkelm." % name.lower())
            rows.append({"ID": cid, "Name": CAREER_NAME + cid, "Type": ctype, "Desc": CAREER_DESC + cid,
                         "ConditionPrestige": pos * 500, "Ability0": 10 + ctype, "Ability0Value": pos + 1,
                         "Ability1": 0, "Ability1Value": 0, "Ability2": 0, "Ability2Value": 0,
                         "Skill": ctype, "SkillValue": pos, "AddtionPrestige": pos * 50})
    return rows


def disaster_rows(world):
    """Seven areas by twelve months: floods in spring, droughts in summer, cold in winter."""
    rows = []
    for area in range(7):
        for month in range(1, 13):
            season = math.sin((month - 3) / 12 * 2 * math.pi)
            rates = [max(0.0, 0.02 + 0.02 * season), max(0.0, 0.02 - 0.02 * season), 0.01, 0.005 + 0.001 * area,
                     0.01 if month in (11, 12, 1, 2) else 0.0, 0.0, 0.01, 0.0, 0.0]
            row = {"ID": area * 12 + month, "Area": area, "Month": month}
            for k, r in enumerate(rates):
                row["Disaster%d" % k] = round(r, 4)
            rows.append(row)
    return rows


PAGES = ["Banners on the Road", "The Council Hall", "Fire on the Walls", "A Quiet Harvest", "The Flooded Plain",
         "Locusts over the Fields", "The Shaking Earth", "Fever in the Streets", "The Crowned Seat",
         "Envoys at the Gate", "The Sworn Alliance", "Night Raid"]
ILLUSTRATIONS = 80  # illustration numbers 0..79; 0..10 are the disaster kinds, 69 the coalition


# The opening speech's page (illustration 19) takes the caption the attack pictures' volley shares (2814, the
# speaker's name and the closing line 3025); the page that names a fallen general (54) has its own.
OPENING_SPEECH, OPENING_SPEECH_TAIL = 2814, 3025
FALL_CAPTION = 2817
# The departure of an army (illustration 26) names its leader and the city it marches on; the dispatch of
# officers shows the same illustration with words of its own.
DEPARTURE_CAPTION = 96532
BATTLE_PAGES = [(19, OPENING_SPEECH), (54, FALL_CAPTION), (26, DEPARTURE_CAPTION)]


def illustration_tables(texts):
    pages = []
    for i, caption in enumerate(PAGES):
        texts.add(PAGE_TEXT + i, caption)
        pages.append({"ID": i + 1, "Resource": "illustration_%02d.csb" % i, "TextID": PAGE_TEXT + i, "Time": 3,
                      "WndType": i % 2, "Sound": "environment_%d.ogg" % (i % 3) if i % 4 != 3 else ""})
    # The city events' illustrations show their kind's picture with a caption naming the struck cities.
    event_pages = {}
    for kind in CITY_EVENTS:
        event_pages[kind] = len(pages)
        pages.append(dict(pages[kind], ID=len(pages) + 1, TextID=EVENT_PAGE_TEXT + kind))
    # The appointment page announces new camp officers on illustration 28 under its own caption's text id.
    own_caption = {28: len(pages)}
    pages.append(dict(pages[28 % len(PAGES)], ID=len(pages) + 1, TextID=APPOINTMENT_CAPTION))
    for n, text_id in BATTLE_PAGES:
        own_caption[n] = len(pages)
        pages.append(dict(pages[n % len(PAGES)], ID=len(pages) + 1, TextID=text_id))
    texts.add(FALL_CAPTION, "%s has fallen, and a shudder runs along the lines.")
    texts.add(DEPARTURE_CAPTION, "%s leads the army out against %s.")
    texts.add(OPENING_SPEECH_TAIL, "men take heart: this field shall be ours!")
    # The sniper's illustration tells who was struck by whom, with what, and how badly.
    own_caption[37] = len(pages)
    pages.append(dict(pages[37 % len(PAGES)], ID=len(pages) + 1, TextID=SNIPE_CAPTION))
    entries = []
    for n in range(ILLUSTRATIONS):
        first = n % len(PAGES)
        second = (n + 5) % len(PAGES) if n % 7 == 0 else -1
        if n in event_pages:
            first, second = event_pages[n], -1
        if n in own_caption:
            first, second = own_caption[n], -1
        entries.append({"ID": n, "Info0": first, "Info1": second, "Info2": -1, "Info3": -1})
    import gameflow  # it builds on the page list above

    entries += gameflow.extra_entries(pages, ILLUSTRATIONS)
    import recruiting  # so do the pages that win generals over

    recruiting.extra_illustrations(pages, entries)
    import attackpages  # and the attack action's pictures

    attackpages.add_texts(texts)
    attackpages.extra_illustrations(pages, entries)
    import texts_armyorders  # the training and transport pages' captions

    texts_armyorders.extra_illustrations(pages, entries)
    import diplomacy  # the envoy's departure and the joint attack, up to 123

    diplomacy.add_texts(texts)
    diplomacy.extra_illustrations(pages, entries)
    import texts_politics  # and the succession's announcement, 124

    texts_politics.extra_illustrations(pages, entries)
    import texts_officers  # the handle page's dismissal, release and execution

    texts_officers.extra_illustrations(pages, entries)
    import texts_technology  # the research's start

    texts_technology.extra_illustrations(pages, entries)
    marketshop.loan_illustrations(pages, entries, texts)
    return pages, entries


TIP_BUTTONS = ["Button_EndTurn", "Button_Save", "Button_Load", "Button_Settings", "Button_WorldMap",
               "Button_Report", "Button_Diplomacy", "Button_Military", "Button_Officers", "Button_City"]
TIP_TEXTS = ["End the month", "Save the game", "Load a game", "Change the settings", "Open the world map",
             "Read the reports", "Deal with other camps", "Command the armies", "Manage the officers",
             "Govern the city"]


def tip_rows(texts):
    rows = []
    for i, (btn, text) in enumerate(zip(TIP_BUTTONS, TIP_TEXTS)):
        texts.add(TIP_TEXT + i, text)
        rows.append({"ID": i + 1, "LanguageID": TIP_TEXT + i, "BtnName": btn})
    import visitors

    return rows + visitors.tip_rows(texts, len(rows) + 1)


# Invented rude words of Varkelm; the all-mask entries show that the loader skips them.
BANNED = ["grakk", "snotwit", "mudgullet", "blatherskite", "zorb", "*", "**"]


def banned_words_xml():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<items>"]
    lines += ["  <item value=%s/>" % quoteattr(w) for w in BANNED]
    lines.append("</items>")
    return "\n".join(lines) + "\n"


def game_info(world):
    meta = world["meta"]
    # The data-file key is a setting of its own at the root, beside the window settings.
    return {"GameInfo": {"gameTitle_en": meta["title"], "resolutionWidth": 1280, "resolutionHeight": 720,
                         "window": 1}, "scrambleKey": meta["scrambleKey"],
            # The save list: files above this size are not read; the tail's master value (see SaveScan.h).
            "saveFileMaxBytes": 64 * 1024 * 1024, "saveTailMaster": 0x7E1A9C35}


MUSIC = ["sound/music/theme_dawn.ogg", "sound/music/theme_march.ogg", "sound/music/theme_court.ogg",
         "sound/music/theme_field.ogg", "sound/music/theme_victory.ogg", "sound/music/theme_dusk.ogg"]
MUSIC_KEYS = [
    ("gameStartBg", [0, 5]), ("diplomacyBg", [2]), ("autobattleBg", [1]), ("battlefieldLayoutBg", [3]),
    ("leafcardBg", [2]), ("soloBg", [1]), ("bigmapBg", [0, 1, 3, 5]), ("cityBg", [0, 2, 3, 5]),
    ("fightworkstateBg", [1, 3, 5, 0, 3, 1, 0, 5, 1, 3, 5, 0]), ("gameendBg", [4, 5]),
]


def sound_config():
    return {"bgMusicConfig": [{"key": key, "path": [{"path": MUSIC[i]} for i in idx]} for key, idx in MUSIC_KEYS]}


# City special attributes: a few local features and the produce attributes 179..193, whose name text ids and
# produce items are fixed by the rules (attribute -> name text id).
PRODUCE_NAME = {179: 524, 180: 529, 181: 522, 182: 525, 183: 530, 184: 521, 185: 528, 186: 527, 187: 532, 188: 526,
                189: 531, 190: 520, 191: 534, 192: 523, 193: 533}
FEATURES = ["Old Walls", "River Ford", "Deep Well", "Hill Fort", "Salt Marsh", "Great Market", "Shrine of Quell",
            "Horse Meadows", "Cedar Woods", "Iron Hills"]
FEATURE_TEXT = 97000  # + 4 * id: name, description, condition, effect


def special_attribute_rows(texts):
    rows = []
    for aid in list(range(1, len(FEATURES) + 1)) + sorted(PRODUCE_NAME):
        base = FEATURE_TEXT + 4 * aid
        if aid in PRODUCE_NAME:
            name_id = PRODUCE_NAME[aid]
        else:
            name_id = base
            texts.add(base, FEATURES[aid - 1])
        texts.add(base + 1, "A local feature of the city.")
        texts.add(base + 2, "Needs the city to be well developed." if aid > 5 else "Always present.")
        texts.add(base + 3, "Produces goods for its lord." if aid in PRODUCE_NAME else "Strengthens the city.")
        rows.append({"ID": aid, "NAME": name_id, "Class": 1 if aid in PRODUCE_NAME else 0, "Desc": base + 1,
                     "ConditionDesc": base + 2, "EffectDesc": base + 3, "Function": 0, "TechCondition1": 0,
                     "TechCondition2": 0, "GeneralCondition1": 0, "GeneralCondition2": 0,
                     "CityAttributeName1": 0 if aid > 5 else -1, "CityAttributeValue1": 300 if aid > 5 else 0,
                     "CityAttributeName2": -1, "CityAttributeValue2": 0, "BrotherCity1": 0, "BrotherCity2": 0,
                     "BrotherCity3": 0, "BrotherCity4": 0, "Specialty": "", "Rate": 0.1 if aid in PRODUCE_NAME else 0})
    return rows


def write_all(out, world, texts):
    out.write_rows("config/world/cityspecialattributes.txt", "cityspecialattributes", special_attribute_rows(texts))
    out.write_rows("config/world/city.txt", "city", city_rows(world, texts))
    out.write_rows("config/world/worldpath.txt", "worldpath", road_rows(world))
    out.write_json("config/world/cityPosInfo.json", city_polygons(world))
    out.write_rows("config/world/citydimensions.txt", "citydimensions", level_rows(texts))
    technologies = technology_rows(world, texts)
    out.write_rows("config/world/technology.txt", "technology", technologies)
    import diplomacy  # the envoy screen's icons of the technologies

    diplomacy.write_technology_icons(out, technologies, texts)
    out.write_rows("config/world/technologyorder.txt", "technologyorder", technology_order_rows(world))
    out.write_rows("config/army/armytype.txt", "armytype", army_rows(world))
    out.write_rows("config/general/official.txt", "official", office_rows(texts))
    out.write_rows("config/general/curriculumvitae.txt", "curriculumvitae", career_rows(texts))
    out.write_rows("config/utility/disasterinfo.txt", "disasterinfo", disaster_rows(world))
    pages, entries = illustration_tables(texts)
    out.write_rows("config/utility/illustrationinfo.txt", "illustrationinfo", pages)
    out.write_rows("config/utility/illustration.txt", "illustration", entries)
    out.write_rows("config/utility/tipsbtnbindinfo.txt", "tipsbtnbindinfo", tip_rows(texts))
    out.write_text("config/utility/filterword.xml", banned_words_xml())
    out.write_json("config/gameInfo.json", game_info(world))
    out.write_json("config/soundConfig.json", sound_config())
