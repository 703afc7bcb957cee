"""Hair styles, each a function from a colour to the layers (behind the body, over the head), and beards."""

from geometry import polar
from palette import YELLOW, darker
from svg import circle, dots, ellipse, line, pair, path, rounded

_CROP = "M28 50C24 30 35 22 50 22S76 30 72 50C70 44 69 40 66 36C57 39 43 39 34 36C31 40 30 44 28 50Z"
_PARTED = "M27 54C22 32 35 21 50 21S78 32 73 54C68 44 57 42 50 32C43 42 32 44 27 54Z"
_SWEPT = "M27 54C21 32 33 21 49 21C67 20 79 32 73 54C69 47 65 42 62 34C55 42 42 44 32 44Z"
_FRINGE = "M27 55C22 32 34 21 50 21S78 32 73 55L68 43Q50 40 32 43Z"


def bald(_colour):
    return "", ""


def crop(colour):
    return "", path(_CROP, colour)


def swept(colour):
    return "", path(_SWEPT, colour)


def bowl(colour):
    return "", path(_FRINGE, colour)


def quiff(colour):
    return "", path("M28 50C25 40 26 33 31 29C30 18 46 14 58 17Q66 19 71 16Q74 23 70 29C75 34 74 42 72 50"
                    "C70 44 68 40 66 36C55 39 43 38 35 35C31 40 30 44 28 50Z", colour)


def spikes(colour):
    return ("", rounded("M29 47L24 32l7 0-1-11 9 4 4-11 8 8 8-8 3 11 9-3-2 10 7 1-5 14-5-11-7 3-6-4-7 4-6-4-6 2Z",
                        colour, 1))


def mohawk(colour):
    return "", rounded("M44 36L39 19l6 3 5-12 5 12 6-3-5 17q-6 4-12 0Z", colour)


def tufts(colour):
    return pair(dots([(28, 43), (25, 37), (31, 34), (34, 28), (23, 45)], 6.5, colour)), ""


def curls(colour):
    return "", dots([polar(50, 45, 19, angle) for angle in range(-84, 85, 24)], 7, colour)


def afro(colour):
    cloud = dots([polar(50, 43, 24, angle) for angle in range(-120, 121, 24)], 8.5, colour)
    return cloud + circle(50, 43, 25, colour), path(_CROP, colour)


def locks(colour):
    strands = "M44 25Q22 24 21 52M40 30Q25 42 25 66M33 45q-4 14-1 25"
    return (pair(line(strands, colour, 6)), path(_CROP, colour)
            + pair(line("M49 24q-8 4-8 15M45 24q-11 4-13 18", colour, 6)))


def long(colour):
    return path("M25 46C25 14 75 14 75 46L78 78Q50 90 22 78Z", darker(colour, 0.12)), path(_PARTED, colour)


def waves(colour):
    return pair(dots([(31, 38), (26, 49), (27, 60), (26, 70), (36, 72)], 9, darker(colour, 0.12))), path(_SWEPT, colour)


def bob(colour):
    return (path("M24 46C24 14 76 14 76 46C80 68 74 72 62 72H38C26 72 20 68 24 46Z", darker(colour, 0.12)),
            path(_FRINGE, colour))


def bun(colour):
    return circle(50, 19, 9, darker(colour, 0.12)), path(_PARTED, colour)


def twin_buns(colour):
    return pair(circle(30, 27, 9.5, darker(colour, 0.12))), path(_PARTED, colour)


def pigtails(colour):
    return (pair(path("M30 39C14 32 9 50 14 66C24 63 27 52 30 39Z", colour)), path(_FRINGE, colour)
            + pair(circle(26, 39, 3, YELLOW)))


def ponytail(colour):
    return path("M60 26C74 10 89 30 83 48Q81 58 85 66C68 64 74 44 60 26Z", darker(colour, 0.12)), path(_SWEPT, colour)


def braids(colour):
    plait = "".join(ellipse(28 - i * 0.5, 58 + i * 6, 5 - i * 0.4, 4.2, colour) for i in range(4))
    return "", path(_PARTED, colour) + pair(plait + line("M24.5 80h4", YELLOW, 2.5))


def scarf(colour):
    return "", path("M50 20C72 20 78 38 76 54C75 66 70 72 70 77Q50 90 30 77C30 72 25 66 24 54C22 38 28 20 50 20Z"
                    "M50 33C38 36 32 43 32 52C32 64 41 71 50 71S68 64 68 52C68 43 62 36 50 33Z", colour,
                    fill_rule="evenodd") + line("M36 74q15 8 29-2", darker(colour), 1.5)


def beard(colour, length=80):
    return path(f"M29 51Q32 59 39 58Q50 54 61 58Q68 59 71 51C73 68 62 {length - 2} 50 {length}"
                f"C38 {length - 2} 27 68 29 51Z", colour)


def goatee(colour):
    return path("M44 68q6 2 12 0q-1 8-6 10q-5-2-6-10Z", colour)


def moustache(colour):
    return pair(path("M50.3 57C44 53 42 60 35.5 57C37 64 47 63 50.3 60Z", colour))
