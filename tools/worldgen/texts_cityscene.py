"""Texts of the city scene: why the square's one offered mission cannot be started now."""

CITY_SCENE_TEXTS = {
    8393: "No officer is free to take on %s, my lord.",
    8394: "%s needs an officer with %s of at least %d.",
    8395: "%s needs %d gold, which the city cannot spare.",
    8396: "%s needs %d food, which the city cannot spare.",
}


def add_city_scene_texts(t):
    for text_id, text in CITY_SCENE_TEXTS.items():
        t.add(text_id, text)
