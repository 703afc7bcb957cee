"""The currencies and other small pictures."""

from geometry import star
from palette import AMBER, BLUE, CARD, CREAM, MIST, NAVY, RED, SKY, YELLOW, darker, lighter
from svg import circle, line, outline_of, path, polygon, rect, ring, rounded, turned


def _coin():
    return (circle(50, 53, 45, darker(AMBER, 0.15)) + circle(50, 48, 45, YELLOW) + circle(50, 48, 34, AMBER)
            + rounded(outline_of(star(50, 49, 21)), lighter(YELLOW, 0.4), 2.5))


def _ink():
    return (rounded("M50 6C62 24 82 42 82 63A32 32 0 0 1 18 63C18 42 38 24 50 6Z", SKY, 2)
            + path("M24 62q13-7 26 0t26 0A26 26.5 0 1 1 24 62Z", BLUE)
            + line("M32 48q3-8 11-17", lighter(SKY, 0.75), 5))


def _chip():
    notches = "".join(turned(rect(43, 4, 14, 13, CREAM, 2), angle, 50, 48) for angle in range(0, 360, 60))
    return (circle(50, 53, 45, darker(RED, 0.3)) + circle(50, 48, 45, RED) + notches + ring(50, 48, 24, CREAM, 3.5)
            + rounded("M50 36l9 12-9 12-9-12Z", CREAM))


def _level_star():
    corners = star(50, 53, 45, waist=0.54)
    facets = "".join(polygon([(50, 53), corners[i], corners[i + 1]], lighter(YELLOW, 0.35))
                     for i in range(0, len(corners), 2))
    return rounded(outline_of(corners), AMBER, 4) + polygon(corners, YELLOW) + facets


PICTURES = {
    "coin": _coin(),
    "ink": _ink(),
    "chip": _chip(),
    "play": circle(50, 53, 45, darker(AMBER, 0.25)) + circle(50, 48, 45, AMBER)
    + rounded("M40 31L69 48L40 65Z", NAVY, 4),
    "level_star": _level_star(),
}

# The discs behind a picture on the tournament's climbing track, and the rings round it: a rival's, the player's and the
# player's previous best.
for _look, _disc, _rim in (("opponent", CARD, MIST), ("player", BLUE, AMBER), ("ghost", NAVY, darker(MIST, 0.35))):
    PICTURES["marker_disc_" + _look] = circle(50, 50, 50, _disc)
    PICTURES["marker_ring_" + _look] = ring(50, 50, 46, _rim, 8)

