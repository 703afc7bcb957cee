"""The achievement medals: a ribbon, a rim and a plate in the kind's colour, with its own symbol.

Each kind also has a dim medal, shown until every level of it is done.
"""

from geometry import star
from palette import (AMBER, BLUE, BROWN, CREAM, GREEN, INDIGO, LIME, MIST, NAVY, ORANGE, PINK, PURPLE, RED, SKY,
                     SLATE, TEAL, YELLOW, darker, lighter)
from svg import circle, dots, line, outline_of, path, polygon, rect, ring, rounded, scaled, turned


def _medal(colour, symbol, dim=False):
    plate = mix_dim(colour) if dim else colour
    rim = SLATE if dim else YELLOW
    ribbon = (polygon([(30, 4), (46, 4), (52, 34), (36, 34)], darker(plate, 0.3))
              + polygon([(70, 4), (54, 4), (48, 34), (64, 34)], darker(plate, 0.15)))
    return (ribbon + circle(50, 62, 37, darker(rim, 0.25)) + circle(50, 60, 37, rim) + circle(50, 60, 30, plate)
            + ring(50, 60, 30, darker(plate, 0.2), 2) + scaled(symbol, 0.52, 50, 60)
            + (circle(50, 60, 30, NAVY, opacity=0.35) if dim else ""))


def mix_dim(colour):
    return darker(lighter(colour, 0.1), 0.55)


_STAR = rounded(outline_of(star(50, 50, 40)), CREAM, 3)
_BOLT = rounded("M56 8L22 56h24l-8 36 36-50H50Z", CREAM, 2)
_GLOBE = (ring(50, 50, 38, CREAM, 7) + line("M50 12q-22 38 0 76q22-38 0-76M14 50h72M20 30h60M20 70h60", CREAM, 5))
_SWORDS = (line("M18 18l56 56M82 18l-56 56", CREAM, 9) + line("M64 84l16-16M36 84l-16-16", YELLOW, 8))
_BOOK = rounded("M10 24q22-8 37 4v56q-15-11-37-4ZM90 24q-22-8-37 4v56q15-11 37-4Z", CREAM, 2)
_BOMB = (circle(44, 58, 30, CREAM) + line("M62 34q8-16 22-14", CREAM, 6)
         + rounded(outline_of(star(86, 16, 12, tips=6, waist=0.45)), YELLOW, 1) + circle(34, 50, 6, MIST))
_INFINITY = line("M50 50c-12-16-34-16-34 0s22 16 34 0 34-16 34 0-22 16-34 0", CREAM, 10)
_PODIUM = (rect(36, 30, 28, 60, CREAM, 3) + rect(6, 52, 28, 38, MIST, 3) + rect(66, 62, 28, 28, MIST, 3)
           + rounded(outline_of(star(50, 14, 12)), YELLOW, 1))
_LEMON = (rounded("M12 52q4-30 38-34q34 4 38 34q-4 30-38 34q-34-4-38-34Z", YELLOW, 2)
          + line("M30 52q20-14 40 0", darker(YELLOW, 0.3), 4) + circle(86, 40, 6, LIME))
_SCALES = (line("M50 12v70M26 86h48M16 30h68", CREAM, 7) + path("M6 56h32l-16-24Z", CREAM)
           + path("M62 56h32l-16-24Z", CREAM))
_WEIGHT = (rect(4, 36, 14, 28, CREAM, 3) + rect(18, 26, 14, 48, CREAM, 3) + rect(68, 26, 14, 48, CREAM, 3)
           + rect(82, 36, 14, 28, CREAM, 3) + rect(32, 44, 36, 12, CREAM, 3))
_PINCH = line("M50 6v30M36 24l14 14 14-14M50 94v-30M36 76l14-14 14 14M12 50h76", CREAM, 8)
_HOOK = line("M56 10v52a20 20 0 1 1-40 0l10 8", CREAM, 9) + circle(56, 10, 7, YELLOW)
_CROWN = (rounded("M10 74l-4-46 24 20 20-34 20 34 24-20-4 46Z", YELLOW, 2) + rect(10, 78, 80, 12, CREAM, 3)
          + dots([(30, 62), (50, 58), (70, 62)], 5, RED))
