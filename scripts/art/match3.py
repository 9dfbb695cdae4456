# The harbour's duels: a piece for every kind the board can hold, the board's cells, outline and backing, the two
# duellists' stats panels with their health, mana and meter bars, the spell icons and their button, the
# equipment's item icons with each slot's empty picture, and the duel's level button on the map.

import math

CLEAR = (0, 0, 0, 0)
PIECE = 128
INK = (40, 30, 30, 255)
CREAM = (250, 240, 220, 255)
WOOD = (150, 100, 60, 255)
WOOD_DARK = (95, 60, 35, 255)
STEEL = (170, 178, 186, 255)
GOLD = (245, 200, 60, 255)
RED = (215, 60, 50, 255)
ORANGE = (245, 140, 40, 255)
ICE = (150, 215, 245, 255)
SEA = (40, 110, 160, 255)
GREEN = (80, 170, 70, 255)

# Each mana's colour: the pieces, the bars and the mana marks on the spells share them.
MANA = {"chaos": (170, 60, 200, 255), "sun": (250, 190, 40, 255), "moon": (90, 120, 220, 255),
        "star": (70, 200, 170, 255)}


def star_points(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + math.pi * i / points
        pts.append((round(cx + r * math.cos(a)), round(cy + r * math.sin(a))))
    return pts


def fill_star(c, cx, cy, outer, inner, colour, points=5):
    """A star as triangles from its centre, since the canvas fills convex shapes only."""
    pts = star_points(cx, cy, outer, inner, points)
    for i in range(len(pts)):
        c.polygon([(cx, cy), pts[i], pts[(i + 1) % len(pts)]], colour)


def token(colour):
    """The round token most pieces stand on: a dark rim, the colour, a shine."""
    c = Canvas(PIECE, PIECE, CLEAR)
    c.circle(64, 66, 58, shade(colour, 80))
    c.circle(64, 62, 56, colour)
    c.circle(64, 62, 46, shade(colour, 20))
    c.ellipse(44, 36, 14, 9, shade(colour, -70))
    return c


def skull():
    c = token((225, 220, 205, 255))
    bone, hole = (245, 242, 230, 255), INK
    c.circle(64, 56, 30, bone)
    c.rect(46, 70, 36, 22, bone)
    c.circle(52, 58, 9, hole)
    c.circle(76, 58, 9, hole)
    c.polygon([(64, 66), (58, 78), (70, 78)], hole)
    for x in (52, 60, 68, 76):
        c.rect(x - 2, 84, 4, 8, hole)
    return c


def fire():
    c = token((200, 60, 30, 255))
    c.polygon([(64, 18), (94, 70), (84, 100), (44, 100), (34, 70)], ORANGE)
    c.circle(64, 80, 26, ORANGE)
    c.polygon([(64, 48), (80, 80), (64, 98), (48, 80)], GOLD)
    c.circle(64, 86, 12, (255, 240, 160, 255))
    return c


def ice():
    c = token((70, 150, 210, 255))
    for a in range(0, 180, 60):  # a snowflake's three bars
        r = math.radians(a)
        dx, dy = math.cos(r), math.sin(r)
        for t in range(-38, 39, 2):
            c.circle(round(64 + dx * t), round(62 + dy * t), 4, ICE)
    c.circle(64, 62, 10, CREAM)
    return c


def coin():
    c = token((200, 150, 30, 255))
    c.circle(64, 62, 38, GOLD)
    c.circle(64, 62, 30, shade(GOLD, 25))
    c.rect(58, 40, 12, 44, GOLD)
    return c


def diamond():
    c = Canvas(PIECE, PIECE, CLEAR)
    blue = (110, 220, 250, 255)
    c.polygon([(24, 48), (44, 22), (84, 22), (104, 48), (64, 110)], shade(blue, 60))
    c.polygon([(30, 48), (47, 27), (81, 27), (98, 48), (64, 102)], blue)
    c.polygon([(30, 48), (98, 48), (64, 102)], shade(blue, 25))
    c.polygon([(47, 27), (64, 48), (30, 48)], shade(blue, -60))
    return c


def mana_mark(c, kind, cx, cy, r, colour, back=CLEAR):
    """The sign of a mana: a spiral of dots, a sun, a crescent (cut out in back), a star."""
    if kind == "chaos":
        for i in range(14):
            a, d = i * 0.9, r * (0.2 + i / 17)
            c.circle(round(cx + d * math.cos(a)), round(cy + d * math.sin(a)), max(2, r // 9), colour)
    elif kind == "sun":
        for i in range(8):
            a = math.pi * i / 4
            c.circle(round(cx + r * 0.8 * math.cos(a)), round(cy + r * 0.8 * math.sin(a)), max(2, r // 7), colour)
        c.circle(cx, cy, r // 2, colour)
    elif kind == "moon":
        c.circle(cx, cy, r * 3 // 4, colour)
        c.circle(cx + r // 3, cy - r // 5, r * 3 // 5, back)
    else:
        fill_star(c, cx, cy, r, r * 2 // 5, colour)


def mana_piece(kind):
    def draw():
        c = token(MANA[kind])
        sign = Canvas(PIECE, PIECE, CLEAR)
        mana_mark(sign, kind, 64, 62, 34, CREAM)
        c.blit(sign, 0, 0)
        return c
    return draw


def abyss():
    """A hole in the deck: dark water seen between boards."""
    c = Canvas(PIECE, PIECE, CLEAR)
    c.rect(0, 0, PIECE, PIECE, (15, 30, 45, 255))
    for y in (24, 60, 96):
        c.rect(16, y, 96, 4, (30, 60, 85, 255))
    return c


def line_blast(horizontal):
    def draw():
        c = token((60, 70, 90, 255))
        for i in (-1, 1):  # two arrow heads pointing out along the line
            tip = 64 + i * 50
            base = 64 + i * 24
            if horizontal:
                c.polygon([(tip, 62), (base, 40), (base, 84)], GOLD)
            else:
                c.polygon([(64, tip - 2), (42, base - 2), (86, base - 2)], GOLD)
        if horizontal:
            c.rect(30, 56, 68, 12, GOLD)
        else:
            c.rect(58, 28, 12, 68, GOLD)
        return c
    return draw


def area_blast(reach):
    """A bomb whose burst shows how far it reaches: one ring of cells or two."""
    def draw():
        c = token((110, 40, 40, 255))
        for i in range(reach, 0, -1):
            c.circle(64, 62, 22 + i * 12, shade(ORANGE, 40 * (i - 1)))
            c.circle(64, 62, 18 + i * 12, (110, 40, 40, 255))
        fill_star(c, 64, 62, 30, 14, ORANGE, 8)
        c.circle(64, 62, 12, GOLD)
        return c
    return draw


def obstacle():
    """A crate lashed with rope: matches like a piece, does nothing when it goes."""
    c = Canvas(PIECE, PIECE, CLEAR)
    c.frame(10, WOOD, WOOD_DARK, radius=6)
    for y in (40, 76):
        c.rect(10, y, 108, 6, WOOD_DARK)
    c.polygon([(14, 20), (22, 12), (114, 104), (106, 112)], WOOD_DARK)
    return c


def growth():
    """Weed that creeps over the board."""
    c = Canvas(PIECE, PIECE, CLEAR)
    c.rect(0, 0, PIECE, PIECE, (30, 70, 50, 255))
    dark, light = (40, 110, 60, 255), (110, 190, 90, 255)
    for x, y, r in ((30, 34, 22), (90, 30, 20), (60, 70, 28), (24, 98, 20), (100, 96, 22)):
        c.circle(x, y, r, dark)
        c.circle(x - 4, y - 4, r - 8, light)
    return c


PIECES = {
    "skull": skull, "fire": fire, "ice": ice, "coin": coin, "diamond": diamond,
    "chaos_mana": mana_piece("chaos"), "sun_mana": mana_piece("sun"), "moon_mana": mana_piece("moon"),
    "star_mana": mana_piece("star"), "abyss": abyss, "destroy_horizontal_line": line_blast(True),
    "destroy_vertical_line": line_blast(False), "destroy8": area_blast(1), "destroy24": area_blast(2),
    "obstacle": obstacle, "growth": growth,
}


# The board: two alternating cells, the backing under them and the outline drawn around holes.
def cell(colour):
    def draw():
        c = Canvas(PIECE, PIECE, CLEAR)
        c.rect(0, 0, PIECE, PIECE, colour)
        c.rect(0, 0, PIECE, 3, shade(colour, -20))
        return c
    return draw


def board_background():
    c = Canvas(1024, 1024, CLEAR)
    c.frame(24, (60, 45, 35, 235), WOOD_DARK, radius=16)
    for x, y in ((40, 40), (984, 40), (40, 984), (984, 984)):  # bolts
        c.circle(x, y, 10, STEEL)
    return c


def border_line():
    """One piece-long stretch of the outline: a rope along the top of the picture."""
    c = Canvas(PIECE, 16, CLEAR)
    c.rect(0, 2, PIECE, 12, (200, 170, 110, 255))
    for x in range(0, PIECE, 16):
        c.polygon([(x, 14), (x + 8, 2), (x + 14, 2), (x + 6, 14)], (150, 120, 70, 255))
    return c


def border_corner():
    c = Canvas(16, 16, CLEAR)
    c.circle(8, 8, 7, (150, 120, 70, 255))
    c.circle(8, 8, 4, (200, 170, 110, 255))
    return c


def piece_highlight():
    """The glow around a piece the player can move or is shown as a hint."""
    c = Canvas(PIECE, PIECE, CLEAR)
    c.circle(64, 64, 63, (255, 250, 200, 90))
    c.circle(64, 64, 58, CLEAR)
    return c


# The duellists' stats: a panel per side, bars with one frame and a fill per amount, mana marks.
def stats_panel(edge):
    """A duellist's panel, drawn at the size the HUD shows it (420 by 1060): a name strip over a dark body."""
    def draw():
        c = Canvas(420, 1060, CLEAR)
        c.frame(10, (45, 40, 50, 230), edge, radius=14)
        c.rect(10, 10, 400, 90, shade(edge, 40))
        c.rect(10, 100, 400, 6, edge)
        return c
    return draw


def bar_frame():
    c = Canvas(320, 36, CLEAR)
    c.frame(4, (30, 25, 25, 220), (15, 12, 12, 255), radius=4)
    return c


def bar_fill(colour):
    def draw():
        c = Canvas(312, 28, colour)
        c.rect(0, 0, 312, 8, shade(colour, -50))
        c.rect(0, 22, 312, 6, shade(colour, 50))
        return c
    return draw


def mana_icon(kind):
    def draw():
        c = Canvas(48, 48, CLEAR)
        c.circle(24, 24, 23, shade(MANA[kind], 70))
        c.circle(24, 24, 20, MANA[kind])
        mana_mark(c, kind, 24, 24, 14, CREAM, MANA[kind])
        return c
    return draw


def meter_icon(kind):
    def draw():
        c = Canvas(48, 48, CLEAR)
        colour = ORANGE if kind == "fire" else ICE
        c.circle(24, 24, 23, shade(colour, 80))
        c.circle(24, 24, 20, colour)
        if kind == "fire":
            c.polygon([(24, 8), (36, 30), (24, 40), (12, 30)], GOLD)
        else:
            fill_star(c, 24, 24, 16, 5, CREAM, 6)
        return c
    return draw


# Spells: an icon per spell of the sheet on a plate of the mana it costs most, and the button it sits on.
def plate(colour):
    c = Canvas(PIECE, PIECE, CLEAR)
    c.frame(8, colour, shade(colour, 80), radius=14)
    c.rect(8, 8, 112, 10, shade(colour, -40))
    return c


def spell_icon(colour, picture):
    def draw():
        c = plate(colour)
        picture(c)
        return c
    return draw


def cross(c):
    c.rect(52, 30, 24, 68, CREAM)
    c.rect(30, 52, 68, 24, CREAM)


def cannon_ball(c):
    c.circle(60, 70, 30, INK)
    c.circle(50, 60, 8, (110, 110, 120, 255))
    c.rect(80, 32, 6, 20, WOOD)
    c.circle(86, 28, 6, GOLD)


def bag(c):
    c.circle(64, 78, 32, WOOD)
    c.polygon([(50, 36), (78, 36), (72, 50), (56, 50)], WOOD_DARK)
    c.circle(64, 80, 12, GOLD)


def drops(c):
    for x, y in ((44, 50), (80, 46), (62, 82)):
        c.polygon([(x, y - 18), (x + 12, y + 2), (x - 12, y + 2)], ICE)
        c.circle(x, y + 4, 12, ICE)


def leak(c):
    c.polygon([(64, 24), (88, 70), (40, 70)], MANA["moon"])
    c.circle(64, 78, 24, MANA["moon"])
    c.polygon([(60, 50), (72, 66), (58, 76), (70, 96)], INK)


def sail(c):
    c.rect(60, 24, 6, 80, WOOD_DARK)
    c.polygon([(66, 28), (100, 90), (66, 90)], CREAM)
    c.polygon([(58, 40), (58, 90), (30, 90)], shade(CREAM, 30))
    c.rect(26, 96, 80, 10, WOOD)


def leech(c):
    c.circle(50, 56, 18, RED)
    c.circle(78, 56, 18, RED)
    c.polygon([(33, 62), (95, 62), (64, 100)], RED)
    c.rect(58, 28, 12, 20, shade(RED, 60))


def shield(c):
    c.polygon([(30, 30), (98, 30), (98, 66), (64, 104), (30, 66)], STEEL)
    c.polygon([(40, 40), (88, 40), (88, 64), (64, 92), (40, 64)], SEA)


def wave_turn(c):
    for r, colour in ((40, CREAM), (32, SEA), (22, CREAM), (14, SEA)):
        c.circle(64, 66, r, colour)
    c.polygon([(96, 40), (110, 70), (82, 66)], CREAM)


def fire_pot(c):
    c.polygon([(64, 20), (84, 56), (44, 56)], ORANGE)
    c.circle(64, 56, 14, GOLD)
    c.ellipse(64, 84, 32, 22, (100, 70, 50, 255))
    c.rect(44, 62, 40, 8, (70, 50, 35, 255))


def frost_bite(c):
    fill_star(c, 64, 60, 38, 12, ICE, 6)
    c.polygon([(44, 96), (52, 82), (60, 96), (68, 82), (76, 96), (84, 82), (84, 104), (44, 104)], CREAM)


def horn(c):
    c.polygon([(28, 60), (86, 34), (86, 94)], GOLD)
    c.polygon([(22, 52), (34, 52), (34, 70), (22, 70)], shade(GOLD, 60))
    for y in (36, 64, 92):
        c.rect(94, y - 3, 18, 6, CREAM)


def purse_arrow(c):
    c.circle(48, 74, 24, WOOD)
    c.circle(48, 74, 9, GOLD)
    c.rect(72, 58, 24, 12, CREAM)
    c.polygon([(94, 48), (112, 64), (94, 80)], CREAM)


def whirlpool(c):
    for i in range(40):
        a, d = i * 0.45, 4 + i * 1.0
        c.circle(round(64 + d * math.cos(a)), round(64 + d * math.sin(a)), 5, CREAM)


def anchor(c):
    c.rect(60, 30, 8, 62, INK)
    c.circle(64, 28, 10, INK)
    c.circle(64, 28, 5, SEA)
    c.rect(44, 44, 40, 7, INK)
    c.polygon([(30, 76), (64, 102), (98, 76), (92, 72), (64, 92), (36, 72)], INK)


def clover(c):
    for x, y in ((52, 50), (76, 50), (52, 74), (76, 74)):
        c.circle(x, y, 15, GREEN)
    c.rect(62, 78, 5, 30, shade(GREEN, 40))


SPELLS = {
    "mend": (GREEN, cross), "cannon_shot": (MANA["chaos"], cannon_ball), "plunder": (MANA["star"], bag),
    "sea_spray": (MANA["moon"], drops), "leak": (MANA["star"], leak), "trade_wind": (MANA["sun"], sail),
    "leech": (MANA["chaos"], leech), "brace": (MANA["sun"], shield), "tide_turn": (MANA["chaos"], wave_turn),
    "fire_pot": (MANA["sun"], fire_pot), "frost_bite": (MANA["moon"], frost_bite),
    "war_cry": (MANA["star"], horn), "pickpocket": (MANA["moon"], purse_arrow),
    "whirlpool": (MANA["star"], whirlpool), "sea_legs": (SEA, anchor), "lucky_charm": (SEA, clover),
}


def spell_button():
    c = Canvas(160, 160, CLEAR)
    c.frame(10, (60, 50, 45, 220), GOLD, radius=18)
    return c


def spell_button_disabled():
    c = Canvas(160, 160, CLEAR)
    c.frame(10, (40, 40, 45, 200), (110, 110, 115, 255), radius=18)
    return c


# Equipment: each item's icon under its slot type, and the picture of an empty slot of that type.
def cutlass(c):
    c.polygon([(40, 96), (92, 24), (100, 30), (50, 102)], STEEL)
    c.rect(30, 88, 30, 8, GOLD)
    c.rect(24, 96, 16, 16, WOOD_DARK)


def harpoon(c):
    c.polygon([(22, 108), (96, 34), (102, 40), (28, 114)], WOOD)
    c.polygon([(88, 28), (112, 16), (100, 40)], STEEL)
    c.polygon([(92, 30), (86, 46), (98, 38)], STEEL)


def oilskin(c):
    yellow = (240, 200, 50, 255)
    c.polygon([(40, 30), (88, 30), (104, 106), (24, 106)], yellow)
    c.polygon([(40, 30), (54, 30), (64, 52), (74, 30), (88, 30), (64, 64)], shade(yellow, 50))
    for y in (70, 86):
        c.circle(64, y, 4, INK)


def compass(c):
    c.circle(64, 64, 40, GOLD)
    c.circle(64, 64, 32, CREAM)
    c.polygon([(64, 32), (72, 64), (56, 64)], RED)
    c.polygon([(64, 96), (72, 64), (56, 64)], INK)


def empty_slot(c):
    c.circle(64, 64, 26, (255, 255, 255, 60))


ITEMS = {"Weapon/cutlass": cutlass, "Weapon/harpoon": harpoon, "Armor/oilskin": oilskin,
         "Artefact/compass": compass}


def item_icon(picture, colour=(70, 60, 55, 255)):
    def draw():
        c = plate(colour)
        picture(c)
        return c
    return draw


def turn_indicator():
    """Whose turn it is: a glowing arrow pointing left at the panel's name."""
    c = Canvas(64, 64, CLEAR)
    c.circle(32, 32, 31, (255, 240, 150, 70))
    c.circle(32, 32, 24, (255, 240, 150, 110))
    c.polygon([(10, 32), (34, 12), (34, 52)], GOLD)
    c.rect(32, 24, 22, 16, GOLD)
    c.polygon([(16, 32), (32, 19), (32, 45)], shade(GOLD, -60))
    return c


def level_button():
    """A duel on the map: crossed swords on a sea-blue plate."""
    c = Canvas(160, 160, CLEAR)
    c.frame(8, SEA, (20, 60, 90, 255), radius=20)
    c.polygon([(36, 118), (112, 34), (120, 42), (44, 126)], STEEL)
    c.polygon([(124, 118), (48, 34), (40, 42), (116, 126)], STEEL)
    c.rect(30, 108, 24, 8, GOLD)
    c.rect(106, 108, 24, 8, GOLD)
    return c


ART = {"Match3/piece_" + name: draw for name, draw in PIECES.items()}
ART.update({
    "Match3/cell_light": cell((205, 175, 130, 255)),
    "Match3/cell_dark": cell((180, 145, 100, 255)),
    "Match3/board_background": board_background,
    "Match3/border_line": border_line,
    "Match3/border_corner": border_corner,
    "Match3/piece_highlight": piece_highlight,
    "Match3/stats_panel_player": stats_panel((60, 130, 200, 255)),
    "Match3/stats_panel_opponent": stats_panel((200, 70, 60, 255)),
    "Match3/bar_frame": bar_frame,
    "Match3/bar_health": bar_fill((200, 50, 50, 255)),
    "Match3/bar_fire": bar_fill(ORANGE),
    "Match3/bar_ice": bar_fill(ICE),
    "Match3/spell_button": spell_button,
    "Match3/spell_button_disabled": spell_button_disabled,
    "Match3/level_button": level_button,
    "Match3/turn_indicator": turn_indicator,
    "Match3/icon_fire": meter_icon("fire"),
    "Match3/icon_ice": meter_icon("ice"),
})
ART.update({"Match3/bar_mana_" + kind: bar_fill(colour) for kind, colour in MANA.items()})
ART.update({"Match3/icon_mana_" + kind: mana_icon(kind) for kind in MANA})
ART.update({"Match3/Spells/" + spell: spell_icon(*look) for spell, look in SPELLS.items()})
ART.update({"InventoryItems/" + item: item_icon(picture) for item, picture in ITEMS.items()})
ART.update({"InventoryItems/%s/empty_slot" % slot: item_icon(empty_slot, (50, 45, 45, 200))
            for slot in ("Weapon", "Armor", "Artefact")})
