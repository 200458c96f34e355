#!/usr/bin/python3
"""The shipped world is well formed and consistent: every row table, language table, XML file, the road
grid and the stage folder, with the references between them.

Usage: /usr/bin/python3 tests/data/check_sample_world.py <repo>
"""

import base64
import glob
import heapq
import json
import os
import re
import struct
import sys
import zlib
import xml.etree.ElementTree as ET

INT32 = (-2 ** 31, 2 ** 31 - 1)
STAGE = "story/varkelm_first"


class Check:
    def __init__(self, repo):
        self.repo = repo
        self.errors = []

    def fail(self, where, what):
        self.errors.append("%s: %s" % (where, what))

    def path(self, rel):
        return os.path.join(self.repo, rel)

    # ---- row tables
    def rows(self, rel):
        """Strict JSON (no NaN, no duplicate columns), a root object whose first member is an array of objects."""
        def no_dupes(pairs):
            keys = [k for k, _ in pairs]
            if len(keys) != len(set(keys)):
                self.fail(rel, "a row repeats a column")
            return dict(pairs)

        def no_constant(name):
            raise ValueError("non-standard number " + name)

        with open(self.path(rel), "rb") as f:
            text = f.read().decode("utf-8")
        doc = json.loads(text, object_pairs_hook=no_dupes, parse_constant=no_constant)
        if not isinstance(doc, dict) or not doc:
            self.fail(rel, "root is not a non-empty object")
            return []
        rows = next(iter(doc.values()))
        if not isinstance(rows, list) or not rows:
            self.fail(rel, "first member is not a non-empty array")
            return []
        for i, row in enumerate(rows):
            if not isinstance(row, dict):
                self.fail(rel, "row %d is not an object" % i)
                continue
            for k, v in row.items():
                if isinstance(v, bool) or v is None or isinstance(v, (list, dict)):
                    self.fail(rel, "row %d column %s is not a number or a string" % (i, k))
                elif isinstance(v, int) and not INT32[0] <= v <= INT32[1]:
                    self.fail(rel, "row %d column %s is outside 32 bits" % (i, k))
        return rows

    # ---- language tables
    def language(self, rel):
        texts = {}
        with open(self.path(rel), "rb") as f:
            data = f.read()
        if not data.endswith(b"\n"):
            self.fail(rel, "last record has no line end (it would be lost)")
        for n, line in enumerate(data.decode("utf-8").split("\n")[:-1], 1):
            m = re.fullmatch(r"(\d+):(.*)", line)
            if not m:
                self.fail(rel, "line %d is not id:text" % n)
                continue
            if len(m.group(2).encode()) > 4095:
                self.fail(rel, "line %d text is longer than 4095 bytes" % n)
            tid = int(m.group(1))
            if tid in texts:
                self.fail(rel, "id %d given twice" % tid)
            texts[tid] = m.group(2)
        return texts

    def text_exists(self, where, main, tid):
        if tid and tid not in main:
            self.fail(where, "text id %d is not in the language table" % tid)


