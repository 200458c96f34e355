#!/usr/bin/python3
"""Lower layers never include higher ones: every `#include "..."` of Classes/, engine/ and proj.linux/ is checked
against the layer table and the list of deliberate ties in docs/architecture.md.

Usage: /usr/bin/python3 tests/data/check_layers.py <repo>

The document's layer table gives each folder a layer number (folders with the same number may include each
other); its tie table lists, for a folder or a file, the headers of a higher layer it may include. The check
fails naming the file and the include when a file includes a header of a higher layer that no tie allows, when
the engine includes anything of Classes/, when a folder of Classes/ has no row, and when a listed tie is no
longer used (so the list only ever shrinks to what the code needs). It first runs itself on a small made-up
tree, so that a check that passes everything cannot go unnoticed.
"""

import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cpp", ".inl")
TOPS = ("Classes", "engine", "proj.linux")


def table_rows(text, heading):
    """The body rows (lists of cells) of the first table under the heading."""
    lines = text.splitlines()
    try:
        start = lines.index(heading)
    except ValueError:
        return None
    rows = []
    for line in lines[start + 1 :]:
        if line.startswith("#"):
            break
        if not line.startswith("|"):
            if rows:
                break
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if all(set(c) <= set("-: ") for c in cells):
            continue
        rows.append(cells)
    return rows[1:]  # the header row


def names(cell):
    """The names in backticks of a table cell."""
    return re.findall(r"`([^`]+)`", cell)


def read_document(path, problems):
    """(layer of each area, [(sources, headers)] of the ties) from the architecture document."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    layers = {}
    rows = table_rows(text, "## Layers")
    if not rows:
        problems.append("%s: no layer table under '## Layers'" % path)
        return layers, set()
    last = -1
    for cells in rows:
        if len(cells) < 2 or not cells[0].isdigit():
            problems.append("%s: layer row without a number: %s" % (path, " | ".join(cells)))
            continue
        number = int(cells[0])
        if number < last:
            problems.append("%s: layer rows out of order at %s" % (path, cells[1]))
        last = number
        for name in names(cells[1]):
            layers[area_of_folder(name.rstrip("/"))] = number
    ties = []
    for cells in table_rows(text, "## Deliberate ties") or []:
        if len(cells) < 3 or not cells[2]:
            problems.append("%s: a tie without its reason: %s" % (path, " | ".join(cells)))
            continue
        ties.append((names(cells[0]), names(cells[1])))
    return layers, ties


def area_of_folder(folder):
    """'Classes/world' -> 'world'; 'engine' and 'proj.linux' stand for themselves."""
    parts = folder.split("/")
    return parts[1] if parts[0] == "Classes" and len(parts) > 1 else parts[0]


def area_of(rel):
    parts = rel.split("/")
    return parts[1] if parts[0] == "Classes" and len(parts) > 2 else parts[0]


def resolve(root, rel, include):
    """The file an include names, as the build finds it, relative to root; None when it is not in the tree."""
    here = os.path.dirname(rel)
    # The engine's own include path has no Classes/; looking there last still catches an engine file that
    # names a game header.
    bases = [here, "engine", "Classes"] if rel.startswith("engine/") else [here, "Classes", "engine"]
    for base in bases:
        candidate = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def sources(root):
    for top in TOPS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def tie_key(rel):
    """How a tie names a header or a file: its path below Classes/ (or the engine's own path)."""
    return rel[len("Classes/") :] if rel.startswith("Classes/") else rel


def check(root, document):
    problems = []
    layers, ties = read_document(document, problems)
    for entry in sorted(os.listdir(os.path.join(root, "Classes"))):
        if os.path.isdir(os.path.join(root, "Classes", entry)) and entry not in layers:
            problems.append("%s: Classes/%s has no row in the layer table" % (document, entry))
    used = set()
    for rel in sources(root):
        source_area = area_of(rel)
        if source_area not in layers:
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, rel, match.group(1))
                if target is None:
                    continue  # a generated or a system header
                target_area = area_of(target)
                if source_area == "engine" and target.startswith("Classes/"):
                    problems.append('%s:%d: the engine includes the game: "%s"' % (rel, number, match.group(1)))
                    continue
                if layers.get(target_area, -1) <= layers[source_area]:
                    continue
                header = tie_key(target)
                allowed = [
                    (row, source)
                    for row, (tie_sources, headers) in enumerate(ties)
                    for source in (tie_key(rel), source_area)
                    if source in tie_sources and header in headers
                ]
                if allowed:
                    used.update((row, source) for row, source in allowed)
                    used.update((row, header) for row, _ in allowed)
                    continue
                problems.append(
                    '%s:%d: includes "%s" of a higher layer (%s, layer %d, above %s, layer %d)'
                    % (rel, number, match.group(1), target_area, layers[target_area], source_area, layers[source_area])
                )
    # Every name of a tie row must still be needed: each source includes one of its headers, each header is
    # included by one of its sources.
    for row, (tie_sources, headers) in enumerate(ties):
        for name in tie_sources + headers:
            if (row, name) not in used:
                problems.append("%s: the tie of %s to %s no longer needs %s; remove it"
                                % (document, ", ".join(tie_sources), ", ".join(headers), name))
    return problems


