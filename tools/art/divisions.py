"""A shield and a trophy for each league division; both grow grander with the rank."""

from geometry import polar, star
from palette import CREAM, NAVY, darker, lighter
from svg import ellipse, line, outline_of, pair, path, rect, rounded, scaled, turned

METALS = ("#4DBB86", "#D2864A", "#C3CFDA", "#F8C630")
"""Rookie, bronze, silver and gold."""

_SHIELD = "M50 14Q63 22 77 22C79 56 73 75 50 89C27 75 21 56 23 22Q37 22 50 14Z"
_STARS = {1: [(50, 49, 15)], 2: [(50, 39, 10), (50, 61, 10)], 3: [(40, 41, 8), (60, 41, 8), (50, 61, 9)],
          4: [(50, 34, 7.5), (38, 48, 7.5), (62, 48, 7.5), (50, 64, 7.5)]}


def _star(x, y, radius, colour):
    return rounded(outline_of(star(x, y, radius)), colour, 0.8)


def _laurel(leaves, colour):
    places = [(angle, *polar(50, 52, 39, angle)) for angle in range(212, 212 + 17 * leaves, 17)]
    return pair("".join(turned(ellipse(x, y, 7.5, 3.6, colour), angle - 25, x, y) for angle, x, y in places))


def logo(division):
    metal = METALS[division - 1]
    crown = rounded("M38 20L35 6l9 5 6-8 6 8 9-5-3 14Z", lighter(metal), 1) if division == len(METALS) else ""
    return (_laurel(2 * (division - 1), darker(metal, 0.12)) + crown + rounded(_SHIELD, metal, 2)
            + scaled(path(_SHIELD, darker(metal, 0.5)), 0.85)
            + "".join(_star(*place, lighter(metal, 0.6)) for place in _STARS[division]))


def cup(metal, handles=True):
    shade = darker(metal, 0.18)
    return ((pair(line("M29 22H14Q13 46 36 49", shade, 5)) if handles else "") + rect(45, 56, 10, 18, shade)
            + path("M34 79q2-9 16-9t16 9Z", metal) + path("M27 14H73C74 46 64 61 50 61S26 46 27 14Z", metal)
            + path("M62 14H73C74 46 64 61 50 61Q63 50 62 14Z", darker(metal, 0.1))
            + rect(24, 10, 52, 7, lighter(metal), 3.5)
            + line("M33 23q0 12 3 19", lighter(metal, 0.6), 2.6) + _star(50, 35, 10, CREAM))


def trophy(division):
    metal = METALS[division - 1]
    pips = "".join(_star(50 + 10 * (i - (division - 1) / 2), 87, 3.4, metal) for i in range(division))
    plinth = rect(26, 78, 48, 17, NAVY, 4, stroke=darker(metal), stroke_width=2)
    return scaled(cup(metal, handles=division > 1), 0.76 + 0.06 * division, 50, 79) + plinth + pips


def backdrop():
    """A faint scatter of stars that tiles side by side, for the background that drifts behind a new division."""
    stars = [(25, 27, 11), (75, 73, 11), (76, 24, 5), (24, 76, 5), (50, 50, 3)]
    return "".join(rounded(outline_of(star(x, y, radius)), CREAM, 0.8) for x, y, radius in stars)
