"""Pictures of the troop dispatch screen: the army row's background and the weapon and boat marks."""

ROW = (58, 46, 34, 255)
NONE = (90, 90, 90, 255)
WEAPON = (150, 80, 40, 255)
BOAT = (40, 100, 150, 255)


def dispatch_pictures():
    """Name, size, caption and colour of each picture of the shared sheet the dispatch screen names."""
    pics = [("military_1_1", 48, 48, "", ROW), ("new_public_48", 64, 64, "-", NONE)]
    # Weapons 40, 39 and 38, then the plain boat and boats 33..35.
    pics += [("new_public_63_1", 64, 64, "CATAPULT", WEAPON), ("new_public_63_2", 64, 64, "TOWER", WEAPON),
             ("new_public_63_5", 64, 64, "RAM", WEAPON), ("new_public_63_6", 64, 64, "BOAT", BOAT),
             ("new_public_63_7", 64, 64, "GALLEY", BOAT), ("new_public_63_8", 64, 64, "TOWER SHIP", BOAT),
             ("new_public_63_9", 64, 64, "GREAT SHIP", BOAT)]
    return pics
