#!/usr/bin/python3
"""Screen-file tooling.

  screens.py check <source dir>         checks every screen file under res/ and that every description under
                                        tools/screens/sources/ expands to the screen file it names
  screens.py build <source dir>         writes the screen file of every description
  screens.py expand <description>       prints the screen file of one description

Exit status 1 on a fault, with the file and the path inside it.
"""

import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import author  # noqa: E402
import checker  # noqa: E402


def descriptions(root):
    return sorted(glob.glob(os.path.join(root, "tools", "screens", "sources", "*.json")))


def expanded(path):
    with open(path, encoding="utf-8") as f:
        description = json.load(f)
    if "output" not in description:
        raise author.AuthorError("%s: no \"output\"" % path)
    return description["output"], author.dump(author.expand(description))


def check(root):
    faults = []
    for path in checker.screen_files(root):
        fault = checker.check_file(root, path)
        if fault:
            faults.append(fault)
    for path in descriptions(root):
        try:
            output, text = expanded(path)
        except (author.AuthorError, ValueError, KeyError, TypeError) as e:
            faults.append("%s: %s" % (os.path.relpath(path, root), e))
            continue
        target = os.path.join(root, output)
        current = open(target, encoding="utf-8").read() if os.path.isfile(target) else None
        if current != text:
            faults.append("%s: out of date with %s (run tools/screens/screens.py build)"
                          % (output, os.path.relpath(path, root)))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def build(root):
    for path in descriptions(root):
        output, text = expanded(path)
        with open(os.path.join(root, output), "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote", output)
    return check(root)


def main(argv):
    if len(argv) != 3 or argv[1] not in ("check", "build", "expand"):
        print(__doc__)
        return 2
    if argv[1] == "expand":
        sys.stdout.write(expanded(argv[2])[1])
        return 0
    root = os.path.abspath(argv[2])
    return check(root) if argv[1] == "check" else build(root)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
