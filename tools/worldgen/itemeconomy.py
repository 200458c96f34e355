"""The item economy of the sample world: shop and reward lists, forge rules and templates, dispatch tables."""

import random

import marketshop

TASK_TEXT = 98900  # + 2 * task number (name, description)
REQUIREMENT_TEXT = 98960  # + requirement kind
BOARD_TEXT = 98980  # + board id
# The weapons' item ids, the n-th weapon of type 4 + n: ids 1 to 3 belong to the horse show's substitute horses,
# so the first three weapons are 13 to 15. The forge's templates make their weapons after these.
WEAPON_IDS = [13, 14, 15] + list(range(4, 13))
PERSON_NAMES = ["Old Ferrier", "River Guide", "Salt Merchant", "Hill Shepherd", "Tower Scribe", "Lamp Keeper",
                "Wandering Monk", "Bridge Warden", "Drover", "Tinker", "Herbalist", "Falconer", "Boatwright",
                "Charcoal Burner", "Stonecutter", "Ropewalker", "Cooper", "Mapmaker", "Beekeeper", "Glassblower",
                "Ferryman", "Toll Keeper", "Horse Trader", "Well Digger", "Net Mender", "Lute Player", "Dyer",
                "Sawyer", "Chandler", "Potter", "Cartwright", "Trapper", "Vintner", "Miller", "Weaver", "Smith"]
# What each requirement kind tests, named as the dispatch rule tests it: one chosen general's ability (8
# Swordplay, 14 Deception, 0 Command, 1 Valour, 2 Wit, 3 Rule, 22 Recruiting), a named general, a head count or
# the capital's stores.
REQUIREMENTS = {1: "Swordplay of one general", 2: "A named general in the group", 3: "Generals in the group",
                4: "Money in the capital", 5: "Food in the capital", 6: "Deception of one general",
                7: "Command of one general", 8: "Valour of one general", 9: "Wit of one general",
                10: "Rule of one general", 11: "Recruiting of one general"}
TEXTS = {81043: "Hold the city of %s", 81044: "Hold every city of %s", 81045: "Serving with you: %s",
         80955: "The leader's prestige reaches %s", 81057: "With %s: a better chance",
         81058: "With %s: more of the special reward", 81059: "With %s: larger rewards",
         81060: "A general with %s: larger rewards", 81061: "A general with %s: better chance and rewards",
         80939: "Money", 80940: "Food", 80941: "Weapons", 80942: "Armour", 80943: "Horses", 80944: "Books",
         80945: "Medicine", 80946: "Treasures", 81099: "a little", 81100: "some", 81101: "plenty",
         80931: "Dispatch task", 90: "Coming home", 5203: "%s forged %s for us.",
         5204: "%s melted the three pieces into %s.", 5205: "%s could not forge the %s: the work failed.",
         5206: "%s could not fuse the pieces into a %s: the work failed."}


def shop_rows(rnd):
    ids = list(range(1, 21)) + list(range(21, 31)) + [61, 62, 63, 520, 521, 522, 523]
    rows = [{"ID": i, "Rate": 0 if i == 20 else rnd.randint(1, 9) * (4 if i >= 61 else 1)} for i in ids]
    return rows + marketshop.lucky_shop_rows()


def id_rows(ids, **extra):
    rows = []
    for i in ids:
        row = {"ID": i}
        row.update(extra)
        rows.append(row)
    return rows


def shenshou_rows():
    rows = []
    for typ in range(4):
        rows += [{"ID": 92201 + 10 * typ + k, "Type": typ} for k in range(3)]
    return rows + [{"ID": 92297, "Type": 4}]


def flower_rows():
    rows = []
    for n in range(9):
        rows.append({"ID": 90000 + n, "rate": 10 + 5 * n, "type": 1 + n % 3})
    return rows + [{"ID": 61, "rate": 30, "type": 2}] + card_visitor_rows()


def card_visitor_rows():
    """The card visitor's and the card players' prizes: two items the tables know and one id they do not,
    which the draw passes over."""
    return [{"ID": 77777, "rate": 100, "type": 3}, {"ID": 62, "rate": 60, "type": 3},
            {"ID": 63, "rate": 40, "type": 1}]


# The horse race's prizes: type 1 the champions' list a new game seeds (the filter keeps class 2 only), type 2
# the common pool the runners-up draw from.
HORSE_RACE_PRIZES = [(31, 1, 2), (32, 1, 1), (33, 1, 3), (34, 2, 1), (35, 2, 2), (36, 2, 3), (41, 2, 1), (42, 2, 2)]


