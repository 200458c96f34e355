#!/usr/bin/python3
"""Lower layers never include higher ones: every `#include "..."` of Classes/, engine/ and proj.linux/ is checked
against the layer table and the list of deliberate ties in docs/architecture.md.

Usage: /usr/bin/python3 tests/data/check_layers.py <repo>

The document's layer table gives each folder a layer number (folders with the same number may include each
other); its tie table lists, for a folder or a file, the headers of a higher layer it may include. The check
fails naming the file and the include when a file includes a header of a higher layer that no tie allows, when
the engine includes anything of Classes/, when a folder of Classes/ has no row, and when a listed tie is no
longer used (so the list only ever shrinks to what the code needs). Inside Classes/gui the
document's table of screen folders says which folders are shared (the framework, widgets, lists, dialogs...)
and which hold one family of screens: a shared folder includes no family, and a family includes another
family's header only when that header declares no screen (no class built on an engine node, directly or
through another screen). Screens post orders and rules carry them out: a file of Classes/gui or Classes/city
calls no method of `CCity`, `CCamp` or `CGeneral` that changes them and writes no field of theirs, but for the
calls and fields the document's table of screens that write records lists for it, each with its reason (and
a row no file needs any more is reported). It first runs itself on a small made-up tree, so that a check that
passes everything cannot go unnoticed.
"""

import fnmatch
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
    check_gui_folders(os.path.dirname(os.path.dirname(path)), text, path, problems)
    check_record_writes(os.path.dirname(os.path.dirname(path)), text, path, problems)
    return layers, ties


