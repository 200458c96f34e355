"""Texts of the work titles and task names, the conscription targets, and the names, marks and captions of
the list cells, feature lists and query boxes.

Ranges are written out by the offset their callers add (a kind, a level, a class); a text used in two places
keeps the wording both can stand.
"""

from tables import UNSTAGED_NAME, UNSTAGED_OWN_NAMES, army_name

# Titles and task names a work shows on the officer lists; the conscription target is the army type's name.
WORKS = {
    79: "Refugees",
    1712: "Errand",
    7001: "Mission",
    7002: "Domestic",
    7003: "Personnel",
    7006: "Intrigue",
    9: "Research",
    11: "Transport",
    12: "Employ",
    13: "Search",
    14: "Travel",
    17: "March",
    18: "Conscript",
    27: "Alienate",
    29: "Spread rumours",
    30: "Cajole",
    194: "Train troops",
    222: "Move the capital",
    567: "Wandering",
    817: "Supply convoy",
    3038: "Reinforce",
    5659: "Flight",
    6028: "Intelligence",
    8084: "Develop",
    8142: "Tribute",
    8143: "Ransom hostages",
    8145: "Alliance",
    8146: "Abandon alliance",
    8147: "Capitulation",
    8293: "Recruit a captive",
    71927: "Incite a governor",
}
CONSCRIPTION_FIRST = 598
CONSCRIPTION_LAST_TYPE = 30
ROYAL_RIDERS_TEXT = 636
ROYAL_RIDERS_TYPE = 31

# Single cell marks and words.
MARKS = {
    85: "Steady course",
    128: "Captive",
    158: "Colour",
    159: "Free",
    160: "Fair",
    196: "Training",
    1585: "None",
    1586: "Yes",
    1778: "Do you wish to leave Varkelm and end the game?",
    2002: "*",
    2849: ",...",
    5704: "No",
    5800: "Led by %s",
    1609: "%d days",
    2315: "%d months",
    2316: "%d month",
    6672: "%d mo.",
    6348: "All",
    6671: "Cost",
    8658: "None",
    71585: "A fine showing in the field. Take %s as your reward.",
    81104: "That task is not open to us yet, my lord.",
}

# A general's health (413 healthy .. 5658 the worst), his standing and his post; 417 also names the dead on
# the roster.
STANDING = {
    413: "Healthy",
    417: "Fallen",
    5658: "Dying",
    515: "Free",
    5616: "Captive",
    8657: "Serving",
    8962: "Child",
    8963: "Other",
    400: "Lord",
    401: "Strategist",
    402: "Steward",
    294: "Chancellor",
    403: "Governor",
    404: "Officer",
}

# How one officer is related to his camp's leader or to the general a list compares with; the two sworn
# brother and the two unrelated ids come from the two columns.
KINSHIP = {
    1617: "Child",
    8494: "Parent",
    6082: "Spouse",
    1709: "Clansman",
    1590: "Sworn brother",
    6094: "Sworn brother",
    8495: "Unrelated",
    5311: "Unrelated",
}

# The place an army type takes on campaign.
CAMPAIGN_PLACES = {71773: "Vanguard", 71774: "Main body", 71775: "Rearguard"}

# A camp's strongest wall, and what a city's policy asks for first (85 when it asks for nothing).
CITY_WORDS = {
    64: "Earth rampart",
    65: "Timber walls",
    66: "Stone walls",
    67: "Great walls",
    82: "Train troops",
    83: "Develop the land",
    84: "Raise troops",
    588: "Left to the governor",
}

# Sex 0 is female, 1 male.
SEXES = ["Female", "Male"]
ETHNIC_GROUPS = ["Lowlander", "Highlander", "Steppe folk", "Marsh folk", "Islander"]
GENERAL_FLAGS = ["Veteran", "Hero", "Loyal", "Ambitious", "Scholar", "Hermit", "Wanderer", "Pious", "Proud",
                 "Cautious", "Reckless", "Generous", "Miser", "Honest", "Schemer", "Sworn", "Exile", "Noble",
                 "Commoner", "Healer", "Sailor", "Hunter", "Poet", "Smith", "Rider", "Archer", "Orator"]
OFFICE_TYPES = ["Civil office", "Military office"]
RANKS = ["Recruit", "Squire", "Sergeant", "Standard-bearer", "Captain", "Commander", "Marshal of the Watch",
         "Warden", "Lord Warden", "Field Marshal", "Banner Lord", "High Banner Lord", "Lord Protector",
         "Grand Protector", "Keeper of the Realm", "Sword of Varkelm"]
