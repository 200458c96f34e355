"""The element-table column file: a row for every column id 0..868 with its caption text id and widths.

A column with a caption in CAPTIONS reads it as language text CAPTION_BASE + column; the others show the empty
caption (text 0). TEXTS are the tab captions and the texts of the tables and option lists, by their own ids.
"""

from tables import technology_name
from texts_academy import ABILITY_CAPTIONS

CAPTION_BASE = 95000
WIDE = {1, 6, 13, 14, 17, 42, 604, 172, 173, 174, 285, 286, 287, 289, 306, 405, 406, 431, 508, 529, 533, 535, 540, 558, 863,
        865, 867, 868}
# Columns whose cells hold a list of names or a sentence.
WIDE |= {581, 432, 435, 474, 483, 484, 494, 495, 504, 505, 506, 515, 519, 531, 532, 535, 536, 559}
# Columns whose cells join a price or up to three abilities with their values (a technology's needs, "Cost 560,Agility
# 40", on one line), and the offices' long names.
WIDER = {42, 533, 540, 545, 547}
# The skill table's descriptions and the editor choices' notes: a sentence each, read on one or two lines.
SENTENCES = {865, 868}
# Columns of people and soldier counts, which run to seven digits: two of them side by side would read as one number.
COUNTS = {175, 183, 196, 294, 295, 297, 299, 437, 567}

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
# The abilities 0..29 (columns 50..79) by the academy's names of them.
CAPTIONS.update({50 + k: name for k, name in enumerate(ABILITY_CAPTIONS)})
# The other columns the tables' tabs show, by what their cells hold.
CAPTIONS.update({
    # a general
    4: "Profile", 5: "Sex", 19: "Pay", 36: "Regard", 37: "Sworn kin", 38: "Kin to be", 39: "Rivals",
    40: "Foes", 43: "Deeds", 45: "Father", 46: "Mother", 47: "Spouse", 48: "Ancestor", 49: "Children",
    103: "Weapon", 104: "Armour", 105: "Mount", 106: "Book", 107: "Charm", 108: "Relic", 121: "Kin",
    22: "Health", 122: "Health", 125: "Rank", 128: "Military", 129: "Martial", 130: "Strategy", 131: "Develop", 132: "Errand",
    133: "Diplomacy", 153: "Office", 155: "Standing", 157: "Special skill", 158: "Skill value",
    159: "Skill effect", 160: "Age", 161: "Weapon",
    # a city
    180: "Free", 181: "Captives", 182: "Marks", 183: "People", 184: "Agriculture", 185: "Irrigation",
    186: "Business", 187: "Safety", 188: "Defence", 189: "Support", 192: "Men", 193: "Armies",
    197: "Wounded", 202: "Gold", 204: "Gold in", 206: "Gold out", 208: "Grain", 210: "Grain in",
    212: "Grain out", 214: "Plague", 215: "Flood", 216: "Drought", 217: "Locusts", 218: "Fire", 219: "Unrest",
    221: "Famine", 222: "Raids", 223: "Storms", 246: "Area", 247: "Towers", 248: "Great walls", 250: "State",
    251: "Capital", 252: "Port", 253: "Border", 255: "Level", 256: "Advice", 257: "Target", 259: "Bandits",
    260: "Quake", 268: "Ships", 271: "Kind", 272: "Clerks", 273: "Scribes", 274: "Wardens", 281: "Judges",
    282: "Walls",
    # a camp
    286: "Country", 287: "Title", 288: "Vassal", 292: "Gold", 293: "Grain", 296: "Faction", 298: "Armies",
    299: "Soldiers", 300: "Wounded", 301: "Marching", 302: "Fortify", 303: "Levy", 304: "Fleet", 305: "Arms",
    306: "Leader", 307: "Chancellor", 308: "Steward", 309: "Marshal", 310: "Officers", 311: "Captives",
    313: "Gold", 314: "Gold in", 315: "Gold out", 316: "Grain", 317: "Grain in", 318: "Grain out",
    386: "Items", 387: "Gold left", 388: "Grain left", 389: "Free", 399: "Coalition", 400: "Months",
    # an item
    406: "Type", 408: "Unique", 409: "Effect", 410: "Bonus", 411: "Skill", 413: "Set", 416: "Camp",
    417: "Holder", 418: "Bonus 2", 419: "Stored", 421: "Set 2", 422: "Keeper", 423: "Skill 2", 424: "Effect 2",
    425: "Bonus 3", 427: "Seal", 428: "In store", 429: "Stars",
})
CAPTIONS.update({
    # an army unit of a garrison or a force
    431: "Army", 432: "Faction", 434: "City", 435: "Deputy", 436: "Army", 439: "Notes", 440: "Army",
    441: "Morale", 442: "Drill", 443: "Energy", 444: "Attack", 445: "Defence", 446: "Siege", 447: "Move",
    448: "Range", 471: "Training", 472: "Grain cost", 473: "Orders", 474: "General", 475: "Class",
    476: "Melee atk", 477: "Ranged atk", 478: "Melee def", 479: "Ranged def", 480: "Gold cost",
    # an army type
    482: "Class", 483: "Army", 484: "About", 485: "Notes", 486: "Notes 2", 487: "Notes 3", 488: "Notes 4",
    489: "Attack", 490: "Defence", 491: "Move", 492: "Range", 494: "Needs", 495: "Skill", 496: "Cost",
    497: "Siege", 498: "Melee atk", 499: "Ranged atk", 500: "Melee def", 501: "Ranged def", 502: "General",
    503: "City", 504: "Army", 505: "Special", 506: "Campaign",
    # an item with its holder
    508: "Item", 509: "Type", 510: "Grade", 511: "Unique", 512: "Count", 513: "Cost", 514: "Price",
    515: "Bonus", 516: "Bonus 2", 517: "Skill", 518: "Set", 519: "Effect", 520: "Holder", 521: "Lord",
    523: "Interest", 525: "Bonus 3", 526: "Skill 2", 527: "Effect 2",
    # a technology
    529: "Technology", 530: "Field", 531: "Requires", 532: "Requires 2", 533: "Cost", 534: "Time",
    535: "Effect", 536: "About", 537: "Order", 538: "Cost",
    # an office
    540: "Office", 541: "Kind", 542: "Rank", 544: "Soldiers", 545: "Bonuses", 546: "Wages", 547: "Needs",
    548: "No.", 549: "Rank", 550: "Order", 551: "Merit due", 552: "Merit", 553: "No.", 554: "Grade",
    555: "Cost",
    # a force on the march
    558: "Leader", 559: "Faction", 560: "Post", 561: "City", 562: "Target", 563: "Generals", 564: "Units",
    565: "Captives", 566: "Orders", 571: "Gold", 572: "Rams", 573: "Towers", 574: "Catapults", 575: "Boats",
    576: "Galleys", 577: "Tower ships", 578: "Great ships",
})
CAPTIONS.update({
    # a camp's strength
    402: "Strength",
    # a person of the editor's tables
    603: "No.", 604: "Name", 605: "Sex", 608: "Record", 609: "Born", 611: "Died", 620: "State", 621: "Link",
    # a subcamp: its name, camp, seat, head, cities, officers and soldiers, and its treasury
    831: "Subcamp", 832: "Gold", 833: "Gold in", 834: "Gold out", 835: "Grain", 836: "Grain in", 837: "Grain out",
    843: "Camp", 844: "Seat", 845: "Cities", 846: "Officers", 847: "Garrison", 848: "Soldiers", 849: "Marching",
    850: "Wounded", 851: "Head",
})
CAPTIONS.update({612 + k: CAPTIONS[128 + k] for k in range(6)})
# The person tables of the general editor sit beside its aptitude chart and name the six as the chart does.
CAPTIONS.update({615: "Administration", 616: "Recruiting"})
WIDE |= {615, 616}
# The six aptitudes in their other two forms take the captions of the first.
CAPTIONS.update({first + k: CAPTIONS[128 + k] for first in (112, 134) for k in range(6)})
# A camp's technology columns, each by the technology's own name.
CAPTIONS.update({c: technology_name(c - 318) for c in range(319, 386) if c not in CAPTIONS})
CAPTIONS.update({c: technology_name(c - 359) for c in range(390, 396)})
CAPTIONS.update({396: "Envoys", 397: "Pacts", 398: "Truces"})
# a lender's offers on the loan page (money, then food)
CAPTIONS.update({581: "Lender", 582: "Gold", 583: "Rate", 584: "Pledge", 585: "Months", 586: "Grain", 587: "Months",
                 588: "Overdue", 589: "Overdue", 590: "Rate"})
