"""The item tables: definitions, sets, exclusive equipment, presents and searches, equipment skills, star growth
and upgrade costs, and the children's equipment templates with their animal signs and connections."""

import random

import contactgifts

import afterfight
import iconart
import itemeconomy
import marketshop
import recruiting

from common import comma
from itemeconomy import WEAPON_IDS
import heroes

# Generator text ids (see texts.py).
ITEM_NAME, ITEM_DESC = 98400, 98600  # + running item number
# Descriptions of the items past the hundredth, whose running numbers would reach the set names.
LATE_ITEM_DESC, LATE_ITEM_FROM = 97300, 100
SET_NAME = 98700                     # + set id
EQUIP_SKILL_TEXT = 98710             # + 10 * skill id + k
CHILD_TEXT = 98750                   # name parts, template names and descriptions
SKILL_SET_NAME = 98990               # + index in SKILL_SETS (their ids lie beyond the name block of the sets)
SIGN_TEXT, CONNECTION_TEXT = 98800, 98850

# (id, name, class, type, level); classes: 1 mounts, 2 melee, 3 armour, 5..8 other gear, 9 medicine, 10 goods,
# 11 the honours an officer keeps in his extra slots.
WEAPONS = ["Ashwood Blade", "Ironhook Saber", "Riverstone Blade", "Emberfang Saber", "Thornbow", "Gale Crossbow",
           "Wolfjaw Axe", "Quell Halberd", "Moonsteel Sword", "Saltreach Trident", "Stormcaller Mace",
           "Crownbreaker Maul"]
ARMOUR = [("Hide Jerkin", 1), ("Ring Mail", 2), ("Scale Coat", 3), ("Lamellar Plate", 4), ("Warden Mantle", 1),
          ("Ember Cuirass", 3), ("Tide Hauberk", 2), ("Highcrown Plate", 4)]
# The horse show puts an entrant who rides no horse of his own on item instance 1, 2 or 3 and writes its race
# values (7, 3 and 0) into it: those three are plain horses kept for the show, which no storehouse holds.
SUBSTITUTE_HORSES = [(1, "Show Hack"), (2, "Show Cob"), (3, "Show Palfrey")]
# What the four sacred cities give the player who takes them: their guardians' relics (the lists of
# itemeconomy.shenshou_rows, three for each city and the fifth list's one), and the token a city gives once
# every relic of its list has an owner.
GUARDIANS = ["River Dragon", "Mountain Tiger", "Ember Bird", "Marsh Tortoise"]
RELICS = ["Scale", "Claw", "Eye"]
SACRED_CITY_ITEMS = [(92201 + 10 * k + n, "%s of the %s" % (relic, guardian))
                     for k, guardian in enumerate(GUARDIANS) for n, relic in enumerate(RELICS)] + \
    [(92297, "Seal of the Four Guardians"), (90140, "Token of the Sacred City")]
# The rest of what the extra cities' reward lists (items_ymz.txt, items_sz.txt) name.
EXTRA_CITY_ITEMS = [(92200, "Banner of the Marches"), (92296, "Charter of the Salt Road"),
                    (92298, "Horn of the Border Holds"), (92299, "Mantle of the Old Kings")]
# (name, horse type, fixed values or None)
HORSES = [("Dun Pony", 0, None), ("Grey Courser", 1, None), ("Marsh Strider", 2, None),
          ("Ember Charger", 0, None), ("Tide Runner", 4, None), ("Red Mare of Quell", 1, (92, 88, 95))]
GEAR = [("Jade Seal", 5, 34), ("Bronze Mirror", 6, 35), ("Falcon Banner", 7, 38), ("Oath Ring", 8, 39),
        ("War Drum", 5, 34), ("Signal Horn", 6, 35)]
BOOKS = [("Treatise on Walls", 20), ("Songs of the Steppe", 21), ("Ledger of Coin", 22), ("Annals of Quell", 23),
         ("Art of the Ambush", 24), ("Book of Roads", 25)]
