"""The journeys play the game as a person does: after a journey's start step (a new game, a sample campaign or
the title), its body only presses and types on what is drawn (through the harness and the shared steps) and
reads the records to check what came of it. This check reads every journey's source and names each write into
a record and each call of a rule's or a screen's method that changes something, after the start step. A
journey that still arranges its world stands in ARRANGING below with the reason; once it plays by input alone
its entry must go, and the check says so.

Run: check_journey_play.py <source dir>"""

import pathlib
import re
import sys

JOURNEYS = "tests/render/journey"

# The journeys that still arrange the world by code after their start, by their tag (journey::Journey j("tag")),
# each with what it arranges and why play does not reach it yet.
ARRANGING = {}

# The start steps: what comes after the first of them is play.
START = re.compile(r"\b(startNewGame|startNewGameWithSettings|startSampleCampaign|startSampleCampaignAs|continueFromTheTitle)\s*\(")
TAG = re.compile(r"journey::Journey\s+\w+\s*\(\s*\"([^\"]+)\"")
TEST_START = re.compile(r"^TEST(_F)?\s*\(")

# Calls through the harness (j.), the journey's own steps (journey::) and the checks do not arrange anything.
MUTATING = re.compile(
    r"(?:->|\.|::)\s*((?:set|add|remove|start|run|reset|load|place|give|take|worsen|improve|layout|on[A-Z]\w*|pick|"
    r"create|send|apply|clear|make|put|equip|move|raise|lower|change|choose|finish|cancel|open|show|close|"
    r"capture|grant|spend|pay|receive|bind|seat|mark)(?:[A-Z0-9_]\w*)?)\s*\(")
# Names of that spelling that only find a control or a figure.
GETTER = re.compile(r"(Button|Count|List|Panel|Box|Tab|Icon|Text|Texts|Kind|Picture|Portrait|Head|Slot|Row)$")
ASSIGNMENT = re.compile(r"(?:->|\.)\s*\w+(?:\[[^\]]*\])*\s*(?:[-+*/|&]?=)(?!=)")
# Read-only calls of the same spelling (queries the checks use).
ALLOWED_CALLS = {"runUntil", "runDaysUntil", "showsText", "startNewGame", "startSampleCampaign",
                 "startSampleCampaignAs"}
# The big map's view is moved as a player moves it (its overview, a drag, the keys, the wheel), in the journeys and
# in the steps they share alike: a view set by a call shows cities no press brought into sight.
VIEW_SETTERS = re.compile(r"(?:->|\.)\s*(setCentre|clampView|setZoom)\s*\(")
# The harness's record of opened pages is the test's own instrument.
INSTRUMENTS = re.compile(r"recordingOpener\(\)\.clear\(\)")


def strip(line):
    line = re.sub(r"\"(?:\\.|[^\"\\])*\"", "\"\"", line)
    return line.split("//", 1)[0]


FUNCTION = re.compile(r"^[A-Za-z_][\w:<>,*& ]*[\s*&](\w+)\s*\([^;]*$")


def helpers(lines):
    """The file's own functions outside the tests, by name, with their bodies' lines."""
    found, name, body = {}, None, []
    for number, line in enumerate(lines, 1):
        if name is None:
            match = FUNCTION.match(line)
            if match and not TEST_START.match(line):
                name, body = match.group(1), []
            continue
        body.append((number, line))
        if line.startswith("}"):
            found[name] = body
            name = None
    return found


def journeys(source):
    """Yields (file, tag, [(line number, code)], helpers) for each journey test, the lines after its start step
    and the file's helpers that arrange the world."""
    for path in sorted((source / JOURNEYS).glob("test_journey_*.cpp")):
        lines = path.read_text(encoding="utf-8").splitlines()
        own = {name for name, body in helpers(lines).items() if arranging(body, set())}
        tests, current = [], None
        for number, line in enumerate(lines, 1):
            if TEST_START.match(line):
                current = {"tag": None, "lines": [], "started": False}
                tests.append(current)
                continue
            if current is None or not line.startswith(" ") and not TEST_START.match(line) and line.startswith("}"):
                if current is not None and line.startswith("}"):
                    current = None
                continue
            if current["tag"] is None and TAG.search(line):
                current["tag"] = TAG.search(line).group(1)
            if not current["started"]:
                current["started"] = bool(START.search(line))
                continue
            current["lines"].append((number, line))
        for test in tests:
            if test["tag"] and test["started"]:
                yield path.name, test["tag"], test["lines"], own


def arranging(lines, own):
    found = []
    for number, raw in lines:
        code = strip(raw)
        if not code.strip():
            continue
        for name in own:
            if re.search(r"(?<![\w.>:])%s\s*\(" % name, code):
                found.append((number, name + "()"))
        for call in MUTATING.finditer(code):
            prefix = code[:call.start()]
            name = call.group(1)
            owner = re.search(r"(\w+)\s*$", prefix)
            if name in ALLOWED_CALLS or GETTER.search(name) or INSTRUMENTS.search(code):
                continue
            # Emptying a container of the test's own is no arranging; a manager's clear is.
            if name == "clear" and not re.search(r"(\)|->)\s*$", prefix.rstrip(".")) and "::" not in prefix[-2:]:
                continue
            if owner and owner.group(1) in ("j", "journey", "std") and code[call.start():].lstrip()[:1] in ".:":
                continue
            found.append((number, call.group(1) + "()"))
        # A write into a record reached through a pointer or a call (capital->money, theSetInfo().mode); a local
        # value of the test's own is no record.
        assigned = ASSIGNMENT.search(code)
        if assigned:
            target = code[:assigned.end()]
            if "->" in target or ")." in target:
                found.append((number, "record write"))
    return found


def view_setters(source):
    """Each call that sets the big map's view in a journey or a shared step, as (file, line number, name)."""
    for path in sorted((source / JOURNEYS).glob("*.[ch]*")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for call in VIEW_SETTERS.finditer(strip(line)):
                yield path.name, number, call.group(1)


def main():
    source = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    failures = ["%s: line %d sets the big map's view by %s(); press its overview or drag the map" % found
                for found in view_setters(source)]
    seen = set()
    for name, tag, lines, own in journeys(source):
        seen.add(tag)
        found = arranging(lines, own)
        if found and tag not in ARRANGING:
            shown = ", ".join("line %d %s" % f for f in found[:6])
            failures.append("%s: journey \"%s\" arranges the world after its start: %s" % (name, tag, shown))
        elif not found and tag in ARRANGING:
            failures.append("%s: journey \"%s\" plays by input alone now: take it off the list" % (name, tag))
    for tag in sorted(set(ARRANGING) - seen):
        failures.append("journey \"%s\" of the list exists no more" % tag)
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print("%d journeys checked, %d still arrange their world" % (len(seen), len(ARRANGING)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
