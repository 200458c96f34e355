"""Texts of the new game's screens: the scenario selection with its list and help, and the camp selection."""

NEW_GAME_TEXTS = {
    9247: "Take every custom general out of the new campaign, dissolve the camps they lead and read the list again?",
    25137: '<codelist><code ts="2">Scenario: %s</code></codelist>',
    25138: '<codelist><code ts="2">Author: %s</code></codelist>',
    25139: '<codelist><code ts="2">Version: %s</code></codelist>',
    25140: '<codelist><code ts="2">Version number: %s</code></codelist>',
    25141: '<codelist><code ts="2">Made on: %s</code></codelist>',
    25142: '<codelist><code ts="2">%s</code></codelist>',
    71191: "History",
    71192: "Story",
    71216: "Main stories",
    71217: "Custom",
    71694: "Custom scenarios",
    71702: "A custom scenario is a folder holding stage.xml, with summary.xml for its name, author and "
           "description. Put it in the game's writable folder and it shows on this tab.",
    71703: "Scenarios of the writable folder carry a Share button, which offers them to other players. "
           "Scenarios you installed from other players show here without it.",
    71704: "Start loads the chosen scenario; you then pick the camp to lead on its world map.",
    71718: "Chronicle",
    71719: "Chronicles",
    71823: "Legend",
    71824: "Legends",
    71868: "Language",
    71869: "All",
}


def add_new_game_texts(t):
    for text_id, text in NEW_GAME_TEXTS.items():
        t.add(text_id, text)
