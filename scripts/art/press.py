"""Press-and-hold minigames: a workbench board, a push button, a pump with its balloon, a slider track
and knob, quick-time digit keys and their bar. Canvas and shade are given by scripts/make-art."""

CLEAR = (0, 0, 0, 0)
WOOD = (176, 122, 72, 255)
WOOD_DARK = (118, 76, 42, 255)
STEEL = (150, 160, 170, 255)
RED = (214, 58, 48, 255)
GREEN = (70, 170, 90, 255)
CREAM = (250, 240, 220, 255)


def board():
    """The workbench every press minigame sits on: 9.6 by 6.8 world units."""
    c = Canvas(960, 680, CLEAR)
    c.frame(16, WOOD, WOOD_DARK, radius=10)
    for y in range(80, 680, 110):  # planks
        c.rect(16, y, 928, 6, shade(WOOD, -30))
    for x, y in ((40, 40), (900, 40), (40, 620), (900, 620)):  # nails
        c.circle(x, y, 10, STEEL)
    return c


def push_button():
    c = Canvas(240, 240, CLEAR)
    c.circle(120, 130, 110, shade(STEEL, -50))  # housing
    c.circle(120, 120, 100, STEEL)
    c.circle(120, 110, 76, shade(RED, -40))
    c.circle(120, 104, 70, RED)
    c.circle(96, 80, 16, shade(RED, 60))  # shine
    return c


def pump():
    c = Canvas(200, 320, CLEAR)
    c.rect(90, 0, 20, 80, STEEL)  # rod
    c.rect(30, 0, 140, 26, shade(WOOD_DARK, 10))  # handle
    c.rect(50, 80, 100, 200, shade(STEEL, -60))  # barrel
    c.rect(58, 88, 84, 184, STEEL)
    c.rect(20, 280, 160, 40, WOOD_DARK)  # foot
    c.label("PUMP", 100, 180, 4, CREAM)
    return c


def balloon():
    c = Canvas(300, 340, CLEAR)
    c.ellipse(150, 150, 130, 145, shade(RED, -30))
    c.ellipse(150, 146, 122, 137, RED)
    c.ellipse(104, 92, 26, 38, shade(RED, 70))  # shine
    c.polygon([(138, 292), (162, 292), (170, 320), (130, 320)], shade(RED, -50))  # knot
    return c


def push_label():
    c = Canvas(260, 80, CLEAR)
    c.frame(6, CREAM, WOOD_DARK, radius=6)
    c.label("PUSH", 130, 40, 6, RED)
    return c


def track():
    c = Canvas(800, 90, CLEAR)
    c.frame(8, shade(WOOD_DARK, -20), (60, 40, 25, 255), radius=6)
    c.rect(24, 40, 752, 10, shade(STEEL, -30))
    for x in (30, 770):  # the two ends to reach
        c.rect(x - 6, 16, 12, 58, GREEN)
    return c


def knob():
    c = Canvas(130, 130, CLEAR)
    c.circle(65, 70, 58, shade(STEEL, -70))
    c.circle(65, 64, 56, STEEL)
    c.circle(65, 64, 36, shade(STEEL, 40))
    return c


def digit_key(digit):
    def draw():
        c = Canvas(140, 140, CLEAR)
        c.frame(10, CREAM, WOOD_DARK, radius=8)
        c.label(str(digit), 70, 70, 10, WOOD_DARK, shadow=(0, 0, 0, 60))
        return c
    return draw


def key_plate(fill, edge):
    """The face of a quick-time key; its digit is drawn over it, so one face serves every key."""
    def draw():
        c = Canvas(140, 140, CLEAR)
        c.frame(10, fill, edge, radius=8)
        return c
    return draw


def key_digit(digit):
    def draw():
        c = Canvas(140, 140, CLEAR)
        c.label(str(digit), 70, 70, 10, WOOD_DARK, shadow=(0, 0, 0, 60))
        return c
    return draw


def bar_frame():
    c = Canvas(600, 60, CLEAR)
    c.frame(8, (60, 40, 25, 200), WOOD_DARK, radius=6)
    return c


def bar_fill():
    c = Canvas(580, 40, GREEN)
    c.rect(0, 0, 580, 8, shade(GREEN, 50))
    return c


ART = {
    "Minigames/press/board": board,
    "Minigames/press/button": push_button,
    "Minigames/press/pump": pump,
    "Minigames/press/balloon": balloon,
    "Minigames/press/push_label": push_label,
    "Minigames/press/track": track,
    "Minigames/press/knob": knob,
    "Minigames/press/bar_frame": bar_frame,
    "Minigames/press/bar_fill": bar_fill,
    **{f"Minigames/press/key{d}": digit_key(d) for d in range(4)},
    # The key to press now is lit green; the others keep the plain face.
    "Minigames/press/key_face": key_plate(CREAM, WOOD_DARK),
    "Minigames/press/key_face_lit": key_plate((150, 230, 130, 255), shade(GREEN, 60)),
    **{f"Minigames/press/digit{d}": key_digit(d) for d in range(4)},
}
