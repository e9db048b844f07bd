#!/usr/bin/python3
"""Cuts the game's fonts down to the characters it can show: those of the compiled string table
(the one the game reads, which holds the names of the stages and masterpieces beside the texts of
the source table), of the catalogue, of the text written in the code, printable ASCII, and the
replacement character. Each face keeps its hinting and every layout feature, so it draws those
characters exactly as the whole font does. Fails when a character the game shows is in neither
face.

    subset-fonts.py SOURCE_TREE ASSETS_FOLDER OUTPUT_FOLDER

Runs with Debian's Python, whose fontTools (the fonttools package) does the cutting.
"""
import json
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Output name (as engine/backend/sdl/BundledFaces.cpp expects it) and the installed file.
FACES = [
    ("DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
    ("DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
    ("NanumGothic.ttf", "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"),
    ("NanumGothicBold.ttf", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"),
]
CODE_FOLDERS = ("engine", "framework", "nonogram", "game")
# The Japanese column is not shown: the game speaks English and Korean.
SHOWN_COLUMNS = ("english", "korean")


def strings_of(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from strings_of(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings_of(item)


def wanted_characters(tree, assets):
    text = [chr(c) for c in range(0x20, 0x7F)] + ["\ufffd"]
    table = json.loads((assets / "strings.json").read_text(encoding="utf-8"))
    for entry in table:
        text += [entry.get(column, "") for column in SHOWN_COLUMNS]
    catalogue = json.loads((tree / "content/catalogue.json").read_text(encoding="utf-8"))
    text += list(strings_of(catalogue))
    literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    for folder in CODE_FOLDERS:
        for source in sorted((tree / folder).rglob("*.[ch]pp")) + sorted((tree / folder).rglob("*.h")):
            text += literal.findall(source.read_text(encoding="utf-8"))
    return {c for c in "".join(text) if c not in "\n\r\t"}


def main():
    tree, assets, output = (pathlib.Path(arg) for arg in sys.argv[1:4])
    output.mkdir(parents=True, exist_ok=True)
    wanted = wanted_characters(tree, assets)
    options = subset.Options()
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.hinting = True
    covered = set()
    for name, source in FACES:
        font = TTFont(source)
        cmap = font.getBestCmap()
        have = {c for c in wanted if ord(c) in cmap}
        covered |= have
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=sorted(ord(c) for c in have))
        subsetter.subset(font)
        font.save(output / name)
        print(f"subset-fonts: {name}: {len(have)} characters, "
              f"{(output / name).stat().st_size // 1024} KiB")
    missing = sorted(wanted - covered)
    if missing:
        sys.exit("subset-fonts: no face has " +
                 " ".join(f"U+{ord(c):04X} {c}" for c in missing))


if __name__ == "__main__":
    main()
