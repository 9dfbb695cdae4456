"""Build-path and button-sequence pictures: pipe tiles on a board, round buttons, check and fail marks.

Run by scripts/make-art with Canvas and shade given. Tiles are drawn facing North (no turn); the
minigame turns them.
"""

TILE = 200
PIPE = 56
STONE = (122, 104, 86, 255)
PIPE_COLOUR = (70, 150, 200, 255)
CHECK_GREEN = (70, 190, 90, 255)
FAIL_RED = (215, 70, 60, 255)


def tile_base():
    c = Canvas(TILE, TILE, (0, 0, 0, 0))
    c.rect(4, 4, TILE - 8, TILE - 8, shade(STONE, 40))
    c.rect(10, 10, TILE - 20, TILE - 20, STONE)
    for x, y in ((24, 24), (TILE - 34, 24), (24, TILE - 34), (TILE - 34, TILE - 34)):
        c.rect(x, y, 10, 10, shade(STONE, 25))
    return c


def pipe_arm(c, side):
    """A pipe from the tile's centre to the middle of one side (n, e, s, w), with a rim at the edge."""
    mid, half = TILE // 2, PIPE // 2
    rim = shade(PIPE_COLOUR, 45)
    if side == "n":
        c.rect(mid - half, 0, PIPE, mid + half, PIPE_COLOUR)
        c.rect(mid - half - 8, 0, PIPE + 16, 14, rim)
    elif side == "s":
        c.rect(mid - half, mid - half, PIPE, TILE - mid + half, PIPE_COLOUR)
        c.rect(mid - half - 8, TILE - 14, PIPE + 16, 14, rim)
    elif side == "e":
        c.rect(mid - half, mid - half, TILE - mid + half, PIPE, PIPE_COLOUR)
        c.rect(TILE - 14, mid - half - 8, 14, PIPE + 16, rim)
    else:
        c.rect(0, mid - half, mid + half, PIPE, PIPE_COLOUR)
        c.rect(0, mid - half - 8, 14, PIPE + 16, rim)


def piece(*sides):
    def draw():
        c = tile_base()
        for side in sides:
            pipe_arm(c, side)
        c.circle(TILE // 2, TILE // 2, PIPE // 2, PIPE_COLOUR)
        c.circle(TILE // 2, TILE // 2, 10, shade(PIPE_COLOUR, -40))
        return c
    return draw


def board():
    c = Canvas(680, 680, (0, 0, 0, 0))
    c.frame(14, (58, 48, 40, 255), (34, 28, 22, 255), radius=10)
    for i in range(1, 3):
        c.rect(40 + i * 200 - 2, 40, 4, 600, (44, 36, 30, 255))
        c.rect(40, 40 + i * 200 - 2, 600, 4, (44, 36, 30, 255))
    return c


def water_end(drop):
    """The tap that feeds the path (drop) or the basin it runs into."""
    def draw():
        c = Canvas(120, 120, (0, 0, 0, 0))
        c.rect(0, 32, 120, PIPE, PIPE_COLOUR)
        c.rect(0, 24, 16, PIPE + 16, shade(PIPE_COLOUR, 45))
        if drop:
            c.circle(86, 60, 26, (160, 70, 60, 255))
            c.rect(82, 10, 8, 30, (160, 70, 60, 255))
        else:
            c.rect(60, 10, 56, 100, (90, 90, 100, 255))
            c.rect(68, 40, 40, 62, (120, 190, 230, 255))
        return c
    return draw


def sequence_board():
    c = Canvas(940, 700, (0, 0, 0, 0))
    c.frame(16, (236, 222, 196, 255), (150, 110, 70, 255), radius=12)
    for y in range(60, 700 - 40, 80):
        c.rect(40, y, 860, 3, (222, 204, 174, 255))
    return c


def sequence_button():
    c = Canvas(130, 130, (0, 0, 0, 0))
    c.circle(65, 70, 60, (120, 40, 30, 255))
    c.circle(65, 63, 58, (220, 80, 60, 255))
    c.circle(52, 48, 16, (245, 150, 130, 255))
    return c


def check_mark():
    c = Canvas(110, 110, (0, 0, 0, 0))
    c.circle(55, 55, 52, (255, 255, 255, 230))
    c.polygon([(18, 58), (32, 44), (52, 64), (44, 80)], CHECK_GREEN)
    c.polygon([(44, 80), (36, 66), (80, 24), (94, 38)], CHECK_GREEN)
    return c


def fail_mark():
    c = Canvas(110, 110, (0, 0, 0, 0))
    c.circle(55, 55, 52, (255, 255, 255, 230))
    c.polygon([(22, 34), (34, 22), (88, 76), (76, 88)], FAIL_RED)
    c.polygon([(76, 22), (88, 34), (34, 88), (22, 76)], FAIL_RED)
    return c


ART = {
    "Minigames/path/board": board,
    "Minigames/path/tile_plain": piece("n", "s"),
    "Minigames/path/tile_turn": piece("n", "e"),
    "Minigames/path/inlet": water_end(True),
    "Minigames/path/outlet": water_end(False),
    "Minigames/path/sequence_board": sequence_board,
    "Minigames/path/sequence_button": sequence_button,
    "Minigames/path/check": check_mark,
    "Minigames/path/fail": fail_mark,
}
