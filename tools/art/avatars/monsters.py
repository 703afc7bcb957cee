"""The heads and figures of the Halloween set that are neither people nor plain animals."""

from avatars import face
from geometry import polar, star
from palette import (AMBER, BLACK, BROWN, CREAM, GREEN, LIME, NAVY, ORANGE, PINK, RED, SAND, SLATE, STEEL, TEAL, WHITE,
                     YELLOW, darker, lighter)
from svg import circle, dots, ellipse, line, moved, pair, path, polygon, rect, rounded, scaled

GLOWING_EYES = pair(ellipse(40, 50, 5.2, 4.6, YELLOW) + ellipse(40.5, 50, 1.5, 3.8, NAVY))


def pumpkin(rind, glow):
    body = pair(ellipse(36, 55, 17, 23, darker(rind, 0.12))) + ellipse(50, 55, 17, 25, rind)
    carving = (pair(rounded("M33 52l6-9 6 9Z", glow, 0.8))
               + rounded("M31 60l9 3 3 4 4-3h6l4 3 3-4 9-3C63 78 37 78 31 60Z", glow, 0.6))
    return line("M50 33q-1-8 5-11", GREEN, 5) + body + carving


def ghost(eyes, mouth):
    sheet = path("M27 48C27 14 73 14 73 48V80q-4 5-8-1t-7.5 0t-7.5 0t-7.5 0t-7.5 0t-8 1Z", WHITE)
    return pair(line("M28 60q-7-1-10-8", WHITE, 7)) + sheet + moved(eyes + mouth + face.BLUSH, 0, -6)


def skull(sockets=""):
    return (rect(46, 70, 8, 11, STEEL, 3) + ellipse(50, 47, 23, 21, CREAM) + rect(37, 58, 26, 16, CREAM, 6) + sockets
            + pair(ellipse(40, 50, 5.8, 6.3, NAVY) + circle(41.5, 48.5, 1.4, WHITE))
            + rounded("M48 60l2-3.5 2 3.5Z", NAVY, 0.8)
            + line("M40 66q10 3 20 0M44 65v5M50 65.5v5M56 65v5", NAVY, 1.3))


def sugar_skull():
    return skull(pair(dots([polar(40, 50, 6.8, angle) for angle in range(0, 360, 40)], 2.3, TEAL)))


def mummy():
    return (ellipse(50, 50, 23, 25, "#EADFC4") + rect(31, 44, 38, 13, NAVY, 6) + GLOWING_EYES
            + line("M35 32l34 7M30 41l31-12M30 60l34 8M37 69l33-10", darker(SAND), 1.4)
            + line("M71 42q9 3 8 14", "#EADFC4", 4))


def stitched_giant():
    return (pair(rect(22, 60, 12, 4, STEEL) + rect(21, 57.5, 4, 9, STEEL, 1.5)) + rect(29, 24, 42, 51, LIME, 9)
            + rounded("M29 38V27q0-5 5-5h32q5 0 5 5v11l-6-5-5 4-5-4-5 4-5-4-5 4-5-4Z", BLACK, 1) + face.WIDE
            + line("M35 45h30", BLACK, 3) + face.STITCHED)


def reaper():
    return (path("M50 14C70 22 80 50 75 68Q66 82 50 82T25 68C20 50 30 22 50 14Z", BLACK)
            + ellipse(50, 53, 20, 23, "#0E0E14")
            + scaled(skull(), 0.72, 50, 58))


def bat(fur):
    wing = rounded("M36 46Q24 32 11 42Q8 54 12 64q5-8 9 1q6-7 10 2l7-5Z", darker(fur, 0.3), 1)
    return pair(wing + rounded("M34 44V25l13 11Z", fur)) + circle(50, 54, 20, fur) + face.WIDE + face.FANGS


