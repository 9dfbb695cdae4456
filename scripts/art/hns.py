# Hack and slash: the floor of a brawl room, its side walls that rise when the room is reached, and the
# doors that close behind the hero and open once the room is cleared.


def floor():
    c = Canvas(800, 450, (0, 0, 0, 0))
    c.rect(0, 0, 800, 450, (150, 120, 90, 200))
    for y in range(0, 450, 50):
        c.rect(0, y, 800, 3, (120, 95, 70, 220))
    for x in range(0, 800, 100):
        c.rect(x, 0, 3, 450, (120, 95, 70, 220))
    return c


def wall():
    c = Canvas(60, 450, (0, 0, 0, 0))
    c.rect(0, 0, 60, 450, (90, 80, 75, 255))
    for y in range(0, 450, 30):
        offset = 0 if (y // 30) % 2 == 0 else 15
        for x in range(-offset, 60, 30):
            c.rect(x + 2, y + 2, 26, 26, (120, 105, 95, 255))
    return c


def door():
    c = Canvas(60, 160, (0, 0, 0, 0))
    c.rect(0, 0, 60, 160, (110, 70, 40, 255))
    c.rect(6, 6, 48, 148, (150, 100, 55, 255))
    c.circle(44, 80, 5, (230, 200, 80, 255))
    return c


ART = {
    "Minigames/hns/floor": floor,
    "Minigames/hns/wall": wall,
    "Minigames/hns/door": door,
}
