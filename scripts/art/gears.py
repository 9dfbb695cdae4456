# The gears puzzle: a workshop wall, gears of three sizes (teeth to the edge of the picture, so the picture's
# half width is the gear's radius), and the ring that marks a place for a gear.

import math

CLEAR = (0, 0, 0, 0)


def board():
    c = Canvas(1000, 740, CLEAR)
    c.frame(14, (120, 130, 140, 255), (60, 66, 74, 255), 6)
    for y in range(60, 740, 120):  # wall panels
        c.rect(14, y, 972, 4, (104, 114, 124, 255))
    for x, y in ((40, 40), (960, 40), (40, 700), (960, 700)):  # rivets
        c.circle(x, y, 9, (80, 86, 94, 255))
        c.circle(x - 2, y - 2, 4, (170, 178, 186, 255))
    c.label("GEARS", 500, 60, 4, (240, 230, 200, 255))
    return c


def gear(radius, metal, teeth):
    """A gear of radius pixels: teeth, rim, spokes hole ring and the hub the next gear must not bite."""
    def draw():
        size = 2 * radius
        c = Canvas(size, size, CLEAR)
        body = radius - 14
        for i in range(teeth):
            a = 2 * math.pi * i / teeth
            half = math.pi / teeth * 0.5
            inner, outer = body - 4, radius - 1
            pts = [(radius + r * math.cos(a + s * w), radius + r * math.sin(a + s * w))
                   for r, w, s in ((inner, half * 1.2, -1), (outer, half * 0.7, -1), (outer, half * 0.7, 1),
                                   (inner, half * 1.2, 1))]
            c.polygon([(round(x), round(y)) for x, y in pts], shade(metal, 30))
        c.circle(radius, radius, body, shade(metal, 30))
        c.circle(radius, radius, body - 5, metal)
        c.circle(radius, radius, body * 2 // 3, shade(metal, 18))
        c.circle(radius, radius, body * 2 // 3 - 5, metal)
        hub = max(8, radius * 3 // 10)
        c.circle(radius, radius, hub, shade(metal, 45))
        c.circle(radius, radius, hub - 6, shade(metal, -25))
        c.circle(radius, radius, 6, (40, 40, 40, 255))
        return c
    return draw


def place():
    """A dashed ring with a pin: where a loose gear goes."""
    c = Canvas(120, 120, CLEAR)
    for i in range(16):
        a = 2 * math.pi * i / 16
        c.circle(round(60 + 52 * math.cos(a)), round(60 + 52 * math.sin(a)), 5, (250, 235, 160, 220))
    c.circle(60, 60, 12, (70, 60, 40, 255))
    c.circle(60, 60, 7, (200, 180, 120, 255))
    return c


ART = {
    "Minigames/gears/board": board,
    "Minigames/gears/place": place,
    "Minigames/gears/start": gear(120, (200, 80, 60, 255), 14),
    "Minigames/gears/small": gear(100, (205, 170, 70, 255), 12),
    "Minigames/gears/large": gear(140, (110, 160, 200, 255), 16),
    "Minigames/gears/finish": gear(100, (90, 170, 100, 255), 12),
}
