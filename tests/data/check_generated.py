#!/usr/bin/python3
"""The committed sample world matches its generator: regenerate into a temporary folder and compare.

Usage: /usr/bin/python3 tests/data/check_generated.py <repo>

Every generated file except the Ogg sounds (whose encoder is not needed to build) must be byte-identical to
the committed copy. Exits 1 naming each file that differs or is missing.
"""

import os
import sys
import tempfile


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
    sys.path.insert(0, os.path.join(repo, "tools", "worldgen"))
    import generate

    with tempfile.TemporaryDirectory() as tmp:
        written = generate.generate(tmp, with_sound=False)
        bad = []
        for rel in sorted(written):
            with open(os.path.join(tmp, rel), "rb") as f:
                fresh = f.read()
            committed = os.path.join(repo, rel)
            if not os.path.exists(committed):
                bad.append("missing: " + rel)
                continue
            with open(committed, "rb") as f:
                if f.read() != fresh:
                    bad.append("differs: " + rel)
    for line in bad:
        print(line)
    if bad:
        print("%d generated files out of date; run /usr/bin/python3 tools/worldgen/generate.py" % len(bad))
        return 1
    print("%d generated files match" % len(written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
