"""The platform's logo, shown by the logo screen before the game's own."""

import frameart


def platform_logo():
    """A dark plate naming the platform the game runs on."""
    return frameart.title_plate(480, 160, (30, 40, 60, 255), ["Linux", "Edition"], ink=(220, 230, 245, 255))
