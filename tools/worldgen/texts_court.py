"""Texts of the court's tribute page: the envoy's bonus caption, the refusals of the five actions, the
announcements the figurehead speaks and the report lines.

Each text takes exactly the conversions the page fills in; the two refusals that name a camp's leader are
code-list markup, because the page hands them on as markup.
"""

# The envoy row's caption: 8665 already names a column of the element tables.
ENVOY_BONUS_CAPTION = 9949

COURT = {
    ENVOY_BONUS_CAPTION: "Envoy bonus",
    # Refusals.
    9941: "The court grants that rank only to a realm that holds more towns.",
    9952: "The court has taken our tribute this month already.",
    9953: "Our standing at court is too low for that, my lord.",
    25092: "Another realm holds the emperor; the court will not name enemies for us.",
    25094: "<codelist><code ts=\"5\">%s</code><code ts=\"1\"> is already an enemy of the court.</code></codelist>",
    25104: "<codelist><code ts=\"1\">Those two realms are under an armistice already.</code></codelist>",
    25109: "Naming an enemy of the court takes 1000 points of standing.",
    25110: "An armistice takes 500 points of standing.",
    25158: "Another realm holds the emperor; the court will not impose an armistice for us.",
    # What the figurehead says after an action (leader's name and amounts, title or camps).
    9945: "%s is honoured at court: prestige +%d.",
    9946: "The court forgets some of %s's misdeeds: notoriety -%d.",
    9947: "The court names %s %s.",
    9948: "The court accepts our tribute.",
    71252: "%s is honoured at court: prestige +%d, notoriety -%d.",
    25093: "%s is declared an enemy of the court.",
    25106: "The court orders %s and %s to lay down their arms for a year.",
    # Report lines.
    9958: "Our tribute raised our standing at court by %d.",
    9959: "The court's favour raised our leader's prestige by %d.",
    9960: "The court's favour took %d from our leader's notoriety.",
    71403: "The court's favour: prestige +%d, notoriety -%d.",
    9961: "%s now holds the title %s.",
    25107: "The court imposed an armistice between %s and %s.",
}


def add_court_texts(t):
    for text_id, text in COURT.items():
        t.add(text_id, text)
