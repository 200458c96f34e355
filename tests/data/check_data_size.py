#!/usr/bin/python3
"""The shipped data stays small: res/, config/ and story/ together under 30 MB.

Usage: /usr/bin/python3 tests/data/check_data_size.py <repo>
"""

import os
import sys

LIMIT = 30 * 1024 * 1024


def folder_size(path):
    total = 0
    for root, _dirs, files in os.walk(path):
        for name in files:
            total += os.path.getsize(os.path.join(root, name))
    return total


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
    sizes = {d: folder_size(os.path.join(repo, d)) for d in ("res", "config", "story")}
    total = sum(sizes.values())
    print(", ".join("%s %.2f MB" % (d, s / 1048576) for d, s in sizes.items()), "- total %.2f MB" % (total / 1048576))
    if total >= LIMIT:
        print("data is %.2f MB, limit 30 MB" % (total / 1048576))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
