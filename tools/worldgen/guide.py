"""The tutorial's data: the tutorial stage "expo_v2" (the sample world in a folder of its own, listed among
the stories with a story type no stage list shows), the two tutorial files config/guide/guide_maincity.txt
and guide_section2.txt, the page guides' script image config/guide/guide_pages.bin, their texts and the
spotlight's pointer frames."""

import copy
import struct

import stage

TUTORIAL_STAGE = "expo_v2"
# No tab of the stage list shows this story type: the tutorial stage is reached from the tutorial selection.
TUTORIAL_STORY_TYPE = 9
# The camp the player leads in the tutorial game.
TUTORIAL_CAMP = 1
QUIT_TEXT = 86434

TEXTS = {
    QUIT_TEXT: "The tutorial ends here. The title awaits you; start a campaign of your own whenever you like.",
    86440: "Welcome to Varkelm. I will show you how a realm is run from this desk.",
    86441: "The events button gathers the month's news. Press it.",
    86442: "Here are the city's details and the intelligence reports, side by side.",
    86443: "This panel shows the city you are looking at. Click anywhere to go on.",
    86444: "Our treasury holds a few gifts for you, and more visitors will call.",
    86445: "The world map shows every realm. Its button sits here.",
    86446: "Envoys carry your word to other lords.",
    86447: "A game of cards passes an evening in the hall.",
    86448: "That is all for the main city. Good luck, my lord.",
    86450: "This time we follow a whole campaign month.",
    86451: "The turn button ends your month; the other realms move after you.",
    86452: "A duel of cards with a rival lord: watch how it goes.",
    86453: "The leaf cards are dealt.",
    86454: "The leaf-card result is read out.",
    86455: "Each card counts for its suit.",
    86456: "The highest hand takes the pot.",
    86457: "Now the game is over and the campaign goes on.",
    86458: "The campaign tutorial is over. Rule well.",
}

# The page guides: what a help button or a page's first visit asks the guide script to show.
GUIDE_SPEAKER = 9045
WORLD_MAP_GUIDE = 34
WORLD_MAP_QUESTION = 86460
WORLD_MAP_TELL = 86461
WORLD_MAP_LATER = 86462
WORLD_MAP_ANSWER = 86463
TEXTS.update({
    WORLD_MAP_QUESTION: "This map shows every realm of Varkelm. Shall I tell you how to read it?",
    WORLD_MAP_TELL: "Tell me",
    WORLD_MAP_LATER: "Not now",
    WORLD_MAP_ANSWER: "Each banner names the lord who holds the city beneath it, and the roads between the cities "
                      "are the ways armies march. Click a city to see its details; the panel on the right chooses "
                      "what the map shows. Click anywhere to go on.",
})


def row(step_id, function, p0="", p1="", p2="", p3="", p4="", enable=1):
    return {"ID": step_id, "Function": function, "Enable": enable, "Parame0": str(p0), "Parame1": str(p1),
            "Parame2": str(p2), "Parame3": str(p3), "Parame4": str(p4)}


def main_city_rows():
    """Over the sample main screen: every action once, with node names of maincity.csb."""
    return [
        row(1, "talk", 86440, p4=1),
        row(2, "locksel", "shijian", p4=1),
        row(3, "talk", 86442),
        row(4, "lockrange", "detailed", "qingbao", p4=1),
        row(5, "lock", "citypanel"),
        row(6, "talk", 86444),
        row(7, "additem", 1, 64, 2),
        row(8, "additem", 1, 1, 1),
        row(9, "lockandtalk", "mapbutton", "", 86445, "lock", 1),
        row(10, "open", "CWorldUI_0"),
        row(11, "close", "CWorldUI_0"),
        row(12, "setgeneralicon", 9045),
        row(13, "talk", 86446),
        row(14, "openinterface", 1),
        row(15, "talk", 86447),
        row(16, "openinterface", 2, p4=1),
        row(17, "openinterface", 3),
        row(18, "talk", 86448, enable=0),
        row(19, "quittutorial", QUIT_TEXT),
    ]


def section_two_rows():
    """The second tutorial: the flower-card game of step 167 skips the five leaf-card steps after it."""
    return [
        row(160, "talk", 86450, p4=1),
        row(161, "locksel", "turnbased", p4=1),
        row(162, "talk", 86451),
        row(163, "openinterface", 0),
        row(164, "lockandtalk", "camp_button", "", 86446, "talk"),
        row(165, "lockandtalk", "detailed", "qingbao", 86442, "lockrange"),
        row(166, "talk", 86452),
        row(167, "openinterface", 2),
        row(168, "talk", 86453),
        row(169, "openinterface", 3),
        row(170, "talk", 86454),
        row(171, "talk", 86455),
        row(172, "talk", 86456),
        row(173, "talk", 86457),
        row(174, "lockandtalk", "citypanel", "", 86443, "lock"),
        row(175, "unknownstep", "none", enable=0),
        row(176, "quittutorial", 86458),
    ]


# The script machine's words: the header of an "LDld" image and the base instructions the guide script uses
# (an instruction with an operand takes two words; a branch's operand is the word index of its target).
IMAGE_MAGIC = 0x646C444C
# The word the last return lands on.
EXIT_OPCODE = 43
OPCODES = {"SYSTEMCALL": 4, "POP": 6, "LOAD4": 10, "ENTER": 39, "CONST": 40, "LOCAL": 41, "LEAVE": 42, "EQ": 44,
           "NE": 45, "ARG": 61}
