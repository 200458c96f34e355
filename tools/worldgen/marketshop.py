"""The market's loans and its shop: the lenders each camp's capital names, their monthly rates, the shop's
lucky-draw entries and some of the items those can give."""

# Lucky draws of the shop: the listed item and a few of the ids its draw can give (the draw takes only the
# ids that exist, so the ranges need not be full).
LUCKY_ITEMS = [(642, "Sealed Weapon Casket"), (643, "Sealed Armour Casket"), (663, "Traveller's Grab Bag"),
               (692, "Stable Lottery Token")]
LUCKY_TARGETS = [(582, "Ashwood Spear", 2, 4), (590, "Gatewarden Halberd", 2, 5), (602, "Tidecutter Sabre", 2, 6),
                 (583, "Riveted Hauberk", 3, 21), (601, "Lamellar Vest", 3, 22), (623, "Scale Coat", 3, 23),
                 (644, "Pilgrim's Charm", 7, 45), (650, "Reed Flute", 7, 45), (662, "Wayfarer's Compass", 7, 45),
                 (680, "Hill Pony", 1, 19), (685, "Steppe Courser", 1, 19), (691, "Marsh Strider", 1, 19)]
# The shop rows of the lucky draws, with fixed weights so that the rows before them keep their draws.
LUCKY_SHOP_RATE = 6
# Money and food lenders among the caravans (NPC slots 0..6), by monthly rate in percent.
LENDER_RATES = {0: (2.5, 3.0), 1: (2.0, 2.5), 2: (3.0, 3.5), 3: (2.25, 2.75), 4: (2.75, 3.25), 5: (2.5, 2.0),
                6: (3.5, 3.0)}


def add_lucky_items(t):
    """Appends the lucky draws and their targets to the item table builder, after every other row."""
    for iid, name in LUCKY_ITEMS:
        t.add(iid, name, 10, 36, 3, unique=0)
    for iid, name, cls, typ in LUCKY_TARGETS:
        t.add(iid, name, cls, typ, 3, unique=0)


def lucky_shop_rows():
    return [{"ID": iid, "Rate": LUCKY_SHOP_RATE} for iid, _name in LUCKY_ITEMS]


def capital_lenders(world, cid):
    """The lender slots a camp's capital names: three caravans, picked by the camp; None for other cities."""
    for camp in world["camps"]:
        if camp.get("capital") == cid:
            first = camp["id"] % 7
            return sorted({first, (first + 2) % 7, (first + 5) % 7})
    return None


def set_lender_rates(rows):
    """The caravans' monthly loan rates in percent."""
    for row in rows:
        if row["ID"] in LENDER_RATES:
            row["LoanMoneyRate"], row["LoanFoodRate"] = LENDER_RATES[row["ID"]]
    return rows
