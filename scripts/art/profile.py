# The profile popups: the backgrounds of the button skins they switch between (a profile row, the
# highlighted row, an empty row, yes, no and a button that cannot be pressed) and a row's check mark.

CLEAR = (0, 0, 0, 0)
WHITE = (250, 250, 250, 255)

# Skin name: fill and edge of its button.
SKINS = {
    "profile": ((55, 95, 150, 255), (150, 190, 235, 255)),
    "activeProfile": ((225, 170, 50, 255), (255, 235, 160, 255)),
    "emptyProfile": ((55, 55, 65, 200), (105, 105, 115, 255)),
    "confirmation": ((50, 150, 75, 255), (165, 230, 175, 255)),
    "cancel": ((160, 55, 50, 255), (235, 160, 150, 255)),
    "UnavailableLong": ((80, 80, 85, 255), (135, 135, 140, 255)),
}


def button(fill, edge):
    def draw():
        c = Canvas(320, 110, CLEAR)
        c.frame(8, fill, edge, radius=22)
        return c
    return draw


def checkmark():
    c = Canvas(80, 80, CLEAR)
    c.circle(40, 40, 38, (50, 150, 75, 255))
    c.polygon([(18, 42), (28, 32), (38, 44), (38, 62)], WHITE)
    c.polygon([(30, 54), (56, 20), (66, 30), (38, 62)], WHITE)
    return c


ART = {"UI/Profile/button_" + skin: button(*look) for skin, look in SKINS.items()}
ART["UI/Profile/checkmark"] = checkmark
