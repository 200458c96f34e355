#!/usr/bin/python3
"""Every screen file the code asks for by a fixed name is shipped.

A name is a string literal ending in ".csb" in Classes/ or proj.linux/. One that starts with "res/" is read as
it stands, any other one from res/layers/ (as `layerFilePath` builds it) or, failing that, from res/; the file
read is the same path ending in ".json". Names built with a format ("%d") are left out: the code that builds
them falls back when the file is absent. The checker first proves on a small made-up tree that it names a
missing file and passes a shipped one.

Usage: /usr/bin/python3 tests/data/check_screen_names.py <repo>
"""

import os
import re
import sys
import tempfile

repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))

LITERAL = re.compile(r'"([A-Za-z0-9_./-]+\.csb)"')


def candidates(name):
    stem = name[:-len(".csb")] + ".json"
    if name.startswith("res/"):
        return [stem]
    return ["res/layers/" + stem, "res/" + stem]


def missing_screens(root):
    """{name: first source file naming it} of the names whose screen file is absent."""
    missing = {}
    for folder in ("Classes", "proj.linux"):
        for base, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if not f.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, f)
                with open(path, encoding="utf-8", errors="replace") as src:
                    for name in LITERAL.findall(src.read()):
                        if not any(os.path.isfile(os.path.join(root, c)) for c in candidates(name)):
                            missing.setdefault(name, os.path.relpath(path, root))
    return missing


def self_check():
    with tempfile.TemporaryDirectory() as root:
        for d in ("Classes/city", "res/layers", "res/cityscene"):
            os.makedirs(os.path.join(root, d))
        with open(os.path.join(root, "Classes/city/a.cpp"), "w") as f:
            f.write('const char* a = "res/cityscene/mark.csb";\nconst char* b = "panel.csb";\n'
                    'const char* c = "res/cityscene/none.csb";\nconst char* d = "MainScene%d.csb";\n')
        for shipped in ("res/cityscene/mark.json", "res/layers/panel.json"):
            open(os.path.join(root, shipped), "w").close()
        got = missing_screens(root)
        if got != {"res/cityscene/none.csb": "Classes/city/a.cpp"}:
            print("self-check: expected only res/cityscene/none.csb to be missing, got %s" % got)
            return 1
    return 0


if self_check():
    sys.exit(1)
missing = missing_screens(repo)
for name, where in sorted(missing.items()):
    print("%s asks for screen %s, which is not shipped" % (where, name))
print("%d screen names asked for and not shipped" % len(missing))
sys.exit(1 if missing else 0)
