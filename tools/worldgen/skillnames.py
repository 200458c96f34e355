"""The names and descriptions of the general skills and the special skills, and the text ids the game's general
skill table (Classes/general/GeneralSkillTable.cpp) reads them from.

Skills 0..18 are named by their element columns (80 + n) and by text ids of their own; special skill k sits in
row 18 + k of the table, whose blocks of rows give its name and description text ids. Special skills outside the
blocks keep the generator's own ids (93000 + k, 93300 + k). The stage's own list names special skills 1..49.
"""

from elementcolumns import SKILLS

# The name text of each skill row 0..18 (the table's order, not the ids').
SKILL_NAME_IDS = [6041, 6042, 6043, 6044, 6045, 6046, 6054, 6055, 6047, 6053,
                  6052, 6049, 6050, 6051, 6056, 6057, 6048, 6059, 6058]
SKILL_DESCRIPTION = 8309  # + row

SKILL_DESCRIPTIONS = {
    "Shock charge": "Drives the horse straight into the enemy's line.",
    "Arrow volley": "Has the archers loose together for one heavy blow.",
    "Spear wall": "Sets a hedge of spears that horse will not ride into.",
    "Ambush": "Hides troops where the enemy must pass.",
    "Fire tactics": "Sets the enemy's camp, ships and stores alight.",
    "Flood tactics": "Turns rivers and dams against the enemy's ground.",
    "Rally": "Brings broken men back to their ranks.",
    "Retreat": "Draws the troops back in good order, losing few.",
    "Confusion": "Spreads false orders and rumours among the enemy.",
    "Feint": "Draws the enemy off with a false attack.",
    "Inspire": "Lifts the troops' spirit with a word before battle.",
    "Raid": "Strikes the enemy's supply and camps and is gone.",
    "Skirmish": "Wears the enemy down with small quick fights.",
    "Siegecraft": "Builds and works the engines that break walls and gates.",
    "Weather lore": "Reads wind and rain and fights when they favour him.",
    "Forced march": "Moves troops farther in a day than others can.",
    "Steady guard": "Holds a post against every attack without giving way.",
    "Naval war": "Fights well on rivers and the sea.",
    "Scouting": "Learns the ground and the enemy's strength before a fight.",
}

SPECIAL_SKILLS = 211
LAST_STAGE_NAMED = 49
SPECIAL_NAME = 93000  # + k, for a special skill without a row block
SPECIAL_DESCRIPTION = 93300  # + k
# The table's rows of special skills with texts: (first row, last row, first name id, first description id).
TABLE_BLOCKS = [(19, 72, 9400, 9600), (73, 109, 9500, 9700), (111, 126, 9537, 9737), (145, 152, 9571, 9753)]

# The skills a general of the stage may hold (his special skill 0..7): the stage's first names.
STAGE_NAMES = ["Iron Wall", "Swift Strike", "Fire Volley", "Rallying Cry", "Shadow March", "Stone Heart",
               "Storm of Arrows", "Shield Breaker"]
STAGE_DESCRIPTIONS = ["A wall of shields that no charge breaks", "A blow struck before the enemy can form",
                      "Burning arrows loosed over the enemy's ranks", "A cry that steadies wavering men",
                      "A march by hidden ways the enemy does not see", "A calm that no fear shakes",
                      "Arrows loosed so thick they hide the sun", "A blow that splits the enemy's guard"]
WORDS = ["Charge", "Volley", "Ambush", "Rally", "Feint", "Blaze", "Flood", "Rockfall", "Warcry", "Vigil"]
WORD_DESCRIPTIONS = {
    "Charge": "A charge that drives into the enemy's front", "Volley": "A volley loosed over the enemy's ranks",
    "Ambush": "An ambush sprung from cover", "Rally": "A rally that steadies wavering men",
    "Feint": "A feint that draws the enemy out of place", "Blaze": "Fire set among the enemy's lines",
    "Flood": "Water let loose on the enemy's ground", "Rockfall": "Stones rolled down on the enemy",
    "Warcry": "A war cry that shakes the enemy's nerve", "Vigil": "A watch that keeps the camp from surprise",
}
EPITHETS = ["Iron", "Swift", "Flame", "Storm", "Stone", "Shadow", "Thunder", "Rising", "Silent", "River",
            "Mountain", "Wild", "Golden", "Black", "Red", "White", "Grim", "Great", "Old", "Bright", "Hidden",
            "Long"]


# Special skills that last longer than the rule's 1 + k mod 3 days.
LONG_KEEP_DAYS = {9: 3, 49: 3, 158: 3}


def keep_days(k):
    return LONG_KEEP_DAYS.get(k, 1 + k % 3)


def skill_rows():
    """(row, name id, name, description id, description) of skills 0..18."""
    return [(n, SKILL_NAME_IDS[n], SKILLS[n], SKILL_DESCRIPTION + n, SKILL_DESCRIPTIONS[SKILLS[n]])
            for n in range(len(SKILLS))]


def table_texts(k):
    """The name and description text ids the game's skill table gives special skill k, or None."""
    row = 18 + k
    for first, last, name, desc in TABLE_BLOCKS:
        if first <= row <= last:
            return name + row - first, desc + row - first
    return None


def special_name(k):
    if k <= len(STAGE_NAMES):
        return STAGE_NAMES[k - 1]
    return "%s %s" % (EPITHETS[(k // len(WORDS)) % len(EPITHETS)], WORDS[k % len(WORDS)])


def special_description(k, keep_days):
    what = STAGE_DESCRIPTIONS[k - 1] if k <= len(STAGE_NAMES) else WORD_DESCRIPTIONS[WORDS[k % len(WORDS)]]
    return "%s; it lasts %d day%s." % (what, keep_days, "" if keep_days == 1 else "s")


def special_text_ids(k):
    """The name and description ids of special skill k: the table's where it gives some, else the generator's."""
    return table_texts(k) or (SPECIAL_NAME + k, SPECIAL_DESCRIPTION + k)


def stage_names():
    """The stage's own list of special skill names, 1..49."""
    return [special_name(k) for k in range(1, LAST_STAGE_NAMED + 1)]


def add_texts(t):
    """Before the battle log's skill names, which take only the slots left free."""
    for _row, name_id, name, desc_id, desc in skill_rows():
        t.add(name_id, name)
        t.add(desc_id, desc)
    for k in range(1, SPECIAL_SKILLS + 1):
        name_id, desc_id = special_text_ids(k)
        t.add(name_id, special_name(k))
        t.add(desc_id, special_description(k, keep_days(k)))
