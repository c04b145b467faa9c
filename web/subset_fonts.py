#!/usr/bin/env python3
"""Cuts DejaVu Sans and Sans Bold down to the characters the game can draw, for the page.

The game's texts are all in its sources, so the characters are printable ASCII (numbers, names
and scores are made of it) and every other character that any source file holds, written as
itself or as a C++ escape (the suit signs are "\u2663" and so on). What no source holds cannot
appear on the screen; a character that a font lacks fails the build.

usage: subset_fonts.py SOURCE_DIR FONT_DIR OUT_DIR
"""
import pathlib
import re
import sys

from fontTools import subset

FONTS = ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf")


ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def characters(source_dir: pathlib.Path) -> set[str]:
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(source_dir.rglob("*")):
        if path.suffix in (".cpp", ".h"):
            text = path.read_text(encoding="utf-8")
            chars.update(c for c in text if ord(c) > 0x7E)
            chars.update(chr(int(a or b, 16)) for a, b in ESCAPE.findall(text))
    return chars


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source_dir, font_dir, out_dir = (pathlib.Path(a) for a in sys.argv[1:])
    text = "".join(sorted(characters(source_dir)))
    out_dir.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    # Only what SDL_ttf draws with: outlines, metrics and kerning; no hinting, which FreeType's
    # light auto-hinter does not read, and no names beyond the required.
    options.hinting = False
    options.layout_features = ["kern"]
    options.name_IDs = [1, 2]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]
    for name in FONTS:
        source = font_dir / name
        if not source.is_file():
            print(f"subset_fonts.py: font not found: {source} (install fonts-dejavu-core)",
                  file=sys.stderr)
            return 1
        font = subset.load_font(str(source), options)
        missing = sorted(c for c in text if ord(c) not in font.getBestCmap())
        if missing:
            print(f"subset_fonts.py: {name} lacks " + ", ".join(f"U+{ord(c):04X}" for c in missing),
                  file=sys.stderr)
            return 1
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, str(out_dir / name), options)
    return 0


if __name__ == "__main__":
    sys.exit(main())
