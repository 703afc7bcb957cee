"""The cover of the puzzle book that the Swedish home screen promotes: the game's board on a book."""

from brand import logo_mark
from palette import AMBER, BLUE, CREAM, MIST, YELLOW, darker
from svg import line, moved, rect

COVER_SIZE = (80, 110)


def _pages():
    """The block of pages that shows at the fore-edge and the foot."""
    return rect(8, 8, 70, 100, darker(CREAM, 0.22), 6) + rect(8, 5, 69, 100, CREAM, 6) + line(
        "M73 14v84", darker(CREAM, 0.12), 1.2)


def _board():
    cover = rect(2, 2, 70, 102, BLUE, 6)
    spine = rect(2, 2, 12, 102, darker(BLUE, 0.32), 6) + rect(9, 2, 5, 102, darker(BLUE, 0.32))
    return cover + spine + line("M14 2v102", darker(BLUE, 0.5), 1.2)


def _title():
    """The name, which a picture cannot spell, as the bars of a title and a byline."""
    return rect(22, 66, 42, 7, CREAM, 3.5) + rect(28, 78, 30, 4, MIST, 2)


def _band():
    return rect(14, 88, 58, 9, AMBER) + rect(14, 97, 58, 1.5, darker(AMBER, 0.25)) + line("M38 92.5h10", YELLOW, 3)


def cover():
    return _pages() + _board() + moved(logo_mark(), 15, 8, 0.56) + _title() + _band()