WITH_OPERAND = {"ENTER", "CONST", "LOCAL", "LEAVE", "EQ", "NE", "ARG"}


def assemble(lines):
    """(opcode name, operand) pairs and "label:" strings into code words."""
    labels, index = {}, 0
    for line in lines:
        if isinstance(line, str):
            labels[line[:-1]] = index
        else:
            index += 2 if line[0] in WITH_OPERAND else 1
    words = []
    for line in lines:
        if isinstance(line, str):
            continue
        words.append(OPCODES[line[0]])
        if line[0] in WITH_OPERAND:
            operand = line[1]
            words.append(labels[operand] if isinstance(operand, str) else operand)
    return words


def script_image(code, further_data):
    """The image: header, code, no initial data; the further data starts as zeros."""
    header = struct.pack("<10i", IMAGE_MAGIC, 1, 0, 4 * len(code), 0, further_data, 0, 0, 0, EXIT_OPCODE)
    return header + struct.pack("<%di" % len(code), *code)


# The guide script's own memory: the speaker's record from system call 26, then three text buffers of the
# 2048 bytes system call 108 may fill.
SPEAKER_RECORD = 16
TEXT_BUFFERS = [1024, 3072, 5120]
SCRIPT_DATA = 7168
FRAME = 40
# The talk panel's place over the box's mask (the 1920 x 1080 design space), left of the world screen's city
# details, and its layer above the pictures.
TALK_X, TALK_Y, TALK_Z = 100, 40, 30


def system_call(number, *arguments):
    lines = []
    for k, value in enumerate(arguments):
        lines += value if isinstance(value, list) else [("CONST", value)]
        lines.append(("ARG", 8 + 4 * k))
    return lines + [("CONST", -number), ("SYSTEMCALL",), ("POP",)]


def guide_talk(text_id):
    """A fresh box with the guide speaking one text."""
    return (system_call(111) + system_call(26, GUIDE_SPEAKER, SPEAKER_RECORD) +
            system_call(108, text_id, TEXT_BUFFERS[0]) +
            system_call(113, [("CONST", SPEAKER_RECORD), ("LOAD4",)], TEXT_BUFFERS[0], TALK_X, TALK_Y, TALK_Z))


def guide_pages_code():
    """Command 0 (a guide number): the world map's guide asks whether to explain the map. Command 1 (the
    answer's value): 1 explains it, any other answer closes the box. Command 2 (the player goes on) closes it.
    A guide number the script has nothing for answers 0 and shows nothing."""
    command = [("LOCAL", FRAME + 8), ("LOAD4",)]
    argument = [("LOCAL", FRAME + 12), ("LOAD4",)]
    done = [("CONST", 1), ("LEAVE", FRAME)]
    return assemble(
        [("ENTER", FRAME)] + command + [("CONST", 0), ("EQ", "start")] + command +
        [("CONST", 1), ("EQ", "answer")] + command + [("CONST", 2), ("EQ", "close")] +
        [("CONST", 0), ("LEAVE", FRAME)] +
        ["start:"] + argument + [("CONST", WORLD_MAP_GUIDE), ("NE", "nothing")] + guide_talk(WORLD_MAP_QUESTION) +
        system_call(108, WORLD_MAP_TELL, TEXT_BUFFERS[1]) + system_call(108, WORLD_MAP_LATER, TEXT_BUFFERS[2]) +
        system_call(116, TEXT_BUFFERS[1], 1, TEXT_BUFFERS[2], 2) + system_call(109) + done +
        ["answer:"] + argument + [("CONST", 1), ("NE", "close")] + guide_talk(WORLD_MAP_ANSWER) + system_call(109) +
        done +
        ["close:"] + system_call(110) + done +
        ["nothing:", ("CONST", 0), ("LEAVE", FRAME)])


def pointer_frames():
    """The spotlight's pointer: twelve frames "elements/a1/000000.png" to "000011.png"."""
    return ["%06d" % k for k in range(12)]


def add_texts(texts):
    for text_id, words in TEXTS.items():
        texts.add(text_id, words)


def tutorial_world(world):
    tutorial = copy.deepcopy(world)
    tutorial["meta"]["stage"] = TUTORIAL_STAGE
    tutorial["meta"]["stageTitle"] = "The Varkelm Tutorial"
    tutorial["meta"]["stageGuid"] = "7A3C19E05B2D4F82"
    # The tutorial's errand (mission 44) is the only streets errand its capital can be offered: the other ones
    # want streets below their limit.
    capital = next(c["capital"] for c in tutorial["camps"] if c["id"] == TUTORIAL_CAMP)
    next(c for c in tutorial["cities"] if c["id"] == capital)["safeStreets"] = True
    return tutorial


def story_entry():
    """The tutorial stage's row of story/storyconfig.xml."""
    return {"time": 2, "storyType": TUTORIAL_STORY_TYPE, "path": TUTORIAL_STAGE, "cinematics": 0}


def write_all(out, world):
    out.write_rows("config/guide/guide_maincity.txt", "guide", main_city_rows())
    out.write_rows("config/guide/guide_section2.txt", "guide", section_two_rows())
    out.write_bytes("config/guide/guide_pages.bin", script_image(guide_pages_code(), SCRIPT_DATA))
    tutorial = stage.Stage(tutorial_world(world))
    folder = "story/%s/" % TUTORIAL_STAGE
    out.write_text(folder + "stage.xml", tutorial.stage_xml())
    out.write_text(folder + "summary.xml", tutorial.summary_xml())
    out.write_text(folder + "language_en.txt", tutorial.story_texts())