MEDICINES = [("Willow Draught", 30), ("Marsh Balm", 31), ("Phoenix Tonic", 32)]
# The goods a city's produce attributes yield (ids fixed by the storehouse rules).
GOODS = [(520, "Sack of Salt"), (521, "Sluice Gates"), (522, "Bolt of Trade Cloth"), (523, "Watch Lanterns"),
         (524, "Wall Stones"), (525, "Iron Ingots"), (526, "Steppe Horses"), (527, "Cedar Logs"),
         (528, "Silk Bales"), (529, "Amber Beads"), (530, "Wool Bales"), (531, "Herb Bundles"),
         (532, "Jade Pieces"), (533, "Sea Pearls"), (534, "Copper Ingots")]
# Ids whose instances belong to one campaign or to the whole run.
CAMPAIGN_ITEMS = [(80000, "Envoy Tally"), (80001, "Courier Seal"), (80002, "Siege Charter"),
                  (85000, "Relic of the First King"), (85001, "Banner of the Seven"), (85002, "Drum of the Isles"),
                  (92250, "Harbour Writ"), (90138, "Crown of Varkelm"), (92300, "Lamp of the Old Road")]
# The ranch's breeding horses (type 56) of the four grades; their foals are these ids + 99376 (+ 99395 for the
# best ones, the young forms of 100091..100094, which grow into 100072..100075).
BREEDING_HORSES = [(696, "Plains Mare", 1), (697, "Hill Stallion", 3), (698, "River Mare", 5), (699, "Storm Stallion", 7)]
FOAL, BEST_FOAL = 99376, 99395
# The dishes a banquet is held with, one of each level 1..7 (class 10, like the goods); their ids lie above the
# ones the achievement sets collect.
BANQUET_ITEMS = [(3001, "Millet Wine"), (3002, "Roast Mutton"), (3003, "River Carp"), (3004, "Plum Brandy"),
                 (3005, "Honeyed Duck"), (3006, "Spiced Venison"), (3007, "Feast of the Seven Hills")]
# The tournament's prizes, which its award draws from 90130..90137.
TOURNAMENT_PRIZES = [(90130, "Victor's Sash"), (90131, "Lance of the Lists"), (90132, "Champion's Helm"),
                     (90133, "Silver Stirrups"), (90134, "Herald's Horn"), (90135, "Ring of the Arena"),
                     (90136, "Laurel Banner"), (90137, "Gilded Gauntlet")]
GIFTS = ["Lacquered Box", "Silver Ewer", "Painted Fan", "Carved Screen", "Tea Brick", "Incense Burner",
         "Jade Cup", "Bronze Bell", "Embroidered Robe", "Ivory Comb", "Gilded Saddle", "Pearl Hairpin",
         "Amber Pendant", "Sandalwood Chest", "Crystal Bowl", "Silk Parasol", "Coral Branch", "Marble Lion",
         "Ink Stone", "Feathered Cloak"]

# Two sets of four pieces: the weapon, the armour, the horse and the worn gear.
SETS = [(1, "Ember Guard", [4, 26, 34, 43], 0), (2, "Tide Watch", [10, 27, 35, 44], 55)]
# Sets without pieces of their own yet, which special skills read, with (EffectParam, EffectParam1): the lone
# stand of skills 104 and 179 reads the first as a damage share in hundredths, the second as tiles off its reach.
SKILL_SETS = [(19, "Lone Ridge", 104, 10, 1), (72, "Far Hermitage", 179, 12, 1)]
WORKSHOP_GUARDS = [(700, "Oakheart Shield", 17), (701, "Ridge Helm", 18)]
TALLIES = [(71, 15530, "Bronze Tally"), (72, 15531, "Silver Tally")]  # ids the stage's own lists name
# The honours (class 11) the appointment page's rewards hand to an officer as his keepsake: they have no level,
# cost or price, and taking one back costs the ruler more of the officer's regard than any other item.
HONOURS = [(90200, "Tally of Merit", 44), (90201, "Writ of Valour", 45)]
PEARLS = [(73, 15775, "Lantern of Quell")]


