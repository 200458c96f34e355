"""Texts of the save and load list and of the content selection list."""

SAVE_TEXTS = {
    42: "Save",
    43: "Load",
    91: "Year %d ",
    1513: "Capital",
    5320: "Delete this save?",
    8126: "Auto",
    8128: "Save over the game in slot %d?",
    8546: "Load the game in slot %d?",
    8848: "Load the automatic save?",
    9121: "Load the automatic save of this campaign?",
    71473: "This campaign does not allow saving.",
    71883: "This save holds generals the game does not know. Load it anyway?",
    71990: "Auto %d",
    72072: "Extra heroes' portraits",
    80078: "The heroes of Oshmere",
    80087: "Painted portraits",
    81102: "Forged equipment tables",
}


def add_save_texts(t):
    for text_id, text in SAVE_TEXTS.items():
        t.add(text_id, text)
