"""The sprite sheets that the caching screen loads before the title menu and the NPC task list read at start-up.

Each element, city-area and city-line sheet is a small atlas of captioned frames named after its sheet. The
caching screen preloads a sheet's picture by its bare name through the "res" search path, and its property list
names the same picture relative to the list's own folder, so both reads find one file: res/<sheet>.png.
"""

from pictures import PANEL, PALE, WARM, Sheet
from png import labelled

LANGUAGE = "en"


def element_sheet_names():
    """The element sheets in the order the caching screen loads them."""
    names = ["Plist%03d" % n for n in range(1, 34) if n not in (26, 27, 28)]
    names += ["Plist037", "Plist038"] + ["Plist_%d_%s" % (n, LANGUAGE) for n in (100, 101, 102)]
    return names + ["Plist_huapai_4", "Plist039", "Plist040"]


def sheet_frames(name, count, fill):
    """count captioned frames "<name>/<k>.png" of one sheet."""
    return [("%s/%d.png" % (name, k), labelled(48, 32, "%s %d" % (name[-3:], k), fill)) for k in range(1, count + 1)]


def write_sheet(out, folder, name, frames):
    sheet = Sheet(256)
    for frame, pic in frames:
        sheet.add(frame, pic)
    depth = folder.count("/") + 1
    sheet.write(out, "res/%s/%s.plist" % (folder, name), "res/%s.png" % name, texture="../" * depth + name + ".png")


def write_all(out, world):
    for i, name in enumerate(element_sheet_names()):
        write_sheet(out, "elements/plist", name, sheet_frames(name, 2 + i % 3, [PANEL, WARM, PALE][i % 3]))
    for k in (1, 2):
        name = "CityArea_%d" % k
        areas = [("%s/%d.png" % (name, a), labelled(64, 40, area, WARM)) for a, area in enumerate(world["areas"])]
        write_sheet(out, "worldmap/cityarea", name, areas)
    write_sheet(out, "worldmap/cityline", "CityLine", sheet_frames("CityLine", 4, PALE))
