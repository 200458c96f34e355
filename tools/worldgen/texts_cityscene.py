"""Texts of the city scene: why the square's one offered mission cannot be started now, and the rumours the
tavern's keeper tells."""

CITY_SCENE_TEXTS = {
    8393: "No officer is free to take on %s, my lord.",
    8394: "%s needs an officer with %s of at least %d.",
    8395: "%s needs %d gold, which the city cannot spare.",
    8396: "%s needs %d food, which the city cannot spare.",
    # The keeper's rumours: of a general staying in a city (city, general), of a city's feature (city,
    # feature), and the line each leaves in the report log.
    8440: "They say that in %s one %s has been seen drinking of late.",
    8441: "In %s they raise a breed of soldier found nowhere else: %s.",
    8442: "Travellers from %s speak of its %s.",
    8443: "Merchants in %s boast of %s.",
    8444: "The folk of %s are known far and wide for %s.",
    8760: "The tavern keeper: %s hosts %s.",
    8761: "The tavern keeper: %s raises %s.",
    8762: "The tavern keeper: %s has %s.",
    8763: "The tavern keeper: %s trades in %s.",
    8764: "The tavern keeper: %s is known for %s.",
    8463: "My lord, we have sent word to %s: %s knows of us now.",
}


def add_city_scene_texts(t):
    for text_id, text in CITY_SCENE_TEXTS.items():
        t.add(text_id, text)
