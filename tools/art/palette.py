"""The colours of the art; the first group is the app's theme."""

GROUND = "#00425C"
NAVY = "#002C3F"
CARD = "#0B5673"
MIST = "#A9CBDA"
AMBER = "#F5A623"
YELLOW = "#F6D839"
BLUE = "#1D82BE"
CREAM = "#FBF7EE"

WHITE = "#FFFFFF"
BLACK = "#23232B"
SLATE = "#566578"
STEEL = "#B9C5CF"
RED = "#DC475F"
WINE = "#9C2748"
PINK = "#F48FB1"
ORANGE = "#F0772B"
BROWN = "#8A5632"
SAND = "#E6C08A"
LIME = "#9BCB4B"
GREEN = "#2E9E6B"
TEAL = "#1FB5B0"
SKY = "#6CC5F0"
INDIGO = "#4C55B8"
PURPLE = "#8E5BD0"
PLUM = "#5A3487"


def mix(colour, other, share):
    channels = (round(int(colour[i:i + 2], 16) * (1 - share) + int(other[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def darker(colour, share=0.2):
    return mix(colour, "#200C10", share)


def lighter(colour, share=0.3):
    return mix(colour, WHITE, share)
