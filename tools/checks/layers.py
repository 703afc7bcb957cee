#!/usr/bin/env python3
"""Fails when a file includes a header of a layer that its own layer does not build on.

The layers are those of docs/architecture.md. A library links only to the layers below it, so an include that goes up
or sideways would compile and then fail to link, or worse, link by chance. Run from the project's root."""

import pathlib
import re
import sys

# The first matching prefix names the layer of a path below src/ or of the backend.
LAYERS = [
    ("backend/", "backend"),
    ("src/platform/desktop/", "desktop"),
    ("src/platform/", "platform"),
    ("src/framework/core/", "core"),
    ("src/connector/codec/", "codec"),
    ("src/connector/", "connector"),
    ("src/gameserver/", "gameserver"),
    ("src/game/rules/", "rules"),
    ("src/framework/", "ui"),
    ("src/app/", "app"),
    ("src/", "features"),
]

# What each layer may include besides itself, the layers below the ones it links included.
BELOW = {
    "platform": set(),
    "desktop": {"platform"},
    "core": {"platform"},
    "codec": set(),
    "connector": {"core", "codec", "platform"},
    "rules": set(),
    "gameserver": {"connector", "core", "codec", "platform"},
    "ui": {"gameserver", "connector", "core", "codec", "platform", "rules"},
    "features": {"ui", "gameserver", "connector", "core", "codec", "platform", "rules"},
    "app": {"features", "ui", "gameserver", "connector", "core", "codec", "platform", "rules", "desktop"},
    "backend": {"codec", "rules"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path: str) -> str:
    return next(layer for prefix, layer in LAYERS if path.startswith(prefix))


def included_path(source: pathlib.Path, name: str) -> str | None:
    """The project path of an included header, found as the compiler finds it; None for one outside the project."""
    for candidate in (source.parent / name, pathlib.Path("src") / name, pathlib.Path(name)):
        if candidate.is_file():
            return candidate.as_posix()
    return None


def main() -> int:
    faults = []
    for source in sorted([*pathlib.Path("src").rglob("*"), *pathlib.Path("backend").rglob("*")]):
        if source.suffix not in (".h", ".cpp"):
            continue
        own = layer_of(source.as_posix())
        for name in INCLUDE.findall(source.read_text(errors="replace")):
            target = included_path(source, name)
            if target is None:
                continue
            if target.startswith(("tests/", "bench/", "tools/")):
                faults.append(f"{source}: includes {name}, which the programs do not ship")
                continue
            other = layer_of(target)
            if other != own and other not in BELOW[own]:
                faults.append(f"{source}: the {own} layer includes {name} of the {other} layer")
    print("\n".join(faults) if faults else "Every include goes down the layers.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
