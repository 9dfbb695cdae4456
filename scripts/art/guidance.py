# Tutorials, achievements and currency: the tutorial spotlight's search light, the premium currency's
# diamond and the stage medals of the achievements list (shipped files under Art/Achievements).


def diamond(size=64):
    def draw():
        big = Canvas(size * 4, size * 4, (0, 0, 0, 0))
        s = size * 4
        top, girdle, tip = s // 6, s * 2 // 5, s * 11 // 12
        big.polygon([(s // 4, top), (s * 3 // 4, top), (s * 15 // 16, girdle), (s // 16, girdle)],
                    (120, 220, 255, 255))
        big.polygon([(s // 16, girdle), (s * 15 // 16, girdle), (s // 2, tip)], (60, 160, 235, 255))
        big.polygon([(s * 3 // 8, top), (s * 5 // 8, top), (s * 11 // 16, girdle), (s * 5 // 16, girdle)],
                    (200, 245, 255, 255))
        big.polygon([(s * 5 // 16, girdle), (s * 11 // 16, girdle), (s // 2, tip)], (100, 195, 250, 255))
        return big.scaled_down(4)
    return draw


def search_light(size=256, ring=10, glow=22):
    """A bright ring fading outwards and inwards, open in the middle so the lit object shows through."""
    def draw():
        c = Canvas(size, size, (0, 0, 0, 0))
        centre = (size - 1) / 2
        radius = size / 2 - glow - 2
        for y in range(size):
            for x in range(size):
                d = abs(((x - centre) ** 2 + (y - centre) ** 2) ** 0.5 - radius)
                if d <= ring / 2:
                    alpha = 255
                elif d <= ring / 2 + glow:
                    alpha = round(200 * (1 - (d - ring / 2) / glow) ** 2)
                else:
                    continue
                c.pixels[(y * size + x) * 4:(y * size + x + 1) * 4] = bytes((255, 235, 140, alpha))
        return c
    return draw


def medal(fill, edge, rays):
    def draw():
        c = Canvas(256, 256, (0, 0, 0, 0))
        c.polygon([(88, 0), (128, 0), (128, 120), (100, 110)], (200, 60, 70, 255))
        c.polygon([(128, 0), (168, 0), (156, 110), (128, 120)], (60, 90, 190, 255))
        c.circle(128, 160, 92, edge)
        c.circle(128, 160, 80, fill)
        for i in range(rays):
            x = 128 + (i - (rays - 1) / 2) * 34
            c.circle(round(x), 160, 12, edge)
        return c
    return draw


ART = {
    "UI/premium_currency": diamond(),
    "UI/Tutorial/search_light": search_light(),
    "../Art/Achievements/AchievementsPremium/stage_1": medal((215, 140, 80, 255), (140, 80, 40, 255), 1),
    "../Art/Achievements/AchievementsPremium/stage_2": medal((225, 230, 240, 255), (120, 125, 140, 255), 2),
    "../Art/Achievements/AchievementsPremium/stage_3": medal((250, 205, 60, 255), (160, 110, 20, 255), 3),
}
