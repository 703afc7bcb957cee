"""A round flag for each board language."""

from geometry import band, box, clipped, disc, star
from palette import CREAM, WHITE
from svg import circle, line, pair, path, polygon, ring

_FIELD = disc(50, 50, 48)


def _area(points, colour):
    return polygon(clipped(_FIELD, points), colour)


def _rows(*colours):
    # Each stripe runs on under the later ones, so that no seam shows between them.
    return "".join(_area(box(0, 2 + 96 * i / len(colours), 100, 100), colour) for i, colour in enumerate(colours))


def _columns(*colours):
    return "".join(_area(box(2 + 96 * i / len(colours), 0, 100, 100), colour) for i, colour in enumerate(colours))


def _cross(colour, width, x=38):
    return _area(band((x, 0), (x, 100), width), colour) + _area(band((0, 50), (100, 50), width), colour)


def _saltire(colour, width):
    return _area(band((0, 0), (100, 100), width), colour) + _area(band((100, 0), (0, 100), width), colour)


def _britain():
    return (_rows("#1B3C8C") + _saltire(WHITE, 15) + _saltire("#CF142B", 5) + _cross(WHITE, 26, 50)
            + _cross("#CF142B", 15, 50))


def _spain():
    red, gold = "#C60B1E", "#FFC400"
    shield = line("M27 44h16v11c0 10-16 10-16 0Z", red, 1.5, WHITE) + path("M27 44h8v18.5q8 0 8-7.5v-2H27Z", red)
    crown = path("M29 42l-2-7 5 3 3-5 3 5 5-3-2 7Z", red)
    return _rows(red, gold, gold, red) + shield + crown + line("M21 44v18M49 44v18", WHITE, 3)


def _brazil():
    return (_rows("#009B3A") + polygon([(50, 20), (91, 50), (50, 80), (9, 50)], "#FEDF00")
            + circle(50, 50, 17, "#1B3C8C")
            + line("M35 46q17-2 30 9", WHITE, 3.2) + pair(circle(45, 58, 1, WHITE)))


def _turkey():
    turned_star = [(69 + (y - 50), x) for x, y in star(50, 50, 11, waist=0.39)]
    return _rows("#E30A17") + circle(41, 50, 23, WHITE) + circle(47, 50, 18.4, "#E30A17") + polygon(turned_star, WHITE)


def _greece():
    blue, stripe = "#0D5EAF", 96 / 9
    edge, arm_start, arm_end = (2 + stripe * count for count in (5, 2, 3))
    return (_rows(*[blue, WHITE] * 4, blue) + _area(box(0, 0, edge, edge), blue)
            + _area(box(arm_start, 0, arm_end, edge), WHITE) + _area(box(0, arm_start, edge, arm_end), WHITE))


FLAGS = {language: flag + ring(50, 50, 48.4, CREAM, 3) for language, flag in {
    "english": _britain(),
    "norwegian": _rows("#D3213A") + _cross(WHITE, 25) + _cross("#14306E", 13),
    "dutch": _rows("#C22333", WHITE, "#21468B"),
    "danish": _rows("#D0142F") + _cross(WHITE, 15),
    "swedish": _rows("#0A72B5") + _cross("#FECC00", 17),
    "german": _rows("#17171C", "#DD0000", "#FFCE00"),
    "spanish": _spain(),
    "french": _columns("#0B4AA2", WHITE, "#EF3340"),
    "portuguese": _brazil(),
    "italian": _columns("#009246", WHITE, "#CE2B37"),
    "russian": _rows(WHITE, "#0A47B5", "#D52B1E"),
    "turkish": _turkey(),
    "greek": _greece(),
}.items()}
"""In the order of the board languages."""
