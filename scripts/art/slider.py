"""The slider puzzle's board: ice floor, stone walls, the sliding puck, its flag and a crate."""

ICE = (190, 225, 245, 255)
ICE_EDGE = (150, 195, 225, 255)
ICE_SHINE = (235, 248, 255, 255)
STONE = (110, 110, 125, 255)
STONE_DARK = (70, 70, 85, 255)
STONE_LIGHT = (150, 150, 165, 255)
PUCK = (220, 70, 60, 255)
PUCK_DARK = (150, 40, 35, 255)
WHITE = (255, 255, 255, 255)
FLAG = (255, 205, 50, 255)
POLE = (90, 60, 40, 255)
CRATE = (175, 120, 65, 255)
CRATE_DARK = (120, 80, 40, 255)
CLEAR = (0, 0, 0, 0)

CELL = 100  # one board cell is one world unit at 100 pixels per unit


def floor():
    c = Canvas(CELL, CELL, ICE_EDGE)
    c.rect(2, 2, CELL - 4, CELL - 4, ICE)
    c.rect(14, 70, 30, 4, ICE_SHINE)
    c.rect(20, 62, 14, 4, ICE_SHINE)
    return c


def wall():
    c = Canvas(CELL, CELL, STONE_DARK)
    c.rect(4, 4, CELL - 8, CELL - 8, STONE)
    for y in (30, 64):
        c.rect(4, y, CELL - 8, 4, STONE_DARK)
    c.rect(48, 4, 4, 26, STONE_DARK)
    c.rect(28, 34, 4, 30, STONE_DARK)
    c.rect(70, 34, 4, 30, STONE_DARK)
    c.rect(48, 68, 4, 28, STONE_DARK)
    c.rect(4, 90, CELL - 8, 6, STONE_LIGHT)
    return c


def piece():
    """Round, with a white arrow pointing right: the piece turns to face its slide."""
    c = Canvas(80, 80, CLEAR)
    c.circle(40, 40, 38, PUCK_DARK)
    c.circle(40, 40, 33, PUCK)
    c.polygon([(24, 34), (46, 34), (46, 24), (62, 40), (46, 56), (46, 46), (24, 46)], WHITE)
    return c


def target():
    c = Canvas(CELL, CELL, CLEAR)
    c.circle(50, 50, 40, (255, 240, 150, 120))
    c.rect(34, 14, 6, 72, POLE)
    c.polygon([(40, 16), (74, 28), (40, 42)], FLAG)
    return c


def crushable():
    c = Canvas(CELL, CELL, CLEAR)
    c.rect(8, 8, 84, 84, CRATE_DARK)
    c.rect(14, 14, 72, 72, CRATE)
    c.rect(14, 46, 72, 8, CRATE_DARK)
    c.rect(46, 14, 8, 72, CRATE_DARK)
    return c


ART = {
    "Minigames/slider/floor": floor,
    "Minigames/slider/wall": wall,
    "Minigames/slider/piece": piece,
    "Minigames/slider/target": target,
    "Minigames/slider/crushable": crushable,
}
