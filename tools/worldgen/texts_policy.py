"""Texts of the city policy page: the tax and level lines, the satrap's answers and the refusal of a city that
has nobody to carry its policy out, and the im-office holder's word on new army rows.

8771 takes the percent, 2314 the level and its maximum, 1810 the city's name; the others take the number 0,
which their words do not show.
"""

POLICY = {
    8771: "%d%%",
    2314: "%d / %d",
    1810: "%s has no satrap at hand to carry out a policy.",
    8305: "It shall be done as you have set it, my lord.",
    8306: "Your word is the city's rule from this month on.",
    9135: "<codelist><code ts=\"2\">The new rows will be raised as the city's means allow.</code></codelist>",
}


def add_policy_texts(t):
    for text_id, text in POLICY.items():
        t.add(text_id, text)