class ItemRows:
    def __init__(self, world, texts):
        self.rnd = random.Random(world["meta"]["seed"] + 30)
        self.texts = texts
        self.rows = []
        self.names = []
        self.number = 0
        self.set_of = {piece: sid for sid, _n, pieces, _s in SETS for piece in pieces}

    def add(self, iid, name, cls, typ, level, unique=1, name_id=None, **extra):
        # The game finds an item by its id: a second row of one id would leave one of the two unreachable.
        if any(row["ID"] == iid for row in self.rows):
            raise ValueError("item id %d given twice (%s)" % (iid, name))
        k = self.number
        self.number += 1
        if name_id is None:
            name_id = ITEM_NAME + k
        self.texts.add(name_id, name)
        desc_id = ITEM_DESC + k if k < LATE_ITEM_FROM else LATE_ITEM_DESC + k - LATE_ITEM_FROM
        self.texts.add(desc_id, "%s, made in Varkelm." % name)
        r = self.rnd
        row = {"ID": iid, "Name": name_id, "Sort": 0, "Class": cls, "Type": typ,
               "Icon": iconart.kind_icon_number(iconart.item_kind(name, cls)),
               "Level": level, "Effect": 0, "EffectParam": 0, "Effect1": 0, "EffectParam1": 0,
               "Ability": -1, "AbilityValue": 0, "Ability1": -1, "AbilityValue1": 0, "Ability2": -1,
               "AbilityValue2": 0, "Skill0": -1, "Skill1": -1, "Cost": 200 * level, "Price": 300 * level,
               "Unique": unique, "Desc": desc_id, "TaoZhuang": self.set_of.get(iid, 0), "HorseType": 0,
               "HorseValue1": 0, "HorseValue2": 0, "HorseValue3": 0}
        if cls in (1, 2, 3, 5, 6, 7, 8):
            row["Ability"] = r.randint(0, 29)
            row["AbilityValue"] = 2 + level + r.randint(0, 4)
            if level >= 4:
                row["Ability1"] = r.randint(0, 29)
                row["AbilityValue1"] = 1 + level // 2
        row.update(extra)
        self.rows.append(row)
        self.names.append(name)

    def number_by_name(self):
        """The sort numbers follow the names: the item tables' "Item" column orders by them, so a click on its
        header lists the items as a reader looks them up (ties keep the id order)."""
        order = sorted(range(len(self.rows)), key=lambda k: (self.names[k].casefold(), self.rows[k]["ID"]))
        for number, k in enumerate(order, 1):
            self.rows[k]["Sort"] = number


def item_rows(world, texts):
    t = ItemRows(world, texts)
    for n, name in enumerate(WEAPONS, 1):
        t.add(WEAPON_IDS[n - 1], name, 2, 4 + n, 1 + n % 9, Effect=1 + n % 6, EffectParam=5 + n)
    for n, (name, typ) in enumerate(ARMOUR, 21):
        t.add(n, name, 3, typ, 1 + n % 7, Effect=8 + n % 5, EffectParam=3 + n % 4)
    for n, (name, horse, fixed) in enumerate(HORSES, 31):
        extra = {"HorseType": horse}
        if fixed:
            extra.update(HorseValue1=fixed[0], HorseValue2=fixed[1], HorseValue3=fixed[2])
        t.add(n, name, 1, 19, 3 + n % 8, **extra)
    for n, (name, cls, typ) in enumerate(GEAR, 41):
        t.add(n, name, cls, typ, 2 + n % 6, Effect=30 + n % 5, EffectParam=10)
    for n, (name, typ) in enumerate(BOOKS, 51):
        t.add(n, name, 6, typ, 2 + n % 5, Skill0=n % 19)
    for n, (name, typ) in enumerate(MEDICINES, 61):
        t.add(n, name, 9, typ, 1 + n % 3, unique=0, Effect=11 + n % 3, EffectParam=100)
    for iid, name_id, name in TALLIES + PEARLS:
        t.add(iid, name, 7, 44, 5, name_id=name_id)
    for iid, name in GOODS:
        t.add(iid, name, 10, 36, 1, unique=0)
    for iid, name in CAMPAIGN_ITEMS:
        t.add(iid, name, 7, 45, 6)
    for n, name in enumerate(GIFTS):
        t.add(90000 + n, name, 8, 46, 2 + n % 4, Effect=60 + n % 5, EffectParam=4)
    base = len(t.rows)
    recruiting.add_items(t)
    for level, (iid, name) in enumerate(BANQUET_ITEMS, 1):
        t.add(iid, name, 10, 37, level, unique=0)
    # Last, so that the rows and draws before them stay as they were.
    for iid, name, level in BREEDING_HORSES:
        t.add(iid, name, 1, 56, level, unique=0, HorseType=level % 5)
    for iid, name, level in BREEDING_HORSES:
        t.add(iid + FOAL, "%s's Foal" % name.split()[0], 1, 19, level, unique=0, HorseType=level % 5)
    for iid, name, level in BREEDING_HORSES:
        t.add(iid + BEST_FOAL, "Young %s" % name.split()[0], 1, 19, level, unique=0, HorseType=level % 5)
    for iid, name in TOURNAMENT_PRIZES:
        t.add(iid, name, 7, 45, 6)
    afterfight.add_reward_items(t)
    contactgifts.add_marriage_gifts(t)
    marketshop.add_lucky_items(t)
    # The guards the workshop makes (types 17 and 18), last so the rows before them stay as they were.
    for iid, name, typ in WORKSHOP_GUARDS:
        t.add(iid, name, 3, typ, 3)
    add_writing_items(t)
    for iid, name, typ in HONOURS:
        t.add(iid, name, 11, typ, 0, Cost=0, Price=0)
    for iid, name in SUBSTITUTE_HORSES:
        t.add(iid, name, 1, 19, 1)
    for iid, name in SACRED_CITY_ITEMS + EXTRA_CITY_ITEMS:
        t.add(iid, name, 7, 45, 6)
    t.number_by_name()
    return t.rows, base


