#!/usr/bin/env python3
"""Writes the page around the built game into SITE: the page, the help page, the manifest, the
icons drawn from the game's SVG, and the service worker, which lists every file of the site with
the SHA-256 of its contents and is named after them all, so that a new build replaces the old
cache only once every one of its files has arrived whole.

usage: make_page.py SOURCE_DIR SITE
"""
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

COPIED = {
    "web/index.html": "index.html",
    "web/page.js": "page.js",
    "web/manifest.webmanifest": "manifest.webmanifest",
    "data/partners.svg": "partners.svg",
    "docs/help.html": "help.html",
}
ICON_SIZES = (192, 512)
GAME = ("partners.js", "partners.wasm", "partners.data")


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source, site = (pathlib.Path(a) for a in sys.argv[1:])
    for name in GAME:
        if not (site / name).is_file():
            print(f"make_page.py: {site / name} is missing: build the game first", file=sys.stderr)
            return 1
    for src, dst in COPIED.items():
        shutil.copyfile(source / src, site / dst)
    for size in ICON_SIZES:
        icon = site / f"icon-{size}.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(icon),
                        str(source / "data/partners.svg")], check=True)
        # A palette of 256 colours holds the icon's few flat colours and their edges alike, in
        # a third of the bytes: the first visit fetches both icons.
        subprocess.run(["pngquant", "--force", "--speed", "1", "--strip", "--output", str(icon),
                        "256", str(icon)], check=True)
    files = sorted(list(COPIED.values()) + [f"icon-{s}.png" for s in ICON_SIZES] + list(GAME))
    digest = hashlib.sha256()
    listed = []
    for name in files:
        content = (site / name).read_bytes()
        digest.update(name.encode() + b"\0" + content)
        listed.append({"name": name, "sha256": hashlib.sha256(content).hexdigest()})
    # The page itself is also asked for by its folder's address.
    index = next(f for f in listed if f["name"] == "index.html")
    listed.insert(0, {"name": "./", "sha256": index["sha256"]})
    worker = (source / "web/service_worker.js").read_text(encoding="utf-8")
    worker = worker.replace("'@BUILD@'", json.dumps(digest.hexdigest()[:16]))
    worker = worker.replace("@FILES@", json.dumps(listed))
    (site / "service_worker.js").write_text(worker, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
