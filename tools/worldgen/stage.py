"""The first stage folder under story/: stage.xml, summary.xml and the stage's own language table."""

import copy
import random
from xml.sax.saxutils import escape, quoteattr

import duelmodels
import horserace
import npctasks
import skillnames
from common import b64, comma
from tables import army_class, army_move_points, army_name, level_rows, office_key, office_keys
from texts import Texts
import heroes

STORY_BASE = 1000000
CITY_NAME = STORY_BASE            # + city id
ARMY_NAME = STORY_BASE + 1000     # + army type
ARMY_DESC = STORY_BASE + 1100     # + army type
CAMP_DESC = STORY_BASE + 1200     # + camp id

# The intruder camp: a special camp (its id above 1000) holding the special cities 108..114 from its seat,
# which the intrusion page pays to raid a city beside the seat once the cities have come into play. The seat,
# Kaebrith, borders a city of the Quell Wardens, so the raid has a target and the intruders' own turn a
# neighbour to strike, away from the player's cities.
INTRUDER_CAMP = 1001
INTRUDER_CITIES = (108, 109, 110, 111, 112, 113, 114)
INTRUDER_SEAT = 110
INTRUDER_ARMY_TYPES = (1, 10)
INTRUDER_SURNAME = "Ornhald"
INTRUDER_NAMES = ["Vrask", "Toren", "Hadrik", "Melk", "Sorvan", "Ulbar", "Gedric", "Rokk", "Falmir", "Brannoc"]
# The army type a strike on a city takes its 300 soldiers from first.
STRIKE_ARMY_TYPE = 10

# The court's system units: the emperor the camps honour, kept in the capital of the house allied to the
# player's camp (far from its borders, so no early march moves him), and the host of the court's games.
FIGUREHEAD_GENERAL = 8007
FIGUREHEAD_CAMP = 1          # index in the world's camps
GAMES_HOST_GENERAL = 9591
# The herald who speaks wherever an office is empty or nobody else is named: the talk and query boxes' speaker.
HERALD_GENERAL = 9000
# (id, surname, name, description) of the court's units, the order they are written in.
COURT_GENERALS = ((FIGUREHEAD_GENERAL, "Emperor", "Aldric", "Aldric, the emperor whose court the camps still honour."),
                  (GAMES_HOST_GENERAL, "Gamesmaster", "Hollis", "Hollis, master of the court's games and races."),
                  (HERALD_GENERAL, "Herald", "Tamsin", "Tamsin, the court's herald, who brings word to every camp."))


# (id, surname, name, description) of the people a personnel search may meet in its area, one entry of the
# search's encounter table each; like the court's units they stand in no city.
SEARCH_ENCOUNTER_GENERALS = (
    (9069, "Sage", "Odran", "Odran, a sage of Saltreach who shares his learning and his keepsakes."),
    (9070, "Hermit", "Brannoc", "Brannoc, a hermit of the Ember Coast who teaches whoever finds his cave."),
    (9071, "Sage", "Ysolde", "Ysolde, a sage of Northmarch, keeper of old drills and stratagems."),
    (9072, "Warden", "Caddoc", "Caddoc, an old warden of Westvale who hoards the arms of past wars."),
    (9073, "Seer", "Merewyn", "Merewyn, a seer of Westvale who foretells a man's years."),
    (9074, "Bard", "Tegid", "Tegid, a wandering bard of Highcrown whose songs spread a lord's name."),
    (9075, "Oracle", "Sulien", "Sulien, an oracle of Westvale who names a man's years and keeps a relic."),
    (9076, "Master", "Idris", "Idris, a sword master of Saltreach who trains any who seek him out."),
    (9077, "Seer", "Gwenith", "Gwenith, a seer of the Heartlands who reads the years left to a man."),
    (9078, "Scholar", "Anwen", "Anwen, a scholar of the Ember Coast who lends her books and her learning."),
    (9080, "Elder", "Rhodri", "Rhodri, an elder of Highcrown who remembers every campaign of his youth."),
    (9082, "Mystic", "Morfudd", "Morfudd, a mystic of Westvale who sees far and says little."))
SEARCH_ENCOUNTER_WOMEN = (9071, 9073, 9077, 9078, 9082)


def court_portrait_generals():
    """The court's units as the portrait painter reads a general: the stage's icon folder holds their faces."""
    return [{"id": gid, "surname": surname, "name": name, "female": gid == HERALD_GENERAL, "camp": -1}
            for gid, surname, name, _desc in COURT_GENERALS]

# Weapon ids by the group whose officers can hold them (item types 5 and 7, 6 8 13 and 15, 10 and 11); the
# single-member groups are left to the markets and the forge.
WEAPON_GROUPS = ([13, 15], [14, 4, 9, 11], [6, 7])
ARMOURS = list(range(21, 29))
HORSES = list(range(31, 37))
TREASURES = [71, 72, 73]
# Medicines, the produce of the capital's fields and the academy's and the workshop's materials, with counts.
STORED_GOODS = ((61, 2), (62, 1), (520, 3), (199, 1), (201, 3), (525, 10), (527, 10))
# The honours the appointment page's rewards tab hands out as keepsakes, one of each.
STORED_HONOURS = (90200, 90201)
# The visitor summons of each kind a new game gives the player's camp (the palace's calling tab spends them).
START_SUMMONS = 2
# Experience level 11 (30,000 and more): a sub-camp's leader must be above level 10.
VETERAN_EXPERIENCE = 32000
# The gifts of the contacts page, a dish for sworn brothers and a crown for a wedding, two of each.
CONTACT_GIFTS = ((3006, 2), (3103, 2))
# A mare and a stallion of the ranch's breeding horses, so the stables' first stall can be filled.
BREEDING_PAIR = (696, 697)

