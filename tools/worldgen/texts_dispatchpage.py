"""Texts of the dispatch page: a troop's months left, the badge of an area's troops out, the months until an
area's tasks are drawn anew and the announcement of a troop's departure.

Each text takes exactly the conversions the page fills in; the refresh line is code-list markup, because the
page hands it on as markup.
"""

# 2837 already counts the searchers on the roads: the troop's count has a text of its own.
TROOP_COUNT = 81108

DISPATCH_PAGE = {
    80950: "%s month(s) left",
    81107: "%s out",
    81105: "<codelist><code ts=\"1\">New tasks in </code><code ts=\"5\">%d</code><code ts=\"1\"> months</code>"
           "</codelist>",
    81062: "%s set out on the task.",
    TROOP_COUNT: " and the others, %d in all,",
}


def add_dispatch_page_texts(t):
    for text_id, text in DISPATCH_PAGE.items():
        t.add(text_id, text)
