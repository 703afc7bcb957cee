#!/usr/bin/env python3
"""Writes all of the game's generated pictures, as SVG, into a directory."""

import argparse
from pathlib import Path

import achievements
import avatars
import brand
import cards
import cover
import divisions
import features
import flags
import icons
import shirts
from svg import document

IDS_PER_SET = 1000
SHIRT_SET = 1


def sprite_name(prefix, image_set, index):
    """The name under which the game looks up the picture with the id 1000 * image_set + index + 1."""
    return f"{prefix}_set_{image_set * IDS_PER_SET // 100:02}_{index}"


def square_pictures():
    for image_set, pictures in enumerate(avatars.SETS):
        for index, picture in enumerate(pictures):
            yield f"Avatars/{sprite_name('avatar', image_set, index)}", picture
    for name, picture in cards.PICTURES.items():
        yield f"Avatars/{name}", picture
    for index, picture in enumerate(shirts.SHIRTS):
        yield f"Shirts/{sprite_name('teamplay_shirt', SHIRT_SET, index)}", picture
    yield "Shirts/default", shirts.DEFAULT
    for language, picture in enumerate(flags.FLAGS.values()):
        yield f"Flags/flag_{language}", picture
    for division in range(1, len(divisions.METALS) + 1):
        yield f"Divisions/logo_{division}", divisions.logo(division)
        yield f"Divisions/trophy_{division}", divisions.trophy(division)
    yield "Divisions/backdrop", divisions.backdrop()
    for name, picture in icons.PICTURES.items():
        yield f"Icons/{name}", picture
    for name, picture in features.PICTURES.items():
        yield f"Features/{name}", picture
    for name, picture in achievements.PICTURES.items():
        yield f"Achievements/{name}", picture
    yield "Brand/logo_mark", brand.logo_mark()
    yield "Brand/logo_rays", brand.logo_rays()
    yield "Brand/app_icon", brand.app_icon()
    yield "Tiles/tile_green", brand.tutorial_tile()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("directory", type=Path)
    directory = parser.parse_args().directory

    documents = {name: document(picture) for name, picture in square_pictures()}
    documents["Brand/logo"] = document(brand.logo(), *brand.LOGO_SIZE)
    documents["Promotions/book_brastel"] = document(cover.cover(), *cover.COVER_SIZE)
    for name, text in documents.items():
        file = directory / f"{name}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
