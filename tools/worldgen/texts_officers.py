"""Texts of the officer pages: sending idle officers to another city of the camp, and the handle page's
dismissal, release and execution with their question, reports and announcement pictures.

Each text takes exactly the conversions its page fills in; all of them are plain texts.
"""

OFFICER_MOVE = {
    # The destination's officer count, the officers sent while the page is open, a city whose resident
    # officers changed (city, count at the reset, count now) and the announcement (names, destination).
    71165: "Officers there: %d",
    71166: "Officers sent: %d",
    2301: "%s: %d officers, now %d",
    8745: "%s set out for %s.",
}

# The handle page's pictures: the dismissal (65), the release (68) and the execution (64) each get a page of
# their own whose caption names the first general and, for more, the count's suffix (352).
HANDLE_CAPTIONS = {65: 71981, 68: 71982, 64: 71983}

HANDLE = {
    # The dismissal preview's caption, the questions (one officer; the first and the count's words 353) and
    # the report line (officer, his grudge 5132).
    8124: "Officers of the realm",
    8259: "Dismiss %s from our service?",
    5313: "Dismiss %s%s from our service?",
    353: " and the others, %d in all,",
    5164: "%s has left our service. %s",
    # The release's and the execution's report lines: (captive, first line, second line).
    5145: "%s is free again. %s %s",
    5165: "%s is dead. %s %s",
    352: " and the others (%d)",
    71981: "%s%s left our service.",
    71982: "%s%s went free.",
    71983: "%s%s went to the block.",
}

# The extra item mode: the holder panel's first info line caption (his post), the reclaim's report line
# (holder, his grudge 5132) and the caption of its picture (91).
HANDLE_EXTRA_ITEMS = {
    6004: "Post",
    5163: "%s gave back the item he kept. %s",
    9116: "%s handed back his keepsake.",
}

# The equipment mode: the list's filter and kind words, the preview's mark of what goes, the confiscation's
# report line (general, his relation loss 5134) and the answers: the leader, a captive, an officer (two).
HANDLE_EQUIPMENT = {
    71477: "Our officers",
    71476: "(lost)",
    5161: "%s gave up his equipment. %s",
    1726: "Take it; the realm needs it more than I do.",
    8793: "Take what you like. I am your prisoner.",
    2847: "As my lord commands.",
    2848: "I had grown fond of it... but as you wish.",
}


def add_officer_texts(t):
    officers = list(OFFICER_MOVE.items()) + list(HANDLE.items())
    for text_id, text in officers + list(HANDLE_EXTRA_ITEMS.items()) + list(HANDLE_EQUIPMENT.items()):
        t.add(text_id, text)


def extra_illustrations(pages, entries):
    """The handle page's pictures get a page whose caption names the generals."""
    for entry, text_id in sorted(HANDLE_CAPTIONS.items()):
        base = dict(pages[entries[entry]["Info0"]])
        pages.append(dict(base, ID=len(pages) + 1, TextID=text_id))
        entries[entry] = {"ID": entry, "Info0": len(pages) - 1, "Info1": -1, "Info2": -1, "Info3": -1}
