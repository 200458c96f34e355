"""Texts of the battle's player phase: the action menu's entries, the strategies (with their battle-skill rows)
and the lines the battle log writes when a unit acts."""

PLAYER_PHASE = {
    71: "Stand by",
    6634: "Attack",
    6327: "Call engine",
    752: "Hold the line",
    770: "Dismount",
    721: "Appoint",
    71382: "Flee",
    684: "Take command",
    # The battle log: the unit that acts, and a general's skill used by name.
    679: "%s acts.",
    641: "%s uses %s.",
}

# The strategies change tomorrow's weather: menu text 4110 + n and battle skill 401 + n, n the weather kind.
STRATEGIES = [
    ("Clear Skies", 10),
    ("Gather Clouds", 10),
    ("Call Fog", 15),
    ("Summon Rain", 15),
    ("Call the Storm", 20),
    ("Bring Snow", 20),
]
STRATEGY_TEXT = 4110
STRATEGY_SKILL = 401


def add_player_phase_texts(t):
    for text_id, text in PLAYER_PHASE.items():
        t.add(text_id, text)
    for n, (name, _cost) in enumerate(STRATEGIES):
        t.add(STRATEGY_TEXT + n, name)


def strategy_skill_rows(template, first_index):
    """The rows from first_index on that bring the table to the strategies' places (the game reads a battle skill
    by its row, and a row's ID is its place + 1): blank rows up to 401, then one row per strategy, shaped like
    the template row, with a name and a cost and no target."""
    def blank(index):
        row = {key: (0 if isinstance(value, (int, float)) else value) for key, value in template.items()}
        row.update({"ID": index + 1, "Name": 0, "ArmyType": "0,", "SpellTileTypes": "0", "TargetTileTypes": "0",
                    "SpellWeatherType": "0", "Gain": "0", "Illustration": -1})
        return row

    rows = [blank(index) for index in range(first_index, STRATEGY_SKILL)]
    for n, (_name, cost) in enumerate(STRATEGIES):
        row = blank(STRATEGY_SKILL + n)
        row.update({"Name": STRATEGY_TEXT + n, "SkillPoint": cost, "SelectSelf": 1})
        rows.append(row)
    return rows
