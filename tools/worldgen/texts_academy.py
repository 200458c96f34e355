"""Texts of the academy pages: the ability row captions, the chances, the views and the strengthening lines.

Each text takes exactly the conversions its page fills in.
"""

# The caption text of each ability row, by ability index 0..29.
ABILITY_CAPTION_IDS = [6154, 6351, 6352, 6353, 6354, 6355, 6356, 6357, 6358, 6359, 6360, 6361, 6362, 6363, 6027,
                       6364, 6366, 6367, 6368, 6369, 6370, 6371, 6372, 6373, 6374, 6375, 6376, 6377, 6378, 6379]
ABILITY_CAPTIONS = ["Command", "Valour", "Wit", "Rule", "Charm", "Archery", "Horsemanship", "Siegecraft",
                    "Swordplay", "Spear", "Wrestling", "Endurance", "Agility", "Generalship", "Deception", "Insight",
                    "Tactics", "Scouting", "Farming", "Trade", "Building", "Law", "Recruiting", "Drill",
                    "Eloquence", "Etiquette", "Lore", "Medicine", "Teaching", "Envoys"]

ACADEMY = {
    358: "No strengthening chance is left (%d).",
    9069: "Strengthening chances",
    8150: "Skills",
    25072: "%s did not rise this time.",
    25073: "%s rose by %d.",
    25074: "%s was practised.",
    25075: "%s is mastered.",
}


def add_academy_texts(t):
    for text_id, caption in zip(ABILITY_CAPTION_IDS, ABILITY_CAPTIONS):
        t.add(text_id, caption)
    for text_id, text in ACADEMY.items():
        t.add(text_id, text)