# a technology
CAPTIONS.update({529: "Technology", 530: "Hall", 531: "Needs", 532: "Needs too", 533: "Research", 534: "Time",
                 535: "Bonus", 537: "Order", 538: "Worth"})

# The general skills 0..18 (columns 80..98), which the battle's troop panel shows as badges too. Skill 7 is named
# by text 6055 as well, the battle's retreat order.
SKILLS = ["Shock charge", "Arrow volley", "Spear wall", "Ambush", "Fire tactics", "Flood tactics", "Rally",
          "Retreat", "Confusion", "Feint", "Inspire", "Raid", "Skirmish", "Siegecraft", "Weather lore",
          "Forced march", "Steady guard", "Naval war", "Scouting"]
CAPTIONS.update({80 + k: name for k, name in enumerate(SKILLS)})

# Tab captions and the texts of the tables and the filter and sort lists.
TEXTS = {
    # 134 is the screens' mark for "nothing here" (no general, no weapon, no target, no gift); a table's own first
    # column group has a caption of its own, 1699.
    134: "---", 1699: "Main", 116: "Aptitudes", 1574: "Skills", 1575: "More skills", 1707: "Relations", 1708: "Record",
    1710: "Pastimes", 1711: "Traits", 1700: "Overview", 1701: "Bonuses", 1702: "Effects", 7004: "Abilities",
    8153: "Details", 156: "Low first", 157: "High first", 2318: " (low first)", 8307: " (high first)",
    7000: "All", 7089: "Show", 7090: "Order by", 71474: "Choose from the list", 25082: "Search the list",
    # 92 serves both the captive column and the month of a save row's date, so it names no duration.
    25084: "Nothing in the list matches", 412: "Grade %d", 92: "Month %d", 2000: "Away",
    # The tabs of the city, camp, army and troop tables.
    503: "Treasury", 502: "State", 8665: "Clerks", 5605: "Place", 5606: "Marks",
    5602: "Economy", 113: "Coalition", 5620: "Stores", 77: "Arms", 78: "Horses",
    1713: "Technologies", 1714: "Treasures", 140: "Records", 1502: "Troop", 1573: "Forces", 8235: "Skill",
    6670: "Research",
}


def column_rows():
    rows = []
    for column in range(869):
        width = 640 if column in SENTENCES else 340 if column in WIDER else 220 if column in WIDE else 160 if column in COUNTS else 120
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
