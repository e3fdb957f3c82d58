"""check_layers.py SRC LAYER...: fails when a layer includes a later one, or a library that only the platform may see."""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^#include ([<"])([^>"]+)', re.M)


def is_allowed(bracket, header, visible):
    if bracket == '"':
        return header.startswith(visible)
    is_standard = "." not in header or header == "cxxabi.h"
    return is_standard or header.startswith("fmt/") or len(visible) == 1


def main(source, *layers):
    faults = []
    for index, layer in enumerate(layers):
        visible = tuple(name + "/" for name in layers[: index + 1])
        for file in Path(source, layer).rglob("*"):
            if file.suffix in (".h", ".cpp"):
                includes = INCLUDE.findall(file.read_text(encoding="utf-8"))
                faults += [f"{file}: may not include {h}" for b, h in includes if not is_allowed(b, h, visible)]
    if faults:
        sys.exit("\n".join(faults))


main(*sys.argv[1:])