# The academy's book writing: the materials of its four slots and the books a writing may give (the common
# ones any category yields, one known book for each of the seven categories).
WRITING_MATERIALS = [(198, "Lampblack Ink", 1), (199, "Wolf-hair Brush", 1), (200, "River Inkstone", 2),
                     (201, "Mulberry Paper", 1), (202, "Pine Soot Ink", 2), (203, "Cinnabar Ink", 3),
                     (204, "Gold-flecked Ink", 3), (205, "Indigo Ink", 2), (206, "Oak-gall Ink", 1)]
KNOWN_BOOKS = [(207, "Treatise on Bridges", 20), (208, "Ledger of the Salt Roads", 22),
               (209, "Chronicle of the Nine Winters", 23), (210, "Manual of the Spear", 24),
               (211, "Atlas of the Marshes", 25), (212, "Rites of the Harvest", 54), (213, "Songs of the Ferry", 55)]
COMMON_BOOKS = [(582, "Scribbled Notes"), (584, "A Primer of Letters"), (586, "Sayings of the Old Road"),
                (588, "A Book of Small Counsel")]
WRITING_TEXTS = {71638: "Rites", 71639: "Songs", 71644: "%s wrote a book: %s.",
                 71645: "%s wrote %s, a book known in the land.",
                 71646: "%s finished his own book, %s, with the help of %s.",
                 71647: "%s laboured over the pages, but no book came of it.", 71649: ": %s (unfinished)"}


def add_writing_items(t):
    for iid, name, level in WRITING_MATERIALS:
        t.add(iid, name, 10, 36, level, unique=0)
    for iid, name, typ in KNOWN_BOOKS:
        t.add(iid, name, 6, typ, 3)
    for iid, name in COMMON_BOOKS:
        t.add(iid, name, 6, 21, 1)
    for text_id, text in WRITING_TEXTS.items():
        t.texts.add(text_id, text)


def set_rows(texts):
    rows = []
    sets = [(sid, name, skill, 10 * sid, 5, SET_NAME + sid) for sid, name, _pieces, skill in SETS]
    sets += [(sid, name, skill, first, second, SKILL_SET_NAME + k)
             for k, (sid, name, skill, first, second) in enumerate(SKILL_SETS)]
    for sid, name, skill, first, second, name_id in sets:
        texts.add(name_id, name)
        rows.append({"ID": sid, "Name": name_id, "Effect": 2, "Effect1": 31, "EffectParam": first,
                     "EffectParam1": second, "SpecialSkillId": skill})
    return rows


