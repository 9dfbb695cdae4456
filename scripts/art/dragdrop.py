"""Drag and drop: a workbench with shape holes and the shapes that fit them, and a diner tray whose
plate marks take the dishes. Sizes are at 100 pixels a world unit: a board fills the 1024 x 768 popup."""

WOOD = (165, 115, 70, 255)
WOOD_DARK = (120, 80, 45, 255)
HOLE = (70, 45, 25, 255)
HOLE_RIM = (95, 62, 35, 255)
SHAPE_COLOURS = {"square": (210, 70, 60, 255), "circle": (70, 130, 210, 255), "triangle": (235, 195, 60, 255)}


def workbench():
    c = Canvas(1024, 768, WOOD_DARK)
    c.rect(12, 12, 1000, 744, WOOD)
    for y in range(12, 756, 62):
        c.rect(12, y, 1000, 3, WOOD_DARK)  # planks
    for x, y in ((40, 40), (970, 40), (40, 714), (970, 714)):
        c.circle(x, y, 9, (90, 90, 100, 255))  # screws
    return c


def shape(kind, colour, size, inset=0):
    """The shape filling a size x size canvas, inset pixels from each edge."""
    c = Canvas(size, size, (0, 0, 0, 0))
    half = size // 2
    if kind == "square":
        c.rect(inset, inset, size - 2 * inset, size - 2 * inset, colour)
    elif kind == "circle":
        c.circle(half, half, half - inset - 1, colour)
    else:
        c.polygon([(inset, size - inset - 1), (size - inset - 1, size - inset - 1), (half, inset)], colour)
    return c


def piece(kind):
    def draw():
        colour = SHAPE_COLOURS[kind]
        c = shape(kind, shade(colour, 50), 100)
        c.blit(shape(kind, colour, 100, 6), 0, 0)
        return c
    return draw


def hole(kind):
    def draw():
        c = shape(kind, HOLE_RIM, 116)
        c.blit(shape(kind, HOLE, 116, 8), 0, 0)
        return c
    return draw


def tray():
    c = Canvas(1024, 768, (60, 60, 70, 255))
    c.rect(10, 10, 1004, 748, (200, 205, 215, 255))
    c.rect(40, 40, 944, 688, (225, 228, 235, 255))
    c.rect(462, 14, 100, 22, (150, 150, 160, 255))  # handles
    c.rect(462, 732, 100, 22, (150, 150, 160, 255))
    return c


def plate_mark():
    c = Canvas(120, 120, (0, 0, 0, 0))
    c.circle(60, 60, 58, (170, 175, 185, 255))
    c.circle(60, 60, 50, (245, 245, 250, 255))
    c.circle(60, 60, 36, (232, 232, 240, 255))
    return c


ART = {
    "Minigames/dragdrop/workbench": workbench,
    "Minigames/dragdrop/tray": tray,
    "Minigames/dragdrop/plate_mark": plate_mark,
    **{"Minigames/dragdrop/piece_" + kind: piece(kind) for kind in SHAPE_COLOURS},
    **{"Minigames/dragdrop/hole_" + kind: hole(kind) for kind in SHAPE_COLOURS},
}
