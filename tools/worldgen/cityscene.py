"""The city scene of the main screen: the scene descriptions of the four city levels with their nested walker,
figure and marker screens, the walker and name-plate files, the landscape and city pictures with their masks,
the building sounds and the scene's list that the loading screen counts.

The descriptions are written to tools/screens/sources/ (run "python3 tools/screens/screens.py build ." after
the generator to expand them into res/cityscene/). City pictures are 512-pixel squares whose top-left 480 x 270
pixels are the 1920 x 1080 scene at a quarter of its size; the mask's red says what is city (above 0.1: drawn
by the background) and what stands in front of the walkers (above 0.5: drawn again by the foreground).
"""

import json

from PIL import Image

import cityart
from art import jpeg, to_canvas
from png import Canvas

SOURCES = "tools/screens/sources/"
SCENE = "res/cityscene/"
PICTURES = "res/cityscence/"

# The plates: tag, position key of the plate file (None: the plate is not moved), caption, scene position. The
# desk's city panel covers the scene's top left corner at the default window: no plate stands there.
PLATES = [
    (2000, "bingying", "BARRACKS", (330, 700)), (2001, "zhisuo", "PALACE", (760, 930)),
    (2002, None, "CANAL", (1640, 300)), (2003, "shaosuo", "WATCH", (330, 560)),
    (2004, "gongfang", "WORKSHOP", (620, 700)), (2005, "shuyuan", "ACADEMY", (1360, 860)),
    (2006, "guangchang", "SQUARE", (900, 480)), (2007, "jiuguan", "TAVERN", (1380, 420)),
    (2008, "jishi", "MARKET", (700, 300)), (2009, "renshi", "OFFICE", (1640, 700)),
    (2010, "chengmen", "GATE", (960, 150)), (2011, None, "TEMPLE", (1720, 960)),
    (2012, "machang", "STABLES", (260, 220)), (2013, None, "HALL", (1660, 520)),
]
# The NPC groups: figure position next to the building whose marker they feed.
FIGURES = [(700, 380), (1360, 940), (1300, 500), (1460, 500), (620, 780), (1380, 340)]
# The walkers: ID, loops, pause range in seconds, start and end of the stroll.
WALKERS = [(600, 1, 0, 0, (400, 420), (560, 420)), (601, 0, 3, 8, (1500, 240), (1500, 360)),
           (602, 0, 5, 12, (820, 620), (700, 620)), (603, 1, 0, 0, (1100, 300), (1200, 260))]
# A patch of the city picture that nothing covers, in picture pixels (x, y from the top, width, height): the
# render check reads the season's tint there.
PATCH = (248, 96, 56, 24)
PATCH_COLOUR = (150, 100, 60)
SURFACE_COLOURS = [(86, 128, 70), (120, 140, 80), (140, 120, 80), (96, 110, 130), (70, 110, 60),
                   (150, 140, 100), (60, 100, 120), (110, 100, 70), (90, 120, 100), (130, 130, 130)]
WINTER = (214, 220, 232)
# Surfaces whose landscape has a winter picture of its own.
SNOWY = [0, 2, 3, 4, 5, 7, 8]
SOUNDS = ["binying", "gondian", "shuiqu", "shaosuo", "gonfan", "shuyuan", "guancan", "joudian", "sicang",
          "chenqian", "taimiao", "yangmachang"]


def _scene_position(plate_pos, level):
    """Where the plate file puts a plate in a level: the scene's place, moved a little per level."""
    return plate_pos[0] + 12 * level, plate_pos[1] - 8 * level


def plate_positions():
    modes = {}
    for level in range(4):
        modes["mode%d" % level] = {key: "%d-%d" % _scene_position(pos, level)
                                   for _, key, _, pos in PLATES if key}
    return modes


def walker_table():
    rows = [{"ID": wid, "MissionTalk": "?", "CityType": 0, "Loop": loop, "TimeMin": lo, "TimeMax": hi,
             "GeneralID": 0} for wid, loop, lo, hi, _, _ in WALKERS]
    return {"mainscenenpcinfo": rows}


