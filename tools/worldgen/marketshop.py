"""The market's loans and its shop: the lenders each camp's capital names, their monthly rates, the shop's
lucky-draw entries and some of the items those can give."""

# Lucky draws of the shop: the listed item and a few of the ids its draw can give (the draw takes only the
# ids that exist, so the ranges need not be full). The chest's even ids are the ones a written book's common
# outcome is drawn from as well, so they hold books only, or a written book could come out a sabre.
LUCKY_ITEMS = [(642, "Scholar's Book Chest"), (643, "Sealed Armour Casket"), (663, "Traveller's Grab Bag"),
               (692, "Stable Lottery Token")]
LUCKY_TARGETS = [(590, "Almanac of the Passes", 6, 21), (592, "Tales of the Riverfolk", 6, 21),
                 (602, "Maxims of the Old Captains", 6, 21),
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


# The loan page's and the shop's texts, by their ids.
TEXTS = {
    71458: "Money lenders", 71459: "Food lenders", 71460: "Money loan", 71461: "Food loan",
    8534: "Money lent", 8535: "Food lent", 8536: "Total to repay", 8537: "Total to repay",
    6510: "Money", 8540: "Rate", 8539: "Term",
    8595: "%s lent the capital %d money for %d months.", 8596: "%s lent the capital %d food for %d months.",
    8597: "%s was repaid %d money.", 8598: "%s was repaid %d food.",
    8401: "Market goods", 71462: "Purchase", 8421: "(discount)",
    8419: "Pay %d money for %s?", 71449: "Pay %d money for %s and more, %d items in all?",
}
# The four loan illustrations (borrow money, borrow food, repay money, repay food) with captions of their own.
LOAN_ILLUSTRATIONS = [(73, 8591, "%s hands over %d money, to be repaid within %d months.", 1),
                      (74, 8592, "%s sends %d food to the granaries, to be repaid within %d months.", 3),
                      (75, 8593, "%s takes back %d money, and the debt is settled.", 1),
                      (76, 8594, "%s takes back %d food, and the debt is settled.", 3)]


def loan_illustrations(pages, entries, texts):
    """The loan texts, and a page for each loan illustration, appended so that the other pages keep their ids."""
    for text_id, text in TEXTS.items():
        texts.add(text_id, text)
    for entry, text_id, caption, picture in LOAN_ILLUSTRATIONS:
        texts.add(text_id, caption)
        pages.append(dict(pages[picture], ID=len(pages) + 1, TextID=text_id))
        entries[entry] = {"ID": entry, "Info0": len(pages) - 1, "Info1": -1, "Info2": -1, "Info3": -1}
