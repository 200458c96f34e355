"""Texts of the auto battle's field: the report of one blow or skill (the attacker, the target, the soldiers
the target lost). The turn announcement is the battle log's own line 679."""

AUTO_BATTLE = {
    639: "%s strikes %s: %d fall.",
}


def add_auto_battle_texts(t):
    for text_id, text in AUTO_BATTLE.items():
        t.add(text_id, text)
