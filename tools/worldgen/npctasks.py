"""The NPCs: the NPC task list and its 57 scripts (config/npctask/), the thirty NPC records (npcinfo.txt), the
caravans' goods (caravanitem.txt), the NPCs' texts and the generals who play them (the stage's npcinfo block,
system units that belong to no camp)."""

import random

import duelmodels
import marketshop
from common import b64

TASK_COUNT = 57
TASK_TEXT = 88200  # + 2 * id: the task's name, + 2 * id + 1: its description
DESCRIBE_TEXT = 88500  # + id: what the visit page says of the task, a format of the NPC's name (and a column)
REWARD_TEXT = 88600  # + the kind's place in TASK_KINDS: the visit page's reward line
NPC_NAME_TEXT = 88400  # + kind: the NPC's given name in the visitors' texts

# The generals who play NPCs 0..29, in kind order (the visitors the player may call by token).
NPC_GENERALS = [9038, 9039, 9040, 9041, 9042, 9043, 9044, 9045, 9046, 9047, 9048, 9049, 9050, 9051, 9052,
                9054, 9055, 9063, 9056, 9057, 9058, 9059, 9060, 9061, 9062, 9064, 9065, 9066, 9067, 9068]

GIVEN = ["Aldo", "Berin", "Cassia", "Dorne", "Elva", "Fenric", "Gisla", "Hallam", "Iona", "Jarrow", "Kesta",
         "Lorcan", "Maren", "Nolwen", "Osric", "Perra", "Quill", "Rhosyn", "Sorrel", "Tamsin", "Ulla", "Varro",
         "Wenna", "Yorick", "Zelda", "Ashby", "Brisk", "Corwin", "Dagny", "Eamon"]
GROUPS = [("caravan master", range(0, 7)), ("scholar", range(7, 13)), ("wanderer", range(13, 16)),
          ("healer", range(16, 23)), ("smith", range(23, 26)), ("swordsman", range(26, 30))]

# What each kind may offer; the healers (16..22) and the challenger (28) choose by rule.
TASK_LISTS = {
    0: "0", 1: "1", 2: "2", 3: "3", 4: "4", 5: "5", 6: "6",
    7: "7,10,9", 8: "8,14,12", 9: "13,16,15", 10: "22,19,17", 11: "23,21,18", 12: "25,24,20",
    13: "26,28,11", 14: "27,30,29", 15: "31,33,32",
    23: "48", 24: "49", 25: "50", 26: "51", 27: "52", 28: "53,55", 29: "54",
}

# Goods types 1..10 are the special goods of the caravan kinds; type 0 the common goods.
SPECIAL_TYPES = range(1, 11)
GOODS_PER_TYPE = 5
COMMON_GOODS = 20
GOODS_ITEMS = [13, 14, 15] + list(range(4, 13)) + list(range(21, 29)) + list(range(31, 37)) + list(range(41, 47)) + \
    list(range(51, 57)) + [61, 62, 63, 71, 72, 73] + list(range(520, 535))

# Tasks 0..54 end by marking the NPC's task done; 55 (the wanderer) and 56 (the challenge) do not.
SCRIPT = """<?xml version="1.0" encoding="UTF-8"?>
<task type="0" name="%(name)d" time="0" live="30" successrate="100" important="0" taskname="%(name)d" describe="%(describe)d" rewords="%(reward)d" picid="%(picture)d">
  <desc>%(desc)d</desc>
  <vardefine>
    <var name="npcgeneral" type="0" value="0"/>
    <var name="npcid" type="0" value="0"/>
%(values)s  </vardefine>
  <run>
    <commontalk icon="npcgeneral">%(speech)s</commontalk>
%(steps)s  </run>
</task>
"""


def task_kind(t):
    if t <= 6:
        return "trade", "Fair prices for honest coin. Have a look at what the caravan carries."
    if t in (48, 49, 50):
        return "make", "Bring me the metal and I will forge you a blade worth its weight."
    if t in (51, 52, 53, 54):
        return "duel", "Send me your best; a bout with me is a lesson for life."
    if t == 55:
        return "wander", "The roads are long; I only stop to rest here."
    if t == 56:
        return "challenge", "I have come to call out the finest blade of this court."
    if 34 <= t <= 47:
        return "heal", "I tend the sick of this city; ask, and I will come."
    return "teach", "I can teach what I know to whoever is willing to learn."


