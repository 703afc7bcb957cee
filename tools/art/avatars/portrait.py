"""Puts a head on shoulders in a round picture."""

from avatars import face, hair
from palette import CREAM, RED, WHITE, YELLOW, darker, lighter, mix
from svg import circle, dots, ellipse, line, pair, path, rect, rounded, scaled

PALE, FAIR, TAN, OLIVE, BRONZE, DEEP = "#FCE0CB", "#F7CBA4", "#E5AC7A", "#CE935F", "#AC7246", "#8A5836"
JET, COCOA, CHESTNUT, GINGER, BLOND, SILVER = "#1F1C24", "#48291A", "#7A4420", "#D4631F", "#F2C65A", "#E4E7EC"

# Details of the clothes.
TIE = path("M39 76l11 17 11-17-11 4Z", WHITE) + rounded("M48 82h4l-1 3 2 9-3 3-3-3 2-9Z", RED, 0.5)
BOW_TIE = pair(rounded("M50 85l-8-4v8Z", RED, 1)) + circle(50, 85, 2.4, darker(RED))
COLLAR = pair(rounded("M41 76l9 7-7 5-6-9Z", WHITE, 0.8))
STRIPES = line("M29 86q21 4 42 0M30 92q20 4 40 0", WHITE, 2.4)
PEARLS = pair(dots([(39.5, 80), (42, 83.3), (45.7, 85.6), (50, 86.4)], 1.9, CREAM))
MEDAL = line("M40 78l10 12 10-12", YELLOW, 1.5) + circle(50, 91, 3.8, YELLOW)


def enlarged(head):
    """Heads are drawn a little too large for their bodies, so that faces stay legible in a list row."""
    return scaled(head, 1.1, 50, 66)


def shoulders(colour):
    # The lower edge is an arc of the backdrop's own circle, which keeps the picture round.
    return path("M20 90C25 79 37 75 50 75S75 79 80 90A50 50 0 0 1 20 90Z", colour)


def backdrop(colour):
    return circle(50, 50, 50, colour)


def portrait(background, clothes, head):
    return backdrop(background) + (shoulders(clothes) if clothes else "") + enlarged(head)


def person(background, clothes, skin, style, hair_colour, eyes=face.EYES, mouth=face.SMILE, *, beard="", wears="",
           detail=""):
    behind, over = style(hair_colour)
    neck = rect(43, 64, 14, 19, mix(skin, "#7A3018", 0.2), 7)
    brows = "" if eyes in (face.SLY, face.DAZED) else pair(line("M38.5 44.8q3-1.8 6-.5", darker(skin, 0.5), 1.3))
    head = (pair(circle(29, 53, 4.4, darker(skin, 0.07))) + ellipse(50, 49, 21, 23, skin) + face.BLUSH + beard
            + line("M48.2 56q1.8 1.6 3.6 0", darker(skin, 0.3), 1.4) + brows + eyes + mouth)
    if style is hair.bald:
        head += line("M38 34q4-4 9-4.5", lighter(skin), 2)
    return backdrop(background) + enlarged(behind) + shoulders(clothes) + neck + detail + enlarged(head + over + wears)