def _sprite(tag, image, position=(0, 0), visible=True):
    node = {"type": "Sprite", "tag": tag, "image": image, "position": list(position)}
    if not visible:
        node["visible"] = False
    return node


def _figure_screen(name, frames, stroll=None):
    """A nested figure: root, body, the drawn sprite; its animation swaps the frames (and strolls)."""
    tracks = [{"actionTag": 2, "property": "texture", "frames": [
        {"frame": 30 * k, "value": f} for k, f in enumerate(frames)]}]
    if stroll:
        tracks.append({"actionTag": 1, "property": "position", "frames": [
            {"frame": 0, "value": [0, 0]}, {"frame": 60, "value": list(stroll)}]})
    return {"version": 1, "output": SCENE + name + ".json",
            "root": {"type": "Node", "name": name, "children": [
                {"type": "Node", "name": "body", "tag": 1, "children": [_sprite(2, frames[0])]}]},
            "animation": {"duration": 60, "frameRate": 30, "tracks": tracks}}


def _marker_screen():
    return {"version": 1, "output": SCENE + "rotate.json",
            "root": {"type": "Node", "name": "rotate", "children": [_sprite(1, SCENE + "scene/marker.png")]},
            "animation": {"duration": 60, "frameRate": 30, "tracks": [
                {"actionTag": 1, "property": "rotation", "frames": [
                    {"frame": 0, "value": 0}, {"frame": 60, "value": 360}]}]}}


def _alert_screen():
    """The exclamation mark the main screen puts on an events-panel button whose function is new this turn;
    the screen plays its animation in a loop on the button's alert node."""
    return {"version": 1, "output": SCENE + "gantanhao.json",
            "root": {"type": "Node", "name": "gantanhao", "children": [_sprite(1, SCENE + "scene/bubble.png")]},
            "animation": {"duration": 40, "frameRate": 30, "tracks": [
                {"actionTag": 1, "property": "scale", "frames": [
                    {"frame": 0, "value": 0.8}, {"frame": 20, "value": 1.0}, {"frame": 40, "value": 0.8}]}]}}


def _scene_screen(level):
    children = [{"type": "Node", "name": "background", "tag": 10000},
                {"type": "Layout", "name": "touch", "tag": 1000, "size": [1920, 1080], "touchEnabled": True}]
    for wid, _, _, _, start, _ in WALKERS:
        children.append({"type": "ProjectNode", "name": "walker%d" % wid, "tag": wid, "position": list(start),
                         "file": SCENE + "walker%d.csb" % wid})
    for g, pos in enumerate(FIGURES):
        children.append({"type": "ProjectNode", "name": "npcgroup%d" % g, "tag": 5000 + g, "position": list(pos),
                         "file": SCENE + "npcgroup%d.csb" % g})
        children.append(_sprite(5100 + g, SCENE + "scene/bubble.png", (pos[0], pos[1] + 70)))
    children.append(_sprite(440, SCENE + "scene/scaffold.png", (1180, 760)))
    children.append({"type": "Node", "name": "foreground", "tag": 10001})
    for tag, _, caption, pos in PLATES:
        children.append({"type": "Button", "name": "plate%d" % tag, "tag": tag, "position": list(pos),
                         "normal": SCENE + "plates/plate_%d.png" % tag})
        children.append({"type": "Node", "name": "marker%d" % (tag + 2000), "tag": tag + 2000,
                         "position": [pos[0], pos[1] + 44]})
    return {"version": 1, "output": SCENE + "MainScene%d.json" % level,
            "root": {"type": "Node", "name": "MainScene%d" % level, "size": [1920, 1080], "children": children}}