SELF_TEST_DOCUMENT = """# Made up

## Layers

| layer | folder | what |
|---|---|---|
| 0 | `engine/` | engine |
| 1 | `Classes/world` | records |
| 2 | `Classes/game` | rules |
| 3 | `Classes/launch` | start-up |
| 4 | `proj.linux/` | entry |

## Deliberate ties

| from | may include | why |
|---|---|---|
%s
"""


def self_test():
    """The check on a made-up tree: clean, with a planted include of launch/ from world/, with a tie."""
    files = {
        "engine/base/Ref.h": "#pragma once\n",
        "Classes/world/City.cpp": '#include "world/City.h"\n#include "base/Ref.h"\n',
        "Classes/world/City.h": "#pragma once\n",
        "Classes/game/Turn.cpp": '#include "world/City.h"\n',
        "Classes/launch/Start.h": '#include "game/Turn.h"\n',
        "Classes/game/Turn.h": "#pragma once\n",
        "proj.linux/main.cpp": '#include "launch/Start.h"\n',
    }
    failures = []
    with tempfile.TemporaryDirectory() as root:

        def write(rel, text):
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w") as f:
                f.write(text)

        def run(ties, expect):
            write("docs/architecture.md", SELF_TEST_DOCUMENT % ties)
            found = check(root, os.path.join(root, "docs/architecture.md"))
            if bool(found) != bool(expect) or any(e not in "\n".join(found) for e in expect):
                failures.append("self-test: expected %r, got %r" % (expect, found))

        for rel, text in files.items():
            write(rel, text)
        run("", [])
        write("Classes/world/CityStart.cpp", '#include "world/City.h"\n#include "launch/Start.h"\n')
        run("", ['Classes/world/CityStart.cpp:2: includes "launch/Start.h"'])
        run("| `world` | `launch/Start.h` | made up |", [])
        run("| `world/CityStart.cpp` | `launch/Start.h` | made up |", [])
        run("| `world/City.cpp` | `launch/Start.h` | made up |", ["CityStart.cpp:2", "no longer needs world/City.cpp"])
        os.remove(os.path.join(root, "Classes/world/CityStart.cpp"))
        run("| `world` | `launch/Start.h` | made up |", ["no longer needs world"])
        write("engine/base/Game.cpp", '#include "world/City.h"\n')
        run("", ["the engine includes the game"])
        os.remove(os.path.join(root, "engine/base/Game.cpp"))
        os.makedirs(os.path.join(root, "Classes/map"))
        run("", ["Classes/map has no row"])
    return failures


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
    problems = self_test()
    problems += check(repo, os.path.join(repo, "docs", "architecture.md"))
    for line in problems:
        print(line)
    if problems:
        print("%d layer problems" % len(problems))
        return 1
    print("every include keeps to its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
