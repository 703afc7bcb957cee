"""The players' round pictures: three sets of 35, in the order in which the picker shows them."""

from avatars import halloween, men, women

SETS = (men.AVATARS, women.AVATARS, halloween.AVATARS)