# The special skills the stage's generals hold (1..7 by id, 0 for none).
SKILL_NAMES = skillnames.STAGE_NAMES


def element(name, attrs, indent="  "):
    body = "".join(" %s=%s" % (k, quoteattr(str(v))) for k, v in attrs)
    return "%s<%s%s/>" % (indent, name, body)


def garrison_morale(rnd):
    """A garrison's opening morale, 60 to 90: short of the 100 that drill brings it to, so the camps train their
    troops from the first months. Drawn from the same range of numbers as the world always drew here, so that
    every later record draws what it did."""
    return rnd.randint(600, 900) // 10


def text_list(name, texts):
    return "  <%s>%s</%s>" % (name, ",".join(b64(t) for t in texts), name)


def hold_border_cities(world):
    """The world with the border holds of its history: cities between the player's camp and its neighbours that
    those neighbours hold from the first day, each governed by one of the camp's officers (the first after the
    leader not yet sent to a hold, in the world's order) and garrisoned at "garrison" times the usual. Left free,
    every city the player's camp reaches first falls to it without a fight, and the headless campaign fought
    almost no battles on the battle map in ten years; a held city sends its garrison out against the march."""
    holds = world.get("borderHolds")
    if not holds:
        return world
    world = copy.deepcopy(world)
    camps = {camp["id"]: camp for camp in world["camps"]}
    cities = {c["id"]: c for c in world["cities"]}
    sent = set()
    for camp_id, cid in holds["holds"]:
        camp = camps[camp_id]
        camp["cities"].append(cid)
        governor = next(g for g in world["generals"]
                        if g["camp"] == camp_id and g["id"] != camp["leader"] and g["id"] not in sent)
        sent.add(governor["id"])
        governor["city"] = cid
        cities[cid]["garrison"] = holds["garrison"]
    return world


