"""The element-table column file: a row for every column id 0..868 with its caption text id and widths.

A column with a caption in CAPTIONS reads it as language text CAPTION_BASE + column; the others show the empty
caption (text 0). TEXTS are the tab captions and the texts of the tables and option lists, by their own ids.
"""

CAPTION_BASE = 95000
WIDE = {1, 6, 13, 14, 17, 42, 172, 173, 174, 285, 286, 287, 289, 306, 405, 406, 431, 508, 529, 540, 558, 863,
        865, 867, 868}

CAPTIONS = {
    0: "No.", 1: "Name", 6: "Faction", 12: "Loyalty", 13: "City", 14: "Task", 17: "Standing", 18: "Troops",
    20: "Age", 23: "Renown", 24: "Infamy", 27: "Letters", 28: "Arms", 29: "Music", 30: "Hunting", 31: "Wine",
    32: "Gardens", 33: "Travel", 34: "Poetry", 35: "Tea", 41: "Merit", 42: "Post", 50: "Command", 51: "Valour",
    52: "Wit", 53: "Rule", 54: "Charm", 141: "No.", 171: "No.", 172: "City", 173: "Faction", 174: "Governor",
    175: "People", 176: "Gold", 177: "Grain", 179: "Officers", 196: "Soldiers", 285: "Faction", 289: "Seat",
    291: "Cities", 294: "People", 295: "Soldiers", 297: "Soldiers", 404: "No.", 405: "Item", 407: "Grade",
    414: "Cost", 415: "Price", 437: "Soldiers", 438: "Wounded", 567: "Soldiers", 568: "Wounded", 569: "Grain", 570: "Days", 579: "Days (all)",
    863: "Attribute", 864: "Value", 865: "Meaning", 867: "Entry", 868: "Note",
}
# The general skills 0..18 (columns 80..98), which the battle's troop panel shows as badges too.
SKILLS = ["Shock charge", "Arrow volley", "Spear wall", "Ambush", "Fire tactics", "Flood tactics", "Rally",
          "Provoke", "Confusion", "Feint", "Inspire", "Raid", "Skirmish", "Siegecraft", "Weather lore",
          "Forced march", "Steady guard", "Naval war", "Scouting"]
CAPTIONS.update({80 + k: name for k, name in enumerate(SKILLS)})

# Tab captions and the texts of the tables and the filter and sort lists.
TEXTS = {
    134: "Main", 116: "Aptitudes", 1574: "Skills", 1575: "More skills", 1707: "Relations", 1708: "Record",
    1710: "Pastimes", 1711: "Traits", 1700: "Overview", 1701: "Bonuses", 1702: "Effects", 7004: "Abilities",
    8153: "Details", 156: "Low first", 157: "High first", 2318: " (low first)", 8307: " (high first)",
    7000: "All", 7089: "Show", 7090: "Order by", 71474: "Choose from the list", 25082: "Search the list",
    # 92 serves both the captive column and the month of a save row's date, so it names no duration.
    25084: "Nothing in the list matches", 412: "Grade %d", 92: "Month %d", 2000: "Away",
    # The camps table's tabs.
    502: "State", 5602: "Economy", 113: "Coalition", 5620: "Stores", 77: "Arms", 78: "Horses",
    1713: "Technologies", 1714: "Treasures", 140: "Records",
    # The forces' and the units' tables' first tab.
    1573: "Forces",
}


def column_rows():
    rows = []
    for column in range(869):
        width = 220 if column in WIDE else 120
        caption = CAPTION_BASE + column if column in CAPTIONS else 0
        rows.append({"LanguageID": caption, "CN": width, "TC": width, "EN": width, "JP": width, "KR": width,
                     "ANDROID_CN": width, "ANDROID_EN": width})
    return rows


def add_texts(texts):
    for column, caption in CAPTIONS.items():
        texts.add(CAPTION_BASE + column, caption)
    for text_id, text in TEXTS.items():
        texts.add(text_id, text)


def write_all(out, texts):
    add_texts(texts)
    out.write_rows("config/utility/gameelementlistinfo.txt", "gameelementlistinfo", column_rows())
