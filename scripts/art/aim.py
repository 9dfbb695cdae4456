# Aim: a workbench with a turning ring of part baskets, the launcher in the middle, the three parts it
# fires and the recipe cards beside the board.

PART = 60  # a part's picture, in pixels (0.6 units)


def cog(c=None, x=0, y=0):
    c = c or Canvas(PART, PART, (0, 0, 0, 0))
    cx, cy = x + 30, y + 30
    for dx, dy in ((0, -22), (0, 22), (-22, 0), (22, 0), (-16, -16), (16, 16), (-16, 16), (16, -16)):
        c.circle(cx + dx, cy + dy, 7, (150, 155, 165, 255))
    c.circle(cx, cy, 20, (170, 175, 185, 255))
    c.circle(cx, cy, 7, (60, 60, 70, 255))
    return c


def bolt(c=None, x=0, y=0):
    c = c or Canvas(PART, PART, (0, 0, 0, 0))
    c.polygon([(x + 16, y + 6), (x + 44, y + 6), (x + 52, y + 20), (x + 8, y + 20)], (210, 160, 60, 255))
    c.rect(x + 24, y + 20, 12, 34, (230, 185, 80, 255))
    for i in range(4):
        c.rect(x + 22, y + 24 + i * 8, 16, 3, (170, 120, 40, 255))
    return c


def spring(c=None, x=0, y=0):
    c = c or Canvas(PART, PART, (0, 0, 0, 0))
    for i in range(5):
        c.ellipse(x + 30, y + 10 + i * 10, 18, 6, (70, 150, 210, 255))
        c.ellipse(x + 30, y + 10 + i * 10, 12, 3, (0, 0, 0, 0))
    return c


def board():
    c = Canvas(900, 640, (0, 0, 0, 255))
    c.gradient((120, 90, 70, 255), (90, 65, 50, 255))
    for y in range(0, 640, 80):
        c.rect(0, y, 900, 4, (80, 58, 44, 255))
    c.circle(330, 320, 250, (150, 115, 85, 255))
    c.circle(330, 320, 240, (110, 82, 62, 255))
    c.rect(640, 0, 260, 640, (60, 48, 40, 255))
    c.label("MAKE", 770, 40, 6, (240, 220, 180, 255))
    return c


def holder():
    c = Canvas(140, 140, (0, 0, 0, 0))
    c.circle(70, 70, 66, (200, 170, 110, 255))
    c.circle(70, 70, 58, (120, 90, 55, 255))
    for dx, dy in ((-30, 20), (30, 20), (0, -30)):
        c.circle(70 + dx, 70 + dy, 22, (90, 66, 42, 255))
    return c


def gun():
    c = Canvas(70, 120, (0, 0, 0, 0))
    c.rect(22, 0, 26, 70, (80, 85, 95, 255))
    c.rect(26, 0, 18, 8, (40, 40, 48, 255))
    c.circle(35, 88, 30, (110, 115, 125, 255))
    c.circle(35, 88, 12, (60, 60, 70, 255))
    return c


def recipe(parts):
    c = Canvas(220, 90, (0, 0, 0, 0))
    c.frame(4, (240, 228, 200, 255), (150, 120, 80, 255), radius=10)
    for i, part in enumerate(parts):
        part(c, 12 + i * 68, 15)
    return c


ART = {
    "Minigames/aim/board": board,
    "Minigames/aim/holder": holder,
    "Minigames/aim/gun": gun,
    "Minigames/aim/cog": cog,
    "Minigames/aim/bolt": bolt,
    "Minigames/aim/spring": spring,
    "Minigames/aim/recipe_parts": lambda: recipe([cog, bolt, spring]),
    "Minigames/aim/recipe_cogs": lambda: recipe([cog, cog, bolt]),
}