# Alliance states 0 allied, 1 hostile, 2 neutral; 8450 is also the middle of the officers' own relation levels.
ALLIANCE_STATES = ["Allied", "Hostile", "Neutral"]
# Camp relation levels, from the warmest (0) to the coldest (5); 8531 is also an officer's cool relation level.
CAMP_RELATIONS = ["Close", "Friendly", "Cordial", "Cool", "Strained", "Bitter"]
# An officer's relation levels toward another, from hostile (0) to close (6), by their scattered ids.
OFFICER_RELATIONS = {1593: "Sworn enemy", 5128: "Hostile", 9041: "Warm", 9040: "Trusted", 9039: "Devoted"}
# A list's count value 0..10 (8970 and 8971 are the words for a son and a daughter, 8972 and 8973 unused).
COUNTS = {8983: "None", 6349: "One", 8974: "Two", 8975: "Three", 8976: "Four", 8977: "Five", 8978: "Six",
          8979: "Seven", 8980: "Eight", 8981: "Nine", 8982: "Ten"}
CITY_TYPES = ["Town", "City", "Fortress", "Harbour", "Pass", "Capital"]
SACRED_CITY_TEXT = 8724
TECHNOLOGY_CLASSES = ["Farming", "Trade", "Warfare", "Statecraft"]
# Ids 25034 + sub-camp id (1..6); the ids after them are the sub-camp page's confirmations.
SUBCAMP_NAMES = ["Home Command", "Crown Command", "Northern Command", "Southern Command", "Eastern Command",
                 "Western Command", "River Command"]
POLICIES = {25013: "Build up the land", 25014: "Raise troops", 25015: "Hold the border", 71076: "Go to war"}
CITY_FEATURE_CLASSES = ["Land", "Trade", "Defence", "Levy", "Learning", "Wonder"]
# 38455 is also the closing roll's word for the battles a general fought: no sample feature is of that class.
GENERAL_FEATURE_CLASSES = ["Combat", "Command", "Rule", "Wits", "Charm", "Battles"]
ABILITY_DESCRIPTIONS = [
    "Command: how well he leads soldiers in the field and keeps their order.",
    "Valour: his own strength and courage in single combat and at the front.",
    "Wit: his cunning in stratagems, spying and the duel of minds.",
    "Rule: his skill in governing a city, its fields, markets and walls.",
    "Charm: how he wins over officers, envoys and the common folk.",
]
ABILITY_COUNT = 30
OTHER_ABILITY = "A trained ability: it grows with practice, posts and fitting items."

# Given names a newborn draws from: 100 for sons from 12000, 100 for daughters from 12200.
SON_STARTS = ["Al", "Bran", "Cor", "Dav", "Ed", "Fen", "Gar", "Hal", "Ivo", "Jor"]
SON_ENDS = ["ric", "dan", "wen", "mar", "oth", "is", "den", "ul", "ard", "ek"]
DAUGHTER_STARTS = ["Ael", "Bri", "Cel", "Dar", "El", "Fia", "Gwen", "Hel", "Isa", "Lys"]
DAUGHTER_ENDS = ["a", "wyn", "ine", "ra", "is", "eth", "ora", "elle", "ia", "ys"]
FIRST_SON_NAME = 12000
FIRST_DAUGHTER_NAME = 12200


def given_names(starts, ends):
    return [start + end for start in starts for end in ends]


RANGES = [(410, SEXES), (4125, ETHNIC_GROUPS), (5414, GENERAL_FLAGS), (5710, OFFICE_TYPES), (5712, RANKS),
          (8448, ALLIANCE_STATES), (8528, CAMP_RELATIONS), (8160, CITY_TYPES), (8708, TECHNOLOGY_CLASSES),
          (25034, SUBCAMP_NAMES), (38400, CITY_FEATURE_CLASSES), (38450, GENERAL_FEATURE_CLASSES),
          (FIRST_SON_NAME, given_names(SON_STARTS, SON_ENDS)),
          (FIRST_DAUGHTER_NAME, given_names(DAUGHTER_STARTS, DAUGHTER_ENDS))]


def ability_descriptions():
    return [ABILITY_DESCRIPTIONS[i] if i < len(ABILITY_DESCRIPTIONS) else OTHER_ABILITY
            for i in range(ABILITY_COUNT)]


def add_name_texts(texts):
    for block in (WORKS, MARKS, STANDING, KINSHIP, CAMPAIGN_PLACES, CITY_WORDS, OFFICER_RELATIONS, COUNTS,
                  POLICIES):
        for text_id, text in block.items():
            texts.add(text_id, text)
    texts.add(CONSCRIPTION_FIRST, "Militia")
    for army_type in range(1, CONSCRIPTION_LAST_TYPE + 1):
        texts.add(CONSCRIPTION_FIRST + army_type, army_name(army_type))
    texts.add(ROYAL_RIDERS_TEXT, army_name(ROYAL_RIDERS_TYPE))
    for army_type in UNSTAGED_OWN_NAMES:
        texts.add(UNSTAGED_NAME + army_type, army_name(army_type))
    texts.add(SACRED_CITY_TEXT, "Sacred city")
    for first, names in RANGES + [(8328, ability_descriptions())]:
        for i, name in enumerate(names):
            texts.add(first + i, name)