def spider():
    legs = line("M36 48Q24 32 17 44M34 54Q20 44 13 58M34 60Q22 58 19 71M38 66q-9 3-8 14", BLACK, 3)
    return (line("M50 8v30", WHITE, 1.2) + pair(legs) + circle(50, 55, 20, BLACK) + face.WIDE
            + line("M44 63q6 5 12 0", WHITE))


def furry(fur, eyes):
    teeth = path("M37 61h26c-2 14-24 14-26 0Z", NAVY) + pair(path("M40 61h7l-3.5 5Z", WHITE))
    return polygon(star(50, 53, 31, 20, 0.86), fur) + eyes + teeth


def eye(x, y, radius, iris):
    return (circle(x, y, radius, WHITE) + circle(x, y, radius * 0.56, iris) + circle(x, y, radius * 0.3, NAVY)
            + circle(x + radius * 0.22, y - radius * 0.22, radius * 0.12, WHITE))


def eyeball():
    return eye(50, 52, 29, TEAL) + pair(line("M23 46l6 2 2-4M26 65l6-3 3 3M38 27l2 6", RED, 1.2))


def slime():
    return (path("M18 74C28 68 20 26 50 26S72 68 82 74C84 83 70 79 66 82S54 80 48 83S36 80 30 81S16 81 18 74Z", LIME)
            + line("M35 41q3-7 9-8", lighter(LIME, 0.6), 3) + face.DAZED + face.TONGUE)


def cauldron():
    return (dots([(38, 39), (51, 36), (63, 39)], 8, LIME) + dots([(42, 22), (59, 19)], 3.2, LIME)
            + pair(line("M36 76l-3 7", BLACK, 5))
            + ellipse(50, 60, 27, 22, BLACK) + rect(22, 39, 56, 8, SLATE, 4) + moved(face.WIDE + face.GRIN, 0, 7))


def candy_corn():
    return (rounded("M50 20L73 76Q50 82 27 76Z", YELLOW, 5) + path("M39 34H61L73.8 65H26.2Z", ORANGE)
            + path("M45.4 18.1a5 5 0 0 1 9.2 0L62.7 38H37.3Z", CREAM) + moved(face.HAPPY + face.LAUGH, 0, -4))


def gravestone():
    return (path("M28 80V42C28 14 72 14 72 42V80Z", STEEL) + line("M60 24l-4 7 5 3-3 5", SLATE, 1.4) + face.CALM
            + face.GASP
            + path("M13.5 77Q50 69 86.5 77Q73 96 50 96T13.5 77Z", GREEN))


def moon():
    return (circle(50, 52, 30, YELLOW) + dots([(35, 37), (70, 59), (33, 67)], 3.8, AMBER) + circle(61, 33, 5, AMBER)
            + face.SLY + face.FANGS
            + pair(polygon(star(17, 33, 3.5, 4), WHITE)))


def poisoned_apple():
    return (line("M50 33q0-8 4-12", BROWN, 3) + path("M53 28q6-11 16-7q-4 10-16 7Z", GREEN)
            + path("M50 33C84 18 86 72 60 82Q50 79 40 82C14 72 16 18 50 33Z", RED)
            + path("M26 41Q32 27 50 33Q68 27 74 41v5q-3 5-6-2q-4-5-8-2t-10-1t-10 1t-8 3q-3 8-6 1Z", LIME)
            + moved(face.WIDE + face.STITCHED, 0, 4))


def toadstool():
    return (rect(33, 42, 34, 40, CREAM, 14) + rounded("M20 46C22 10 78 10 80 46Z", RED, 2)
            + dots([(34, 36), (50, 27), (66, 37)], 4.6, WHITE)
            + moved(face.SLY + face.TONGUE, 0, 8))


BRAIN = (dots([(38, 31), (46, 27), (55, 27), (62, 31), (50, 32)], 6.5, PINK)
         + line("M50 23v12M38 30q4-3 6 2M62 30q-4-3-6 2", RED, 1.1))
SCAR = line("M60 57l8-3M62 54l1.5 4M65 53l1.5 4", NAVY, 1)
