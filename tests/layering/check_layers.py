#!/usr/bin/env python3
"""Checks the layering of the sources by their #include lines.

    check_layers.py ROOT

ROOT holds src/ and sim/. Every quoted include of a file below them is resolved as the
compiler resolves it (the including file's folder first, then src/, the root and sim/) and
held against two rules:

- an area includes only the areas below it or beside it that it is allowed (ALLOWED), so a
  lower layer never includes a higher one;
- the window (src/ui) reaches no header of device/ or transport/, neither directly nor
  through the headers of the state or the catalogue that it includes: screens see the
  state's facades and plain values, never the session or the link.

Prints one line per fault, "file:line: what", and exits 1 when there is any.
"""

import os
import re
import sys
from collections import deque

# Where the compiler looks for a quoted include after the including file's own folder: the
# core's sources, the root (for "sim/…") and sim/ (for "physics/…").
INCLUDE_ROOTS = ("src", ".", "sim")

# What each area may include, as prefixes of the included file's place ("ui/export/" is the
# exports of the window, not the window itself). An area not listed here may include
# nothing of ours.
BELOW_STATE = ("device/", "transport/", "protocol/", "domain/", "platform/")
ALLOWED = {
    "domain": ("domain/",),
    "platform": ("platform/",),
    "protocol": ("protocol/", "domain/"),
    "transport": ("transport/", "domain/", "platform/"),
    "device": ("device/", "transport/", "protocol/", "domain/", "platform/"),
    # The catalogue names the values of the layers below the state; the state words its
    # scan errors and picks the language through it.
    "l10n": ("l10n/",) + BELOW_STATE,
    "state": ("state/", "l10n/") + BELOW_STATE,
    # The window: the state's facades, the catalogue, the plain values of the domain and of
    # the protocol (status words), and the clock and files of the platform.
    "ui": ("ui/", "state/", "l10n/", "protocol/", "domain/", "platform/"),
    # The command line stands beside the window above the state. It builds the product's
    # radio itself, and it draws a report's PDF with the window's exports and charts.
    "cli": ("cli/", "ui/export/", "ui/charts/", "state/", "l10n/", "sim/") + BELOW_STATE,
    # The start-up: builds the whole graph and opens the window.
    "app": ("app/", "ui/", "state/", "l10n/", "sim/") + BELOW_STATE,
    # The virtual bench speaks the protocol over the link's interface, beside the device.
    "sim": ("sim/", "transport/", "protocol/", "domain/", "platform/"),
    # The virtual bench's physical model knows nothing of the bench around it.
    "physics": ("sim/physics/", "domain/", "platform/"),
}

# Where the window must not reach, directly or through what it includes.
HIDDEN_FROM_WINDOW = ("device/", "transport/")

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def area_of(place):
    """The area of a place such as "state/app_state.h" or "sim/physics/battery.h"."""
    if place.startswith("sim/physics/"):
        return "physics"
    return place.split("/", 1)[0]


def place_of(root, path):
    """Where a file sits as an include names it: "state/app_state.h", "sim/sim_radio.h"."""
    relative = os.path.relpath(path, root).replace(os.sep, "/")
    if relative.startswith("src/"):
        return relative[len("src/"):]
    return relative


class Tree:
    def __init__(self, root):
        self.root = os.path.abspath(root)
        self.files = []
        for top in ("src", "sim"):
            for folder, _, names in os.walk(os.path.join(self.root, top)):
                for name in sorted(names):
                    if name.endswith((".h", ".cpp")):
                        self.files.append(os.path.join(folder, name))
        self.files.sort()
        self._includes = {}

    def shown(self, path):
        return os.path.relpath(path, self.root).replace(os.sep, "/")

    def resolve(self, including, name):
        """The file a quoted include names, or None when it is none of ours (a generated
        header, a moc file)."""
        candidates = [os.path.join(os.path.dirname(including), name)]
        candidates += [os.path.join(self.root, top, name) for top in INCLUDE_ROOTS]
        for candidate in candidates:
            if os.path.isfile(candidate):
                return os.path.normpath(candidate)
        return None

    def includes(self, path):
        """(line number, the include as written, the file it resolves to or None, its place)"""
        if path not in self._includes:
            found = []
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    name = match.group(1)
                    target = self.resolve(path, name)
                    if target:
                        place = place_of(self.root, target)
                    elif area_of(name) in ALLOWED or name.startswith("physics/"):
                        # Not there, but it names one of our areas: judged by its name.
                        place = "sim/" + name if name.startswith("physics/") else name
                    else:
                        continue
                    found.append((number, name, target, place))
            self._includes[path] = found
        return self._includes[path]


def layer_faults(tree):
    faults = []
    for path in tree.files:
        area = area_of(place_of(tree.root, path))
        allowed = ALLOWED.get(area, ())
        for number, name, _, place in tree.includes(path):
            if place is None or place.startswith(allowed):
                continue
            may = ", ".join(prefix.rstrip("/") for prefix in allowed) or "nothing of ours"
            faults.append(
                f"{tree.shown(path)}:{number}: {area} includes {name} "
                f"({area_of(place)}); {area} may include {may}"
            )
    return faults


def window_faults(tree):
    """The include lines of headers outside the window that pull device/ or transport/
    into it, each with one way the window gets there."""
    window = [path for path in tree.files if place_of(tree.root, path).startswith("ui/")]
    # The shortest way from a file of the window to every header it reaches outside it,
    # stopping at the hidden layers.
    way = {}
    queue = deque()
    for path in window:
        way[path] = [path]
        queue.append(path)
    while queue:
        path = queue.popleft()
        for _, _, target, place in tree.includes(path):
            if target is None or target in way or place.startswith(HIDDEN_FROM_WINDOW):
                continue
            way[target] = way[path] + [target]
            queue.append(target)

    faults = []
    for path in sorted(way):
        if place_of(tree.root, path).startswith("ui/"):
            continue
        for number, name, _, place in tree.includes(path):
            if place is None or not place.startswith(HIDDEN_FROM_WINDOW):
                continue
            chain = " -> ".join(tree.shown(step) for step in way[path])
            faults.append(
                f"{tree.shown(path)}:{number}: includes {name}, which the window then reaches "
                f"({chain}); a header the window reads names no device/ or transport/ header"
            )
    return faults


def check(root):
    tree = Tree(root)
    return layer_faults(tree) + window_faults(tree)


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = check(arguments[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