class Stage:
    def __init__(self, world):
        world = hold_border_cities(world)
        self.world = world
        self.meta = world["meta"]
        self.rnd = random.Random(self.meta["seed"] + 10)
        self.story = {}
        self.cities = {c["id"]: c for c in world["cities"]}
        self.camp_of_city = {cid: camp["id"] for camp in world["camps"] for cid in camp["cities"]}
        self.levels = level_rows(Texts())
        self.store = self.campaign_goods()
        # The governors of the player camp's cities other than its capital have served for years: each is seasoned
        # enough (experience level 11) to lead a sub-camp from the first day.
        camp = world["camps"][0]
        satraps = self.satraps()
        self.veterans = {satraps[cid] for cid in camp["cities"] if cid != camp["capital"] and cid in satraps}

    # ---- the story's own texts
    def story_texts(self):
        t = {STORY_BASE: self.meta["stageTitle"]}
        for c in self.world["cities"]:
            t[CITY_NAME + c["id"]] = c["name"]
        # Army type 0 is no army: a unit without a weapon or a boat names it so.
        for n in range(0, 32):
            t[ARMY_NAME + n] = army_name(n) if n else "None"
            t[ARMY_DESC + n] = "The %s of Varkelm." % army_name(n).lower() if n else "No army."
        for camp in self.world["camps"]:
            t[CAMP_DESC + camp["id"]] = "%s holds %s." % (camp["name"], self.world["areas"][camp["area"]])
        return "".join("%d:%s\n" % (k, t[k]) for k in sorted(t))

    # ---- stage.xml blocks
    def header(self):
        return [element("header", [("startyear", self.meta["startYear"]), ("startmonth", self.meta["startMonth"]),
                                   ("guid", self.meta["stageGuid"]), ("versioncode", 1)])]

    def name_tables(self):
        camps = self.world["camps"]
        # A camp's country title is its id (see camps()), and title t is named by entry t - 1: the list starts
        # at title 1, a title-less camp (0) has no entry.
        titles = {c["id"]: c["name"] for c in camps}
        countries = [titles.get(t, "") for t in range(1, max(titles) + 1)]
        return [
            text_list("guohao1", countries),
            text_list("miaoshu1", ["^%d" % (CAMP_DESC + c["id"]) for c in camps]),
            # Office names resolve through the main table, by "^" key, at the office-name key positions.
            text_list("guanzhi1", ["^%d" % (7200 + k) for k in office_keys()]),
            text_list("diqu1", self.world["areas"]),
            text_list("zhou1", self.world["states"]),
            text_list("hufu1", ["Bronze Tally", "Silver Tally"]),
            text_list("teji1", skillnames.stage_names()),
            text_list("mingzhu1", ["Lantern of Quell"]),
        ]

    def army_types(self):
        out = ["  <armytypeinfo>"]
        for n in range(0, 32):
            r = self.rnd
            out.append(element("armytype", [
                ("a0", n), ("a2", "^%d" % (ARMY_NAME + n)), ("a4", 40 + r.randint(0, 40)),
                ("a5", 40 + r.randint(0, 40)), ("a6", 40 + r.randint(0, 30)), ("a7", 40 + r.randint(0, 30)),
                ("a8", 10 + r.randint(0, 50)), ("a9", 40 + r.randint(0, 40)), ("a10", 1 + n % 3),
                ("a11", army_move_points(army_class(n))), ("a12", n % 3), ("a13", "1.2"), ("a14", "0.5"), ("a15", "0.02"),
                ("a16", "0.01"), ("a17", "0.01"), ("a18", ""), ("a19", "^%d" % (ARMY_DESC + n)), ("a20", "")],
                "    "))
        out.append("  </armytypeinfo>")
        return out

    def camp_generals(self, camp_id):
        return [g for g in self.world["generals"] if g["camp"] == camp_id]

    def camps(self):
        out = ["  <campinfo>"]
        for camp in self.world["camps"]:
            gens = self.camp_generals(camp["id"])
            heirs = [g["id"] for g in gens[1:4]] + [0]
            out.append(element("camp", [
                ("a0", camp["id"]), ("a2", 1), ("a3", camp["color"]), ("a4", camp["id"]),
                ("a5", camp["leader"]), ("a6", gens[1]["id"]), ("a7", gens[2]["id"]), ("a8", gens[3]["id"]),
                ("a9", camp["id"] % 3), ("a10", 0), ("a11", comma([camp["id"], camp["id"] + 4])),
                ("a12", comma(heirs)), ("a13", START_SUMMONS), ("a14", 0)], "    "))
        intruders = self.intruder_generals()
        out.append(element("camp", [
            ("a0", INTRUDER_CAMP), ("a2", 1), ("a3", 0), ("a4", 0), ("a5", intruders[0]["id"]),
            ("a6", intruders[1]["id"]), ("a7", intruders[2]["id"]), ("a8", intruders[3]["id"]), ("a9", 0),
            ("a10", 0), ("a11", "0"), ("a12", comma([g["id"] for g in intruders[1:4]] + [0]))], "    "))
        out.append("  </campinfo>")
        out.append("  <camprelation>")
        ids = [c["id"] for c in self.world["camps"]]
        # A feud of the world's history sets a pair's relation; the value is still drawn, so that every later
        # draw stays as it was.
        feuds = {(a, b): value for a, b, value in self.world.get("feuds", [])}
        for i, a in enumerate(ids):
            for b in ids[i + 1:]:
                value = feuds.get((a, b), self.rnd.randint(-60, 60))
                if (a, b) in feuds:
                    self.rnd.randint(-60, 60)
                allied = 12 if (a, b) in ((1, 2), (5, 6)) else 0
                out.append(element("item", [("a1", a), ("a2", b), ("a3", 80 if allied else value), ("a4", allied)],
                                   "    "))
        out.append("  </camprelation>")
        return out

    def city_level(self, cid):
        # A city of the world's history keeps its own level (the hamlet the Crown of Hesk rules from).
        if "level" in self.cities.get(cid, {}):
            return self.cities[cid]["level"]
        if cid > 107:
            return 0
        if cid > 58:
            return cid % 2
        return 5 if cid in (7, 14, 19, 22, 29, 41, 48) else 2 + cid % 3

    def satraps(self):
        """The first general serving in each owned city governs it."""
        out = {}
        for g in self.world["generals"]:
            if g["camp"] > 0:
                out.setdefault(g["city"], g["id"])
        return out

    def war_store(self, cid, kind, drawn):
        """The money or food a city starts with: the drawn value, or at least the store of "warStores" in the
        cities of the camps it names. A camp whose large garrisons eat more than its drawn stores bring in never
        has the months of food in hand that a march asks for, at the thinnest start the new-game page offers
        (the computer's stores and income at a third); its neighbours then stayed at peace for years."""
        stores = self.world.get("warStores")
        if not stores or self.camp_of_city.get(cid) not in stores["camps"]:
            return drawn
        return max(drawn, stores[kind])

    def cities_block(self):
        satraps = self.satraps()
        intruder_satraps = {}
        for g in self.intruder_generals():
            intruder_satraps.setdefault(g["city"], g["id"])
        out = ["  <cityinfo>"]
        # The men of a city's people ready to be conscripted: a few in the hundred, drawn from a generator of
        # their own after the city's other numbers.
        recruits = random.Random(self.meta["seed"] + 181)
        for c in self.world["cities"]:
            cid = c["id"]
            dim = self.city_level(cid)
            lim = self.levels[dim]
            r = self.rnd
            frac = lambda limit: limit * r.randint(30, 70) // 100
            # A city the world marks keeps its streets at their limit; its draw is made all the same.
            safety = lambda city, drawn, limits: limits["SafetyLimit"] if city.get("safeStreets") else drawn
            people = frac(lim["PeopleLimit"]) if cid <= 107 else 0
            out.append(element("city", [
                ("a0", cid), ("a1", 1), ("a3", b64("^%d" % (CITY_NAME + cid))),
                ("a4", b64("%s, %s." % (c["name"], self.world["areas"][c["area"]]))),
                ("a5", dim), ("a6", c.get("maxLevel", min(9, dim + 3))), ("a7", 100), ("a8", 100),
                ("a9", people * recruits.randint(2, 5) // 100 // 100 * 100),
                ("a10", people), ("a11", frac(lim["DefenceLimit"])),
                ("a12", frac(lim["AgricultureLimit"])), ("a13", frac(lim["BusinessLimit"])),
                ("a14", frac(lim["IrrigationLimit"])), ("a15", safety(c, frac(lim["SafetyLimit"]), lim)),
                ("a16", r.randint(400, 800)), ("a17", self.war_store(cid, "money", r.randint(20, 80) * 100)),
                ("a18", self.war_store(cid, "food", r.randint(40, 160) * 100)),
                ("a19", satraps.get(cid, 0) if cid in self.camp_of_city else intruder_satraps.get(cid, 0)),
                ("a20", self.camp_of_city.get(cid, INTRUDER_CAMP if cid in INTRUDER_CITIES else 0))], "    "))
        out.append("  </cityinfo>")
        out.append("  <cityarmyinfo>")
        # A camp's "garrison" scales its cities' soldiers; a city's own "garrison" (a border fortress) wins.
        scale = {camp["id"]: camp.get("garrison", 1) for camp in self.world["camps"]}
        for cid in sorted(self.camp_of_city):
            for slot in sorted({cid % 12 + 1, cid % 19 + 13}):
                soldiers = int(self.rnd.randint(20, 80) * 100 *
                               self.cities[cid].get("garrison", scale[self.camp_of_city[cid]]))
                out.append(element("cityarmy", [("a1", cid), ("a2", slot), ("a3", soldiers),
                                                ("a4", self.rnd.randint(10, 40)), ("a5", garrison_morale(self.rnd)),
                                                ("a6", 80)], "    "))
        rnd = random.Random(self.meta["seed"] + 151)
        # Only the player's capital gets a strike unit: the strike is the player's order, and a unit more in
        # every computer capital would hold the sample's camps off each other's seats.
        capitals = {self.world["camps"][0]["capital"]}
        taken = {(cid, slot) for cid in self.camp_of_city for slot in (cid % 12 + 1, cid % 19 + 13)}
        extra = [(cid, STRIKE_ARMY_TYPE) for cid in sorted(capitals) if (cid, STRIKE_ARMY_TYPE) not in taken]
        extra += [(cid, slot) for cid in INTRUDER_CITIES for slot in INTRUDER_ARMY_TYPES]
        for cid, slot in extra:
            # Kept small, enough for a strike or two.
            soldiers = rnd.randint(4, 8) * 100 if cid in capitals else rnd.randint(12, 30) * 100
            out.append(element("cityarmy", [("a1", cid), ("a2", slot), ("a3", soldiers),
                                            ("a4", rnd.randint(10, 40)), ("a5", garrison_morale(rnd)),
                                            ("a6", 80)], "    "))
        out.append("  </cityarmyinfo>")
        return out

    def general(self, g, leader_ids, rnd=None):
        r = rnd or self.rnd
        start = self.meta["startYear"]
        serving = g["camp"] > 0 and "state" not in g
        born = serving_officer_born(g["born"], start) if serving else g["born"]
        # Everyone a camp counts on starts loyal to it: its officers, the houses' serving members and the
        # children who will serve when they come of age. A loyalty of 0 is far below the line where officers
        # walk out, and a camp would lose its houses within a few months with nothing its ruler could do.
        loyal = g["camp"] > 0 and g.get("state", 3) in (1, 3)
        future = not serving and "state" not in g and g["id"] % 4 == 0
        civil = g["id"] % 2 == 0
        if g["id"] in leader_ids:
            office = 250 + g["camp"] * 10
        elif serving:
            office = 1 + r.randint(0, 120)
        else:
            office = 0
        abilities = [r.randint(30, 95) for _ in range(30)]
        skills = [r.randint(0, 3) for _ in range(19)]
        # A military officer has mastered (level 50) about half of the six basic attacks' skills, so that his
        # unit's attacks are offered on the battle map; the draws stay as they were for every other value.
        if not civil:
            skills = [50 if k < 6 and v >= 2 else v for k, v in enumerate(skills)]
        state = g.get("state", 3 if serving else (0 if future else 2))
        appears = start + 3 if future else born + 16
        drawn = [r.randint(0, 9) for _ in range(3)]
        individuality = list(g.get("individuality", ())) + drawn[len(g.get("individuality", ())):]
        return element("general", [
            ("a0", g["id"]), ("a2", b64(g["surname"])), ("a3", b64(g["name"])), ("a4", b64("")),
            ("a5", 0 if g["female"] else 1), ("a6", 0),  # sex 0 is a woman
            ("a7", b64("%s %s of Varkelm." % (g["name"], g["surname"]))), ("a8", b64("")), ("a9", b64("")),
            ("a10", born), ("a11", g.get("died", born + 55 + g["id"] % 20)), ("a12", appears),
            ("a13", g.get("face", g["id"])), ("a14", individuality[0]), ("a15", individuality[1]), ("a16", individuality[2]),
            ("a17", g["id"] % 25), ("a18", 1 + g["id"] % 4), ("a19", 0 if civil else 1),
            ("a20", 1 + g["id"] % 10), ("a22", 0), ("a23", g["id"] % 12), ("a24", duelmodels.solo_type_of(g["id"])), ("a25", 0),
            ("a26", 0), ("a27", g.get("loyalty", 100 if g["id"] in leader_ids else r.randint(60, 99) if loyal else 0)),
            ("a28", office_id_of_class(office, civil)), ("a29", r.randint(100, 3000)), ("a30", 0),
            ("a31", start if serving else 0), ("a32", state),
            ("a33", self.experience(g["id"], r.randint(0, 5000))), ("a34", g["city"]),
            ("a35", comma(self.features_of(g, leader_ids))), ("a36", comma([r.randint(0, 5) for _ in range(3)])),
            ("a37", comma([r.randint(0, 9) for _ in range(7)])), ("a38", "")]
            + [("a%d" % (39 + i), v) for i, v in enumerate(abilities)]
            + [("a%d" % (69 + i), v) for i, v in enumerate(skills)]
            + [("a88", comma(self.store["worn"].get(g["id"], [])) if g["id"] in self.store["worn"] else ""),
               ("a89", g.get("special", g["id"] % len(SKILL_NAMES))), ("a90", "")], "    ")

    # Two governors of the Ember League, in cities far enough from its seat and staffed enough to rise, are
    # ambitious and not quite loyal, as a realm of this size always has a few: the intrigue frame's inciting tab
    # then offers a chance above nothing from the first month (a governor of a content, loyal city never
    # rebels, and without them every governor's chance read 0.0 %).
    STIRRED_GOVERNORS = {45: {"individuality": (0, 9), "loyalty": 80}, 38: {"individuality": (0, 9), "loyalty": 85}}

    def stirred(self, g):
        return dict(g, **self.STIRRED_GOVERNORS.get(g["id"], {}))

    def experience(self, gid, drawn):
        return VETERAN_EXPERIENCE if gid in getattr(self, "veterans", ()) else drawn

    @staticmethod
    def features_of(g, leader_ids):
        """The general's features, ten slots: a leader and every third general have one, of the 40 in the table.
        Taken from the id, so the other values keep their draws."""
        features = [1 + g["id"] % 40] if g["id"] in leader_ids or g["id"] % 3 == 0 else []
        return features + [0] * (10 - len(features))

    def heroes_xml(self):
        """The hero roster's records, in the stage's own general form."""
        rnd = random.Random(self.meta["seed"] + 131)
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<kestrumgqeltstage>", "  <generalinfo>"]
        lines += [self.general(h, set(), rnd) for h in heroes.heroes(self.meta["startYear"])]
        lines += ["  </generalinfo>", "</kestrumgqeltstage>"]
        return "\n".join(lines) + "\n"

    def generals(self):
        leader_ids = {c["leader"] for c in self.world["camps"]}
        out = ["  <generalinfo>"] + [self.general(self.stirred(g), leader_ids) for g in self.world["generals"]]
        # The houses come after the world's own generals and draw from their own generator, so every earlier
        # record keeps its values.
        houses = self.houses()
        rnd = random.Random(self.meta["seed"] + 97)
        out += [self.general(g, leader_ids, rnd) for house in houses for g in house["members"]]
        intruders = self.intruder_generals()
        rnd = random.Random(self.meta["seed"] + 149)
        out += [self.general(g, {intruders[0]["id"]}, rnd) for g in intruders]
        out += self.tavern_guest_records()
        out += self.ruler_children_records()
        out.append("  </generalinfo>")
        out.append("  <generalrelation>")
        for house in houses:
            out += [element("item", links, "    ") for links in house["links"]]
        for camp in self.world["camps"]:
            gens = self.camp_generals(camp["id"])
            lead, second, third = gens[0]["id"], gens[1]["id"], gens[2]["id"]
            children = comma([g["id"] for g in self.ruler_children() if g["camp"] == camp["id"]])
            out.append(element("item", [("a1", lead), ("a2", 0), ("a3", 0), ("a4", 0), ("a5", 0), ("a6", children),
                                        ("a7", ""), ("a8", comma([second])), ("a9", comma([second])),
                                        ("a10", comma([third])), ("a11", ""), ("a12", ""), ("a13", ""),
                                        ("a14", ""), ("a15", "")], "    "))
        out += self.ruler_children_links()
        for a, b in self.store["friends"]:
            for who, other in ((a, b), (b, a)):
                out.append(element("item", [("a1", who)] + [("a%d" % k, 0) for k in range(2, 6)] +
                                   [("a%d" % k, "") for k in range(6, 9)] +
                                   [("a9", other)] + [("a%d" % k, "") for k in range(10, 16)], "    "))
        out.append("  </generalrelation>")
        return out

    def intruder_generals(self):
        """The intruder camp's people: its leader and three officers in its seat, one officer in each of its
        other cities, numbered after the houses, each with a portrait of his own."""
        first = max(g["id"] for g in self.world["generals"]) + 1 + len(self.world["camps"]) * len(self.HOUSE_ROLES)
        start = self.meta["startYear"]
        cities = [INTRUDER_SEAT] * 4 + [c for c in INTRUDER_CITIES if c != INTRUDER_SEAT]
        return [{"id": first + k, "surname": INTRUDER_SURNAME, "name": INTRUDER_NAMES[k % len(INTRUDER_NAMES)],
                 "female": False, "camp": INTRUDER_CAMP, "city": cid, "born": start - 30 - k}
                for k, cid in enumerate(cities)]

    # The free generals staying in the player's capital: five who know the player (the tavern seats four and
    # lists the fifth) and one stranger, who is no guest. Numbered after the intruders; faces of their own.
    TAVERN_GUESTS = (("Corvin", "Ashdale", False, 1), ("Maelis", "Thorne", True, 1), ("Brannoc", "Vey", False, 1),
                     ("Ysolde", "Marrow", True, 1), ("Teodor", "Halk", False, 1), ("Orrin", "Sable", False, 0))

    def tavern_guests(self):
        first = max(g["id"] for g in self.intruder_generals()) + 1
        capital = self.world["camps"][0]["capital"]
        start = self.meta["startYear"]
        return [{"id": first + k, "surname": surname, "name": name, "female": female, "camp": 0, "city": capital,
                 "born": start - 24 - 3 * k, "state": 2, "acquainted": acquainted}
                for k, (name, surname, female, acquainted) in enumerate(self.TAVERN_GUESTS)]

    # The player camp's ruler has a son of seventeen who serves him in the camp's second city. Born before the
    # first day, he is numbered as a child born in play is (the range past the reserved records, above the ids
    # the general editor's own people may take, which a new game marks as an edited one), and he
    # holds one of the special skills the hall's children are given, so the hall's tempering tab has someone to
    # temper in a new game instead of after the sixteen years a child of the first month takes to grow up. A son
    # is as loyal to his father as the ruler is to himself.
    RULER_CHILDREN = (  # id, name, female, age at the start, special skill
        (3500, "Oswin", False, 17, 147),)

    def ruler_children(self):
        camp = self.world["camps"][0]
        ruler = next(g for g in self.world["generals"] if g["id"] == camp["leader"])
        second = sorted({g["city"] for g in self.camp_generals(camp["id"])} - {camp["capital"]})[0]
        return [{"id": gid, "surname": ruler["surname"], "name": name, "female": female, "camp": camp["id"],
                 "city": second, "born": self.meta["startYear"] - age, "state": 3, "special": special,
                 "loyalty": 100}
                for gid, name, female, age, special in self.RULER_CHILDREN]

    def ruler_children_records(self):
        rnd = random.Random(self.meta["seed"] + 211)
        return [self.general(g, set(), rnd) for g in self.ruler_children()]

    def ruler_children_links(self):
        leader = self.world["camps"][0]["leader"]
        return [element("item", [("a1", g["id"]), ("a2", 0), ("a3", 0), ("a4", leader), ("a5", 0)] +
                        [("a%d" % k, "") for k in range(6, 16)], "    ") for g in self.ruler_children()]

    def tavern_guest_records(self):
        rnd = random.Random(self.meta["seed"] + 167)
        records = []
        for g in self.tavern_guests():
            record = self.general(g, set(), rnd)
            records.append(record[:-2] + ' a91="%d"/>' % g["acquainted"])
        return records

    # A house of four generations in every camp's capital: a dead founder, the head and his wife, their son and
    # his wife, and children of 16 and 15 (the head's) and of 5 and 4 (the son's), so the academy has pupils and
    # the family tree has depth from the first month.
    HOUSE_ROLES = (  # role, born offset from the start year, female, state
        ("founder", -78, False, 6), ("head", -52, False, 3), ("wife", -49, True, 3), ("son", -30, False, 3),
        ("daughter_in_law", -27, True, 3), ("elder", -16, False, 3), ("girl", -15, True, 1),
        ("boy", -5, False, 1), ("little", -4, True, 1))

    def houses(self):
        start = self.meta["startYear"]
        females = sorted({g["name"] for g in self.world["generals"] if g["female"]})
        males = sorted({g["name"] for g in self.world["generals"] if not g["female"]})
        next_id = max(g["id"] for g in self.world["generals"]) + 1
        houses = []
        for n, camp in enumerate(self.world["camps"]):
            surname = self.camp_generals(camp["id"])[1]["surname"]
            members, ids = [], {}
            for k, (role, offset, female, state) in enumerate(self.HOUSE_ROLES):
                pool = females if female else males
                g = {"id": next_id, "surname": surname, "name": pool[(7 * n + 3 * k) % len(pool)],
                     "female": female, "camp": camp["id"], "city": camp["capital"], "born": start + offset,
                     "state": state}
                if state == 6:
                    g["died"] = start - 8
                ids[role] = next_id
                next_id += 1
                members.append(g)
            houses.append({"members": members, "links": self.house_links(ids)})
        return houses

    @staticmethod
    def house_links(ids):
        founder = ids["founder"]

        def links(who, father=0, mother=0, children=(), wives=(), brothers=()):
            return [("a1", ids[who]), ("a2", founder), ("a3", founder), ("a4", father), ("a5", mother),
                    ("a6", comma([ids[c] for c in children])), ("a7", comma([ids[w] for w in wives])),
                    ("a8", comma([ids[b] for b in brothers]))] + [("a%d" % k, "") for k in range(9, 16)]

        heads = ("son", "elder", "girl")
        grand = ("boy", "little")
        return [links("founder", children=("head",)),
                links("head", founder, 0, heads, ("wife",)),
                links("wife", 0, 0, heads),
                links("son", ids["head"], ids["wife"], grand, ("daughter_in_law",), ("elder", "girl")),
                links("daughter_in_law", 0, 0, grand),
                links("elder", ids["head"], ids["wife"], (), (), ("son", "girl")),
                links("girl", ids["head"], ids["wife"], (), (), ("son", "elder")),
                links("boy", ids["son"], ids["daughter_in_law"], (), (), ("little",)),
                links("little", ids["son"], ids["daughter_in_law"], (), (), ("boy",))]

    def npcs(self):
        """The system units that play the NPCs and the tavern's card visitor, drawn apart so the other records
        keep their values."""
        rnd = random.Random(self.meta["seed"] + 83)
        out = ["  <npcinfo>"] + [self.npc_record(k, rnd) for k in range(30)]
        out.append(element("npc", npctasks.card_visitor_general(), "    "))
        for gid, surname, name, desc in COURT_GENERALS:
            city = self.world["camps"][FIGUREHEAD_CAMP]["capital"] if gid == FIGUREHEAD_GENERAL else 0
            out.append(element("npc", self.court_general(gid, surname, name, desc, city, gid == HERALD_GENERAL),
                               "    "))
        out += [element("npc", attrs, "    ") for attrs in horserace.reserve_rider_records(self.meta["seed"])]
        for gid, surname, name, desc in SEARCH_ENCOUNTER_GENERALS:
            out.append(element("npc", self.court_general(gid, surname, name, desc, 0, gid in SEARCH_ENCOUNTER_WOMEN),
                               "    "))
        out.append("  </npcinfo>")
        return out

    # The NPCs who start the game in the player's capital: two caravan masters, a scholar, two of the card
    # players, a healer, a smith and a swordsman, so every visitor's tab of the market, the academy, the tavern
    # and the workshop has someone from the second month on.
    NPCS_IN_CAPITAL = (0, 1, 7, 13, 14, 16, 23, 26)

    def npc_record(self, kind, rnd):
        record = element("npc", npctasks.npc_general(kind, rnd), "    ")
        if kind not in self.NPCS_IN_CAPITAL:
            return record
        return record[:-2] + ' staysin="%d"/>' % self.world["camps"][0]["capital"]

    @staticmethod
    def court_general(gid, surname, name, desc, city, female):
        """A system unit of the court, with fixed values so that no draw of the other records moves."""
        attrs = [("a0", gid), ("a2", b64(surname)), ("a3", b64(name)), ("a4", b64("")), ("a5", 1 if female else 0),
                 ("a6", gid),
                 ("a8", 0), ("a9", 3), ("a10", duelmodels.solo_type_of(gid)), ("a11", 7)]
        attrs += [("a%d" % (12 + i), 75) for i in range(30)]
        attrs += [("a%d" % (42 + i), 2) for i in range(19)]
        return attrs + [("a61", city), ("a62", b64(desc)), ("a63", "")]

    def campaign_goods(self):
        """What the player's camp owns on the first day besides its cities, drawn from a generator of its own
        after everything else, so every earlier value stays as it was: the storehouse (two weapons of every
        weapon group that has several, an armour, a treasure, medicines, special produce, the academy's and the
        workshop's materials, a pair of breeding horses and two honours to reward officers with), the items the
        capital's officers wear (the ruler a horse, the others an armour) and friendships between pairs of officers
        of each camp who are of one sex."""
        rnd = random.Random(self.meta["seed"] + 173)
        camp = self.world["camps"][0]
        stored = []
        for group in WEAPON_GROUPS:
            stored += sorted(rnd.sample(group, 2))
        officers = [g["id"] for g in self.world["generals"]
                    if g["camp"] == camp["id"] and g["city"] == camp["capital"] and g["id"] != camp["leader"]]
        armours = rnd.sample(ARMOURS, len(officers) + 1)
        worn = {camp["leader"]: [rnd.choice(HORSES)]}
        for gid, armour in zip(officers, armours):
            worn[gid] = [armour]
        stored.append(armours[-1])
        stored.append(rnd.choice(TREASURES))
        for item, count in STORED_GOODS:
            stored += [item] * count
        friends = []
        for c in self.world["camps"]:
            serving = [g for g in self.camp_generals(c["id"]) if g["id"] != c["leader"]]
            for female in (False, True):
                pool = [g["id"] for g in serving if g["female"] == female]
                if len(pool) >= 2:
                    friends.append(tuple(sorted(rnd.sample(pool, 2))))
        # Last, so the draws above keep their values: in the player's camp three men who are friends of one
        # another (the contacts page swears brothers in threes) and none of them the leader's sworn second.
        second = self.camp_generals(camp["id"])[1]["id"]
        men = [g["id"] for g in self.camp_generals(camp["id"])
               if g["id"] not in (camp["leader"], second) and not g["female"]
               and not any(g["id"] in pair for pair in friends)]
        three = sorted(rnd.sample(men, 3))
        friends += [(three[0], three[1]), (three[0], three[2]), (three[1], three[2])]
        stored += [item for item, count in CONTACT_GIFTS for _ in range(count)]
        stored += list(BREEDING_PAIR)
        return {"camp": camp["id"], "stored": stored + list(STORED_HONOURS),
                "worn": worn, "friends": friends}

    def storehouses(self):
        out = ["  <Itemsinfo>"]
        out += [element("items", [("a1", item), ("a3", self.store["camp"])], "    ") for item in self.store["stored"]]
        out.append("  </Itemsinfo>")
        return out

    def offered_missions(self):
        """The missions the capital's square offers from the first day: the granary survey and the court's purse
        (class 9, which asks no officer)."""
        out = ["  <missioninfo>"]
        for mission_id in (0, 1):
            out.append(element("mission", [("id", mission_id), ("type", 0), ("live", 60), ("complate", 0),
                                           ("publish", 1)], "    "))
        out.append("  </missioninfo>")
        return out

    def stage_xml(self):
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<kestrumqeltstage>"]
        for block in (self.header(), self.name_tables(), self.army_types(), self.camps(), self.cities_block(),
                      self.generals(), self.npcs(), self.storehouses(), self.offered_missions()):
            lines += block
        lines.append(element("tail", [("hash", 0)]))
        lines.append("</kestrumqeltstage>")
        return "\n".join(lines) + "\n"

    def summary_xml(self):
        m = self.meta
        attrs = [("storyname", m["stageTitle"]), ("editorversion", "1.0"), ("guid", m["stageGuid"]),
                 ("versionstring", "1.0.0"), ("versioncode", "1"), ("author", "Varkelm world generator"),
                 ("descript", "Seven camps contend for the cities of Varkelm."), ("year", str(m["startYear"])),
                 ("month", str(m["startMonth"])), ("day", "1"), ("hour", "0"), ("minute", "0"), ("second", "0"),
                 ("languagetype", "en")]
        body = "".join(" %s=%s" % (k, quoteattr(v)) for k, v in attrs)
        return ('<?xml version="1.0" encoding="UTF-8"?>\n<kestrumqeltstage>\n  <header%s>\n'
                "    <languagetype>%s</languagetype>\n  </header>\n</kestrumqeltstage>\n" % (body, escape("en")))


# The age past which the camp AI counts an officer as a commander when it weighs an attack.
COMMANDER_AGE = 16


def serving_officer_born(born, start):
    """The birth year of an officer who serves a camp from the first day: of age by then, as every general who
    comes into play later is. A child in the officers' list would hold a city's place for a commander, and a
    camp whose cities hold such officers cannot reckon an attack on a defended city for years."""
    return min(born, start - COMMANDER_AGE - 1)


def house_generals(world):
    """The members of the capitals' houses and the intruders: they have portraits of their own, so a face shows
    their initials."""
    stage = Stage(world)
    return ([g for house in stage.houses() for g in house["members"]] + stage.intruder_generals() +
            stage.tavern_guests() + stage.ruler_children())


def office_id_of_class(office, civil):
    """Moves an office id to the nearest one whose class matches the general's own office type."""
    if office == 0:
        return 0
    for oid in range(office, 0, -1):
        if ((office_key(oid) // 5) % 2 == 0) == civil:
            return oid
    return 0


STORY_NAME, STORY_NAME2, STORY_DESC = 96950, 96951, 96952
STORY_ICON = "story_varkelm"


def story_table(world, texts, extra_stories=()):
    """story/storyconfig.xml: the shipped stories. Each field is written both as a child element and as an
    attribute of its story element, so that a reader of either form finds the same values. Each of
    extra_stories (a dict of fields) follows the sample's story, taking its fields where it names none."""
    meta = world["meta"]
    texts.add(STORY_NAME, meta["stageTitle"])
    texts.add(STORY_NAME2, "Year %d" % meta["startYear"])
    texts.add(STORY_DESC, "Seven camps contend for the hundred and thirty cities of Varkelm.")
    fields = [("time", 1), ("name", STORY_NAME), ("name2", STORY_NAME2), ("storyType", 0), ("history", 0),
              ("path", meta["stage"]), ("icon", STORY_ICON), ("description", STORY_DESC),
              ("bgm", "music/theme_dawn.ogg"), ("cinematics", 1), ("nameID", STORY_NAME)]
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<storys>"]
    for story in [{}] + list(extra_stories):
        these = [(k, story.get(k, v)) for k, v in fields]
        attrs = "".join(" %s=%s" % (k, quoteattr(str(v))) for k, v in these)
        lines.append("  <story%s>" % attrs)
        lines += ["    <%s>%s</%s>" % (k, escape(str(v)), k) for k, v in these]
        lines.append("  </story>")
    lines.append("</storys>")
    return "\n".join(lines) + "\n"


def write_all(out, world, texts, extra_stories=()):
    out.write_text("story/storyconfig.xml", story_table(world, texts, extra_stories))
    stage = Stage(world)
    folder = "story/%s/" % world["meta"]["stage"]
    out.write_text(folder + "stage.xml", stage.stage_xml())
    out.write_text(folder + "summary.xml", stage.summary_xml())
    out.write_text(folder + "language_en.txt", stage.story_texts())
    out.write_text("config/general/generalmodelstate.xml", stage.heroes_xml())
