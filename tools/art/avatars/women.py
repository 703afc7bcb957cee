"""The second set: women, girls and some animals. A player's choice is stored by position, so never reorder these."""

from avatars import creatures, face, hair, wear
from avatars.face import LASHES
from avatars.portrait import (BLOND, BOW_TIE, BRONZE, CHESTNUT, COCOA, COLLAR, DEEP, FAIR, GINGER, JET, MEDAL, OLIVE,
                              PALE, PEARLS, SILVER, STRIPES, TAN, person, portrait)
from palette import (AMBER, BLACK, BLUE, BROWN, CREAM, GREEN, INDIGO, LIME, NAVY, ORANGE, PINK, PLUM, PURPLE, RED, SAND,
                     SKY, SLATE, TEAL, WHITE, WINE, YELLOW)

_WREATH = "".join(wear.flower(colour, x, y) for colour, x,
                  y in [(WHITE, 31, 35), (PINK, 43, 27), (WHITE, 57, 27), (PINK, 69, 35)])

AVATARS = [
    person(BLUE, NAVY, FAIR, hair.long, CHESTNUT, LASHES),
    person(RED, CREAM, DEEP, hair.twin_buns, JET, LASHES, face.GRIN),
    person(GREEN, YELLOW, PALE, hair.braids, GINGER, LASHES, wears=face.FRECKLES),
    person(PURPLE, NAVY, FAIR, hair.waves, BLOND, LASHES, face.LIPS, detail=PEARLS),
    person(AMBER, TEAL, BRONZE, hair.afro, COCOA, LASHES, face.LIPS, wears=wear.EARRINGS),
    person(TEAL, RED, PALE, hair.bob, JET, LASHES, face.LIPS, detail=COLLAR),
    portrait(INDIGO, PINK, creatures.cat(AMBER, CREAM)),
    person(YELLOW, PLUM, OLIVE, hair.scarf, PURPLE, LASHES),
    person(PINK, INDIGO, PALE, hair.bun, SILVER, face.HAPPY, wears=wear.glasses(WINE), detail=PEARLS),
    person(SKY, RED, TAN, hair.ponytail, COCOA, LASHES, face.GRIN, wears=wear.headband(YELLOW), detail=MEDAL),
    person(ORANGE, BLUE, FAIR, hair.pigtails, COCOA, face.WINK, face.TONGUE),
    portrait(GREEN, BLACK, creatures.panda()),
    person(INDIGO, BLACK, PALE, hair.bob, PINK, face.CALM, wears=wear.headphones(WHITE)),
    person(LIME, WHITE, OLIVE, hair.waves, JET, LASHES, face.LIPS, wears=wear.flower(RED)),
    person(SKY, NAVY, FAIR, hair.bob, CHESTNUT, LASHES, face.LIPS, wears=wear.beret(RED), detail=STRIPES),
    person(PURPLE, YELLOW, DEEP, hair.long, JET, LASHES, face.GRIN, wears=wear.CROWN, detail=PEARLS),
    portrait(RED, SKY, creatures.rabbit()),
    person(TEAL, ORANGE, TAN, hair.long, BLOND, mouth=face.LIPS, wears=wear.SUNGLASSES + wear.sun_hat(CREAM, RED)),
    person(AMBER, GREEN, PALE, hair.bun, COCOA, LASHES, face.SMIRK, wears=wear.square_glasses(), detail=COLLAR),
    person(BLUE, PINK, BRONZE, hair.locks, WINE, LASHES, face.LAUGH),
    person(PLUM, WHITE, FAIR, hair.bowl, GINGER, LASHES, face.GRIN, wears=wear.SPACE_HELMET),
    portrait(PURPLE, WHITE, creatures.unicorn()),
    person(RED, NAVY, PALE, hair.braids, BLOND, face.SLY, face.GRIN, wears=wear.HORNED_HELMET),
    person(YELLOW, BLACK, TAN, hair.swept, TEAL, face.WINK, face.LIPS, wears=wear.EARRINGS),
    person(GREEN, CREAM, FAIR, hair.long, GINGER, face.CALM, wears=_WREATH),
    portrait(AMBER, BROWN, creatures.owl(BROWN, YELLOW)),
    person(ORANGE, GREEN, DEEP, hair.bald, JET, LASHES, face.LIPS, wears=wear.turban(YELLOW) + wear.EARRINGS),
    person(SKY, PURPLE, OLIVE, hair.waves, COCOA, face.HAPPY, face.LAUGH, wears=wear.beanie(RED)),
    person(PINK, INDIGO, TAN, hair.ponytail, JET, mouth=face.LIPS, wears=wear.mask(PURPLE)),
    portrait(TEAL, YELLOW, creatures.koala()),
    person(LIME, BLUE, FAIR, hair.braids, CHESTNUT, face.WINK, face.GRIN, wears=wear.cowboy_hat(BROWN), detail=COLLAR),
    person(WINE, WHITE, BRONZE, hair.bob, JET, face.HAPPY, face.GRIN, wears=wear.CHEF_HAT, detail=BOW_TIE),
    person(SLATE, PINK, PALE, hair.afro, BLOND, LASHES, face.GASP, wears=wear.bow(RED)),
    person(SAND, NAVY, OLIVE, hair.long, PLUM, LASHES, wears=wear.glasses() + wear.MORTARBOARD),
    portrait(BLUE, LIME, creatures.pig()),
]
