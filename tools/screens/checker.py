"""Checks screen files against the format: every fault is reported with the file and the path inside it."""

import json
import math
import os
import re
import struct

import screenformat as fmt


class Fault(Exception):
    pass


def _is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def _is_number(v):
    return (isinstance(v, (int, float)) and not isinstance(v, bool)) and math.isfinite(v)


def _numbers(v, count, low, high, what):
    if not isinstance(v, list) or len(v) != count or not all(_is_number(x) for x in v):
        raise Fault("expected %s (%d numbers)" % (what, count))
    if any(x < low or x > high for x in v):
        raise Fault("a value is outside %g to %g" % (low, high))


def _safe_path(text):
    parts = text.split("/")
    return bool(text) and not text.startswith("/") and "\\" not in text and "\0" not in text and ".." not in parts


class Checker:
    """Checks one file; `root_dir` is the folder the data paths are relative to."""

    def __init__(self, root_dir, file_name):
        self.root_dir = root_dir
        self.file_name = file_name
        self.nodes = 0
        self.action_tags = set()
        self.key_frames = 0
        self._sheets = {}

    # --- values -----------------------------------------------------------------------------------------
    def string(self, v):
        if not isinstance(v, str):
            raise Fault("expected a string")

    def int(self, v):
        if not _is_int(v) or not -fmt.MAX_INT <= v <= fmt.MAX_INT:
            raise Fault("expected a whole number")

    def bool(self, v):
        if not isinstance(v, bool):
            raise Fault("expected true or false")

    def byte(self, v):
        if not _is_int(v) or not 0 <= v <= 255:
            raise Fault("expected a whole number from 0 to 255")

    def point(self, v):
        _numbers(v, 2, -fmt.MAX_EXTENT, fmt.MAX_EXTENT, "a point")

    def anchor(self, v):
        _numbers(v, 2, -fmt.MAX_SCALE, fmt.MAX_SCALE, "a pair")

    def percent(self, v):
        _numbers(v, 2, 0.0, fmt.MAX_SCALE, "a pair")

    def size(self, v):
        _numbers(v, 2, 0.0, fmt.MAX_EXTENT, "a size")

    def extent(self, v):
        if not _is_number(v) or not 0 <= v <= fmt.MAX_EXTENT:
            raise Fault("expected a number from 0 to %g" % fmt.MAX_EXTENT)

    def percentage(self, v):
        if not _is_int(v) or not 0 <= v <= 100000:
            raise Fault("expected a whole number from 0 to 100000")

    def hundredth(self, v):
        if not _is_number(v) or not 0 <= v <= 100:
            raise Fault("expected a number from 0 to 100")

    def datafile(self, v):
        self.data_file(v, "file")

    def rect(self, v):
        _numbers(v, 4, 0.0, fmt.MAX_EXTENT, "a rectangle")

    def scale(self, v):
        if _is_number(v):
            v = [v, v]
        _numbers(v, 2, -fmt.MAX_SCALE, fmt.MAX_SCALE, "a scale")

    def angle(self, v):
        if not _is_number(v) or abs(v) > fmt.MAX_EXTENT:
            raise Fault("expected a number within %g" % fmt.MAX_EXTENT)

    def fontsize(self, v):
        if not _is_number(v) or not 1 <= v <= fmt.MAX_FONT:
            raise Fault("expected a font size from 1 to %g" % fmt.MAX_FONT)

    def zoom(self, v):
        if not _is_number(v) or not -1 <= v <= 1:
            raise Fault("expected a number from -1 to 1")

    def color3(self, v):
        _numbers(v, 3, 0, 255, "a colour")

    def color4(self, v):
        _numbers(v, 3 if isinstance(v, list) and len(v) == 3 else 4, 0, 255, "a colour")

    def outline(self, v):
        if not isinstance(v, dict) or set(v) - {"color", "size"} or "color" not in v:
            raise Fault("expected {\"color\": [r, g, b, a], \"size\": n}")
        self.color4(v["color"])
        if "size" in v and (not _is_int(v["size"]) or not 1 <= v["size"] <= 32):
            raise Fault("the outline size is outside 1 to 32")

    def data_file(self, text, what):
        if not isinstance(text, str) or not _safe_path(text):
            raise Fault("expected a relative path inside the data")
        if not os.path.isfile(os.path.join(self.root_dir, text)):
            raise Fault("%s %s does not exist" % (what, text))

    def texture(self, v):
        if isinstance(v, str):
            v = {"file": v}
        if not isinstance(v, dict) or set(v) - {"file", "frame", "plist"}:
            raise Fault("expected a picture file or {\"frame\": ..., \"plist\": ...}")
        if ("file" in v) == ("frame" in v):
            raise Fault("a picture names either a file or a frame")
        if "file" in v:
            if "plist" in v:
                raise Fault("a sheet goes with a frame, not a file")
            self.data_file(v["file"], "picture")
            return
        if not isinstance(v["frame"], str) or not v["frame"]:
            raise Fault("the frame name is empty")
        if "plist" in v:
            self.data_file(v["plist"], "sheet")
            if v["frame"] not in self._sheet_frames(v["plist"]):
                raise Fault("sheet %s has no frame %s" % (v["plist"], v["frame"]))

    def cap_insets(self, node, path):
        """The stretched middle of a nine-part picture lies inside the picture: insets cut for a larger one leave
        no right or bottom border, and the engine then blows the picture up whole, blurred."""
        x, y, w, h = node["capInsets"]
        size = self.picture_size(node["image"])
        if size is not None and (x + w > size[0] or y + h > size[1]):
            raise Fault("%s.capInsets: %s reach past its %d x %d picture" % (path, node["capInsets"], size[0], size[1]))

    def picture_size(self, v):
        """The width and height of a sheet frame or of a PNG file; None for other files."""
        if isinstance(v, str):
            v = {"file": v}
        if "plist" in v:
            with open(os.path.join(self.root_dir, v["plist"]), encoding="utf-8", errors="replace") as f:
                entry = re.search(r"<key>%s</key>\s*<dict>(.*?)</dict>" % re.escape(v["frame"]), f.read(), re.S)
            size = entry and re.search(r"<key>sourceSize</key><string>\{(\d+),(\d+)\}</string>", entry.group(1))
            return (int(size.group(1)), int(size.group(2))) if size else None
        if "file" in v and v["file"].endswith(".png"):
            with open(os.path.join(self.root_dir, v["file"]), "rb") as f:
                head = f.read(24)
            return struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None
        return None

    def screen(self, v):
        if not isinstance(v, str) or not _safe_path(v):
            raise Fault("expected a relative path inside the data")
        self.data_file(fmt.screen_file_path(v), "screen file")

    def _sheet_frames(self, plist):
        if plist not in self._sheets:
            with open(os.path.join(self.root_dir, plist), encoding="utf-8", errors="replace") as f:
                self._sheets[plist] = set(re.findall(r"<key>([^<]*)</key>", f.read()))
        return self._sheets[plist]

    def value(self, kind, v):
        if isinstance(kind, tuple):
            if v not in kind[1]:
                raise Fault("\"%s\" is not one of %s" % (v, ", ".join(kind[1])))
            return
        getattr(self, kind)(v)

    # --- structure --------------------------------------------------------------------------------------
    def document(self, doc):
        if not isinstance(doc, dict):
            raise Fault("(top): expected an object")
        unknown = set(doc) - {"version", "root", "animation"}
        if unknown:
            raise Fault("(top): unknown member %s" % sorted(unknown)[0])
        if doc.get("version") != fmt.FORMAT_VERSION or isinstance(doc.get("version"), bool):
            raise Fault("version: expected %d" % fmt.FORMAT_VERSION)
        if not isinstance(doc.get("root"), dict):
            raise Fault("root: missing")
        self.node(doc["root"], "root", 0)
        if "animation" in doc:
            self.animation(doc["animation"], "animation")

    def node(self, node, path, depth):
        self.nodes += 1
        if self.nodes > fmt.MAX_NODES:
            raise Fault("%s: more than %d nodes" % (path, fmt.MAX_NODES))
        if depth >= fmt.MAX_DEPTH:
            raise Fault("%s: nodes nested deeper than %d" % (path, fmt.MAX_DEPTH))
        if not isinstance(node, dict):
            raise Fault("%s: expected an object" % path)
        node_type = node.get("type")
        if node_type not in fmt.TYPES:
            raise Fault("%s.type: unknown node type %r" % (path, node_type))
        allowed = dict(fmt.NODE, **fmt.TYPES[node_type])
        for key, v in node.items():
            if key not in allowed:
                raise Fault("%s.%s: not a property of %s" % (path, key, node_type))
            if key == "children":
                continue
            try:
                self.value(allowed[key], v)
            except Fault as e:
                raise Fault("%s.%s: %s" % (path, key, e))
        if node.get("scale9") is True and "capInsets" in node and "image" in node:
            self.cap_insets(node, path)
        if node_type == "ProjectNode" and "file" not in node:
            raise Fault("%s.file: missing" % path)
        self.action_tags.add(node.get("actionTag", node.get("tag", fmt.NO_TAG)))
        children = node.get("children", [])
        if not isinstance(children, list):
            raise Fault("%s.children: expected an array" % path)
        for i, child in enumerate(children):
            self.node(child, "%s.children[%d]" % (path, i), depth + 1)

    def animation(self, anim, path):
        if not isinstance(anim, dict) or set(anim) - {"duration", "frameRate", "ranges", "tracks"}:
            raise Fault("%s: expected an object of duration, frameRate, ranges and tracks" % path)
        last = 0
        if "frameRate" in anim and (not _is_number(anim["frameRate"]) or not 1 <= anim["frameRate"] <= 600):
            raise Fault("%s.frameRate: expected a number from 1 to 600" % path)
        for i, track in enumerate(anim.get("tracks", [])):
            last = max(last, self.track(track, "%s.tracks[%d]" % (path, i)))
        names = set()
        for i, r in enumerate(anim.get("ranges", [])):
            where = "%s.ranges[%d]" % (path, i)
            if not isinstance(r, dict) or set(r) != {"name", "start", "end"}:
                raise Fault("%s: expected {\"name\", \"start\", \"end\"}" % where)
            if not isinstance(r["name"], str) or not r["name"] or r["name"] in names:
                raise Fault("%s.name: missing or named twice" % where)
            names.add(r["name"])
            for key in ("start", "end"):
                if not _is_int(r[key]) or not 0 <= r[key] <= fmt.MAX_FRAME:
                    raise Fault("%s.%s: expected a frame from 0 to %d" % (where, key, fmt.MAX_FRAME))
            if r["end"] < r["start"]:
                raise Fault("%s.end: ends before it starts" % where)
            last = max(last, r["end"])
        duration = anim.get("duration", last)
        if not _is_int(duration) or not 0 <= duration <= fmt.MAX_FRAME:
            raise Fault("%s.duration: expected a frame count from 0 to %d" % (path, fmt.MAX_FRAME))
        if duration < last:
            raise Fault("%s.duration: frame %d lies beyond the duration" % (path, last))

    def track(self, track, path):
        if not isinstance(track, dict) or set(track) != {"actionTag", "property", "frames"}:
            raise Fault("%s: expected {\"actionTag\", \"property\", \"frames\"}" % path)
        if track["actionTag"] not in self.action_tags:
            raise Fault("%s.actionTag: no node has action tag %r" % (path, track["actionTag"]))
        kind = fmt.TRACK_PROPERTIES.get(track["property"])
        if kind is None:
            raise Fault("%s.property: unknown property %r" % (path, track["property"]))
        previous = -1
        frames = track["frames"]
        if not isinstance(frames, list):
            raise Fault("%s.frames: expected an array" % path)
        self.key_frames += len(frames)
        if self.key_frames > fmt.MAX_KEY_FRAMES:
            raise Fault("%s.frames: more than %d key frames" % (path, fmt.MAX_KEY_FRAMES))
        for i, frame in enumerate(frames):
            where = "%s.frames[%d]" % (path, i)
            if not isinstance(frame, dict) or set(frame) - {"frame", "value", "tween"} or "value" not in frame:
                raise Fault("%s: expected {\"frame\", \"value\"} and optionally \"tween\"" % where)
            index = frame.get("frame")
            if not _is_int(index) or not 0 <= index <= fmt.MAX_FRAME:
                raise Fault("%s.frame: expected a frame from 0 to %d" % (where, fmt.MAX_FRAME))
            if index <= previous:
                raise Fault("%s.frame: frames must be in rising order" % where)
            previous = index
            if "tween" in frame and not isinstance(frame["tween"], bool):
                raise Fault("%s.tween: expected true or false" % where)
            try:
                self.value(kind, frame["value"])
            except Fault as e:
                raise Fault("%s.value: %s" % (where, e))
        return max(previous, 0)


def _reject_constant(name):
    raise ValueError("%s is not a number JSON allows" % name)


def load_json(path):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        raise Fault("starts with a byte order mark")
    return json.loads(data.decode("utf-8"), parse_constant=_reject_constant)


def check_file(root_dir, path):
    """None when the file is well formed, else the fault."""
    rel = os.path.relpath(path, root_dir)
    try:
        doc = load_json(path)
        Checker(root_dir, rel).document(doc)
    except (ValueError, UnicodeDecodeError) as e:
        return "%s: not JSON: %s" % (rel, e)
    except Fault as e:
        return "%s: %s" % (rel, e)
    except RecursionError:
        return "%s: nested too deeply" % rel
    return None


def screen_files(root_dir):
    """Every screen file of the shipped data: each .json file under res/."""
    out = []
    for folder, dirs, files in os.walk(os.path.join(root_dir, "res")):
        dirs.sort()
        out += [os.path.join(folder, f) for f in sorted(files) if f.endswith(".json")]
    return out
