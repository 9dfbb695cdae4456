# The colour-order minigame: a wooden board, rails of holes, pegs and colour gems tinted by the game
# (so drawn light grey), their highlight ring, and the three marks.

CLEAR = (0, 0, 0, 0)


def board():
    c = Canvas(960, 700, CLEAR)
    c.frame(14, (150, 105, 65, 255), (90, 60, 35, 255), 6)
    for y in range(40, 700, 56):  # grain
        c.rect(14, y, 932, 3, (135, 92, 56, 255))
    c.rect(470, 30, 20, 470, (110, 75, 45, 255))  # between the two columns
    c.rect(30, 520, 900, 150, (120, 82, 50, 255))  # the tray of colour gems
    c.label("COLOUR ORDER", 480, 545, 4, (250, 235, 200, 255))
    return c


def rail():
    """Four peg holes and the round hole of the row's result."""
    c = Canvas(340, 70, CLEAR)
    c.frame(4, (105, 72, 42, 255), (70, 45, 25, 255), 4)
    for i in range(4):
        c.circle(35 + 70 * i, 35, 25, (55, 35, 20, 255))
    c.circle(300, 35, 22, (40, 25, 15, 255))
    return c


def peg():
    c = Canvas(56, 56, CLEAR)
    c.circle(28, 28, 26, (150, 150, 150, 255))
    c.circle(28, 28, 22, (230, 230, 230, 255))
    c.circle(20, 20, 7, (255, 255, 255, 255))
    return c


def gem():
    c = Canvas(80, 80, CLEAR)
    c.polygon([(40, 4), (76, 40), (40, 76), (4, 40)], (170, 170, 170, 255))
    c.polygon([(40, 12), (68, 40), (40, 68), (12, 40)], (235, 235, 235, 255))
    c.polygon([(40, 16), (54, 30), (40, 36), (26, 30)], (255, 255, 255, 255))
    return c


def highlight():
    c = Canvas(100, 100, CLEAR)
    c.circle(50, 50, 48, (255, 240, 140, 255))
    c.circle(50, 50, 40, CLEAR)
    return c


def mark(fill, edge, cells):
    def draw():
        c = Canvas(40, 40, CLEAR)
        c.circle(20, 20, 19, edge)
        c.circle(20, 20, 16, fill)
        for x, y, w, h in cells:
            c.rect(x, y, w, h, (255, 255, 255, 255))
        return c
    return draw


CHECK = [(9, 20, 5, 5), (13, 24, 5, 5), (17, 20, 5, 5), (21, 16, 5, 5), (25, 12, 5, 5)]
QUESTION = [(14, 9, 12, 4), (23, 12, 4, 8), (17, 19, 8, 4), (17, 22, 4, 5), (17, 29, 4, 4)]
CROSS = [(11 + 4 * i, 11 + 4 * i, 5, 5) for i in range(5)] + [(27 - 4 * i, 11 + 4 * i, 5, 5) for i in range(5)]

ART = {
    "Minigames/colour/board": board,
    "Minigames/colour/rail": rail,
    "Minigames/colour/peg": peg,
    "Minigames/colour/gem": gem,
    "Minigames/colour/highlight": highlight,
    "Minigames/colour/right": mark((60, 170, 70, 255), (30, 90, 35, 255), CHECK),
    "Minigames/colour/question": mark((220, 170, 40, 255), (120, 90, 20, 255), QUESTION),
    "Minigames/colour/wrong": mark((200, 55, 45, 255), (110, 25, 20, 255), CROSS),
}