def descriptions():
    """{source file: description} of every city-scene screen."""
    out = {"citymainscene%d.json" % level: _scene_screen(level) for level in range(4)}
    for wid, _, _, _, start, end in WALKERS:
        frames = [SCENE + "walkers/walker%d_%d.png" % (wid, k) for k in range(2)]
        out["citywalker%d.json" % wid] = _figure_screen("walker%d" % wid, frames, (end[0] - start[0],
                                                                                 end[1] - start[1]))
    for g in range(len(FIGURES)):
        frames = [SCENE + "npc/group%d_%d.png" % (g, k) for k in range(2)]
        out["citynpcgroup%d.json" % g] = _figure_screen("npcgroup%d" % g, frames)
    out["cityrotate.json"] = _marker_screen()
    out["cityalert.json"] = _alert_screen()
    return out


def _square(picture, side=512):
    """A picture in the top-left corner of a black square of the given side."""
    square = Image.new("RGBA", (side, side), (0, 0, 0, 255))
    square.paste(picture, (0, 0))
    return square


def city_picture(level, season):
    return _square(cityart.city_picture(PLATES, level, season, PATCH, PATCH_COLOUR))


def city_mask():
    return _square(cityart.city_mask())


def landscape(surface, winter):
    return cityart.landscape(SURFACE_COLOURS[surface], winter, 8400 + surface)


def write_pictures(out):
    mask = jpeg(city_mask())
    for level in range(4):
        for season in (0, 2, 3):
            base = PICTURES + "city/city_%d_%d" % (level, season)
            out.write_bytes(base + ".jpg", jpeg(city_picture(level, season)))
            out.write_bytes(base + "_a.jpg", mask)
    for surface in range(10):
        out.write_bytes(PICTURES + "areabk/%d.jpg" % surface, jpeg(landscape(surface, False)))
        if surface in SNOWY:
            out.write_bytes(PICTURES + "areabk/%d_1.jpg" % surface, jpeg(landscape(surface, True)))
    for tag, _, caption, _ in PLATES:
        out.write_bytes(SCENE + "plates/plate_%d.png" % tag,
                        to_canvas(cityart.plate(caption, (96, 62, 34, 255), (250, 232, 190, 255))).png())
    for wid, _, _, _, _, _ in WALKERS:
        for k in range(2):
            out.write_bytes(SCENE + "walkers/walker%d_%d.png" % (wid, k), to_canvas(cityart.walker(wid, k)).png())
    for g in range(len(FIGURES)):
        for k in range(2):
            out.write_bytes(SCENE + "npc/group%d_%d.png" % (g, k), to_canvas(cityart.townsfolk(g, k)).png())
    out.write_bytes(SCENE + "scene/bubble.png", to_canvas(cityart.bubble()).png())
    out.write_bytes(SCENE + "scene/scaffold.png", to_canvas(cityart.scaffold()).png())
    marker = Canvas(48, 48)
    marker.disc(24, 8, 6, (250, 210, 80, 255))
    marker.disc(24, 40, 4, (250, 210, 80, 160))
    out.write_bytes(SCENE + "scene/marker.png", marker.png())


def scene_list():
    """The loading screen counts one step a line: the scene files and the pictures the scene shows."""
    files = ["cityscene/MainScene%d.csb" % level for level in range(4)]
    files += ["cityscence/city/city_%d_%d.jpg" % (level, season) for level in range(4) for season in (0, 2, 3)]
    return "\n".join(files) + "\n"


def write_all(out, with_sound):
    for name, description in sorted(descriptions().items()):
        out.write_text(SOURCES + name, json.dumps(description, indent=1) + "\n")
    out.write_json("config/citymingpai.json", plate_positions())
    out.write_json("config/world/mainscenenpcinfo.txt", walker_table())
    out.write_text(SCENE + "path.txt", scene_list())
    write_pictures(out)
    if with_sound:
        import sounds
        for k, name in enumerate(SOUNDS):
            sounds.encode(out, "sound/menu/%s.ogg" % name, [330 + 55 * k, 440 + 55 * k], 0.25, 31500 + k)
