"""Texts of the city scene: why the square's one offered mission cannot be started now, and the rumours the
tavern's keeper tells."""

CITY_SCENE_TEXTS = {
    8393: "No officer is free to take on %s, my lord.",
    8394: "%s needs an officer with %s of at least %d.",
    8395: "%s needs %d gold, which the city cannot spare.",
    8396: "%s needs %d food, which the city cannot spare.",
    # The keeper's rumours: of a general staying in a city (city, general), of a city's feature (city,
    # feature), and the line each leaves in the report log.
    # The talks are markup: the box sets them as a code list, the names picked out.
    8440: "<codelist><code ts=\"1\">They say that in </code><code ts=\"5\">%s</code><code ts=\"1\"> one </code>"
          "<code ts=\"5\">%s</code><code ts=\"1\"> has been seen drinking of late.</code></codelist>",
    8441: "<codelist><code ts=\"1\">In </code><code ts=\"5\">%s</code><code ts=\"1\"> they raise a breed of soldier "
          "found nowhere else: </code><code ts=\"5\">%s</code><code ts=\"1\">.</code></codelist>",
    8442: "<codelist><code ts=\"1\">Travellers from </code><code ts=\"5\">%s</code><code ts=\"1\"> speak of its </code>"
          "<code ts=\"5\">%s</code><code ts=\"1\">.</code></codelist>",
    8443: "<codelist><code ts=\"1\">Merchants in </code><code ts=\"5\">%s</code><code ts=\"1\"> boast of </code>"
          "<code ts=\"5\">%s</code><code ts=\"1\">.</code></codelist>",
    8444: "<codelist><code ts=\"1\">The folk of </code><code ts=\"5\">%s</code><code ts=\"1\"> are known far and wide "
          "for </code><code ts=\"5\">%s</code><code ts=\"1\">.</code></codelist>",
    8760: "The tavern keeper: %s hosts %s.",
    8761: "The tavern keeper: %s raises %s.",
    8762: "The tavern keeper: %s has %s.",
    8763: "The tavern keeper: %s trades in %s.",
    8764: "The tavern keeper: %s is known for %s.",
    8463: "<codelist><code ts=\"1\">My lord, we have sent word to </code><code ts=\"5\">%s</code><code ts=\"1\">: </code>"
          "<code ts=\"5\">%s</code><code ts=\"1\"> knows of us now.</code></codelist>",
}


def add_city_scene_texts(t):
    for text_id, text in CITY_SCENE_TEXTS.items():
        t.add(text_id, text)
