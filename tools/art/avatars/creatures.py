"""The heads of animals and machines."""

from avatars import face
from geometry import polar
from palette import (AMBER, BLACK, BROWN, CREAM, LIME, NAVY, ORANGE, PINK, RED, SAND, SKY, SLATE, STEEL, WHITE, YELLOW,
                     darker, lighter)
from svg import circle, dots, ellipse, line, moved, pair, path, rect, rounded, turned

_SNOUT = rounded("M47.5 57.5h5l-2.5 2.5Z", NAVY, 1.2) + pair(line("M50 60v2q-2.5 4-6 1", NAVY, 1.5))
_BEAK = rounded("M46 56h8l-4 6Z", AMBER, 1)


def _head(colour):
    return ellipse(50, 52, 25, 22, colour)


def _muzzle(colour):
    return ellipse(50, 62, 11, 8.5, colour) + _SNOUT


def _pointed_ears(colour, inside):
    return pair(rounded("M28 44L27 21l19 12Z", colour, 2) + rounded("M31.5 36l-.5-8 7 5Z", inside, 1))


def _round_ears(colour, inside):
    return pair(circle(30, 33, 9, colour) + circle(30, 33, 4.8, inside))


def cat(fur, whiskers, eyes=face.EYES):
    return (_pointed_ears(fur, PINK) + _head(fur) + line("M50 32v7M44 33l1 5M56 33l-1 5", darker(fur), 2.2) + eyes
            + _muzzle(CREAM) + pair(line("M35 58l-14-2M35 62l-13 3", whiskers, 1.1)))


def fox(fur=ORANGE, cheeks=CREAM, eyes=face.EYES):
    return (_pointed_ears(fur, NAVY) + path("M20 56C26 22 74 22 80 56Q70 73 50 75Q30 73 20 56Z", fur)
            + pair(path("M20 56Q40 50 50.3 64V75Q30 73 20 56Z", cheeks)) + eyes + moved(_SNOUT, 0, 5))


def bear():
    fur = lighter(BROWN, 0.12)
    return _round_ears(fur, SAND) + _head(fur) + face.EYES + _muzzle(SAND)


def panda():
    return (_round_ears(BLACK, BLACK) + _head(WHITE)
            + pair(turned(ellipse(39.5, 51, 6, 8, BLACK), 25, 39.5, 51) + circle(40.5, 50, 2.2, WHITE)) + _SNOUT)


def koala():
    return (pair(circle(25, 39, 12, STEEL) + circle(25, 40, 7, lighter(PINK))) + _head(STEEL) + face.CALM + face.BLUSH
            + ellipse(50, 57, 4.8, 7, NAVY) + line("M46 67q4 2.5 8 0", NAVY, 1.5))


def lion():
    mane = dots([polar(50, 50, 25, angle) for angle in range(0, 360, 30)], 9, darker(ORANGE))
    return mane + pair(circle(33, 34, 6, AMBER)) + circle(50, 51, 22, AMBER) + face.EYES + _muzzle(CREAM)


def dog():
    return (ellipse(50, 51, 23, 23, CREAM) + ellipse(59.5, 49, 7.5, 8.5, SAND) + face.EYES
            + pair(path("M36 30C20 26 14 52 21 61C30 64 33 44 36 30Z", BROWN)) + rect(46.5, 63, 7, 8, RED, 3.5)
            + _SNOUT)


def rabbit():
    ear = turned(ellipse(41, 26, 6, 15, WHITE) + ellipse(41, 26, 2.8, 10.5, PINK), -10, 41, 40)
    return pair(ear) + ellipse(50, 54, 23, 20, WHITE) + face.LASHES + face.BLUSH + _SNOUT


def pig():
    return (pair(rounded("M28 42L25 27l17 5Z", darker(PINK, 0.1), 2)) + _head(lighter(PINK)) + face.HAPPY
            + ellipse(50, 61, 9.5, 7, darker(PINK, 0.1)) + pair(ellipse(46.5, 61, 1.5, 2.4, darker(PINK, 0.55))))


def frog():
    return (ellipse(50, 56, 28, 19, LIME) + pair(circle(36, 37, 10, LIME) + circle(36, 37, 6.5, WHITE)
                                                 + circle(37, 37.5, 3.4, NAVY))
            + face.BLUSH + line("M35 56q15 14 30 0", NAVY) + pair(circle(47, 50, 1, NAVY)))


def penguin():
    return (ellipse(50, 51, 25, 26, BLACK) + pair(ellipse(41, 53, 11, 14, WHITE)) + ellipse(50, 63, 16, 10, WHITE)
            + face.EYES
            + face.BLUSH + _BEAK + rect(29, 71, 42, 8, RED, 4))


def owl(feathers, iris):
    eye = (circle(39, 49, 11, CREAM) + circle(39.5, 49, 7, iris) + circle(40, 49, 4, NAVY)
           + circle(41.3, 47.5, 1.3, WHITE))
    return (pair(rounded("M27 44L25 24l20 8Z", feathers)) + ellipse(50, 53, 26, 25, feathers) + pair(eye) + _BEAK
            + line("M39 69q3.5 4 7 0q4 4 8 0q3.5 4 7 0", lighter(feathers), 1.6))


def unicorn():
    return (dots([(29, 46), (26, 57), (29, 67)], 8, SKY) + _pointed_ears(WHITE, PINK) + ellipse(50, 52, 21, 23, WHITE)
            + ellipse(50, 66, 15, 10, lighter(PINK, 0.5)) + pair(circle(45, 65, 1.4, RED)) + face.CALM
            + dots([(42, 34), (57, 33), (35, 39)], 6.5, PINK) + rounded("M46 35l4-23 4 23Z", YELLOW, 1))


def robot():
    return (line("M50 30V19", STEEL, 2.4) + circle(50, 18, 4, YELLOW) + rect(43, 68, 14, 10, SLATE, 2)
            + pair(rect(21, 43, 9, 15, SLATE, 3)) + rect(27, 29, 46, 42, STEEL, 10) + rect(32, 38, 36, 17, NAVY, 8)
            + pair(circle(41, 46.5, 3.8, SKY)) + rect(39, 60, 22, 6, WHITE, 3)
            + line("M45 60.5v5M50 60.5v5M55 60.5v5", SLATE, 1))


def alien():
    skin = LIME
    eye = turned(ellipse(39, 50, 8, 5, NAVY), 30, 39, 50) + circle(37.5, 48, 1.5, WHITE)
    return (pair(line("M41 30l-6-11", skin, 2.2) + circle(35, 19, 3.4, YELLOW)) + rect(45, 68, 10, 12, darker(skin), 5)
            + path("M50 26C88 26 72 72 50 74C28 72 12 26 50 26Z", skin) + pair(eye) + line("M45 64q5 3.5 10 0", NAVY))
