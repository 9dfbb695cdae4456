# Spot the difference and growing objects: a room drawn twice, the second with five spots changed, the
# check mark of a found spot, and a garden whose flowers grow.

# The five spots that differ, as (x, y) centres in the room's pixels; the level template places its
# clickable boxes over them.
SPOTS = [(90, 80), (370, 120), (230, 150), (80, 260), (300, 330)]


def room(changed):
    c = Canvas(460, 380, (236, 222, 196, 255))
    c.rect(0, 290, 460, 90, (170, 120, 80, 255))           # floor
    c.rect(0, 0, 460, 8, (120, 90, 60, 255))
    # window with the sun (gone in the changed room)
    c.rect(40, 30, 100, 100, (110, 80, 50, 255))
    c.rect(46, 36, 88, 88, (150, 205, 245, 255))
    if not changed:
        c.circle(90, 80, 20, (250, 215, 70, 255))
    c.rect(88, 36, 4, 88, (110, 80, 50, 255))
    # lamp: the shade turns green
    c.rect(366, 150, 8, 140, (80, 70, 60, 255))
    c.rect(350, 284, 40, 8, (80, 70, 60, 255))
    shade_colour = (90, 170, 90, 255) if changed else (210, 70, 60, 255)
    c.polygon([(345, 145), (395, 145), (382, 95), (358, 95)], shade_colour)
    # shelf with books: one more book in the changed room
    c.rect(170, 170, 130, 8, (120, 85, 55, 255))
    for i, colour in enumerate([(60, 90, 170, 255), (200, 160, 40, 255), (150, 60, 120, 255)]):
        c.rect(180 + i * 16, 128, 12, 42, colour)
    if changed:
        c.rect(228, 136, 14, 34, (60, 150, 70, 255))
    # plant: the flower turns blue
    c.polygon([(60, 330), (100, 330), (95, 295), (65, 295)], (180, 100, 60, 255))
    c.rect(78, 262, 4, 34, (60, 130, 60, 255))
    c.ellipse(66, 285, 12, 6, (70, 150, 70, 255))
    flower = (80, 120, 230, 255) if changed else (235, 110, 170, 255)
    c.circle(80, 256, 14, flower)
    c.circle(80, 256, 5, (250, 230, 90, 255))
    # rug: its stripe goes
    c.ellipse(300, 335, 80, 22, (190, 60, 60, 255))
    if not changed:
        c.rect(226, 331, 148, 8, (240, 210, 120, 255))
    return c


def check():
    c = Canvas(80, 80, (0, 0, 0, 0))
    c.circle(40, 40, 36, (40, 200, 80, 255))
    c.circle(40, 40, 29, (0, 0, 0, 0))
    return c


def garden():
    c = Canvas(900, 640, (0, 0, 0, 255))
    c.gradient((150, 210, 250, 255), (210, 235, 250, 255), 0, 220)
    c.gradient((110, 180, 90, 255), (70, 140, 60, 255), 220, 420)
    for x in range(40, 900, 180):
        c.ellipse(x, 240, 90, 24, (90, 160, 80, 255))
    return c


def flower():
    c = Canvas(100, 160, (0, 0, 0, 0))
    c.rect(47, 60, 6, 100, (60, 140, 60, 255))
    c.ellipse(34, 110, 14, 7, (70, 160, 70, 255))
    c.ellipse(66, 90, 14, 7, (70, 160, 70, 255))
    for dx, dy in ((-18, 0), (18, 0), (0, -18), (0, 18)):
        c.circle(50 + dx, 44 + dy, 15, (240, 120, 170, 255))
    c.circle(50, 44, 12, (250, 220, 80, 255))
    return c


ART = {
    "Minigames/spot/room": lambda: room(False),
    "Minigames/spot/room_changed": lambda: room(True),
    "Minigames/spot/check": check,
    "Minigames/spot/garden": garden,
    "Minigames/spot/flower": flower,
}
