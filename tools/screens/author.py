"""Expands a compact screen description into a full screen file.

A description is a screen file with a few more words, all removed from the output:
- "output": the screen file to write, relative to the source folder.
- "defaults": {type: {property: value}}: every node of that type starts from these.
- "styles": {name: {property: value}}; a node's "use" (a name or a list) takes them, in order, over the
  defaults; the node's own properties come last.
- "align" ("center", "top", "bottom-left", ...) with "margin" [x, y]: places the node in its parent's size.
- "grid" on a parent: {"columns": n, "cell": [w, h], "gap": [x, y], "origin": [x, y]} puts the children in
  rows from the top left corner `origin` (default: the parent's top left); a child without a size fills its
  cell.
- "stack" on a parent: {"direction": "down" or "right", "gap": g, "origin": [x, y]} lines the children up
  from `origin` (default: top left for "down", bottom left for "right") by their sizes.
- "repeat" on a node: {"count": n, "from": 0, "tagStep": 1}: n copies, "{i}" in every text replaced by the
  copy's number and the tag (and action tag) stepped.
Positions a node states itself are kept; placed nodes get position and anchor written out.
"""

import copy
import json

import screenformat as fmt

AUTHOR_KEYS = {"use", "align", "margin", "grid", "stack", "repeat"}
# The order properties are written in, so outputs stay stable and readable.
KEY_ORDER = ["type", "name", "tag", "actionTag", "file", "position", "anchor", "size", "scale", "rotation",
             "visible", "color", "opacity", "zOrder", "custom"]


class AuthorError(Exception):
    pass


def _merge(*layers):
    out = {}
    for layer in layers:
        for key, value in layer.items():
            out[key] = copy.deepcopy(value)
    return out


def _substitute(value, i):
    if isinstance(value, str):
        return value.replace("{i}", str(i))
    if isinstance(value, list):
        return [_substitute(v, i) for v in value]
    if isinstance(value, dict):
        return {k: _substitute(v, i) for k, v in value.items()}
    return value


def _repeat(node):
    repeat = node.pop("repeat")
    count, start, step = repeat.get("count", 1), repeat.get("from", 0), repeat.get("tagStep", 1)
    out = []
    for k in range(count):
        item = _substitute(copy.deepcopy(node), start + k)
        for key in ("tag", "actionTag"):
            if key in item:
                item[key] += k * step
        out.append(item)
    return out


ALIGN_X = {"left": 0.0, "center": 0.5, "right": 1.0}
ALIGN_Y = {"bottom": 0.0, "center": 0.5, "top": 1.0}


def _align(node, parent_size):
    where = node.pop("align")
    margin = node.pop("margin", [0, 0])
    parts = where.split("-")
    vertical = next((p for p in parts if p in ("top", "bottom")), "center")
    horizontal = next((p for p in parts if p in ("left", "right")), "center")
    if parent_size is None:
        raise AuthorError("%s: align needs a parent with a size" % node.get("name", node["type"]))
    size = node.get("size", [0, 0])
    ax, ay = node.get("anchor", fmt.default_anchor(node["type"]))
    fx, fy = ALIGN_X[horizontal], ALIGN_Y[vertical]
    # The node's edge sits `margin` inside the parent's edge it is aligned to.
    x = fx * parent_size[0] + (1 - 2 * fx) * margin[0] + (ax - fx) * size[0]
    y = fy * parent_size[1] + (1 - 2 * fy) * margin[1] + (ay - fy) * size[1]
    node["position"] = [round(x, 2), round(y, 2)]
    node["anchor"] = [ax, ay]


def _place_at(child, left, top, size):
    ax, ay = child.get("anchor", fmt.default_anchor(child["type"]))
    child["position"] = [round(left + ax * size[0], 2), round(top - (1 - ay) * size[1], 2)]
    child["anchor"] = [ax, ay]


def _grid(children, layout, parent_size):
    columns = layout["columns"]
    cw, ch = layout["cell"]
    gx, gy = layout.get("gap", [0, 0])
    ox, oy = layout.get("origin", [0, parent_size[1] if parent_size else 0])
    for i, child in enumerate(children):
        row, column = divmod(i, columns)
        _place_at(child, ox + column * (cw + gx), oy - row * (ch + gy), child["size"])


def _stack(children, layout, parent_size):
    direction = layout.get("direction", "down")
    gap = layout.get("gap", 0)
    height = parent_size[1] if parent_size else 0
    x, y = layout.get("origin", [0, height] if direction == "down" else [0, 0])
    for child in children:
        w, h = child.get("size", [0, 0])
        if direction == "down":
            _place_at(child, x, y, [w, h])
            y -= h + gap
        else:
            _place_at(child, x, y + h, [w, h])
            x += w + gap


def _ordered(node):
    out = {key: node[key] for key in KEY_ORDER if key in node}
    for key in sorted(k for k in node if k not in out and k != "children"):
        out[key] = node[key]
    if "children" in node:
        out["children"] = node["children"]
    return out


class Author:
    def __init__(self, description):
        self.defaults = description.get("defaults", {})
        self.styles = description.get("styles", {})

    def node(self, raw, parent_size, fallback_size=None):
        if "type" not in raw:
            raise AuthorError("a node without a type: %s" % json.dumps(raw)[:80])
        uses = raw.get("use", [])
        uses = [uses] if isinstance(uses, str) else uses
        missing = [u for u in uses if u not in self.styles]
        if missing:
            raise AuthorError("no style %r" % missing[0])
        node = _merge(self.defaults.get(raw["type"], {}), *[self.styles[u] for u in uses], raw)
        node.pop("use", None)
        if fallback_size is not None:
            node.setdefault("size", list(fallback_size))
        if "align" in node:
            _align(node, parent_size)
        children = []
        for child in node.get("children", []):
            child = copy.deepcopy(child)
            children += _repeat(child) if "repeat" in child else [child]
        size = node.get("size")
        cell = node["grid"]["cell"] if "grid" in node else None
        expanded = [self.node(child, size, cell) for child in children]
        if "grid" in node:
            _grid(expanded, node.pop("grid"), size)
        if "stack" in node:
            _stack(expanded, node.pop("stack"), size)
        if expanded:
            node["children"] = [_ordered(c) for c in expanded]
        leftover = AUTHOR_KEYS & set(node)
        if leftover:
            raise AuthorError("%s: %s is not understood here" % (node.get("name", node["type"]), sorted(leftover)[0]))
        return _ordered(node)


def expand(description):
    """The screen file of a description, as a JSON-ready object."""
    out = {"version": fmt.FORMAT_VERSION, "root": Author(description).node(description["root"], None)}
    if "animation" in description:
        out["animation"] = description["animation"]
    return out


def _write(value, indent, out):
    pad = " " * indent
    if isinstance(value, dict):
        if not value:
            out.append("{}")
            return
        out.append("{\n")
        for n, (key, item) in enumerate(value.items()):
            out.append("%s %s: " % (pad, json.dumps(key)))
            _write(item, indent + 1, out)
            out.append(",\n" if n + 1 < len(value) else "\n")
        out.append(pad + "}")
    elif isinstance(value, list) and any(isinstance(v, (dict, list)) for v in value):
        out.append("[\n")
        for n, item in enumerate(value):
            out.append(pad + " ")
            _write(item, indent + 1, out)
            out.append(",\n" if n + 1 < len(value) else "\n")
        out.append(pad + "]")
    else:
        # Numbers, texts and short lists of them stay on one line.
        out.append(json.dumps(value, ensure_ascii=False))


def dump(screen):
    out = []
    _write(screen, 0, out)
    return "".join(out) + "\n"