def cp_equip_rows(world):
    """The camp leaders carry exclusive equipment: the set pieces, then the weapons of the other leaders."""
    rows = []
    # The leaders belong to no roster group (0): the hero roster lists its groups from the launch menu, where no
    # world is loaded, and a leader's row there would be an empty "---" cell.
    for n, camp in enumerate(world["camps"]):
        _sid, _name, pieces, _skill = SETS[n % len(SETS)]
        rows.append({"m_nID": camp["leader"], "m_nForce": 0, "m_nSuitequip": comma(pieces) + ","})
    # The content's heroes, by force; each force wears the pieces of one set.
    rows += heroes.cp_equip_rows(world["meta"]["startYear"],
                                 lambda force: comma(SETS[force % len(SETS)][2]) + ",")
    return rows


def city_rows(world, ids, seed, per_item):
    rnd = random.Random(world["meta"]["seed"] + seed)
    cities = [c["id"] for c in world["cities"] if c["id"] <= 107]
    return [{"ID": iid, "City": comma(sorted(rnd.sample(cities, per_item)))} for iid in ids]


def present_type_rows():
    """Thirteen present kinds; Rate is cumulative out of 10,000."""
    weights = [1500, 1200, 1000, 900, 800, 800, 700, 700, 600, 600, 500, 400, 300]
    rows, total = [], 0
    for k, w in enumerate(weights):
        total += w
        rows.append({"Rate": total, "CityAttribute": 20 if k < 3 else 0, "GeneralAttribute": 1 if 3 <= k < 6 else 0,
                     "GeneralExp": 200 if 6 <= k < 8 else 0, "GeneralSkillExp": 100 if k == 8 else 0,
                     "Food": 5000 if k == 9 else 0, "Money": 2000 if k == 10 else 0, "Item": 1 if k >= 11 else 0})
    return rows


def equip_skill_rows(world, texts):
    rows = []
    for sid, name, pieces, _skill in SETS:
        base = EQUIP_SKILL_TEXT + 10 * sid
        texts.add(base, "%s Oath" % name)
        row = {"ID": sid, "Name": base, "Owner": world["camps"][sid - 1]["leader"], "Taozhuang": comma(pieces),
               "ArmyClass": comma([1, 2]), "AffectiveTarget": sid, "OnlySpecialSkill": 0}
        for k in range(1, 4):
            texts.add(base + k, "The %s pieces answer one another." % name)
            texts.add(base + 3 + k, "Star %d: the oath grows stronger." % k)
            row["Decs_%d" % k] = base + k
            row["Star%d_Decs" % k] = base + 3 + k
            for e in range(1, 5):
                row["Star%d_Effect%d" % (k, e)] = 30 + e if e <= 2 else 0
                row["Star%d_EffectParma%d" % (k, e)] = round(0.05 * k * e, 2) if e <= 2 else 0
        rows.append(row)
    return rows


def growth_rows(world):
    rnd = random.Random(world["meta"]["seed"] + 31)
    rows = []
    for _sid, _name, pieces, _skill in SETS:
        for piece in pieces:
            row = {"ID": piece}
            for star in range(1, 4):
                for r in range(1, 4):
                    row["Star%d_Ability%d" % (star, r)] = rnd.randint(0, 29)
                    row["Star%d_AbilityValue%d" % (star, r)] = star + rnd.randint(0, 2) if r == 1 else 0
            rows.append(row)
    return rows


def upgrade_cost_rows():
    """Stars 1..3: money (currency 0) or merit (currency 1), then up to three materials from the goods."""
    rows = []
    for level in range(1, 4):
        row = {"m_nLevel": level}
        for g, column in enumerate(("m_nPMelee", "m_nPMount", "m_nPArmor", "m_nPItem")):
            entries = [{"Currency": 0 if level < 3 else 1, "Num": 500 * level * (g + 1)}]
            entries += [{"ItemID": GOODS[(g * 3 + m) % len(GOODS)][0], "Num": level + m} for m in range(level)]
            row[column] = entries
        rows.append(row)
    return rows


CHILD_PARTS = [["Oak", "Ember", "Tide"], ["heart", "brand", "song"], ["-Charm", "-Token", "-Band"]]
SIGNS = ["Rat", "Ox", "Tiger", "Hare", "Dragon", "Snake", "Horse", "Goat", "Monkey", "Rooster", "Dog", "Boar"]
CONNECTIONS = ["Sworn Kin", "Old Rivals", "Field Friends", "Hearth Bond", "Road Companions", "Star Twins"]


