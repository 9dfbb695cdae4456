"""Trace: a sheet of drawing paper on an easel board, and the paint brush the player drags along the
stroke. Sizes are at 100 pixels a world unit: the board fills the 1024 x 768 popup."""

BOARD = (95, 70, 50, 255)
PAPER = (246, 240, 226, 255)
PAPER_LINE = (226, 220, 204, 255)
HANDLE = (150, 95, 55, 255)
FERRULE = (185, 185, 195, 255)
BRISTLES = (210, 45, 60, 255)


def board():
    c = Canvas(1024, 768, BOARD)
    c.rect(24, 24, 976, 720, shade(PAPER, 25))
    c.rect(30, 30, 964, 708, PAPER)
    for y in range(70, 740, 48):
        c.rect(30, y, 964, 2, PAPER_LINE)  # faint ruling
    for x, y in ((48, 48), (976, 48), (48, 720), (976, 720)):
        c.circle(x, y, 8, (200, 60, 60, 255))  # pins
    return c


def brush():
    c = Canvas(64, 64, (0, 0, 0, 0))
    c.circle(32, 32, 30, shade(BRISTLES, 60))
    c.circle(32, 32, 26, BRISTLES)
    c.circle(32, 32, 12, FERRULE)
    c.circle(32, 32, 7, HANDLE)
    return c


ART = {
    "Minigames/trace/board": board,
    "Minigames/trace/brush": brush,
}
