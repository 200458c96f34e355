#!/usr/bin/python3
"""Every screen file under res/ is well formed and every screen description expands to its committed file.

First the checker must refuse a table of broken screens, so a checker that lets everything pass fails here.

Usage: /usr/bin/python3 tests/data/check_screens.py <repo>
"""

import os
import subprocess
import sys

repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
tool_dir = os.path.join(repo, "tools", "screens")
sys.path.insert(0, tool_dir)

import author  # noqa: E402
import checker  # noqa: E402


def screen(root, **extra):
    return dict({"version": 1, "root": root}, **extra)


NODE = {"type": "Node", "tag": 3}
BROKEN = [
    ("unknown type", screen({"type": "Gizmo"}), "root.type"),
    ("misspelt property", screen({"type": "Node", "postion": [0, 0]}), "root.postion"),
    ("property of another type", screen({"type": "Sprite", "title": "x"}), "root.title"),
    ("negative size", screen({"type": "Node", "size": [-1, 5]}), "root.size"),
    ("tag as text", screen({"type": "Node", "tag": "7"}), "root.tag"),
    ("missing picture", screen({"type": "Sprite", "image": "res/ui/none.png"}), "does not exist"),
    ("frame not in the sheet",
     screen({"type": "Sprite", "image": {"frame": "x.png", "plist": "res/elements/a1.plist"}}), "has no frame"),
    ("path leaving the data", screen({"type": "Sprite", "image": "../x.png"}), "relative path"),
    ("deep child fault", screen({"type": "Node", "children": [NODE, {"type": "Text", "fontSize": 0}]}),
     "root.children[1].fontSize"),
    ("missing nested screen", screen({"type": "ProjectNode", "file": "res/ui/None.csb"}), "does not exist"),
    ("track of no node", screen(NODE, animation={"tracks": [{"actionTag": 9, "property": "scale", "frames": []}]}),
     "no node has action tag 9"),
    ("frames out of order", screen(NODE, animation={"tracks": [{"actionTag": 3, "property": "rotation", "frames": [
        {"frame": 4, "value": 0}, {"frame": 2, "value": 1}]}]}), "rising order"),
    ("duration too short", screen(NODE, animation={"duration": 1, "ranges": [{"name": "a", "start": 0, "end": 5}]}),
     "beyond the duration"),
    ("version 2", {"version": 2, "root": NODE}, "version"),
    ("nine-part cuts of a larger picture", screen({"type": "ImageView", "scale9": True, "capInsets": [8, 8, 104, 24],
                                                   "image": {"frame": "elements/a1/new_login_32_1.png",
                                                             "plist": "res/elements/a1.plist"}}), "reach past"),
]

faults = 0
for what, doc, expected in BROKEN:
    try:
        checker.Checker(repo, "case").document(doc)
        print("the checker passed a broken screen: %s" % what)
        faults += 1
    except checker.Fault as e:
        if expected not in str(e):
            print("%s: the fault says %r, not %r" % (what, str(e), expected))
            faults += 1

# The expander's placements, worked out by hand: a 2-column grid of 40 x 20 cells with a gap of 10 x 5 from
# the top left of a 100 x 60 panel, a centred widget with its anchor, and repeated copies.
grid = author.expand({"root": {"type": "Layout", "size": [100, 60], "grid": {"columns": 2, "cell": [40, 20],
                                                                             "gap": [10, 5]},
                               "children": [{"type": "Button", "tag": 1, "name": "b{i}",
                                             "repeat": {"count": 3, "from": 1, "tagStep": 2}},
                                            {"type": "Node", "size": [10, 10]}]}})
placed = [(c.get("name"), c.get("tag"), c["position"], c["size"]) for c in grid["root"]["children"]]
expected = [("b1", 1, [20, 50], [40, 20]), ("b2", 3, [70, 50], [40, 20]), ("b3", 5, [20, 25], [40, 20]),
            (None, None, [50, 25], [10, 10])]
if placed != expected:
    print("grid placement: %s, expected %s" % (placed, expected))
    faults += 1
centred = author.expand({"root": {"type": "Node", "size": [200, 100], "children": [
    {"type": "Text", "size": [50, 20], "align": "bottom-right", "margin": [5, 5]}]}})
if centred["root"]["children"][0]["position"] != [170, 15]:
    print("aligned placement: %s, expected [170, 15]" % centred["root"]["children"][0]["position"])
    faults += 1
if faults:
    sys.exit(1)

sys.exit(subprocess.run([sys.executable, os.path.join(tool_dir, "screens.py"), "check", repo]).returncode)