def child_equip_rows(texts):
    def pairs(member, values):
        return [{member: v, "weights": 10 + 5 * k} for k, v in enumerate(values)]

    rows = []
    for n in range(3):
        for k, word in enumerate(CHILD_PARTS[n]):
            texts.add(CHILD_TEXT + 10 * n + k, word)
    for tid in (1, 2):
        texts.add(CHILD_TEXT + 40 + tid, "Keepsake %d" % tid)
        texts.add(CHILD_TEXT + 45 + tid, "A keepsake a young general tempers himself.")
        row = {"ID": tid, "ModeId": 0, "UIType": tid, "UIName": CHILD_TEXT + 40 + tid, "Class": 5 + tid,
               "Type": 34 + tid, "Level": 2 * tid, "Cost": 100, "Price": 150, "Unique": 1,
               "Desc": CHILD_TEXT + 45 + tid, "Sort": tid, "TaoZhuang": 0, "UpgradeNum": 3,
               "icon": pairs("Icon", [40 + tid, 50 + tid]),
               "Skill0": pairs("Skill", [tid, tid + 4]), "Skill1": pairs("Skill", [-1]),
               "Effect": pairs("Effect", [30 + tid]), "EffectParam": pairs("EffectParam", [5, 8]),
               "Effect1": pairs("Effect", [0]), "EffectParam1": pairs("EffectParam", [0]),
               "AbilityUpgrade": pairs("AbilityUpgradeValue", [1, 2]),
               "EffectUpgrade": pairs("EffectUpgradeParam", [1, 2, 3])}
        for n in range(3):
            row["name%d" % (n + 1)] = pairs("Name", [CHILD_TEXT + 10 * n + k for k in range(3)])
        for k, suffix in enumerate(("", "1", "2")):
            row["Ability" + suffix] = pairs("Ability", [(tid * 7 + k * 3 + j) % 30 for j in range(3)])
            row["AbilityValue" + suffix] = pairs("AbilityValue", [2, 3, 4])
        rows.append(row)
    return rows


def tempering_slot_rows(texts):
    # Templates for the two slot types the keepsakes leave open, so that a grown child can carry four
    # tempering items, one per slot type; made like the keepsakes, from their first row.
    base = child_equip_rows(texts)[0]
    rows = []
    for tid, ui_type, word in ((3, 0, "Talisman"), (4, 3, "Seal ring")):
        texts.add(CHILD_TEXT + 40 + tid, word)
        texts.add(CHILD_TEXT + 45 + tid, "A %s a young general tempers himself." % word.lower())
        row = dict(base, ID=tid, UIType=ui_type, UIName=CHILD_TEXT + 40 + tid, Desc=CHILD_TEXT + 45 + tid, Sort=tid)
        rows.append(row)
    return rows


def animal_sign_rows(texts):
    rows = []
    for n, sign in enumerate(SIGNS, 1):
        links = [1 + (n - 1) % len(CONNECTIONS)] + ([1 + (n + 2) % len(CONNECTIONS)] if n % 2 else [])
        rows.append({"ID": n, "Ability": (n * 5) % 30, "AbilityValue": 1 + n % 3, "Ability1": (n * 5 + 1) % 30,
                     "AbilityValue1": n % 2, "ConnectionId": comma(links)})
        texts.add(SIGN_TEXT + n, "Born under the %s" % sign)
    return rows


def connection_rows(texts):
    rows = []
    for n, name in enumerate(CONNECTIONS, 1):
        texts.add(CONNECTION_TEXT + n, name)
        texts.add(CONNECTION_TEXT + 20 + n, "Two who share this bond fight better together.")
        signs = [s for s in range(1, len(SIGNS) + 1) if 1 + (s - 1) % len(CONNECTIONS) == n][:2]
        row = {"ID": n, "Name": CONNECTION_TEXT + n, "Decs": CONNECTION_TEXT + 20 + n, "AnimalSignId": comma(signs)}
        for k in range(5):
            row["Parmar%d" % k] = round(0.1 * (k + 1), 2) if k < 2 else 0
        rows.append(row)
    return rows