# The kinds of task, in the order of their reward texts and pictures.
TASK_KINDS = ["trade", "teach", "heal", "make", "duel", "wander", "challenge"]
# The picture style rows of the kinds' pictures (styles.py), after the missions', and the pictures' captions.
TASK_PICTURE_STYLE = 242
TASK_PICTURE_CAPTIONS = ["CARAVAN", "LESSONS", "CURES", "FORGE", "BOUT", "THE ROAD", "CHALLENGE"]
# The tasks whose description also names a column: the visit page passes its caption as the second value.
COLUMN_TASKS = (7, 8, 13, 22, 23, 25, 26, 27)
DESCRIPTIONS = {
    "trade": "%s has come with a caravan: goods to sell, and food to trade.",
    "teach": "%s offers lessons to the officers of the court.",
    "heal": "%s tends the sick of the city and will come when asked.",
    "make": "%s forges arms to order, for a price.",
    "duel": "%s wants a bout with the best blade of the court.",
    "wander": "%s is only resting here before the road goes on.",
    "challenge": "%s has come to call out the finest blade of this court.",
}
TASK_NAMES = {
    "trade": "Caravan trade", "teach": "Lessons", "heal": "Cures", "make": "Arms to order",
    "duel": "A friendly bout", "wander": "A traveller's rest", "challenge": "A challenge",
}
REWARDS = {
    "trade": "goods and food at the caravan's prices", "teach": "an officer's skill raised",
    "heal": "an officer restored to health", "make": "a weapon made to order",
    "duel": "a lesson from the bout, won or lost", "wander": "news from the road",
    "challenge": "renown for the court's champion",
}


def npc_portrait_generals():
    """The generals who play the NPCs and the card visitor, as the portrait painter reads a general."""
    out = [{"id": NPC_GENERALS[kind], "surname": group_of(kind).capitalize(), "name": GIVEN[kind], "female": kind % 5 == 2,
            "camp": -1} for kind in range(30)]
    return out + [{"id": CARD_VISITOR_GENERAL, "surname": "Card sharp", "name": "Vesper", "female": False,
                   "camp": -1}]


# The forge and the writing desk show their smith or scholar by portrait number (general id - 6000), not by the
# general's own icon: those numbers get the same face.
VISITOR_PORTRAIT_BASE = 6000


def numbered_visitor_portraits():
    """(portrait number, general) for the scholars and smiths among the NPC generals."""
    generals = npc_portrait_generals()
    return [(generals[kind]["id"] - VISITOR_PORTRAIT_BASE, generals[kind]) for kind in range(30)
            if group_of(kind) in ("scholar", "smith")]


def script(t):
    kind, speech = task_kind(t)
    steps = []
    if kind == "trade":
        steps.append('    <tradeui npcid="npcgeneral" npcguid="npcid" item="v0"/>')
    elif kind == "make":
        steps.append('    <weaponmakeui npcid="npcgeneral" npcguid="npcid"/>')
    if t < 55:
        steps.append('    <function name="npctaskcomplate" parame0="npcid"/>')
    steps.append("    <end/>")
    values = "".join('    <var name="v%d" type="0" value="0"/>\n' % i for i in range(10))
    return SCRIPT % {"name": TASK_TEXT + 2 * t, "desc": TASK_TEXT + 2 * t + 1, "values": values,
                     "describe": DESCRIBE_TEXT + t, "reward": REWARD_TEXT + TASK_KINDS.index(kind),
                     "picture": TASK_PICTURE_STYLE + TASK_KINDS.index(kind), "speech": speech,
                     "steps": "\n".join(steps) + "\n"}


def task_list():
    tasks = "".join('  <task filename="npctask_%02d.xml"/>\n' % t for t in range(TASK_COUNT))
    return '<?xml version="1.0" encoding="UTF-8"?>\n<tasklist>\n%s</tasklist>\n' % tasks


def npc_rows(rnd):
    rows = []
    for kind in range(30):
        caravan = kind <= 6
        rows.append({
            "ID": kind, "Icon": kind, "MoveRate": 0.1, "TaskList": TASK_LISTS.get(kind, ""),
            "Parame0": kind % 7, "Parame1": kind // 7, "GeneralID": NPC_GENERALS[kind],
            "CallMoney": 500 + 100 * rnd.randint(0, 15),
            "LoanMoneyRate": round(0.1 + 0.05 * rnd.randint(0, 3), 2) if caravan else 0,
            "LoanFoodRate": round(0.15 + 0.05 * rnd.randint(0, 3), 2) if caravan else 0,
        })
    return rows


def goods_rows():
    rows = []
    entries = [t for t in SPECIAL_TYPES for _ in range(GOODS_PER_TYPE)] + [0] * COMMON_GOODS
    for n, goods_type in enumerate(entries):
        rows.append({"ID": n + 1, "ItemID": GOODS_ITEMS[n % len(GOODS_ITEMS)], "Type": goods_type})
    return rows


def group_of(kind):
    for title, kinds in GROUPS:
        if kind in kinds:
            return title
    return "visitor"


