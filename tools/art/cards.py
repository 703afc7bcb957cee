"""The round pictures that stand where no player's own avatar does."""

from avatars.portrait import backdrop, shoulders
from divisions import cup
from palette import AMBER, BLUE, CREAM, MIST, NAVY, PURPLE, RED, SLATE, TEAL, WHITE, lighter
from svg import circle, dots, line, moved, pair, path, rect, scaled, turned


def _figure(colour):
    return circle(50, 38, 11, colour) + path("M30 72C30 47 70 47 70 72Z", colour)


def _die():
    return turned(rect(26, 28, 48, 49, MIST, 11) + rect(26, 24, 48, 48, CREAM, 11)
                  + dots([(38, 36), (62, 36), (50, 48), (38, 60), (62, 60)], 4.4, NAVY), -12)


def _envelope():
    return rect(22, 31, 56, 40, CREAM, 6) + line("M26 36l24 19 24-19", MIST, 3) + circle(50, 54, 6, RED)


PICTURES = {
    "default": backdrop(SLATE) + shoulders(MIST) + circle(50, 47, 22, MIST),
    "random_opponent": backdrop(TEAL) + _die(),
    "pending": backdrop(BLUE) + _envelope(),
    "tournament": backdrop(AMBER) + scaled(cup(NAVY), 0.68, 50, 64),
    "team_play": backdrop(PURPLE) + pair(moved(_figure(lighter(PURPLE, 0.55)), -9, 10, 0.8)) + _figure(WHITE),
}