# The item type names (2099 + type, with their exceptions) and the effect texts of the kinds the items use.
# The item editor names its small types 7 and 8 with the texts of types 5 and 6 (2104, 2105), so each of those
# pairs is one kind by name: a type-7 item and the editor's seventh kind read alike.
TYPE_NAMES = {1: "Light Armour", 2: "Mail", 3: "Heavy Armour", 4: "Plate", 5: "Blade", 6: "Saber", 7: "Blade",
              8: "Saber", 9: "Bow", 10: "Crossbow", 11: "Axe", 12: "Halberd", 13: "Sword", 14: "Trident",
              15: "Mace", 16: "Maul", 19: "Horse", 21: "Book of War", 30: "Draught", 31: "Balm", 32: "Tonic",
              34: "Seal", 35: "Mirror", 36: "Goods", 37: "Feast", 38: "Banner", 39: "Ring", 44: "Tally", 45: "Writ", 46: "Gift"}
TYPE_EXCEPTIONS = {20: (71862, "Treatise"), 22: (71863, "Ledger"), 23: (71864, "Chronicle"),
                   24: (71865, "Manual"), 25: (71866, "Atlas"), 56: (71655, "Breeding Horse")}
EFFECTS = {1561: "Strikes first", 1562: "Pierces armour", 1563: "Breaks shields", 1564: "Wounds deeply",
           1565: "Never dulls", 1566: "Strikes twice", 1567: "Turns arrows", 1568: "Turns blades",
           1569: "Resists fire", 1570: "Heals light wounds", 1571: "Heals wounds", 1576: "Heals grave wounds",
           17917: "Morale +%d", 17918: "Command +%d", 17919: "Supply +%d", 17920: "Speed +%d",
           17921: "Defence +%d", 19003: "Loyalty +%d", 19004: "Prestige +%d", 19005: "Relations +%d",
           19006: "Charm +%d", 19007: "Wealth +%d"}


def item_texts(texts):
    for typ, name in TYPE_NAMES.items():
        texts.add(2099 + typ, name)
    # The basic names of types 20 and 22 to 25 (and the item editor's) are 2099 + type: the same words.
    for typ, (text_id, name) in TYPE_EXCEPTIONS.items():
        texts.add(text_id, name)
        texts.add(2099 + typ, name)
    for text_id, text in EFFECTS.items():
        texts.add(text_id, text)


def write_all(out, world, texts):
    item_texts(texts)
    every, base = item_rows(world, texts)
    out.write_rows("config/world/items.txt", "items", every)
    # The city tables and the caller see the table as it stood before the later additions.
    rows = every[:base]
    out.write_rows("config/world/itemstaozhuang.txt", "itemstaozhuang", set_rows(texts))
    out.write_rows("config/world/cp_equip.txt", "cp_equip", cp_equip_rows(world))
    present = [r["ID"] for r in rows if r["Class"] in (6, 9)]
    search = [r["ID"] for r in rows if r["Class"] in (1, 2, 3) and r["TaoZhuang"] == 0]
    out.write_rows("config/world/itemspresent.txt", "itemspresent", city_rows(world, present, 32, 3))
    out.write_rows("config/world/itemssearch.txt", "itemssearch", city_rows(world, search, 33, 2))
    out.write_rows("config/world/itemspresenttype.txt", "itemspresenttype", present_type_rows())
    out.write_rows("config/general/generalEquipSkill.txt", "generalEquipSkill", equip_skill_rows(world, texts))
    out.write_rows("config/general/generalEquipAttrGrowth.txt", "generalEquipAttrGrowth", growth_rows(world))
    out.write_rows("config/general/free_generalEquipExp.txt", "free_generalEquipExp", upgrade_cost_rows())
    out.write_rows("config/general/generalChildrenEquipAttr.txt", "generalChildrenEquipAttr",
                   child_equip_rows(texts) + tempering_slot_rows(texts))
    out.write_rows("config/general/generalChildrenAnimalSign.txt", "generalChildrenAnimalSign",
                   animal_sign_rows(texts))
    out.write_rows("config/general/generalChildrenConnection.txt", "generalChildrenConnection",
                   connection_rows(texts))
    itemeconomy.write_all(out, world, texts)
    return rows
