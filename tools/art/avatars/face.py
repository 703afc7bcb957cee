"""Eyes, mouths and marks. All parts fit a head centred on (50, 49), with eyes at height 51 and the chin at 72."""

from palette import NAVY, RED, WHITE, WINE, darker
from svg import circle, dots, ellipse, line, pair, path

_EYE = ellipse(41.5, 51, 2.5, 2.9, NAVY) + circle(42.2, 50, 0.85, WHITE)

EYES = pair(_EYE)
LASHES = pair(_EYE + line("M40 49.6l-2.6-1.4", NAVY, 1.3))
HAPPY = pair(line("M38 52q3.5-4.6 7 0", NAVY))
CALM = pair(line("M38 50.5q3.5 3.8 7 0", NAVY))
WINK = _EYE + line("M55 51.6q3.5-3.6 7 0", NAVY)
WIDE = pair(circle(41, 50.5, 5, WHITE) + circle(41.8, 51, 2.6, NAVY))
SLY = pair(_EYE + line("M37.5 45l8 3", NAVY))
DAZED = circle(41, 50, 6, WHITE) + circle(59, 51, 4, WHITE) + dots([(40, 51), (60, 50.4)], 1.8, NAVY)

SMILE = line("M43 61q7 6 14 0", NAVY)
SMIRK = line("M45 63q7 2.6 11.5-3", NAVY)
GRIN = line("M42.5 60.5h15c-1 8.5-14 8.5-15 0Z", NAVY, 1.2, WHITE)
LAUGH = (path("M42 59.5h16c0 12-16 12-16 0Z", darker(WINE, 0.5)) + ellipse(50, 66.2, 4, 2.1, RED)
         + path("M43.5 59.5h13l-1 2.6h-11Z", WHITE))
LIPS = path("M43 61q4-1.8 7-.5q3-1.3 7 .5c-3 7-11 7-14 0Z", "#C9294B") + path("M45 61.7h10q-5 3.4-10 0Z", WHITE)
GASP = ellipse(50, 63.5, 3.2, 4, NAVY)
TONGUE = path("M48 63h7v3a3.5 3.5 0 0 1-7 0Z", RED) + SMILE
FANGS = line("M41 60q9 2 18 0c-1 11-17 11-18 0Z", NAVY, 1, NAVY) + pair(path("M43 61l2.6 5.5 2.2-5Z", WHITE))
STITCHED = line("M41 62q9 4 18 0M44 61v4M48 62v4M52 62v4M56 61v4", NAVY, 1.4)

BLUSH = pair(ellipse(36, 58.5, 3.8, 2.6, RED, fill_opacity=0.25))
FRECKLES = pair(dots([(35, 56), (38.5, 57), (36, 59.3)], 0.8, "#A85A2A"))
