"""The shared minigame popup: its frame, progress slider, stars, special-currency icons and pads."""
import math

WOOD = (120, 80, 50, 255)
WOOD_LIGHT = (170, 120, 75, 255)
GOLD = (255, 205, 50, 255)
GOLD_DARK = (200, 140, 20, 255)
PAD = (51, 153, 77, 255)
PAD_DARK = (25, 85, 45, 255)
WHITE = (255, 255, 255, 255)


def ring(c, cx, cy, outer, inner, colour):
    """Pixels between the two radii."""
    for y in range(cy - outer, cy + outer + 1):
        for x in range(cx - outer, cx + outer + 1):
            d = math.hypot(x - cx, y - cy)
            if inner <= d <= outer:
                c.rect(x, y, 1, 1, colour)


def star_points(cx, cy, outer, inner, turn=0.0):
    """The ten corners of a five-pointed star, the first point straight up."""
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + turn + i * math.pi / 5
        points.append((round(cx + r * math.cos(a)), round(cy + r * math.sin(a))))
    return points


def filled_star(c, cx, cy, outer, inner, colour):
    """A concave star as its convex parts: the inner pentagon and the five point triangles."""
    points = star_points(cx, cy, outer, inner)
    c.polygon(points[1::2], colour)
    for i in range(0, 10, 2):
        c.polygon([points[i - 1], points[i], points[(i + 1) % 10]], colour)


def frame_bar():
    c = Canvas(32, 32)
    c.rect(0, 0, 32, 32, WHITE)
    c.rect(0, 4, 32, 3, (235, 225, 215, 255))
    c.rect(0, 25, 32, 3, (200, 190, 180, 255))
    return c


def slider_back():
    c = Canvas(64, 16)
    c.frame(2, (90, 60, 40, 255), WHITE, radius=2)
    return c


def slider_fill():
    c = Canvas(64, 16)
    c.gradient((255, 240, 150, 255), (240, 170, 30, 255))
    return c


def star():
    c = Canvas(96, 96)
    filled_star(c, 48, 50, 46, 19, GOLD_DARK)
    filled_star(c, 48, 49, 40, 16, GOLD)
    c.circle(38, 36, 4, (255, 245, 200, 255))
    return c


def star_background():
    c = Canvas(104, 104)
    c.circle(52, 52, 50, (60, 40, 28, 220))
    return c


def star_frame():
    c = Canvas(104, 104)
    ring(c, 52, 52, 51, 45, WOOD_LIGHT)
    ring(c, 52, 52, 46, 44, WOOD)
    return c


def gem():
    c = Canvas(96, 96)
    c.polygon([(48, 8), (86, 38), (48, 90), (10, 38)], (40, 120, 220, 255))
    c.polygon([(48, 8), (66, 38), (48, 90), (30, 38)], (90, 170, 250, 255))
    c.polygon([(48, 14), (60, 34), (36, 34)], (200, 235, 255, 255))
    return c


def round_pad(colour=PAD, edge=PAD_DARK, size=96):
    c = Canvas(size, size)
    half = size // 2
    c.circle(half, half, half - 1, edge)
    c.circle(half, half, half - 6, colour)
    return c


def arrow(direction):
    def draw():
        c = round_pad()
        tip = {"up": [(48, 22), (72, 60), (24, 60)], "down": [(48, 74), (72, 36), (24, 36)],
               "left": [(22, 48), (60, 24), (60, 72)], "right": [(74, 48), (36, 24), (36, 72)]}[direction]
        c.polygon(tip, WHITE)
        return c
    return draw


def rotate(clockwise):
    def draw():
        c = round_pad()
        start, end = (200, 470) if clockwise else (70, 340)
        for degrees in range(start, end, 3):
            a = math.radians(degrees)
            c.circle(round(48 + 24 * math.cos(a)), round(48 + 24 * math.sin(a)), 4, WHITE)
        a = math.radians(end if clockwise else start)
        hx, hy = round(48 + 24 * math.cos(a)), round(48 + 24 * math.sin(a))
        c.polygon([(hx - 12, hy - 2), (hx + 12, hy - 2), (hx, hy + 14)] if clockwise else
                  [(hx - 12, hy + 2), (hx + 12, hy + 2), (hx, hy - 14)], WHITE)
        return c
    return draw


def wide_pad():
    c = Canvas(140, 96)
    c.frame(5, PAD, PAD_DARK, radius=6)
    return c


def play():
    c = wide_pad()
    c.polygon([(56, 24), (92, 48), (56, 72)], WHITE)
    return c


def restart():
    c = wide_pad()
    for degrees in range(40, 330, 3):
        a = math.radians(degrees)
        c.circle(round(70 + 22 * math.cos(a)), round(48 + 22 * math.sin(a)), 4, WHITE)
    c.polygon([(84, 22), (100, 38), (80, 42)], WHITE)
    return c


def hint():
    c = round_pad((60, 130, 210, 255), (30, 70, 130, 255))
    # A question mark of blocks: the hook, the stem and the dot.
    for x, y, w, h in ((36, 22, 24, 7), (56, 26, 8, 18), (44, 42, 16, 7), (44, 46, 8, 12), (44, 64, 8, 8)):
        c.rect(x, y, w, h, WHITE)
    return c


def close():
    c = round_pad((210, 60, 50, 255), (130, 30, 25, 255), 80)
    c.label("X", 40, 40, 6, WHITE)
    return c


def panel():
    c = Canvas(64, 64)
    c.frame(6, (250, 240, 220, 255), WOOD, radius=4)
    return c


ART = {
    "Minigames/popup/frame_bar": frame_bar,
    "Minigames/popup/slider_back": slider_back,
    "Minigames/popup/slider_fill": slider_fill,
    "Minigames/popup/star": star,
    "Minigames/popup/star_background": star_background,
    "Minigames/popup/star_frame": star_frame,
    "Minigames/popup/gem": gem,
    "Minigames/popup/arrow_up": arrow("up"),
    "Minigames/popup/arrow_down": arrow("down"),
    "Minigames/popup/arrow_left": arrow("left"),
    "Minigames/popup/arrow_right": arrow("right"),
    "Minigames/popup/rotate_left": rotate(False),
    "Minigames/popup/rotate_right": rotate(True),
    "Minigames/popup/play": play,
    "Minigames/popup/restart": restart,
    "Minigames/popup/hint": hint,
    "Minigames/popup/close": close,
    "Minigames/popup/panel": panel,
}