SCREEN_BASE = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]*)\{")


def screen_headers(root):
    """The gui headers that declare a screen: a class built on an engine node or on another such class."""
    bases = {}
    for rel in sources(root):
        if rel.startswith("Classes/gui/") and rel.endswith(".h"):
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                for name, parents in SCREEN_BASE.findall(f.read()):
                    bases.setdefault(rel, []).append((name, re.findall(r"[\w:]+", parents)))
    screens = set()
    grew = True
    while grew:
        grew = False
        for declared in bases.values():
            for name, parents in declared:
                if name not in screens and any(p.startswith("cocos2d::") or p in screens for p in parents):
                    screens.add(name)
                    grew = True
    return {rel for rel, declared in bases.items() if any(name in screens for name, _ in declared)}


def gui_folder(rel):
    """'Classes/gui/battle/X.h' -> 'battle'; None outside gui's folders."""
    parts = rel.split("/")
    return parts[2] if len(parts) > 3 and parts[:2] == ["Classes", "gui"] else None


def check_gui_folders(root, text, document, problems):
    """Shared folders include no family; a family includes no other family's screen."""
    kinds = {}
    for cells in table_rows(text, "## Screen folders") or []:
        for name in names(cells[0]):
            kinds[name.rstrip("/").split("/")[-1]] = cells[1].strip()
    gui = os.path.join(root, "Classes", "gui")
    if not os.path.isdir(gui):
        return
    for entry in sorted(os.listdir(gui)):
        if os.path.isdir(os.path.join(gui, entry)) and kinds.get(entry) not in ("shared", "family"):
            problems.append("%s: Classes/gui/%s has no row (shared or family) under '## Screen folders'" % (document, entry))
    screens = screen_headers(root)
    for rel in sources(root):
        here = gui_folder(rel)
        if here is None or here not in kinds:
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                target = resolve(root, rel, match.group(1)) if match else None
                there = gui_folder(target) if target else None
                if there is None or there == here or kinds.get(there) != "family":
                    continue
                if kinds[here] == "shared":
                    problems.append('%s:%d: the shared folder %s includes the family %s: "%s"'
                                    % (rel, number, here, there, match.group(1)))
                elif target in screens:
                    problems.append('%s:%d: the family %s includes a screen of the family %s: "%s"'
                                    % (rel, number, here, there, match.group(1)))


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


# ---- screens that write records

RECORD_HEADERS = {"Classes/world/CCity.h": "CCity", "Classes/world/CCamp.h": "CCamp", "Classes/general/CGeneral.h": "CGeneral"}
SCREEN_TOPS = ("Classes/gui", "Classes/city")
# A method that only reads, though it hands out a list to walk: not a change of the record.
QUERY_NAME = re.compile(r"(?:get|find|collect|is|has|count|read)(?:[A-Z0-9_]|$)")
CODE_NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^{;]*)?\{")
MEMBER_CALL = re.compile(r"(?:->|\.)\s*(\w+)\s*\(")
MEMBER_WRITE = re.compile(
    r"(?:->|\.)\s*(\w+)\s*(?:\[[^\]]*\]\s*)*(?:[-+*/%|&^]?=(?!=)|\+\+|--)|(?:\+\+|--)\s*\w+\s*(?:->|\.)\s*(\w+)")


def code_of(root, rel):
    """The file's text without comments, and with every string and character literal emptied."""
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        return CODE_NOISE.sub(lambda m: " " if m.group(0).startswith("/") else '""', f.read())


def class_bodies(text):
    """(name, body) of every class or struct the text defines."""
    for match in CLASS_HEAD.finditer(text):
        depth, end = 1, match.end()
        while end < len(text) and depth:
            depth += {"{": 1, "}": -1}.get(text[end], 0)
            end += 1
        yield match.group(1), text[match.end() : end - 1]


def class_members(body):
    """({method: changes the object}, {field}) declared at the body's own level; inline bodies and nested types
    are left out."""
    flat, depth = [], 0
    for ch in body:
        if ch == "{":
            flat.append(";" if depth == 0 else "")
            depth += 1
        elif ch == "}":
            depth -= 1
        elif depth == 0:
            flat.append(ch)
    methods, fields = {}, set()
    for declaration in "".join(flat).split(";"):
        declaration = re.sub(r"\b(?:public|private|protected)\s*:", " ", declaration).strip()
        if not declaration or re.match(r"(?:using|friend|typedef|enum|template|static_assert)\b|#", declaration):
            continue
        if "(" in declaration:
            match = re.match(r"(.*?)\b(\w+)\s*\(", declaration, re.S)
            if not match or "operator" in declaration or "~" in match.group(1) or re.search(r"\bstatic\b", match.group(1)):
                continue
            tail = declaration[declaration.rfind(")") + 1 :]
            methods[match.group(2)] = methods.get(match.group(2), False) or not re.search(r"\bconst\b", tail)
        elif not re.search(r"\b(?:static|constexpr)\b", declaration):
            for part in re.split(r",(?![^<]*>)", declaration):
                match = re.search(r"(\w+)\s*(?:\[[^\]]*\]\s*)*(?:=.*)?$", part.strip(), re.S)
                if match:
                    fields.add(match.group(1))
    return methods, fields


def record_members(root):
    """(mutators, fields) of the record classes whose names no other class of Classes/ or engine/ declares, so
    that a call or a write by that name can only be the record's."""
    mutators, fields, elsewhere = set(), set(), set()
    for rel in sources(root):
        if not rel.endswith((".h", ".hpp")):
            continue
        for name, body in class_bodies(code_of(root, rel)):
            methods, data = class_members(body)
            if RECORD_HEADERS.get(rel) == name:
                mutators.update(m for m, changes in methods.items() if changes and not QUERY_NAME.match(m))
                fields.update(data)
            else:
                elsewhere.update(methods)
                elsewhere.update(data)
    return mutators - elsewhere, fields - elsewhere


def check_record_writes(root, text, document, problems):
    """A screen file changes no record but as the document's table of screens that write records lists."""
    rows = []
    for cells in table_rows(text, "## Screens that write records") or []:
        if len(cells) < 3 or not cells[2]:
            problems.append("%s: a record write without its reason: %s" % (document, " | ".join(cells)))
            continue
        rows.append((names(cells[0]), names(cells[1])))
    mutators, fields = record_members(root)
    used = set()
    for rel in sources(root):
        if not rel.startswith(tuple(top + "/" for top in SCREEN_TOPS)):
            continue
        code = code_of(root, rel)
        found = [(m.group(1), "calls") for m in MEMBER_CALL.finditer(code) if m.group(1) in mutators]
        found += [(m.group(1) or m.group(2), "writes") for m in MEMBER_WRITE.finditer(code) if (m.group(1) or m.group(2)) in fields]
        here = tie_key(rel)
        for name, how in sorted(set(found)):
            allowed = [
                (row, where, pattern)
                for row, (places, patterns) in enumerate(rows)
                for where in places
                if here == where or here.startswith(where.rstrip("/") + "/")
                for pattern in patterns
                if fnmatch.fnmatchcase(name, pattern)
            ]
            if allowed:
                used.update(allowed)
                continue
            what = "the record method" if how == "calls" else "the record field"
            problems.append("%s: a screen %s %s %s; post an order to the rule instead" % (rel, how, what, name))
    # Every name of a row must still be needed: each file makes one of its calls or writes, each call or write is
    # made by one of its files.
    for row, (places, patterns) in enumerate(rows):
        for where in places:
            if not any(u[0] == row and u[1] == where for u in used):
                problems.append("%s: the record writes by %s are no longer needed; remove it" % (document, where))
        for pattern in patterns:
            if not any(u[0] == row and u[2] == pattern for u in used):
                problems.append("%s: the record write %s is no longer needed; remove it" % (document, pattern))


SELF_TEST_DOCUMENT = """# Made up

## Layers

| layer | folder | what |
|---|---|---|
| 0 | `engine/` | engine |
| 1 | `Classes/world` | records |
| 2 | `Classes/game` | rules |
| 3 | `Classes/launch` | start-up |
| 4 | `proj.linux/` | entry |

## Screen folders

| folder | kind | what |
|---|---|---|
| `gui/base` | shared | made up |
| `gui/army` | family | made up |
| `gui/city` | family | made up |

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
        os.rmdir(os.path.join(root, "Classes/map"))
        # Screen folders: a family may use another family's interface, never its screen.
        write("Classes/gui/base/Frame.h", "#pragma once\nclass Frame : public cocos2d::Node {};\n")
        write("Classes/gui/army/ArmyUI.h", '#include "gui/base/Frame.h"\nclass ArmyUI : public Frame {};\n')
        write("Classes/gui/army/IArmy.h", "#pragma once\nclass IArmy {};\n")
        write("Classes/gui/city/CityUI.cpp", '#include "gui/army/IArmy.h"\n')
        doc_with_gui = SELF_TEST_DOCUMENT.replace("| 4 | `proj.linux/`", "| 4 | `Classes/gui` | screens |\n| 5 | `proj.linux/`")

        def run_gui(expect):
            write("docs/architecture.md", doc_with_gui % "")
            found = check(root, os.path.join(root, "docs/architecture.md"))
            if bool(found) != bool(expect) or any(e not in "\n".join(found) for e in expect):
                failures.append("self-test: expected %r, got %r" % (expect, found))

        run_gui([])
        write("Classes/gui/city/CityUI.cpp", '#include "gui/army/IArmy.h"\n#include "gui/army/ArmyUI.h"\n')
        run_gui(['CityUI.cpp:2: the family city includes a screen of the family army'])
        write("Classes/gui/base/Frame.cpp", '#include "gui/army/IArmy.h"\n')
        run_gui(['Frame.cpp:1: the shared folder base includes the family army'])
        os.makedirs(os.path.join(root, "Classes/gui/loose"))
        run_gui(["Classes/gui/loose has no row"])
        os.rmdir(os.path.join(root, "Classes/gui/loose"))
        os.remove(os.path.join(root, "Classes/gui/base/Frame.cpp"))
        write("Classes/gui/city/CityUI.cpp", '#include "gui/army/IArmy.h"\n')

        # Screens that write records: a record's mutator or field used by a screen needs its row.
        write("Classes/world/CCity.h", "#pragma once\nclass CCity {\npublic:\n    void addMoney(int amount);\n"
              "    int getMoney() const;\n    std::vector<int>& getList();\n    void show();\n    int money = 0;\n};\n")
        write("Classes/gui/base/Label.h", "#pragma once\nclass Label {\npublic:\n    void show();\n};\n")

        def run_records(rows, expect):
            document = doc_with_gui % "" + "\n## Screens that write records\n\n| files | calls and writes | why |\n|---|---|---|\n" + rows
            write("docs/architecture.md", document)
            found = check(root, os.path.join(root, "docs/architecture.md"))
            if bool(found) != bool(expect) or any(e not in "\n".join(found) for e in expect):
                failures.append("self-test: expected %r, got %r" % (expect, found))

        screen = "#include \"world/CCity.h\"\nvoid f(CCity* c) {\n    c->getList();\n    c->show();\n    int m = c->getMoney();\n}\n"
        write("Classes/gui/city/CityUI.cpp", screen)
        run_records("", [])
        write("Classes/gui/city/CityUI.cpp", screen.replace("}\n", "    c->addMoney(5);\n    c->money += 1; // c->money = 2\n}\n"))
        run_records("", ["CityUI.cpp: a screen calls the record method addMoney", "CityUI.cpp: a screen writes the record field money"])
        run_records("| `gui/city` | `add*`, `money` | made up |\n", [])
        run_records("| `gui/city/CityUI.cpp` | `addMoney` | made up |\n", ["writes the record field money"])
        run_records("| `gui/city` | `addMoney`, `money` |  |\n", ["a record write without its reason"])
        write("Classes/gui/city/CityUI.cpp", screen)
        run_records("| `gui/city` | `addMoney` | made up |\n", ["the record writes by gui/city are no longer needed",
                                                              "the record write addMoney is no longer needed"])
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
