"""Texts of the follow-ups of an attack: the joining generals' calls (formatted with the actor's or the main
general's name), the statuses' calls of the struck unit (8012, the confused unit's, is the attack pictures'), and the sniper illustration's caption (the victim, the
shooter, the shot and the wound)."""

SNIPE_CAPTION = 72195

FOLLOW_UPS = {
    8000: "For %s! We ride with you!",
    8001: "%s will not strike alone!",
    8002: "At your side, %s!",
    8003: "%s, let me share this blow!",
    8005: "They mock us! After them!",
    8007: "Fall back! We cannot hold!",
    8011: "Our feet are caught fast!",
    8015: "Poison in our ranks!",
    SNIPE_CAPTION: "%s is struck down by %s with %s and is %s.",
}


def add_follow_up_texts(t):
    for text_id, text in FOLLOW_UPS.items():
        t.add(text_id, text)
