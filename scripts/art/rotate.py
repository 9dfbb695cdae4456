"""Pictures of the rotate puzzle, the sort-items board and the go-to markers (Canvas and shade are given)."""

TILE = 200
# The four quarters of the rotate puzzle's picture, left to right, top to bottom.
TILE_COLOURS = [(235, 120, 80, 255), (90, 170, 220, 255), (120, 200, 110, 255), (240, 200, 80, 255)]
ITEM_COLOURS = [(200, 90, 90, 255), (90, 140, 210, 255), (110, 180, 100, 255)]


def board():
    """The wooden backing of both boards, filling the minigame popup's view."""
    c = Canvas(1000, 740, (0, 0, 0, 0))
    c.frame(16, (150, 105, 65, 255), (90, 60, 35, 255), radius=8)
    for y in range(60, 740, 90):
        c.rect(16, y, 968, 4, shade((150, 105, 65, 255), -20))
    return c


def tile(index):
    """One quarter: its colour, a quarter of the sun in the board's centre corner, and an arrow pointing up,
    so a turned tile shows at a glance."""
    def draw():
        colour = TILE_COLOURS[index]
        c = Canvas(TILE, TILE, (0, 0, 0, 0))
        c.frame(8, colour, shade(colour, -60), radius=4)
        cx = TILE if index % 2 == 0 else 0
        cy = TILE if index < 2 else 0
        c.circle(cx, cy, 70, (255, 240, 170, 255))
        c.polygon([(100, 30), (140, 80), (112, 80), (112, 150), (88, 150), (88, 80), (60, 80)], (40, 40, 50, 255))
        return c
    return draw


def item(index):
    """A crate of the sort-items board, bigger with its number."""
    def draw():
        size = 110 + 30 * index
        colour = ITEM_COLOURS[index]
        c = Canvas(size, size, (0, 0, 0, 0))
        c.frame(8, colour, shade(colour, -70), radius=4)
        c.rect(8, size // 2 - 4, size - 16, 8, shade(colour, -40))
        c.label(str(index + 1), size // 2, size // 2, 6, (255, 255, 255, 255))
        return c
    return draw


def slot(index):
    """The outlined place on the shelf where crate index goes."""
    def draw():
        size = 120 + 30 * index
        c = Canvas(size, size, (0, 0, 0, 0))
        c.frame(6, (0, 0, 0, 60), (250, 240, 210, 255), radius=0)
        c.label(str(index + 1), size // 2, size // 2, 5, (250, 240, 210, 200))
        return c
    return draw


def goto_marker():
    """The pin above a place the go-to minigame sends the worker to."""
    c = Canvas(80, 110, (0, 0, 0, 0))
    c.circle(40, 38, 34, (60, 40, 30, 255))
    c.circle(40, 38, 28, (250, 200, 60, 255))
    c.polygon([(14, 56), (66, 56), (40, 106)], (60, 40, 30, 255))
    c.polygon([(22, 58), (58, 58), (40, 96)], (250, 200, 60, 255))
    c.circle(40, 38, 11, (255, 255, 255, 255))
    return c


ART = {
    "Minigames/rotate/board": board,
    **{"Minigames/rotate/tile_%d" % i: tile(i) for i in range(4)},
    **{"Minigames/rotate/item_%d" % i: item(i) for i in range(3)},
    **{"Minigames/rotate/slot_%d" % i: slot(i) for i in range(3)},
    "Minigames/rotate/goto_marker": goto_marker,
}
