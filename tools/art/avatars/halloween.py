"""The third set, sold in the shop. A player's choice is stored by position, so never reorder these."""

from avatars import creatures, face, hair, monsters, wear
from avatars.portrait import (BLOND, BOW_TIE, COLLAR, DEEP, FAIR, GINGER, JET, MEDAL, PEARLS, SILVER, STRIPES, TIE,
                              person, portrait)
from palette import (AMBER, BLACK, BLUE, BROWN, CREAM, GREEN, INDIGO, LIME, NAVY, ORANGE, PINK, PLUM, PURPLE, RED, SAND,
                     SKY, SLATE, STEEL, TEAL, WHITE, WINE, YELLOW)
from svg import circle, line, pair, path, rounded

_BLOODLESS, _MOULDY = "#E6E2F2", "#9CC7AE"


def _widows_peak(colour):
    collar = pair(rounded("M38 82L17 58l20 6Z", RED))
    return collar, path("M28 50C23 14 77 14 72 50Q69 36 61 33L50 42L39 33Q31 36 28 50Z", colour)


def _beehive(colour):
    return (path("M28 50C22 -2 78 -2 72 50Z", colour), hair.crop(colour)[1]
            + pair(line("M35 35l4-6-3-4 5-7", WHITE, 2.6)))


AVATARS = [
    portrait(PLUM, None, monsters.pumpkin(ORANGE, YELLOW)),
    portrait(INDIGO, None, monsters.ghost(face.EYES, face.GASP)),
    person(WINE, BLACK, _BLOODLESS, _widows_peak, JET, face.SLY, face.FANGS, detail=MEDAL),
    person(PURPLE, BLACK, LIME, hair.long, GINGER, face.LASHES, face.GRIN, wears=wear.pointed_hat(BLACK, ORANGE)),
    portrait(ORANGE, BLACK, monsters.skull()),
    portrait(TEAL, SAND, monsters.mummy()),
    portrait(AMBER, BLACK, creatures.cat(BLACK, WHITE, monsters.GLOWING_EYES)),
    portrait(RED, PLUM, monsters.stitched_giant()),
    portrait(YELLOW, None, monsters.bat(PURPLE)),
    person(SLATE, BROWN, _MOULDY, hair.bald, JET, face.DAZED, face.TONGUE, wears=monsters.BRAIN + monsters.SCAR,
           detail=TIE),
    person(AMBER, BLACK, RED, _widows_peak, JET, face.SLY, face.GRIN, wears=wear.horns(CREAM) + hair.goatee(JET)),
    portrait(INDIGO, RED, creatures.fox(SLATE, STEEL, monsters.GLOWING_EYES)
             + pair(path("M43.5 68.5l2 5 2.5-4.5Z", WHITE))),
    portrait(LIME, None, monsters.spider()),
    portrait(PURPLE, BLACK, monsters.reaper()),
    portrait(PINK, PLUM, monsters.sugar_skull() + wear.flower(RED, 35, 29) + wear.flower(YELLOW, 50, 25)
             + wear.flower(RED, 65, 29)),
    person(BLUE, INDIGO, FAIR, hair.long, SILVER, beard=hair.beard(WHITE, 90), wears=wear.pointed_hat(PLUM, PURPLE)),
    portrait(ORANGE, TEAL, wear.horns(CREAM) + monsters.furry(TEAL, monsters.eye(50, 46, 11, ORANGE))),
    person(GREEN, WHITE, _BLOODLESS, _beehive, JET, face.LASHES, face.LIPS, wears=monsters.SCAR),
    portrait(PURPLE, None, monsters.cauldron()),
    person(SKY, GREEN, SAND, hair.bob, YELLOW, face.WIDE, face.STITCHED, wears=wear.sun_hat(BROWN, RED), detail=COLLAR),
    portrait(WINE, None, monsters.eyeball()),
    person(TEAL, PURPLE, WHITE, hair.tufts, ORANGE, face.SLY, face.LAUGH, wears=circle(50, 56, 4, RED), detail=BOW_TIE),
    portrait(PLUM, STEEL, creatures.alien()),
    portrait(BLUE, RED, monsters.skull() + wear.EYE_PATCH + wear.PIRATE_HAT),
    portrait(GREEN, None, monsters.candy_corn()),
    person(RED, BLACK, _BLOODLESS, hair.long, JET, face.LASHES, face.FANGS, detail=PEARLS),
    portrait(INDIGO, None, monsters.gravestone()),
    portrait(LIME, PURPLE, monsters.furry(PURPLE,
                                          "".join(monsters.eye(x, y, 6.5, RED) for x,
                                                  y in [(36, 49), (50, 42), (64, 49)]))),
    person(ORANGE, PLUM, DEEP, hair.waves, BLOND, face.WINK, face.LIPS, wears=wear.pointed_hat(PLUM, LIME)),
    portrait(BLUE, None, monsters.slime()),
    portrait(PLUM, None, monsters.moon()),
    person(YELLOW, NAVY, _MOULDY, hair.pigtails, PLUM, face.DAZED, face.STITCHED, detail=STRIPES),
    portrait(SLATE, None, monsters.poisoned_apple()),
    portrait(WINE, BLACK, monsters.pumpkin(CREAM, NAVY) + wear.top_hat(BLACK, ORANGE)),
    portrait(TEAL, None, monsters.toadstool()),
]