def npc_general(kind, rnd):
    """The stage's record of the general who plays NPC kind: a system unit with no camp and no city."""
    attrs = [("a0", NPC_GENERALS[kind]), ("a2", b64(group_of(kind).capitalize())), ("a3", b64(GIVEN[kind])),
             ("a4", b64("")), ("a5", 1 if kind % 5 == 2 else 0), ("a6", NPC_GENERALS[kind]), ("a8", 0),
             ("a9", kind % 12), ("a10", duelmodels.solo_type_of(NPC_GENERALS[kind])), ("a11", kind % 25)]
    attrs += [("a%d" % (12 + i), rnd.randint(50, 95)) for i in range(30)]
    attrs += [("a%d" % (42 + i), rnd.randint(0, 5)) for i in range(19)]
    attrs += [("a61", 0), ("a62", b64("%s, %s of Varkelm." % (GIVEN[kind], group_of(kind)))), ("a63", "")]
    return attrs


# The general who plays the tavern's card visitor: no NPC of the table, a system unit like them.
CARD_VISITOR_GENERAL = 9037


def card_visitor_general():
    """The stage's record of the card visitor's general, with fixed values so the NPCs' draws stay as they are."""
    attrs = [("a0", CARD_VISITOR_GENERAL), ("a2", b64("Card sharp")), ("a3", b64("Vesper")), ("a4", b64("")),
             ("a5", 0), ("a6", CARD_VISITOR_GENERAL), ("a8", 0), ("a9", 3),
             ("a10", duelmodels.solo_type_of(CARD_VISITOR_GENERAL)), ("a11", 13)]
    attrs += [("a%d" % (12 + i), 70) for i in range(30)]
    attrs += [("a%d" % (42 + i), 2) for i in range(19)]
    attrs += [("a61", 0), ("a62", b64("Vesper, a card sharp who travels the taverns.")), ("a63", "")]
    return attrs


def add_texts(texts):
    for t in range(TASK_COUNT):
        kind, _ = task_kind(t)
        texts.add(TASK_TEXT + 2 * t, TASK_NAMES[kind])
        texts.add(TASK_TEXT + 2 * t + 1, "A visitor's task: %s." % kind)
        texts.add(DESCRIBE_TEXT + t, "%s offers to train the officers of the court in %s." if t in COLUMN_TASKS
                  else DESCRIPTIONS[kind])
    for k, kind in enumerate(TASK_KINDS):
        texts.add(REWARD_TEXT + k, REWARDS[kind])
    for kind in range(30):
        texts.add(40102 + kind, "%s the %s is staying in the capital." % (GIVEN[kind], group_of(kind)))
    texts.add(40101, "%s has taught %s the art of %s.")
    texts.add(40132, "%s: %s has trained %s in %s.")
    texts.add(40134, "%s: %s has restored %s to health and strength.")
    texts.add(40135, "%s: %s has cured %s.")
    texts.add(40136, "%s: %s lost a bout to %s and praised the victor.")
    texts.add(40138, "%s: %s beat %s in a bout, and the loser learnt from it.")
    texts.add(40139, "%s has served %s of %s.")
    # An officer's request to the court, by the row his aptitudes and his values give him: its title, its terms
    # and what granting it brings.
    for row, (title, terms, reward) in enumerate(REQUESTS):
        texts.add(40037 + row, title)
        texts.add(40044 + row, terms)
        texts.add(40051 + row, reward)
    for n, text in enumerate(["A short life", "A fair life", "A long life", "Live on", "Accept fate"]):
        texts.add(40060 + n, text)


REQUESTS = [
    ("A place of honour", "He asks to be raised above his peers.", "Granted, he serves with a will."),
    ("Leave to go home", "He asks to be spared from service for a season.", "Refused, he serves on with a grudge."),
    ("A small favour", "He asks a small kindness of the court.", "Refused, he thinks a little less of it."),
    ("A command in the field", "He asks to lead troops in the next campaign.", "Granted, he serves with a will."),
    ("A test of arms", "He asks to prove his arms before the court.", "Granted, he serves with a will."),
    ("A voice in the war council", "He asks to be heard on the plans of war.", "Granted, he serves with a will."),
    ("A charge in the city", "He asks for a charge in the city's affairs.", "Granted, he serves with a will."),
]


def write_all(out, texts, seed):
    rnd = random.Random(seed + 82)
    add_texts(texts)
    out.write_text("config/npctask/npctasklist.xml", task_list())
    for t in range(TASK_COUNT):
        out.write_text("config/npctask/npctask_%02d.xml" % t, script(t))
    out.write_rows("config/npctask/npcinfo.txt", "npcinfo", marketshop.set_lender_rates(npc_rows(rnd)))
    out.write_rows("config/npctask/caravanitem.txt", "caravanitem", goods_rows())