def decode_png(path):
    """RGBA rows of an 8-bit RGBA PNG with filter 0, as the generator writes them."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, "road grid must be 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * 4 + 1
    return w, h, [raw[y * stride + 1:(y + 1) * stride] for y in range(h)]


def check_cities(c, main):
    rows = c.rows("config/world/city.txt")
    ids = [r["ID"] for r in rows]
    if ids != list(range(1, 131)):
        c.fail("city.txt", "ids must run 1..130 in order")
    by_id = {r["ID"]: r for r in rows}
    for r in rows:
        nb = [int(x) for x in r["Neighbors"].split(",") if x]
        if not nb:
            c.fail("city.txt", "city %d has no neighbour" % r["ID"])
        for n in nb:
            if n not in by_id or n == r["ID"]:
                c.fail("city.txt", "city %d lists neighbour %d" % (r["ID"], n))
            elif r["ID"] <= 107 and n > 107:
                c.fail("city.txt", "base city %d lists special city %d" % (r["ID"], n))
        if not 0 <= r["Area"] <= 6 or not 0 <= r["State"] <= 13:
            c.fail("city.txt", "city %d area or state out of range" % r["ID"])
        if not (1 <= r["ArmyType0"] <= 31 and 1 <= r["ArmyType1"] <= 31):
            c.fail("city.txt", "city %d army types out of range" % r["ID"])
        c.text_exists("city.txt", main, r["Desc"])
    attributes = {r["ID"]: r for r in c.rows("config/world/cityspecialattributes.txt")}
    for a in attributes.values():
        for key in ("NAME", "Desc", "ConditionDesc", "EffectDesc"):
            c.text_exists("cityspecialattributes.txt", main, a[key])
    for r in rows:
        ids = [int(x) for x in r["specialattributes"].split(",") if x]
        if len(ids) > 10 or any(a not in attributes for a in ids):
            c.fail("city.txt", "city %d special attributes %s" % (r["ID"], ids))
    cells = [(r["PosX"], r["PosY"]) for r in rows]
    if len(set(cells)) != len(cells):
        c.fail("city.txt", "two cities share a cell")
    return by_id


def check_roads(c, cities):
    rows = c.rows("config/world/worldpath.txt")
    for r in rows:
        a, b = r["ID"], r["TargetID"]
        if a not in cities or b not in cities or r["Distance"] <= 0:
            c.fail("worldpath.txt", "row %r" % r)
    joined = {frozenset((r["ID"], r["TargetID"])) for r in rows}
    for cid, city in cities.items():
        for n in (int(x) for x in city["Neighbors"].split(",") if x):
            if frozenset((cid, n)) not in joined:
                c.fail("worldpath.txt", "no road between neighbours %d and %d" % (cid, n))
    # Every ordinary city reaches every other along the roads.
    adj = {}
    for r in rows:
        adj.setdefault(r["ID"], set()).add(r["TargetID"])
        adj.setdefault(r["TargetID"], set()).add(r["ID"])
    seen, todo = {1}, [1]
    while todo:
        for n in adj.get(todo.pop(), ()):
            if n not in seen:
                seen.add(n)
                todo.append(n)
    if not set(range(1, 131)) <= seen:
        c.fail("worldpath.txt", "cities %s cannot be reached" % sorted(set(range(1, 131)) - seen)[:10])


def check_road_grid(c, cities):
    w, h, rows = decode_png(c.path("config/world/worldpath.png"))
    passable = [[rows[y][4 * x:4 * x + 4] != b"\0\0\0\xff" for x in range(w)] for y in range(h)]
    for cid, r in cities.items():
        x, y = r["PosX"], r["PosY"]
        if not (0 <= x < w and 0 <= y < h) or not passable[y][x]:
            c.fail("worldpath.png", "city %d stands on a blocked or missing cell" % cid)
            return
    # One search from city 1 over eight directions must reach every city's cell.
    start = (cities[1]["PosX"], cities[1]["PosY"])
    seen, heap = {start}, [start]
    while heap:
        x, y = heapq.heappop(heap)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                nx, ny = x + dx, y + dy
                if 0 <= nx < w and 0 <= ny < h and passable[ny][nx] and (nx, ny) not in seen:
                    seen.add((nx, ny))
                    heapq.heappush(heap, (nx, ny))
    lost = [cid for cid, r in cities.items() if (r["PosX"], r["PosY"]) not in seen]
    if lost:
        c.fail("worldpath.png", "no route to cities %s" % lost[:10])


def check_polygons(c, cities):
    with open(c.path("config/world/cityPosInfo.json"), encoding="utf-8") as f:
        doc = json.load(f)
    got = {e["cityId"]: e["posInfo"] for e in doc["cityInfo"]}
    if sorted(got) != list(range(1, 108)):
        c.fail("cityPosInfo.json", "polygons must cover cities 1..107")
    for cid, pts in got.items():
        # The city's button on the world map's design, counted from the bottom.
        px, py = 15 * cities[cid]["PosX"] + 40, 1040 - 12.5 * cities[cid]["PosY"]
        inside = False
        for i in range(len(pts)):
            (x1, y1), (x2, y2) = (pts[i]["x"], pts[i]["y"]), (pts[i - 1]["x"], pts[i - 1]["y"])
            if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
                inside = not inside
        if not inside:
            c.fail("cityPosInfo.json", "city %d's polygon misses its own centre" % cid)


def check_tables(c, main):
    levels = c.rows("config/world/citydimensions.txt")
    if len(levels) != 10:
        c.fail("citydimensions.txt", "ten levels expected")
    for r in levels:
        c.text_exists("citydimensions.txt", main, r["DimensionsLanguageID"])
    tech = c.rows("config/world/technology.txt")
    if [r["ID"] for r in tech] != list(range(1, 82)):
        c.fail("technology.txt", "technologies 1..81 in order expected (entry 0 stays empty)")
    for r in tech:
        if r["Parent0"] >= r["ID"] or r["Parent1"] >= r["ID"]:
            c.fail("technology.txt", "technology %d needs a later one" % r["ID"])
        c.text_exists("technology.txt", main, r["Name"])
        c.text_exists("technology.txt", main, r["Describe"])
    army = c.rows("config/army/armytype.txt")
    if [r["Type"] for r in army] != list(range(1, 58)):
        c.fail("armytype.txt", "row n must be army type n for 1..57")
    for r in army:
        if not 0 <= r["Class"] <= 5 or len(r["ArmyStar"].split(",")) > 9 or len(r["ResName"]) > 31:
            c.fail("armytype.txt", "army type %d breaks a limit" % r["Type"])
    # The machines and works are built by their class: 5 for the bolt battery up to the camp banner.
    for r in army:
        if 37 <= r["Type"] <= 45 and r["Class"] != 5:
            c.fail("armytype.txt", "army type %d must be class 5 (a machine or work)" % r["Type"])
    # A type waits on the technology of what it is made of: the army list names it beside the type, and a
    # boat that waits on a shield reads as nonsense.
    tech_names = {r["ID"]: main.get(r["Name"], "") for r in tech}
    fitting_words = {1: {"Banner", "Saddle"}, 2: {"Saddle"}, 3: {"Bow"}, 4: {"Galley"},
                     5: {"Bow", "Ram", "Sling", "Palisade", "Gatehouse", "Banner"}}
    for r in army:
        for column in ("MustTech1", "MustTech2"):
            tid = r[column]
            if tid == 0:
                continue
            word = tech_names.get(tid, "").rpartition(" ")[2]
            if word not in fitting_words.get(r["Class"], set()):
                c.fail("armytype.txt", "army type %d (class %d) needs technology %d %r, unrelated to it" %
                       (r["Type"], r["Class"], tid, tech_names.get(tid)))
    offices = c.rows("config/general/official.txt")
    if [r["ID"] for r in offices] != list(range(0, 338)):
        c.fail("official.txt", "offices 0..337 in order expected")
    for r in offices:
        c.text_exists("official.txt", main, r["Name"])
    # An office's name tells its rank level, the grade the appointment page shows beside it: a name never stands
    # for two levels, and its ordinal is the level.
    levels_of_name = {}
    for r in offices:
        levels_of_name.setdefault(r["Name"], set()).add(r["Level"])
        m = re.search(r"of the (\d+)(?:st|nd|rd|th) Rank$", main.get(r["Name"], ""))
        if m and int(m.group(1)) != r["Level"]:
            c.fail("official.txt", "office %d of rank level %d is named %r" % (r["ID"], r["Level"], main[r["Name"]]))
    for name, levels in levels_of_name.items():
        if len(levels) > 1:
            c.fail("official.txt", "the name %r stands for offices of rank levels %s" % (main.get(name), sorted(levels)))
    careers = c.rows("config/general/curriculumvitae.txt")
    for r in careers:
        if not 0 <= r["Type"] <= 3:
            c.fail("curriculumvitae.txt", "career %d type" % r["ID"])
        c.text_exists("curriculumvitae.txt", main, r["Name"])
    disasters = c.rows("config/utility/disasterinfo.txt")
    if sorted((r["Area"], r["Month"]) for r in disasters) != [(a, m) for a in range(7) for m in range(1, 13)]:
        c.fail("disasterinfo.txt", "one row per area 0..6 and month 1..12 expected")
    pages = c.rows("config/utility/illustrationinfo.txt")
    for r in pages:
        if not r["Resource"] or len(r["Resource"]) > 63 or len(r.get("Sound", "")) > 63:
            c.fail("illustrationinfo.txt", "page %d names" % r["ID"])
        c.text_exists("illustrationinfo.txt", main, r["TextID"])
        picture = "res/illustration/" + r["Resource"][:-4] + ".jpg"
        sound = r.get("Sound", "")
        if not os.path.exists(c.path(picture)) or (sound and not os.path.exists(c.path("res/sound/environment/" +
                                                                                         sound))):
            c.fail("illustrationinfo.txt", "page %d picture or sound missing" % r["ID"])
    entries = c.rows("config/utility/illustration.txt")
    if len(entries) < 70:
        c.fail("illustration.txt", "illustrations 0..69 are shown by number")
    for r in entries:
        infos = [r["Info%d" % k] for k in range(4)]
        if any(i >= len(pages) for i in infos) or all(i < 0 for i in infos):
            c.fail("illustration.txt", "illustration %d pages" % r["ID"])
    # The pictures whose caption the order's page fills in from the page's own text (who, what, where): a
    # page borrowed from another picture would show a disaster's title instead of the order given.
    by_id = {r["ID"]: r for r in entries}
    for n, fields in ((26, 2), (31, 2), (53, 2), (69, 2), (73, 3), (77, 3)):
        first = by_id.get(n, {}).get("Info0", -1)
        caption = main.get(pages[first]["TextID"], "") if 0 <= first < len(pages) else ""
        if len(re.findall(r"%[sd]", caption)) != fields:
            c.fail("illustration.txt", "illustration %d caption %r does not take its %d fields" % (n, caption, fields))
    for r in c.rows("config/utility/tipsbtnbindinfo.txt"):
        if len(r["BtnName"].encode()) > 31:
            c.fail("tipsbtnbindinfo.txt", "button name over 31 bytes")
        c.text_exists("tipsbtnbindinfo.txt", main, r["LanguageID"])


def check_startup_tables(c, main, general_ids):
    if len(c.rows("config/general/generalattributeexp.txt")) != 257:
        c.fail("generalattributeexp.txt", "257 rows expected, one per base value 0..256")
    for r in c.rows("config/utility/civilservantratio.txt"):
        if sorted(r) != sorted("%s%d" % (g, k) for g in ("Satrap", "DS", "IM", "G") for k in range(10)):
            c.fail("civilservantratio.txt", "a row lacks one of the forty ratios")
    restraint = c.rows("config/army/armyRestraint.txt")
    if [r["id"] for r in restraint] != list(range(1, 58)) or any(len(r) != 58 for r in restraint):
        c.fail("armyRestraint.txt", "army types 1..57, each with factors 1..57, expected")
    pools = c.rows("config/utility/generaliconconfig.txt")
    if not {r["Sex"] for r in pools} >= {0, 1} or any(r["Icon"] not in general_ids for r in pools):
        c.fail("generaliconconfig.txt", "both pools must hold icons of generals")
    for r in c.rows("config/world/generalportraitinfo.txt"):
        if not os.path.exists(c.path("res/generalicon_upgrade/%d.qmx" % r["portraitID"])):
            c.fail("generalportraitinfo.txt", "general %d has no upgraded portrait" % r["ID"])
    for r in c.rows("config/battlefield/shenshoubattlefieldmapinfo.txt"):
        c.text_exists("shenshoubattlefieldmapinfo.txt", main, r["battleMapNameId"])
        for k in range(6):
            if len(r["armyinfo%d" % k].split(",")) != 7:
                c.fail("shenshoubattlefieldmapinfo.txt", "row %d army %d needs seven numbers" % (r["ID"], k))


def check_fixed_texts(c, main):
    # 70, 791, 414 and 415 tell a sniper's shot; 8000 to 8003 are the joining generals' calls.
    wanted = [0, 2302, 2308, 6207, 6220, 8832, 70, 791, 414, 415, 8000, 8001, 8002, 8003] + list(
        range(43000, 43044)) + list(range(8273, 8289))
    for tid in wanted:
        c.text_exists("language_en.txt", main, tid)
    # A development carries one name: the reports and tables read texts 520, 522, 521, 524 and 523, the
    # development page writes its captions into its screen file.
    with open(c.path("res/layers/internal_affairs.json"), encoding="utf-8") as f:
        captions = set(re.findall(r'"text": "([^"]*)"', f.read()))
    for tid in (520, 522, 521, 524, 523):
        if main.get(tid) not in captions:
            c.fail("language_en.txt", "development text %d %r is no caption of the development page" % (
                tid, main.get(tid)))


def check_xml_files(c):
    root = ET.parse(c.path("config/utility/filterword.xml")).getroot()
    words = [e.get("value") for e in root]
    if root.tag != "items" or not words or "*" not in words:
        c.fail("filterword.xml", "an items list holding a word made only of '*' expected")
    for name in ("buttonok", "buttoncancel", "checkboxclick1", "checkboxclick2"):
        if not os.path.exists(c.path("res/sound/menu/%s.ogg" % name)):
            c.fail("res/sound/menu", "menu sound %s missing" % name)
    with open(c.path("config/soundConfig.json"), encoding="utf-8") as f:
        music = json.load(f)["bgMusicConfig"]
    for entry in music:
        for p in entry["path"]:
            if not os.path.exists(c.path("res/" + p["path"])):
                c.fail("soundConfig.json", "missing music file " + p["path"])
    with open(c.path("config/gameInfo.json"), encoding="utf-8") as f:
        key = json.load(f)["scrambleKey"].encode("ascii")
    if len(key) != 99 or not key.isalpha():
        c.fail("gameInfo.json", "scrambleKey must be 99 ASCII letters")
    check_qmx(c, key)


def check_qmx(c, key):
    for path in glob.glob(c.path("res/**/*.qmx"), recursive=True):
        with open(path, "rb") as f:
            data = f.read()
        marker, n, w1, w2 = struct.unpack("<IiII", data[:16])
        k = key + b"\0"
        body = bytes(b ^ k[i % 100] for i, b in enumerate(data[16:]))
        if marker != 0x917B53C3 or w1 != w2 != 0x3C35B719 or n + 16 != len(data) or body[:4] != b"\x89PNG":
            c.fail(os.path.relpath(path, c.repo), "not a container of a picture under the settings key")


def check_story_table(c, main):
    stories = ET.parse(c.path("story/storyconfig.xml")).getroot()
    if stories.tag != "storys" or not len(stories):
        c.fail("storyconfig.xml", "a storys list expected")
    for story in stories:
        field = {e.tag: (e.text or "") for e in story}
        if not os.path.exists(c.path("story/%s/stage.xml" % field.get("path"))):
            c.fail("storyconfig.xml", "story %s has no stage folder" % field.get("path"))
        if not os.path.exists(c.path("res/elements/a1/%s.png" % field.get("icon"))) or \
                not os.path.exists(c.path("res/sound/" + field.get("bgm", ""))):
            c.fail("storyconfig.xml", "story %s icon or music missing" % field.get("path"))
        for key in ("name", "name2", "description", "nameID"):
            c.text_exists("storyconfig.xml", main, int(field.get(key, "0")))


def office_class(office_type):
    return 0 if office_type in (0, 2, 4, 7, 9, 10) else 1


def check_stage(c, main, cities):
    office_types = {r["ID"]: r["Type"] for r in c.rows("config/general/official.txt")}
    story = c.language(STAGE + "/language_en.txt")
    if min(story) < 1000000:
        c.fail("story language", "story ids start at 1,000,000")
    doc = ET.parse(c.path(STAGE + "/stage.xml")).getroot()
    ET.parse(c.path(STAGE + "/summary.xml"))
    if doc.tag != "kestrumqeltstage" or doc.find("header") is None:
        c.fail("stage.xml", "root or header missing")
        return

    def text(value, where):
        try:
            out = base64.b64decode(value, validate=True).decode("utf-8")
        except Exception:
            c.fail("stage.xml", "%s is not base64 text" % where)
            return ""
        if len(out.encode()) > 1023:
            c.fail("stage.xml", "%s is longer than 1023 bytes" % where)
        m = re.fullmatch(r"\^(\d+)", out)
        if m:
            tid = int(m.group(1))
            if tid not in (story if tid >= 1000000 else main):
                c.fail("stage.xml", "%s names text %d that no table holds" % (where, tid))
        return out

    for name in ("guohao1", "miaoshu1", "guanzhi1", "diqu1", "zhou1", "hufu1", "teji1", "mingzhu1"):
        el = doc.find(name)
        if el is None:
            c.fail("stage.xml", name + " missing")
            continue
        for k, piece in enumerate((el.text or "").split(",")):
            text(piece, "%s entry %d" % (name, k))
    camps = {int(e.get("a0")): e for e in doc.find("campinfo")}
    gens = {int(e.get("a0")): e for e in doc.find("generalinfo")}
    if len(camps) < 6 or len(gens) < 100:
        c.fail("stage.xml", "at least 6 camps and 100 generals expected")
    if any(not 1 <= g <= 9999 for g in gens):
        c.fail("stage.xml", "general ids must lie in 1..9999")
    # The duel makes a signature of one of its three basic attacks: a fourth solo type has no badge, no
    # signature texts and would favour a move that is no attack.
    for gid, e in gens.items():
        if e.get("a24") not in ("0", "1", "2"):
            c.fail("stage.xml", "general %d has solo type %s; the duel knows 0, 1 and 2" % (gid, e.get("a24")))
    owners = {}
    for e in doc.find("cityinfo"):
        cid = int(e.get("a0"))
        if cid not in cities:
            c.fail("stage.xml", "city %d is not in the city table" % cid)
        text(e.get("a3"), "city %d name" % cid)
        owner = int(e.get("a20"))
        if owner and owner not in camps:
            c.fail("stage.xml", "city %d owner %d is no camp" % (cid, owner))
        owners[cid] = owner
        satrap = int(e.get("a19"))
        if satrap and (satrap not in gens or int(gens[satrap].get("a34")) != cid):
            c.fail("stage.xml", "city %d governor %d does not serve there" % (cid, satrap))
    def serves(gid, camp):
        return gid in gens and int(gens[gid].get("a32")) == 3 and owners.get(int(gens[gid].get("a34"))) == camp

    for cid, e in camps.items():
        posts = [int(e.get(k)) for k in ("a5", "a6", "a7", "a8")]
        heirs = [int(x) for x in e.get("a12").split(",") if x and x != "0"]
        for gid in posts + heirs:
            if not serves(gid, cid):
                c.fail("stage.xml", "camp %d names general %d, who does not serve it" % (cid, gid))
        for t in e.get("a11").split(","):
            if not 0 <= int(t) <= 81:
                c.fail("stage.xml", "camp %d technology %s" % (cid, t))
    # Country title t is named by entry t - 1 of the country list, and the list agrees with the title texts.
    country_list = doc.find("guohao1")
    entries = (country_list.text or "") if country_list is not None else ""
    countries = [text(v, "guohao1 entry") for v in entries.split(",")]
    for cid, e in camps.items():
        title = int(e.get("a4"))
        if title > 0 and (title > len(countries) or countries[title - 1] != main.get(7685 + title)):
            c.fail("stage.xml", "camp %d country title %d is not named by country entry %d" % (cid, title, title - 1))
    # A camp's officers on the first day are grown: a child in a city's list holds a commander's place, and the
    # camp AI never sends him.
    start_year = int(doc.find("header").get("startyear"))
    for gid, e in gens.items():
        if int(e.get("a32")) == 3 and owners.get(int(e.get("a34"))) and start_year - int(e.get("a10")) < 16:
            c.fail("stage.xml", "general %d serves camp %d at %d years" %
                   (gid, owners[int(e.get("a34"))], start_year - int(e.get("a10"))))
    for gid, e in gens.items():
        for key in ("a2", "a3", "a4", "a7", "a8", "a9"):
            text(e.get(key), "general %d %s" % (gid, key))
        if int(e.get("a34")) not in cities:
            c.fail("stage.xml", "general %d city" % gid)
        if not os.path.exists(c.path("res/generalicon/%s.jpg" % e.get("a13"))):
            c.fail("stage.xml", "general %d has no portrait %s" % (gid, e.get("a13")))
        if not 0 <= int(e.get("a17")) <= 24 or not 0 <= int(e.get("a28")) <= 337:
            c.fail("stage.xml", "general %d duel model or office out of range" % gid)
        elif int(e.get("a28")) and office_class(office_types[int(e.get("a28"))]) != office_class(int(e.get("a19"))):
            c.fail("stage.xml", "general %d holds an office of the other class" % gid)
    for e in doc.find("armytypeinfo"):
        if not 0 <= int(e.get("a0")) <= 31:
            c.fail("stage.xml", "army type record %s" % e.get("a0"))
        # Army type names and descriptions are plain "^" keys into the story table, not base64.
        for key in ("a2", "a19"):
            m = re.fullmatch(r"\^(\d+)", e.get(key) or "")
            if not m or int(m.group(1)) not in story:
                c.fail("stage.xml", "army type %s %s is not a key of the story table" % (e.get("a0"), key))
    for e in doc.find("cityarmyinfo"):
        if int(e.get("a1")) not in cities or not 1 <= int(e.get("a2")) <= 31:
            c.fail("stage.xml", "garrison %r" % e.attrib)


BATTLE_MAP_SIDE = 24
SIEGE_LEVELS = 5


def safe_data_name(name):
    return bool(name) and not name.startswith("/") and "\\" not in name and ".." not in name.split("/")


def check_battle_map(c, name, seen, grounds):
    """A battle map under res/battlemaps/ that the game's reader accepts and set-up can lay out; the pictures
    its tiles draw are gathered by terrain into grounds."""
    if name in seen:
        return
    seen.add(name)
    rel = "res/battlemaps/" + name
    if not safe_data_name(name) or not os.path.exists(c.path(rel)):
        c.fail(rel, "battle map missing")
        return
    try:
        root = ET.parse(c.path(rel)).getroot()
    except ET.ParseError as e:
        c.fail(rel, "does not parse: %s" % e)
        return
    if root.tag != "Map" or (root.get("width"), root.get("height")) != (str(BATTLE_MAP_SIDE),) * 2:
        c.fail(rel, "a 24 x 24 \"Map\" expected")
        return
    tiles = root.find("Tiles")
    records = list(tiles) if tiles is not None else []
    if len(records) != (BATTLE_MAP_SIDE + 1) ** 2:
        c.fail(rel, "%d corner records, %d expected" % (len(records), (BATTLE_MAP_SIDE + 1) ** 2))
    groups = set()
    for i, t in enumerate(records):
        if not 0 <= int(t.get("btt", "0")) <= 9:
            c.fail(rel, "record %d terrain %s" % (i, t.get("btt")))
        picture = t.get("texture") or "0.png"
        if not safe_data_name(picture) or not os.path.exists(c.path("res/tile/" + picture)):
            c.fail(rel, "record %d names a missing tile picture %s" % (i, picture))
        elif t.get("texture"):
            grounds.setdefault(int(t.get("btt", "0")), set()).add(picture)
        if t.get("but") == "1":
            groups.add(int(t.get("p0", "0")))
    if not {0, 1, 2, 3} <= groups:
        c.fail(rel, "deployment groups 0..3 expected, found %s" % sorted(groups))
    water = root.find("water")
    for v in (water if water is not None else []):
        if len(v.get("v", "").split(",")) != 3:
            c.fail(rel, "water vertex %r" % v.attrib)


def check_siege_config(c):
    rel = "res/battlemaps/siegemapconfig.txt"
    try:
        root = ET.parse(c.path(rel)).getroot()
    except (OSError, ET.ParseError) as e:
        c.fail(rel, "unreadable: %s" % e)
        return
    entries = 0
    for siegemap in root.findall("siegemap"):
        if siegemap.get("type") not in ("0", "1"):
            c.fail(rel, "siege map type %s" % siegemap.get("type"))
        for tile in siegemap.findall("tile"):
            entries += 1
            for mapping in tile.findall("mapping"):
                if not 1 <= int(mapping.get("distance", "0")) <= 7:
                    c.fail(rel, "tile %s ring %s" % (tile.get("pt"), mapping.get("distance")))
                for pair in (mapping.text or "").split(";"):
                    col, row = (int(v) for v in pair.split(","))
                    if not (0 <= col < BATTLE_MAP_SIDE and 0 <= row < BATTLE_MAP_SIDE):
                        c.fail(rel, "tile %s lists %s off the map" % (tile.get("pt"), pair))
    if root.tag != "siegemapcofig" or entries == 0:
        c.fail(rel, "a \"siegemapcofig\" table with entries expected")


def check_terrain_names(c, main, grounds):
    """The battle's tile panel names a tile by its terrain (text 4100 + terrain): the name must be the ground
    its picture draws, not a snowfield over grass."""
    for terrain, pictures in sorted(grounds.items()):
        name = main.get(4100 + terrain, "").lower()
        for picture in sorted(pictures):
            if not name.startswith(os.path.splitext(picture)[0]):
                c.fail("language_en.txt", "terrain %d is named %r but its tiles draw %s" % (terrain, name, picture))


def check_battle_maps(c, cities, main):
    """Every battle-map record names a field map, every city that is besieged on numbered maps has its five
    levels, the default field exists, and the siege range table and the water pictures are there."""
    records = c.rows("config/battlefield/battlefieldmapinfo.txt")
    seen = set()
    grounds = {}
    for r in records:
        check_battle_map(c, r["FileName"], seen, grounds)
    for f in c.rows("config/battlefield/battlefieldinfo.txt"):
        if not 0 <= f["BFMap"] < len(records):
            c.fail("battlefieldinfo.txt", "field %d names battle-map record %d" % (f["ID"], f["BFMap"]))
    for cid, city in sorted(cities.items()):
        index = city["BFMap"]
        if not 0 <= index < len(records):
            c.fail("city.txt", "city %d names battle-map record %d of %d" % (cid, index, len(records)))
        elif cid < 59:  # minor sites (59..108) and the extra cities fight on the record's own map
            for level in range(SIEGE_LEVELS):
                check_battle_map(c, "%s%d.sgm" % (records[index]["FileName"], level), seen, grounds)
    check_battle_map(c, "battlefiled1.sgm", seen, grounds)
    check_terrain_names(c, main, grounds)
    check_siege_config(c)
    for rel in ("res/worldmap/water/Water.jpg", "res/worldmap/water/watergeometry.xml"):
        if not os.path.exists(c.path(rel)):
            c.fail(rel, "water picture missing")


BIG_MAP_FRAME_LISTS = [
    "smallmap_jobman", "smallmap_jobfemal", "smallmap_ordinaryboat", "smallmap_transport", "smallmap_enemyjobman",
    "smallmap_enemyjobfemal", "smallmap_bluetroops", "smallmap_fightboat", "smallmap_redtroops",
    "smallmap_fieghteffect", "new_small_1", "effect_fearlaunch", "smallmap_bluetroops_zhong",
    "smallmap_bluetroops_small", "smallmap_redtroops_zhong", "smallmap_redtroops_small", "smallmap_immortal",
    "smallmap_famousartisan", "smallmap_celebrities", "smallmap_famousdoctor", "smallmap_caravan",
    "smallmap_oppositionman", "smallmap_oppositionfemal", "smallmap_swordsman", "fastsmallmap_redtroops_small",
    "fastsmallmap_redtroops_zhong", "fastsmallmap_redtroops", "fastsmallmap_bluetroops_small",
    "fastsmallmap_bluetroops_zhong", "fastsmallmap_bluetroops", "liumin"]


def check_big_map(c):
    """The big map's 84 tiles, its water (whole triangles), the 1024-pixel icon atlas and the frame lists of the
    general drawers, whose every frame names a sheet that is shipped."""
    for i in range(1, 85):
        if not os.path.exists(c.path("res/worldmap/bigmapbk2/bigmapBK00_%d.jpg" % i)):
            c.fail("res/worldmap/bigmapbk2", "tile %d missing" % i)
    verts = ET.parse(c.path("res/worldmap/water/watergeometry.xml")).getroot().findall("vert")
    if not verts or len(verts) % 3:
        c.fail("watergeometry.xml", "%d vertices do not make whole triangles" % len(verts))
    for rel in ("res/worldmap/mapicon.png", "res/generalicon/mask.png"):
        if not os.path.exists(c.path(rel)):
            c.fail(rel, "missing")
    width, height, _ = decode_png(c.path("res/worldmap/mapicon.png"))
    if (width, height) != (1024, 1024):
        c.fail("mapicon.png", "the atlas is %d x %d, not 1024 x 1024" % (width, height))
    for name in BIG_MAP_FRAME_LISTS:
        rel = "res/battlesprite/%s.txt" % name
        names = check_sprite_file(c, rel)
        if not {"skill0", "skill1", "skill2", "skill3"} <= names:
            c.fail(rel, "lacks a walking or fighting action")


SPRITE_ACTIONS = {"stand", "run", "action", "victory", "encourage", "hurt", "tumble", "dead", "attack0", "attack1",
                  "keep0", "keep1", "keep2", "keep3"} | {"skill%d" % k for k in range(10)}


def check_sprite_file(c, rel):
    """An animation description: a stand animation, known names, one to four sequences each, and every frame's
    picture shipped in res/battlesprite/picture. Answers the action names."""
    path = c.path(rel)
    if not os.path.exists(path):
        c.fail(rel, "missing")
        return set()
    root = ET.parse(path).getroot()
    names = {a.get("name") for a in root.findall("action")}
    if root.tag != "sprite" or "stand" not in names or not names <= SPRITE_ACTIONS:
        c.fail(rel, "not a description with a stand animation and known names: %s" % sorted(n or "" for n in names))
    for action in root.findall("action"):
        sequences = action.findall("sequence")
        if not 1 <= len(sequences) <= 4:
            c.fail(rel, "action %s has %d sequences" % (action.get("name"), len(sequences)))
        for frame in action.iter("frame"):
            texture = frame.get("texture") or ""
            if len(texture) < 4 or ".." in texture or texture.startswith("/") or \
                    not os.path.exists(c.path("res/battlesprite/picture/" + texture)):
                c.fail(rel, "frame picture %s is not shipped" % texture)
    return names


BATTLE_EFFECT_FILES = [
    "effect_hurt0", "effect_hurt1", "effect_usual", "effect_valuable", "effect_yjdq", "effect_watertrap",
    "effect_poisontrap1", "effect_poisonland", "effect_firetrap0", "effect_fallstone", "effect_luoxue",
    "effect_whear", "effect_footcheck", "effect_cavalrymanSurpriseAttack", "effect_zhishibiao", "city_door",
    "arrow_common", "arrow_fire", "arrow_volleys", "arrow_surpriseattack", "arrow_chuanglu", "toushiji_stone",
    "piliche_stone", "firebottle", "trap_dutrap", "trap_firetrap", "trap_watertrap", "trap_stonetrap",
    "trap_xuetrap"]


def check_battle_sprites(c):
    """Every army type's ResName has its description, the battle's effect files and ladders are shipped, and so
    are the masks' fallback, the floating numbers' picture and the skill-name atlases of every language."""
    for row in c.rows("config/army/armytype.txt"):
        check_sprite_file(c, "res/battlesprite/%s.txt" % row["ResName"])
    for name in BATTLE_EFFECT_FILES:
        check_sprite_file(c, "res/battlesprite/%s.txt" % name)
    for name in ("qingbu", "daodun", "tengjia", "xiandeng", "baier", "danyang", "daji", "jiefan", "xianzheng",
                 "huangjinbu", "nanman", "shanyue", "qinggong", "qiangnu", "wudang", "liannu", "wuxi",
                 "huangjingong", "qiangbing", "xiamaqingqi", "xiamazhongqi"):
        check_sprite_file(c, "res/battlesprite/aacity_%s.txt" % name)
    rels = ["res/battlesprite/black.jpg", "res/battlesprite/sprite/PassiveSkill.png"]
    for code in ("cn", "jp", "kr", "tc", "en"):
        for base in ("bfskillname", "generalequipskillname"):
            rels += ["res/battlesprite/sprite/%s_%s.plist" % (base, code),
                     "res/battlesprite/sprite/%s_%s.png" % (base, code)]
    for rel in rels:
        if not os.path.exists(c.path(rel)):
            c.fail(rel, "missing")


def check_npcs(c):
    """The thirty NPCs, played by system units of the stage that serve no camp; the caravans' goods; the task list
    and its scripts; the cities whose NPCs never and always leave."""
    rel = "config/npctask/npcinfo.txt"
    npcs = c.rows(rel)
    if [r.get("ID") for r in npcs] != list(range(30)):
        c.fail(rel, "the NPCs are not numbered 0..29 in order")
    doc = ET.parse(c.path(STAGE + "/stage.xml")).getroot()
    serving = {int(e.get("a0")) for e in doc.find("generalinfo")}
    block = doc.find("npcinfo")
    units = {int(e.get("a0")) for e in block} if block is not None else set()
    ids = [r.get("GeneralID") for r in npcs]
    if len(set(ids)) != len(ids):
        c.fail(rel, "two NPCs share a general")
    for r in npcs:
        gid = r.get("GeneralID")
        if gid in serving or gid not in units or gid < 8000:
            c.fail(rel, "NPC %d: general %s is not a system unit of the stage's npcinfo block" % (r["ID"], gid))
    goods = c.rows("config/npctask/caravanitem.txt")
    kinds = [(1, 2), (3, 5), (2, 10), (7, 2), (4, 9), (7, 6), (4, 8)]
    for kind, types in enumerate(kinds):
        for t in types:
            if sum(1 for g in goods if g.get("Type") == t) < 4:
                c.fail("caravanitem.txt", "fewer than four goods of type %d for caravan kind %d" % (t, kind))
    if sum(1 for g in goods if g.get("Type") not in range(1, 11)) < 16:
        c.fail("caravanitem.txt", "fewer than sixteen common goods")
    items = {r["ID"] for r in c.rows("config/world/items.txt")}
    for g in goods:
        if g.get("ItemID") not in items:
            c.fail("caravanitem.txt", "entry %s names item %s, which does not exist" % (g.get("ID"), g.get("ItemID")))
    tasks = ET.parse(c.path("config/npctask/npctasklist.xml")).getroot()
    names = [e.get("filename") for e in tasks]
    if len(names) != 57:
        c.fail("npctasklist.xml", "names %d tasks, not 57" % len(names))
    for t, name in enumerate(names):
        run = ET.parse(c.path("config/npctask/" + name)).getroot().find("run")
        ends = [e.get("name") for e in run if e.tag == "function"][-1:] == ["npctaskcomplate"]
        if ends != (t <= 54):
            c.fail(name, "task %d %s with npctaskcomplate" % (t, "does not end" if t <= 54 else "ends"))
    rates = {r.get("NPCLeaveRate") for r in c.rows("config/world/city.txt")}
    if not {0, 1} <= {float(x) for x in rates}:
        c.fail("city.txt", "no city with an NPCLeaveRate of 0 and of 1")


def check_court_games_and_sacred_cities(c):
    """The horse show's substitute horses (item instances 1 to 3, which no storehouse holds), its and the
    tournament's reserve riders 9701..9722 (system units of the stage), and the sacred and extra cities' rewards:
    every id of their lists names an item definition, and so does the token 90140 a sacred city gives once its
    list is owned."""
    items = {r["ID"]: r for r in c.rows("config/world/items.txt")}
    for iid in (1, 2, 3):
        row = items.get(iid)
        if row is None or row.get("Class") != 1 or row.get("Type") != 19:
            c.fail("items.txt", "item %d is not a horse (class 1, type 19)" % iid)
    doc = ET.parse(c.path(STAGE + "/stage.xml")).getroot()
    units = {int(e.get("a0")) for e in doc.find("npcinfo")}
    missing = [gid for gid in range(9701, 9723) if gid not in units]
    if missing:
        c.fail(STAGE + "/stage.xml", "no system unit for the reserve riders %s" % missing)
    stored = {int(e.get("a1")) for e in doc.iter("items")}
    if stored & {1, 2, 3}:
        c.fail(STAGE + "/stage.xml", "a storehouse holds a substitute horse: %s" % sorted(stored & {1, 2, 3}))
    for rel in ("config/world/shenshouitemlist0.txt", "config/world/items_ymz.txt", "config/world/items_sz.txt"):
        for r in c.rows(rel):
            if r.get("ID") not in items:
                c.fail(rel, "names item %s, which has no definition" % r.get("ID"))
    if 90140 not in items:
        c.fail("items.txt", "no item 90140, the token of a sacred city whose relics are all owned")


def check_end_mirror(c):
    """The ending's roll of names passes over a round bronze mirror: see-through corners, a face of more than
    one colour (it once was a flat dark square)."""
    rel = "res/gameend/tongjing.png"
    w, h, rows = decode_png(c.path(rel))
    pixel = lambda x, y: tuple(rows[y][4 * x:4 * x + 4])
    if any(pixel(x, y)[3] for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1))):
        c.fail(rel, "the mirror's corners are not see-through")
    face = {pixel(x, h // 2) for x in range(w // 8, w - w // 8)}
    if len(face) < 3 or min(p[3] for p in face) < 255:
        c.fail(rel, "the mirror is no round face of cast and polished bronze")


def check_forge_templates(c):
    """A forge or fusion template makes an item of its own type: its model item is of that type (the smith's
    sword recipe once made a show horse after the horses took the first weapons' ids)."""
    items = {r["ID"]: r for r in c.rows("config/world/items.txt")}
    for r in c.rows("config/world/itemforgattr.txt"):
        model = items.get(r["ModeItem"])
        if model is None or model.get("Type") != r["Type"]:
            c.fail("itemforgattr.txt", "a type %d template of grade %d makes item %d of type %s" %
                   (r["Type"], r["Lvl"], r["ModeItem"], model.get("Type") if model else "none"))


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
    c = Check(repo)
    main_texts = c.language("config/language/language_en.txt")
    cities = check_cities(c, main_texts)
    check_roads(c, cities)
    check_road_grid(c, cities)
    check_polygons(c, cities)
    check_tables(c, main_texts)
    check_fixed_texts(c, main_texts)
    with open(c.path("tools/worldgen/world.json"), encoding="utf-8") as f:
        check_startup_tables(c, main_texts, {g["id"] for g in json.load(f)["generals"]})
    check_xml_files(c)
    check_story_table(c, main_texts)
    check_stage(c, main_texts, cities)
    check_battle_maps(c, cities, main_texts)
    check_big_map(c)
    check_battle_sprites(c)
    check_npcs(c)
    check_court_games_and_sacred_cities(c)
    check_forge_templates(c)
    check_end_mirror(c)
    for e in c.errors:
        print(e)
    if c.errors:
        print("%d problems in the sample world" % len(c.errors))
        return 1
    print("sample world is consistent")
    return 0


if __name__ == "__main__":
    sys.exit(main())
