"""Team shirts: one cut, in different colours and patterns."""

from geometry import band, box, clipped, disc, star
from palette import (AMBER, BLACK, BLUE, CREAM, GREEN, INDIGO, LIME, NAVY, ORANGE, PINK, PLUM, PURPLE, RED, SKY, SLATE,
                     STEEL, TEAL, WINE, YELLOW, darker)
from svg import line, outline_of, pair, path, polygon, rounded

_LEFT_HALF = [(27, 91), (27, 44), (16, 51), (4, 30), (25, 14), (38, 10)]
_CUT = _LEFT_HALF + [(100 - x, y) for x, y in reversed(_LEFT_HALF)]


def _dyed(*areas):
    """A pattern that colours the cloth inside the given convex areas."""
    return lambda colour: "".join(polygon(clipped(_CUT, area), colour) for area in areas)


def _printed(points):
    return lambda colour: rounded(outline_of(points), colour, 1)


_STRIPES = _dyed(*(box(x, 0, x + 9.2, 100) for x in (27, 45.4, 63.8)))
_HOOPS = _dyed(*(box(0, y, 100, y + 10) for y in (30, 52, 72)))
_HALVES = _dyed(box(50, 0, 100, 100))
_QUARTERS = _dyed(box(50, 0, 100, 53), box(0, 53, 50, 100))
_SASH = _dyed(band((78, 6), (22, 92), 15))
_SLEEVES = _dyed(box(0, 0, 27, 60), box(73, 0, 100, 60))
_CROSS = _dyed(box(43, 0, 57, 100), box(27, 40, 73, 54))
_CHEST = _dyed(box(27, 38, 73, 56))
_PALE = _dyed(box(40, 0, 60, 100))
_YOKE = _dyed(box(0, 0, 100, 36))
_CHEVRON = _dyed([(27, 30), (50.2, 46), (50.2, 61), (27, 45)], [(50, 46), (73, 30), (73, 45), (50, 61)])
_CHECKS = _dyed(*(box(27 + 11.5 * i, 33.5 + 11.5 * j, 38.5 + 11.5 * i, 45 + 11.5 * j) for i in range(4)
                  for j in range(5) if (i + j) % 2))
_SPOTS = _dyed(*(disc(x, y, 5, 24) for x, y in [(38, 36), (62, 36), (50, 50), (38, 64), (62, 64), (50, 78), (19, 31),
                                                (81, 31)]))
_DIAGONALS = _dyed(*(band((0, y), (100, y + 50), 7) for y in range(-30, 70, 18)))
_DIAMOND = _printed([(50, 33), (65, 54), (50, 75), (35, 54)])
_STAR = _printed(star(50, 52, 17))
_BOLT = _printed([(56, 30), (38, 57), (48, 57), (44, 78), (62, 49), (52, 49)])


def _shirt(cloth, trim, pattern):
    # The light edge keeps a dark shirt apart from the dark screens.
    return (rounded(outline_of(_CUT), CREAM, 2.4) + polygon(_CUT, cloth) + pattern(trim)
            + pair(line("M7.5 30l10 17.5", trim, 3))
            + path("M38 10H62Q60 24 50 24T38 10Z", darker(cloth, 0.5))
            + line("M38 11.5Q40 24 50 24T62 11.5", trim, 3.4))


SHIRTS = [_shirt(*design) for design in [
    (RED, CREAM, _STRIPES), (BLUE, YELLOW, _CROSS), (GREEN, CREAM, _HOOPS), (YELLOW, BLACK, _BOLT),
    (PURPLE, CREAM, _CHEVRON),
    (CREAM, RED, _SASH), (WINE, SKY, _SLEEVES), (ORANGE, NAVY, _HALVES), (TEAL, CREAM, _DIAMOND), (AMBER, NAVY, _STAR),
    (BLACK, CREAM, _STRIPES), (PINK, PLUM, _SPOTS), (SKY, CREAM, _QUARTERS), (CREAM, RED, _CHECKS),
    (INDIGO, RED, _PALE),
    (LIME, NAVY, _YOKE), (BLACK, YELLOW, _HOOPS), (RED, AMBER, _DIAGONALS), (CREAM, GREEN, _CHEST), (NAVY, SKY, _BOLT),
]]

DEFAULT = _shirt(SLATE, STEEL, _CHEST)
