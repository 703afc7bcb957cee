"""The pictures of what levels unlock and the shop sells: a symbol on a coloured plate."""

from geometry import star
from icons import PICTURES as ICONS
from palette import AMBER, BLUE, CREAM, GREEN, NAVY, PURPLE, RED, SKY, YELLOW, darker
from svg import circle, dots, line, moved, outline_of, path, rect, ring, rounded, scaled


def _plate(colour, symbol):
    return rect(4, 8, 92, 88, darker(colour, 0.28), 22) + rect(4, 4, 92, 86, colour, 22) + moved(symbol, 0, -3)


def _pips(count):
    """Tells the steps of an upgrade apart."""
    return dots([(50 + 11 * (step - (count - 1) / 2), 84) for step in range(count)], 3.5, YELLOW)


def _bars(heights, width):
    pitch = width + 5
    left = 50 - (pitch * len(heights) - 5) / 2
    return "".join(rect(left + pitch * i, 74 - height, width, height, CREAM, 3) for i, height in enumerate(heights))


def _person(x, colour):
    return circle(x, 40, 10, colour) + path(f"M{x - 17} 72a17 18 0 0 1 34 0Z", colour)


def _tile(mark):
    return rect(27, 23, 46, 48, CREAM, 10) + mark


def _bottle():
    return (rect(41, 17, 18, 9, AMBER, 3) + rounded("M44 28h12v6q14 3 14 16v22h-40v-22q0-13 14-16Z", CREAM)
            + rect(34, 48, 32, 21, SKY, 4))


def _pile(icon, count):
    places = [(50, 52), (32, 62), (68, 62), (38, 34), (62, 34)][:count]
    size = 0.62 - 0.045 * count
    return "".join(moved(icon, x - 50 * size, y - 50 * size, size) for x, y in sorted(places, key=lambda p: p[1]))


def _picture(sun):
    return (rect(22, 26, 56, 48, CREAM, 7) + circle(63, 40, 6, sun)
            + rounded("M29 67l14-19 10 12 7-7 11 14Z", BLUE))


_STAR = rounded(outline_of(star(50, 48, 14)), AMBER)
_CLOCK = ring(50, 54, 22, CREAM, 7) + line("M50 42v13l8 5M43 23h14", CREAM, 6)
_GAUGE = line("M25 67a28 28 0 1 1 50 0", CREAM, 7) + line("M50 57l13-15", YELLOW, 6) + circle(50, 57, 6, YELLOW)
_PEOPLE = _person(62, SKY) + _person(39, CREAM)
_BOOK = rounded("M23 31q15-5 24 3v38q-9-7-24-3ZM77 31q-15-5-24 3v38q9-7 24-3Z", CREAM, 2)
_LIST = dots([(28, y) for y in (33, 50, 67)], 4.5, YELLOW) + line("M41 33h33M41 50h22M41 67h28", CREAM, 7)
_GHOST = (rounded("M30 74v-28a20 20 0 0 1 40 0v28l-10-7-10 7-10-7Z", CREAM, 2) + dots([(42, 46), (58, 46)], 4, NAVY))
_CUP = (rounded("M35 26h30v18a15 15 0 0 1-30 0Z", CREAM, 2)
        + line("M34 32h-9q0 15 11 16M66 32h9q0 15-11 16M50 60v12M39 74h22", CREAM, 5))
_AGAIN = line("M29 40a24 24 0 1 1-2 16M27 27v14h14", CREAM, 6)

_PADLOCK = line("M37 48v-10a13 13 0 0 1 26 0v10", CREAM, 7) + rect(29, 46, 42, 30, CREAM, 7) + circle(50, 60, 5, NAVY)

PICTURES = {
    "locked": _plate(darker(BLUE, 0.45), _PADLOCK),
    "statistics": _plate(BLUE, _bars([22, 46, 33], 13)),
    "avatars": _plate(PURPLE, circle(50, 50, 27, YELLOW) + dots([(40, 44), (60, 44)], 3.5, NAVY)
                      + line("M38 57q12 12 24 0", NAVY, 4)),
    "all_words": _plate(GREEN, _LIST),
    "practice": _plate(GREEN, ring(50, 50, 25, CREAM, 6) + ring(50, 50, 13, CREAM, 6) + circle(50, 50, 4, YELLOW)),
    "team": _plate(PURPLE, _PEOPLE),
    "opponents": _plate(BLUE, _PEOPLE),
    "tournament": _plate(AMBER, _CUP),
    "course": _plate(BLUE, _BOOK),
    "word_count": _plate(BLUE, line("M42 28l-5 44M62 28l-5 44M29 41h44M27 59h44", CREAM, 7)),
    "speedometer": _plate(RED, _GAUGE),
    "equalizer": _plate(GREEN, _bars([18, 38, 26, 48, 30], 7)),
    "ghost": _plate(PURPLE, _GHOST),
    "experience": _plate(PURPLE, scaled(ICONS["level_star"], 0.62)),
    "split_screen": _plate(BLUE, rect(23, 28, 24, 44, CREAM, 5) + rect(53, 28, 24, 44, SKY, 5)),
    "extra_time": _plate(BLUE, _CLOCK),
    "extra_bonus": _plate(RED, _tile(_STAR)),
    "replay": _plate(PURPLE, _AGAIN + rounded("M45 41l15 9-15 9Z", YELLOW, 2)),
    "restore": _plate(GREEN, _AGAIN),
    "no_ads": _plate(RED, ring(50, 50, 25, CREAM, 8) + line("M33 33l34 34", CREAM, 8)),
    "ink": _plate(BLUE, scaled(ICONS["ink"], 0.62)),
    "chips": _plate(GREEN, _pile(ICONS["chip"], 3)),
    **{f"bottle_{step}": _plate(BLUE, _bottle() + _pips(step)) for step in range(1, 5)},
    **{f"tile_{step}": _plate(GREEN, _tile(line("M39 52l11-11 11 11", GREEN, 7)) + _pips(step)) for step in range(1, 6)},
    **{f"coins_{step}": _plate(BLUE, _pile(ICONS["coin"], step)) for step in range(1, 6)},
    **{f"wallpaper_{step}": _plate(colour, _picture(AMBER)) for step, colour in enumerate((PURPLE, GREEN, RED), 1)},
}
