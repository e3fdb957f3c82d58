#!/usr/bin/env python3
"""Turns a folder of SVG sources into PNG pictures and an index. The build runs it; only changed sources are redone.

    rasterise.py SOURCE_FOLDER OUTPUT_FOLDER

index.txt has a line for each picture: its width and height in pixels, its viewBox, and its name. With it the game
knows every size and pivot without decoding anything.
"""
import math
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Ten world units, or 1000 SVG pixels, fill the height of a 1920x1080 screen.
PIXELS_PER_SVG_PIXEL = 1.08


def read_root(source):
    with open(source, "rb") as file:
        _, root = next(ElementTree.iterparse(file, events=["start"]))
    box = [float(number) for number in root.get("viewBox", "").replace(",", " ").split()]
    if len(box) != 4 or box[2] <= 0 or box[3] <= 0:
        raise ValueError("the root needs a viewBox")
    return box, float(root.get("data-sharpness", 1))


def render(source, target, box, sharpness):
    width, height = (math.ceil(side * sharpness * PIXELS_PER_SVG_PIXEL - 1e-6) for side in box[2:])
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_suffix(".partial")
    result = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", partial, source],
                            capture_output=True, text=True)
    if result.returncode != 0:
        partial.unlink(missing_ok=True)
        raise ValueError(result.stderr.strip())
    partial.replace(target)


def png_size(path):
    with open(path, "rb") as file:
        return struct.unpack(">16xII", file.read(24))


def last_change(source):
    """Of the source itself, or of a file that it borrows a drawing from."""
    borrowed = re.findall(r'href="([^"#]+\.svg)#', source.read_text(encoding="utf-8"))
    return max(path.stat().st_mtime_ns for path in [source, *(source.parent / name for name in borrowed)])


def index_line(source, target, name):
    """Brings one picture up to date."""
    try:
        box, sharpness = read_root(source)
        if not target.exists() or target.stat().st_mtime_ns < last_change(source):
            render(source, target, box, sharpness)
    except (OSError, ValueError, ElementTree.ParseError) as error:
        sys.exit(f"{source}: error: {error}")
    return " ".join(f"{number:g}" for number in [*png_size(target), *box]) + f" {name}\n"


def main(sources, output):
    names = sorted(path.relative_to(sources).with_suffix("").as_posix() for path in sources.glob("**/*.svg"))
    targets = [output / f"{name}.png" for name in names]
    output.mkdir(parents=True, exist_ok=True)
    for orphan in set(output.glob("**/*.png")) - set(targets):
        orphan.unlink()
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        lines = pool.map(index_line, [sources / f"{name}.svg" for name in names], targets, names)
        (output / "index.txt").write_text("".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
