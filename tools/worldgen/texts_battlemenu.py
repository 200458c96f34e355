"""Texts of the battle map's command menu: the questions its commands ask."""

BATTLE_MENU = {
    669: "Withdraw from this battle? The fight is then settled without your orders.",
    685: "Give up the appointment and lead this troop yourself again?",
    704: "Flee the field with this troop? It leaves the battle.",
    705: "Appoint this troop's general to fight on his own judgement?",
}


def add_battle_menu_texts(t):
    for text_id, text in BATTLE_MENU.items():
        t.add(text_id, text)