def horse_rows():
    return [{"ID": iid, "type": typ, "class": cls} for iid, typ, cls in HORSE_RACE_PRIZES]


def forge_rule_rows():
    rows = []
    for typ in (5, 6, 7, 8):
        for forge, low, high in ((1, 1, 4), (2, 4, 7), (3, 7, 10)):
            rows.append({"ForgType": forge, "Class": 2, "Type": typ, "LvlRange": "%d,%d" % (low, high),
                         "Material1": 520, "Material2": 521, "MaterialNum1": forge, "MaterialNum2": forge - 1,
                         "CostMoney": 400 * forge})
    return rows


def weapon_id(typ):
    return WEAPON_IDS[typ - 5]


def forge_template_rows(rnd):
    rows = []
    for typ in (5, 6, 7, 8):
        for level in range(1, 11):
            lo = 1 + level // 2
            rows.append({"Lvl": level, "Type": typ, "Attr1": "%d" % rnd.choice([0, 1, 3, 4]),
                         "AttrVlaue1": "%d,%d" % (lo, lo + 3), "Attr2": "0,4,9,12,17,20",
                         "AttrVlaue2": "%d,%d" % (1, 1 + level // 3), "Attr3": "5,13,22,25,28",
                         "AttrVlaue3": "%d,%d" % (1, 2 + level // 3), "Skill1": "3,7,11", "Skill2": "2,8,15",
                         "Effect1": "39,41,52", "EffectValue1": 2 + level, "Effect2": "29,42,53",
                         "EffectValue2": 1 + level // 2, "ModeItem": weapon_id(typ)})
    return rows


def special_rewards(n):
    """A task's special rewards: stackable materials, whose instances exist from the start of a game (the
    campaign's own item ids are made only as the campaign makes them, so a reward of one would be lost)."""
    return [{"ItemID": 524 + n % 5, "Num": 1}, {"ItemID": 529 + n % 6, "Num": 1}]


def dispatch_task_rows(texts):
    rows = []
    plans = [  # (level, months, probability, requirement, extra point, risk)
        (1, 2, 30, [(4, 800)], [(3, 1410, 10)], [(2, 3000)]),
        (1, 3, 35, [(5, 1200)], [(1, 1412, 15)], [(1, 500), (2, 4000)]),
        (2, 3, 40, [(1, 80), (4, 1500)], [(2, 1440, 1)], [(2, 6000)]),
        (2, 4, 45, [(11, 3)], [(5, 12, 10)], [(3, 2500)]),
        (3, 4, 50, [(6, 80), (5, 2000)], [(4, 30, 5)], [(3, 5000), (4, 800)]),
        (3, 5, 55, [(3, 4)], [(3, 1420, 20)], [(4, 1500)]),
        (4, 6, 60, [(2, 1), (4, 3000)], [(1, 1445, 10)], [(3, 8000)]),
        (4, 6, 65, [(8, 85)], [(2, 1430, 2)], [(4, 3000)]),
    ]
    for n, (level, months, chance, reqs, extras, risks) in enumerate(plans, 1):
        texts.add(TASK_TEXT + 2 * n, "Task %d of the outlands" % n)
        texts.add(TASK_TEXT + 2 * n + 1, "Generals go out for %d months." % months)
        rows.append({
            "m_nId": 100 + n, "m_nName": TASK_TEXT + 2 * n, "m_nDesc": TASK_TEXT + 2 * n + 1, "m_nLevel": level,
            "m_nOpenCondition": [{"Condition": (0, 1, 2, 3, 4)[n % 5], "Param": (0, 2, 1, 1, 50)[n % 5]}],
            "m_nDuration": months, "m_nIRewardProbability": chance,
            "m_nRequirement": [{"Requirement": k, "Param": p} for k, p in reqs],
            "m_nRequirementDesc": REQUIREMENT_TEXT + n,
            "m_nExtraPoint": [{"ExtraPoint": k, "Param": p, "Param1": b} for k, p, b in extras],
            "m_nRiskFactor": [{"RiskFactor": k, "Param": p} for k, p in risks],
            "m_nCReward": [{"Currency": 1, "Num": 300 * level}, {"Currency": 2, "Num": 500 * level}],
            "m_nIReward": [{"ItemID": 61 + n % 3, "Num": level}],
            "m_nIRewardExtra1": [{"ItemID": 520 + n % 4, "Num": 2}],
            "m_nIRewardExtra2": special_rewards(n),
            "m_nOutputShow": [{"Output": 1, "Num": min(3, level)}, {"Output": 7, "Num": 1}],
        })
    return rows


def great_dispatch_task(texts, n):
    """The top task: level 5, always open, for a troop of four that the capital's money and food fit out."""
    texts.add(TASK_TEXT + 2 * n, "The great outland muster")
    texts.add(TASK_TEXT + 2 * n + 1, "Four generals go out for 2 months with the capital's money and grain.")
    return {
        "m_nId": 100 + n, "m_nName": TASK_TEXT + 2 * n, "m_nDesc": TASK_TEXT + 2 * n + 1, "m_nLevel": 5,
        "m_nOpenCondition": [{"Condition": 0, "Param": 0}], "m_nDuration": 2, "m_nIRewardProbability": 70,
        "m_nRequirement": [{"Requirement": 3, "Param": 4}, {"Requirement": 4, "Param": 1000},
                           {"Requirement": 5, "Param": 1000}],
        "m_nRequirementDesc": REQUIREMENT_TEXT + n,
        "m_nExtraPoint": [{"ExtraPoint": 3, "Param": 1410, "Param1": 10}],
        "m_nRiskFactor": [{"RiskFactor": 2, "Param": 3000}],
        "m_nCReward": [{"Currency": 1, "Num": 1500}, {"Currency": 2, "Num": 2500}],
        "m_nIReward": [{"ItemID": 61, "Num": 5}],
        "m_nIRewardExtra1": [{"ItemID": 520, "Num": 2}],
        "m_nIRewardExtra2": special_rewards(n),
        "m_nOutputShow": [{"Output": 1, "Num": 3}, {"Output": 7, "Num": 1}],
    }


def write_all(out, world, texts):
    rnd = random.Random(world["meta"]["seed"] + 40)
    for text_id, text in TEXTS.items():
        texts.add(text_id, text)
    for kind, text in REQUIREMENTS.items():
        texts.add(REQUIREMENT_TEXT + kind, text)
    for k, name in enumerate(PERSON_NAMES[:24]):
        texts.add(81063 + k, name)
    for k, name in enumerate(PERSON_NAMES[24:]):
        texts.add(81087 + k, name)
    out.write_rows("config/world/itemshop.txt", "itemshop", shop_rows(rnd))
    out.write_rows("config/world/tournamenitem.txt", "tournamenitem", id_rows([5, 12, 27, 44]))
    out.write_rows("config/world/anniversaryitem.txt", "anniversaryitem", id_rows([90141, 90142]))
    out.write_rows("config/world/items_ymz.txt", "items_ymz", id_rows([92200, 92201, 92250, 92296, 92297]))
    out.write_rows("config/world/items_sz.txt", "items_sz", id_rows([92202, 92298, 92299]))
    out.write_rows("config/world/shenshouitemlist0.txt", "shenshouitemlist0", shenshou_rows())
    out.write_rows("config/world/flowercard_reward.txt", "flowercard_reward", flower_rows())
    out.write_rows("config/world/horserace_reward.txt", "horserace_reward", horse_rows())
    out.write_rows("config/world/itemforg.txt", "itemforg", forge_rule_rows() + workshop_forge_rule_rows())
    out.write_rows("config/world/itemforgattr.txt", "itemforgattr",
                   forge_template_rows(rnd) + workshop_forge_template_rows())
    write_workshop(out, texts)
    tasks = dispatch_task_rows(texts)
    tasks.append(great_dispatch_task(texts, len(tasks) + 1))
    boards = []
    for area in range(6):
        texts.add(BOARD_TEXT + area, "Dispatch board of %s" % world["areas"][area])
        ids = [t["m_nId"] for t in tasks if (t["m_nId"] + area) % 3 != 0]
        # Area a is board a + 1, as the turn loop and the dispatch page look it up.
        boards.append({"m_nId": area + 1, "m_nName": BOARD_TEXT + area, "m_nRefurbishTime": 3 + area % 3,
                       "m_nTaskNum": min(4, len(ids)), "m_nTaskID": ids})
    out.write_rows("config/world/Dispatch.txt", "Dispatch", boards)
    out.write_rows("config/world/DispatchTask.txt", "DispatchTask", tasks)
    troops = [{"m_nId": n, "m_nOpenCondition": [{"Condition": (0, 1, 4)[n % 3], "Param": (0, 3, 120)[n % 3]}]}
              for n in range(1, 7)]
    out.write_rows("config/world/DispatchTroops.txt", "DispatchTroops", troops)


# The workshop smith's page: a recipe for every kind (Class 1 weapons, 2 guards, 3 mounts), type and level
# (ForgType 1..4), templates of grades 1..10 for each of those types, and the type pictures the page's
# selector shows that the equipment slots do not already draw. Deterministic, so the draws above stay put.
WORKSHOP_KINDS = [(1, [7, 8, 9, 10, 12, 14, 16]), (2, [17, 18]), (3, [19])]
WORKSHOP_MODE_ITEMS = {**{typ: weapon_id(typ) for typ in WORKSHOP_KINDS[0][1]}, 17: 700, 18: 701, 19: 31}
WORKSHOP_LEVELS = [(1, 1, 4, 300), (2, 4, 7, 800), (3, 7, 10, 1500), (4, 10, 10, 4000)]
# The smith's title (5664) is the word the calling page logs for smiths: visitors.py writes it. The kind names
# follow the item type table: 6068 the mounts (type 19, as item type 19's own name), 6065 the armour (1 to 4).
WORKSHOP_TEXTS = {
    5184: "Kind", 5185: "Make", 5186: "Level", 5187: "Materials", 5188: "Cost", 5189: "Plain", 5190: "Fine",
    5191: "Masterwork", 71614: "Legendary", 5192: "Melt into", 5193: "First ability", 5194: "Other abilities",
    5195: "Skills", 5196: "Effects", 5197: "Grades", 5202: "No one in the capital can serve here now (%d present).",
    5213: "First piece", 5214: "Second piece", 5215: "Third piece",
    6066: "Weapons", 6067: "Guards", 6068: "Horse", 6065: "Armour", 6070: "Treasures",
    71615: "Five legendary pieces of this type are in the world already: the smiths will not make another.",
    9170: "Grade %d: %.2f%%",
    2116: "Shield", 2117: "Helm",
}


# The name prefixes of made items: 70000.. plain, 70008.. fine, 70016.. masterwork.
WORKSHOP_PREFIXES = ["Rough", "Sturdy", "Plain", "Honest", "Hammered", "Common", "Worn", "Simple",
                     "Keen", "Balanced", "Tempered", "Polished", "Trusty", "Fine", "Bright", "Etched",
                     "Masterwork", "Storied", "Gleaming", "Runed", "Famed", "Peerless", "Royal", "Ancient"]


def workshop_forge_rule_rows():
    rows = []
    for cls, types in WORKSHOP_KINDS:
        for typ in types:
            for forge, low, high, cost in WORKSHOP_LEVELS:
                rows.append({"ForgType": forge, "Class": cls, "Type": typ, "LvlRange": "%d,%d" % (low, high),
                             "Material1": 525, "Material2": 527 if forge > 1 else 0,
                             "MaterialNum1": forge, "MaterialNum2": forge - 1 if forge > 1 else 0,
                             "CostMoney": cost * cls})
    return rows


def workshop_forge_template_rows():
    rows = []
    for _cls, types in WORKSHOP_KINDS:
        for typ in types:
            for level in range(1, 11):
                lo = 1 + level // 2
                rows.append({"Lvl": level, "Type": typ, "Attr1": "%d" % (1 + typ % 5),
                             "AttrVlaue1": "%d,%d" % (lo, lo + 3), "Attr2": "0,4,9,12,17,20",
                             "AttrVlaue2": "%d,%d" % (1, 1 + level // 3), "Attr3": "5,13,22,25,28" if level > 3 else "",
                             "AttrVlaue3": "%d,%d" % (1, 2 + level // 3), "Skill1": "3,7,11",
                             "Skill2": "2,8,15" if level > 6 else "", "Effect1": "39,41,52",
                             "EffectValue1": 2 + level, "Effect2": "29,42,53" if level > 4 else "",
                             "EffectValue2": 1 + level // 2, "ModeItem": WORKSHOP_MODE_ITEMS[typ]})
    return rows


def write_workshop(out, texts):
    for text_id, text in WORKSHOP_TEXTS.items():
        texts.add(text_id, text)
    for k, prefix in enumerate(WORKSHOP_PREFIXES):
        texts.add(70000 + k, prefix)
