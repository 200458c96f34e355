"""The caravan visit and the calling of visitors: their texts, the pictures of the six visitor kinds and the
tips of the pages' buttons.

Each text takes exactly the conversions its page fills in: the food lines a decimal text, the rates a rate,
the questions the payment and the goods; the calling log the kind's word, the visitor's name, the days of his
walk and the capital's name."""

from npctasks import GIVEN

# The visitor kinds in their page order: caption, talk name, log word, picture suffix and fill.
KINDS = [("Caravan master", "caravan master", "Caravans", "_8_5", (140, 100, 40, 255)),
         ("Scholar", "scholar", None, "_8_2", (52, 74, 110, 255)),
         ("Wanderer", "wanderer", None, "_8_4", (70, 120, 70, 255)),
         ("Healer", "healer", None, "_8_3", (150, 60, 70, 255)),
         ("Smith", "smith", "Smiths", "_8_1", (110, 90, 130, 255)),
         ("Swordsman", "swordsman", None, "_8", (150, 80, 50, 255))]
CAPTIONS = [71456, 71452, 71451, 71453, 71454, 71455]
TALK_NAMES = [6464, 6465, 6466, 6467, 6468, 6469]
LOG_WORDS = [5661, 5662, 5665, 5663, 5664, 5666]

CALLING = {
    566: "Distance",
    7009: "Call money",
    9179: "Tokens",
    9136: "%s: %s, %d days from %s",
    9137: "No %s can be called to the capital now.",
}

# 8401, 8419, 8421 and 71449 are the market shop's texts, which the caravan's goods share.
CARAVAN = {
    71284: "Buy food",
    71285: "Sell food",
    8402: "Your storehouse",
    8403: "Food the caravan can still sell: %s",
    8408: "Food the caravan still wants: %s",
    8404: "Rate %.1f",
    8590: "Rate %.1f",
    8417: "Pay %d money for %d food?",
    8418: "Sell %d food for %d money?",
    8420: "Sell %s for %d money?",
    71450: "Sell %s (%d goods in all) for %d money?",
    351: "Held",
}

# The pages' buttons and icons with a tip: the visitor kinds' token buttons and the trade lines' icons.
TIPS = [("tips_btn_shangdui", "Caravan tokens"), ("tips_btn_mingshi", "Scholar tokens"),
        ("tips_btn_xianren", "Wanderer tokens"), ("tips_btn_mingyi", "Healer tokens"),
        ("tips_btn_mingjiang", "Smith tokens"), ("tips_btn_jianke", "Swordsman tokens"),
        ("tips_btn_food", "Food you receive"), ("tips_btn_moneycost", "Money you pay"),
        ("tips_btn_foodcost", "Food you hand over"), ("tips_btn_money", "Money you receive")]
TIP_TEXT = 88480


def add_texts(t):
    for text_id, text in list(CALLING.items()) + list(CARAVAN.items()):
        t.add(text_id, text)
    for (caption, talk, log, _, _), c, n, w in zip(KINDS, CAPTIONS, TALK_NAMES, LOG_WORDS):
        t.add(c, caption)
        t.add(n, talk)
        if log:
            t.add(w, log)
    for slot in range(7):
        t.add(71294 + slot, GIVEN[slot])


def pictures():
    """The kinds' pictures and the picture of no visitor ("elements/a1/...")."""
    pics = [("internal_scene" + suffix, 96, 96, caption.split()[0].upper(), fill)
            for caption, _, _, suffix, fill in KINDS]
    pics += [("unseen", 96, 96, "?", (60, 60, 60, 255)), ("caravan_food", 32, 32, "F", (70, 130, 70, 255)),
             ("caravan_money", 32, 32, "G", (200, 150, 60, 255))]
    # The token button's look (the kinds' button style rows are not in the sample's style table).
    for suffix, colour in (("n", (200, 150, 60, 255)), ("p", (120, 80, 30, 255)), ("d", (90, 90, 90, 255))):
        pics.append(("call_token_%s" % suffix, 48, 48, "T", colour))
    return pics


def tip_rows(texts, first_id):
    rows = []
    for i, (name, text) in enumerate(TIPS):
        texts.add(TIP_TEXT + i, text)
        rows.append({"ID": first_id + i, "LanguageID": TIP_TEXT + i, "BtnName": name})
    return rows
