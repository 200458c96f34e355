"""The sample duel models: for each, two or three picture sheets that together list every clip's frames for both
sides' sets (r_ and b_), one picture per sheet of a rider's four gallop poses (with, where the sheet holds the
race's horseback clips, the coat layer the race tints), and the anchor file maodian.xml whose clip elements hold
exactly the clip table's frame counts. A few sample generals are given the models (stage keys a17 and a24).
"""

import riders

# Stage index into the game's duel model table, folder name, solo type, coat colour, horse.
MODELS = [(8, "orvald", 0, (150, 60, 50, 255), riders.BAY), (9, "tarquen", 1, (50, 90, 150, 255), riders.GREY),
          (10, "ysmera", 2, (70, 130, 70, 255), riders.BAY)]

# Clip names and frame counts of the duel's clip table (the two death clips share one name and length).
CLIPS = [("stand", 36), ("start", 36), ("run", 36), ("burst", 36), ("arrow", 36), ("darts", 36), ("attack0", 36),
         ("attack1", 36), ("attack2", 36), ("dodge", 36), ("death", 127), ("turnroundarrow", 36),
         ("turnrounddarts", 36), ("end", 64), ("turnback", 73), ("secdead", 36), ("deadend", 36),
         ("dragattack", 36), ("dragswordrun", 36), ("rotateattack", 36), ("rotateswordrun", 36), ("maindead", 36),
         ("capturedead", 36)]
LONG_CLIPS = {"death", "end", "turnback"}

CELL_W, CELL_H, CELLS = riders.CELL_W, 64, 4
# The hooves stand on the anchors' height above the cell's bottom edge.
FOOT = 5


def duel_model_of(general_id):
    """(stage index, solo type) for the generals who duel with a sample model, else None."""
    for index, _, solo, _, _ in MODELS:
        if general_id % 25 == index:
            return index, solo
    return None


def solo_type_of(general_id):
    model = duel_model_of(general_id)
    # The duel knows three solo types, one for each basic attack it makes a signature of.
    return model[1] if model else general_id % 3


def sheets_of(model_number):
    """Which clips each sheet lists: r_ and b_ apart, and for the second model the long clips in a third sheet."""
    three = model_number == 1
    sheets = [[], []] + ([[]] if three else [])
    for letter_number, letter in enumerate("rb"):
        for name, count in CLIPS:
            target = 2 if three and name in LONG_CLIPS else letter_number
            sheets[target].append(("%s_%s" % (letter, name), count))
    return sheets


def has_coat(clip):
    """The race lays a coat layer over the horseback clips it plays."""
    return clip in riders.RACE_ACTIONS


def sheet_plist(folder, clips, texture):
    frames = []
    for clip, count in clips:
        for c in range(count):
            x = (c % CELLS) * CELL_W
            frames.append(("%s/%s/bin/%03d.png" % (folder, clip, c), x, 0, CELL_W, CELL_H))
            if has_coat(clip):
                frames.append((riders.COAT_FRAME % (folder, clip, c), x, CELL_H, CELL_W, CELL_H))
    return riders.frames_plist(frames, texture)


def anchor_file():
    """One top-level element per clip of both sets; the feet stand a little above the picture's bottom edge."""
    lines = []
    for letter in "rb":
        for name, count in CLIPS:
            clip = "%s_%s" % (letter, name)
            children = ['<%s value="0.5,%.2f"/>' % ("header" if c == 0 else "frame", 0.08 + 0.01 * (c % 4))
                        for c in range(count)]
            lines.append("<%s>%s</%s>" % (clip, "".join(children), clip))
    return "\n".join(lines) + "\n"


def write_all(out):
    anchors = anchor_file()
    for number, (_, folder, _, colour, horse) in enumerate(MODELS):
        base = "res/generalactionimage/%s/" % folder
        for sheet_number, clips in enumerate(sheets_of(number)):
            texture = "solo_%02d.png" % sheet_number
            coat = any(has_coat(clip) for clip, _ in clips)
            out.write_bytes(base + texture, riders.rider_sheet(colour, horse, CELL_H, FOOT, coat).png())
            out.write_text(base + "solo_%02d.plist" % sheet_number, sheet_plist(folder, clips, texture))
        out.write_text(base + "maodian.xml", anchors)
