"""The logo, the app icon and the letter tiles that they are made of."""

from geometry import polar
from palette import AMBER, CARD, CREAM, GREEN, NAVY, SKY, YELLOW, darker
from svg import element, line, moved, polygon, rect, turned

LOGO_SIZE = (680, 140)

_LETTERS = {
    "V": "M32 27L50 69L68 27",
    "O": "M50 26C77 26 77 70 50 70S23 26 50 26Z",
    "R": "M36 69V27H52C69 27 69 51 52 51H36M53 52L65 69",
    "L": "M38 27V69H65",
    "E": "M64 27H37V69H64M37 48H60",
    "X": "M34 27L66 69M66 27L34 69",
}


def tile(colour, letter=None):
    blank = rect(0, 6, 100, 94, darker(colour, 0.25), 20) + rect(0, 0, 100, 94, colour, 20)
    return blank + (line(_LETTERS[letter], NAVY, 10.5) if letter else "")


def logo():
    """The name as a row of tiles, traced half way."""
    tops = (14, 26, 12, 26, 14, 24)
    tiles = (moved(turned(tile(AMBER if i < 3 else CREAM, letter), 4 if i % 2 else -4), 8 + 113 * i, top)
             for i, (letter, top) in enumerate(zip("VORLEX", tops)))
    return line("M58 62L171 74L284 60", YELLOW, 15) + "".join(tiles)


def logo_mark():
    """The name on two rows of a board, for square places."""
    tiles = (moved(tile(AMBER if i < 3 else CREAM, letter), 1 + 34 * (i % 3), 18 + 34 * (i // 3), 0.3)
             for i, letter in enumerate("VORLEX"))
    return line("M16 32H84", YELLOW, 6) + "".join(tiles)


def logo_rays():
    """The burst of light that turns behind the logo."""
    stops = "".join(element("stop", offset=offset, stop_color=SKY, stop_opacity=opacity) for offset,
                    opacity in [(0, 0.4), (1, 0)])
    fade = element("defs", element("radialGradient", stops, id="fade", gradientUnits="userSpaceOnUse", cx=50, cy=50,
                                   r=49))
    return fade + "".join(polygon([(50, 50), polar(50, 50, 50, angle), polar(50, 50, 50, angle + 15)], "url(#fade)")
                          for angle in range(0, 360, 30))


def app_icon():
    behind = moved(turned(tile(CREAM), 10), 28, 17, 0.56)
    return rect(0, 0, 100, 100, CARD, 22) + behind + moved(turned(tile(AMBER, "V"), -7), 16, 23, 0.62)


def tutorial_tile():
    return tile(GREEN)
