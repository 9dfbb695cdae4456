# Collectibles: a courtyard the player decorates, a fountain and a bench to buy, and flowers that grow
# around the fountain once it stands.


def courtyard():
    c = Canvas(1920, 1080, (0, 0, 0, 255))
    c.gradient((150, 200, 235, 255), (205, 230, 245, 255), 0, 500)
    c.gradient((170, 150, 120, 255), (135, 115, 90, 255), 500)
    for x in range(0, 1920, 120):
        c.rect(x, 500, 4, 580, (120, 100, 80, 255))
    for y in range(560, 1080, 90):
        c.rect(0, y, 1920, 4, (120, 100, 80, 255))
    return c


def fountain():
    c = Canvas(300, 300, (0, 0, 0, 0))
    c.ellipse(150, 230, 140, 50, (150, 150, 160, 255))
    c.ellipse(150, 220, 120, 38, (90, 150, 210, 255))
    c.rect(130, 100, 40, 120, (170, 170, 180, 255))
    c.ellipse(150, 100, 60, 20, (150, 150, 160, 255))
    c.circle(150, 60, 18, (120, 190, 240, 255))
    return c


def bench():
    c = Canvas(320, 180, (0, 0, 0, 0))
    c.rect(20, 60, 280, 24, (150, 95, 55, 255))
    c.rect(20, 100, 280, 24, (150, 95, 55, 255))
    for x in (40, 260):
        c.rect(x, 124, 20, 56, (70, 60, 55, 255))
    return c


def flowers():
    c = Canvas(360, 120, (0, 0, 0, 0))
    for i, colour in enumerate(((230, 80, 110, 255), (250, 200, 60, 255), (200, 110, 230, 255))):
        for j in range(4):
            x = 30 + i * 110 + j * 22
            c.rect(x + 6, 60, 4, 50, (60, 140, 60, 255))
            c.circle(x + 8, 52, 12, colour)
    return c


def price_tag():
    c = Canvas(140, 56, (0, 0, 0, 0))
    c.frame(3, (255, 240, 200, 255), (140, 100, 40, 255), 6)
    return c


def story_board():
    """The notice board that leads to the story posters: two posts and a framed board with pinned sheets."""
    c = Canvas(280, 240, (0, 0, 0, 0))
    for x in (40, 224):
        c.rect(x, 120, 16, 120, (110, 75, 45, 255))
    c.rect(10, 10, 260, 150, (120, 80, 45, 255))
    c.rect(22, 22, 236, 126, (205, 175, 125, 255))
    for i, colour in enumerate(((250, 245, 230, 255), (235, 240, 250, 255), (250, 235, 235, 255))):
        x = 38 + i * 74
        c.rect(x, 36, 56, 96, colour)
        c.circle(x + 28, 40, 5, (200, 60, 60, 255))
    return c


ART = {
    "Collectibles/courtyard": courtyard,
    "Collectibles/fountain": fountain,
    "Collectibles/bench": bench,
    "Collectibles/flowers": flowers,
    "Collectibles/price_tag": price_tag,
    "Collectibles/story_board": story_board,
}
