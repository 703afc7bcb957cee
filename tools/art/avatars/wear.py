"""Things worn on the head and the face."""

from geometry import polar
from palette import AMBER, BLACK, BROWN, CREAM, NAVY, ORANGE, RED, SKY, STEEL, WHITE, YELLOW, darker, lighter
from svg import circle, dots, ellipse, line, pair, path, rect, ring, rounded, turned

_DOME = "M28 40C27 14 73 14 72 40Z"

SUNGLASSES = pair(rounded("M33.5 47.5h13q0 8-6.5 8t-6.5-8Z", BLACK, 1) + line("M29 47.5H50", BLACK)
                  + line("M37 52l2.5-2.5", STEEL, 1))
EYE_PATCH = line("M30 40l41 13", BLACK, 1.6) + ellipse(58.5, 51.5, 5.6, 5.2, BLACK)
MONOCLE = ring(58.5, 51, 6, YELLOW, 1.6) + line("M64 54q4 10 2 19", YELLOW, 1)
EARRINGS = pair(ring(28, 60, 3.6, YELLOW, 1.7))
CROWN = (rounded("M35 31L32 17l10 6 8-10 8 10 10-6-3 14q-15-3-30 0Z", YELLOW, 1) + circle(50, 24, 2.5, RED)
         + pair(circle(40, 27, 1.4, AMBER)))
CHEF_HAT = (dots([(36, 24), (50, 20), (64, 24)], 9.5, WHITE) + rect(32, 26, 36, 12, WHITE, 2)
            + line("M33 32h34", STEEL, 1.2))
HORNED_HELMET = (pair(path("M32 38C18 37 16 27 21 18C23 26 28 28 35 28Z", CREAM)) + path(_DOME, STEEL)
                 + rect(47, 20, 6, 18, darker(STEEL), 2) + rect(26.5, 36, 47, 7, BROWN, 3)
                 + dots([(x, 39.5) for x in range(32, 70, 9)], 1.2, YELLOW))
SPACE_HELMET = (line("M62 28q7 4 9 12", SKY) + ring(50, 48, 29, WHITE, 5)
                + pair(rect(15, 41, 8, 16, STEEL, 3)) + rect(34, 73, 32, 9, STEEL, 4) + circle(50, 19, 2, ORANGE))
PIRATE_HAT = (line("M19 38Q27 34 31 24Q50 8 69 24Q73 34 81 38Q50 42 19 38Z", YELLOW, 1.5, BLACK)
              + line("M44 30l12 5M56 30l-12 5", WHITE, 1.6) + circle(50, 25.5, 4.3, WHITE)
              + pair(circle(48.3, 25.3, 1, BLACK)))
MORTARBOARD = (rect(33, 25, 34, 12, NAVY, 3) + rounded("M50 15l28 9-28 9-28-9Z", BLACK, 1)
               + line("M50 24l24 3v11", YELLOW, 1.4)
               + ellipse(74, 40, 2, 3.5, YELLOW))


def glasses(colour=NAVY):
    return pair(circle(40.5, 51, 7, WHITE, fill_opacity=0.22) + ring(40.5, 51, 7, colour, 1.9)
                + line("M47.5 50H50M33 50l-4-1", colour, 1.7))


def square_glasses(colour=NAVY):
    return pair(rect(33, 45.5, 14.5, 11, "none", 3, stroke=colour, stroke_width=2.2)
                + line("M48 49h2M33 49h-4", colour))


def mask(colour):
    return pair(path("M50.3 46Q38 40 27 44Q28 58 41 58Q46 58 50.3 54Z", colour) + ellipse(41, 51, 4.6, 3.8, WHITE)
                + circle(41.6, 51, 2.3, NAVY))


def cap(colour):
    return (path(_DOME, colour) + circle(50, 29, 4, WHITE) + circle(50, 20.5, 2, darker(colour))
            + rounded("M29 39Q58 32 82 41Q60 44 29 41Z", darker(colour)))


def beanie(colour):
    return circle(50, 17, 5.5, CREAM) + path(_DOME, colour) + rect(26, 33, 48, 10, lighter(colour), 4)


def beret(colour):
    return turned(line("M50 21v-4", colour, 2.5) + rect(31, 29, 38, 8, darker(colour), 3)
                  + ellipse(50, 27, 26, 8, colour), -12, 50, 40)


def top_hat(colour, ribbon=RED):
    return rect(35, 13, 30, 24, colour, 3) + rect(35, 28, 30, 6, ribbon) + rect(23, 33, 54, 5.5, colour, 2.7)


def cowboy_hat(colour):
    return (path("M33 35C33 14 42 14 50 18C58 14 67 14 67 35Z", colour) + rect(33, 29, 34, 5, darker(colour, 0.45))
            + rounded("M17 30Q50 39 83 30C78 44 22 44 17 30Z", colour))


def sun_hat(colour, ribbon):
    return (ellipse(50, 36, 34, 7, colour) + path("M32 34C32 12 68 12 68 34Z", colour)
            + line("M33.5 31q16.5 4 33 0", ribbon, 4))


def pointed_hat(colour, ribbon):
    return (rounded("M33 35L44 15Q52 7 66 16Q58 16 59 21L67 35Z", colour, 1) + ellipse(50, 37, 32, 5, colour)
            + path("M35.5 28H64l3.5 7H32Z", ribbon) + rect(46.5, 28, 7, 7, "none", 1, stroke=YELLOW, stroke_width=1.6))


def turban(colour):
    return (path("M27 50C18 26 36 15 50 15S82 26 73 50Q64 40 50 35Q36 40 27 50Z", colour)
            + line("M50 34Q58 25 68 23M50 34Q40 27 30 27M50 27q-4-6-11-8", darker(colour), 1.4))


def headband(colour):
    return line("M29.5 41Q50 32 70.5 41", colour, 5.5)


def headphones(colour):
    return line("M26 48C22 11 78 11 74 48", colour, 3.6) + pair(rect(21, 43, 10, 18, colour, 5))


def bow(colour):
    return turned(pair(rounded("M50 24l-10-5v10Z", colour, 2)) + circle(50, 24, 3.2, darker(colour)), 30, 50, 50)


def flower(colour, x=68, y=34):
    return dots([polar(x, y, 4, angle) for angle in range(0, 360, 72)], 3.3, colour) + circle(x, y, 2.4, AMBER)


def horns(colour):
    return pair(rounded("M34 34Q25 27 29 18Q33 26 41 28Z", colour, 1))
