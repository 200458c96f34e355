"""The platform's logo, shown by the logo screen before the game's own."""

from png import Canvas


def platform_logo():
    """A plain dark plate naming the platform the game runs on."""
    c = Canvas(480, 160, (30, 40, 60, 255))
    c.border(0, 0, 480, 160, (150, 170, 200, 255), 6)
    caption = "LINUX EDITION"
    c.text((480 - Canvas.text_width(caption, 4)) // 2, 62, caption, (220, 230, 245, 255), 4)
    return c
