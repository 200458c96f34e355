"""Shared writing helpers: every file goes through Output so that the run is deterministic and listable."""

import base64
import json
import os


class Output:
    """Writes files under one root folder and remembers what it wrote."""

    def __init__(self, root):
        self.root = root
        self.written = []

    def path(self, rel):
        return os.path.join(self.root, rel)

    def write_bytes(self, rel, data):
        full = self.path(rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
        self.written.append(rel)

    def write_text(self, rel, text):
        # Unix line ends and UTF-8 everywhere; the language reader keeps bytes as they stand.
        self.write_bytes(rel, text.encode("utf-8"))

    def write_json(self, rel, obj):
        self.write_text(rel, json.dumps(obj, ensure_ascii=False, indent=1, sort_keys=True) + "\n")

    def write_rows(self, rel, name, rows):
        """A row table: a root object whose first (only) member is the array of row objects, one row a line."""
        lines = [json.dumps(r, ensure_ascii=False, sort_keys=True) for r in rows]
        body = ",\n".join(lines)
        self.write_text(rel, '{"%s": [\n%s\n]}\n' % (name, body))


def b64(text):
    """Stage files keep their texts as standard base64 of the UTF-8 bytes."""
    return base64.b64encode(text.encode("utf-8")).decode("ascii")


def comma(values):
    return ",".join(str(v) for v in values)
