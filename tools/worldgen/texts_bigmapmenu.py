"""Texts of the big map's popup menus: the captions of their buttons, the labels of the tips they show, the
questions of taking a camp over and calling a march back, and the supply pad's information line.

Each text takes exactly the conversions the menu fills in.
"""

BIG_MAP_MENU = {
    # The information menu: one caption per table.
    36: "Camps",
    37: "Cities",
    38: "Persons",
    40: "Items",
    1015: "Army units",
    5780: "Technologies",
    5781: "Offices",
    5314: "Ranks",
    5801: "Marching forces",
    8183: "Siege engines",
    108: "Treasures",
    25029: "Sub-camps",
    # The system menu.
    25145: "Take over a camp?",
    8188: "Back to the title",
    46: "Quit the game",
    # A city's menu and its submenus.
    678: "Information",
    8707: "Govern it ourselves",
    8773: "Depute a governor",
    702: "Envoys",
    8: "Develop",
    19: "Fortify",
    201: "Call off tasks",
    35: "Reward",
    # A march's and a general's menus, and their tips.
    5618: "Target",
    768: "Halt",
    53: "Garrison",
    677: "Call back",
    706: "Take food",
    703: "Call this march back? Every unit loses 20 morale on the way home.",
    6010: "Task",
    5632: "People",
    5633: "Soldiers",
    5626: "Money",
    5629: "Food",
    71374: "Officers",
    5617: "Advice",
    # The supply pad: the food taken, the days it lasts, what the city keeps.
    707: "%d food: %d days, %d left in the city",
}


def add_big_map_menu_texts(t):
    for text_id, text in BIG_MAP_MENU.items():
        t.add(text_id, text)