_MOON = rounded("M64 10a42 42 0 1 0 26 64a34 34 0 1 1-26-64Z", CREAM, 2) + line("M56 32h18l-18 20h18", YELLOW, 5)
_PAW = (circle(50, 64, 20, CREAM) + dots([(22, 40), (40, 22), (60, 22), (78, 40)], 10, CREAM))
_SHELF = (rect(10, 14, 16, 70, CREAM, 3) + rect(30, 22, 16, 62, MIST, 3) + rect(50, 14, 16, 70, CREAM, 3)
          + turned(rect(70, 18, 16, 66, MIST, 3), 14, 78, 84) + rect(4, 86, 92, 8, CREAM, 3))
_HANDS = (circle(32, 32, 14, CREAM) + path("M8 86a24 26 0 0 1 48 0Z", CREAM) + circle(68, 32, 14, MIST)
          + path("M44 86a24 26 0 0 1 48 0Z", MIST))
_CAP = (polygon([(50, 14), (96, 36), (50, 58), (4, 36)], CREAM) + path("M24 48v22q26 18 52 0v-22l-26 12Z", MIST)
        + line("M88 40v30", YELLOW, 5))
_FLAME = (rounded("M50 6q30 30 30 56a30 30 0 0 1-60 0q0-16 12-28q0 14 8 18q-4-26 10-46Z", ORANGE, 2)
          + rounded("M50 46q16 14 16 28a16 16 0 0 1-32 0q0-14 16-28Z", YELLOW, 2))
_TRACE = line("M12 78q14-56 30-26t28-14 18-24", CREAM, 9) + circle(88, 14, 8, YELLOW)
_GRID = "".join(rect(8 + 22 * (i % 4), 8 + 22 * (i // 4), 18, 18, CREAM if (i + i // 4) % 2 else MIST, 3)
                for i in range(16))
_FOUR = (rect(8, 8, 40, 40, CREAM, 6) + rect(52, 8, 40, 40, MIST, 6) + rect(8, 52, 40, 40, MIST, 6)
         + rect(52, 52, 40, 40, CREAM, 6))
_THUMB = rounded("M30 44l18-34q10 2 8 16l-4 18h30q8 2 6 10l-8 32q-2 6-10 6H30Z", CREAM, 2) + rect(6, 44, 18, 46, CREAM, 3)

SYMBOLS = {
    "ULTIMATE": (AMBER, _STAR),
    "FANTASTICFOUR": (BLUE, _FOUR),
    "SPEEDSTER": (RED, _BOLT),
    "GLOBETROTTER": (GREEN, _GLOBE),
    "CHALLENGE": (INDIGO, _THUMB),
    "BOOKWORM": (PURPLE, _BOOK),
    "DABOMB": (RED, _BOMB),
    "NOLIMIT": (PURPLE, _INFINITY),
    "TOPNOTCH": (TEAL, _PODIUM),
    "LEMON": (LIME, _LEMON),
    "TIE": (BLUE, _SCALES),
    "JUGGERNAUT": (BROWN, _WEIGHT),
    "CLOSECALL": (ORANGE, _PINCH),
    "HOOKED": (SKY, _HOOK),
    "CHECKMATE": (INDIGO, _CROWN),
    "NOTNOW": (SLATE, _MOON),
    "UNDERDOG": (BROWN, _PAW),
    "DICTIONARY": (TEAL, _SHELF),
    "FRIENDLY": (PINK, _HANDS),
    "NOOB": (GREEN, _CAP),
    "ONFIRE": (RED, _FLAME),
    "DISTANCE": (BLUE, _TRACE),
    "SWEETSIXTEEN": (AMBER, _GRID),
}

PICTURES = {}
for _name, (_colour, _symbol) in SYMBOLS.items():
    PICTURES[_name.lower()] = _medal(_colour, _symbol)
    PICTURES[f"{_name.lower()}_off"] = _medal(_colour, _symbol, dim=True)
