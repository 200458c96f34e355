#!/usr/bin/python3
"""The floating name a unit shows when its general's special skill is used on the battle map is the skill's
own name: for every special skill the game floats a name of its own for (the player's and the computer's
tables of floating names), the atlas frame the game draws for it is the one the generator names after it.

Usage: /usr/bin/python3 tests/data/check_skill_names.py <repo>
"""

import os
import re
import sys


def source(repo, rel):
    with open(os.path.join(repo, rel), encoding="utf-8") as f:
        return f.read()


def numbers(text):
    return [int(n) for n in re.findall(r"-?\d+", text)]


def game_frame_of(repo):
    """The game's index -> frame map of the skill-name atlas (map/CFloatingTexts.cpp)."""
    text = source(repo, "Classes/map/CFloatingTexts.cpp")
    first = numbers(re.search(r"kFirstFrames\[48\] = \{([^}]*)\}", text).group(1))
    runs = numbers(re.search(r"kRuns\[\] = \{(.*?)\};", text, re.S).group(1))
    runs = [runs[i:i + 4] for i in range(0, len(runs), 4)]

    def frame(index):
        if 0 <= index < len(first):
            return first[index]
        for lo, hi, start, step in runs:
            if lo <= index <= hi:
                return start + step * (index - lo)
        return None
    return frame


def own_indices(repo):
    """skill -> floating index, for the skills both tables float a name of their own for (index = skill + offset)."""
    player = numbers(re.search(r"kSpans\[\] = \{(.*?)\};", source(repo, "Classes/map/CPlayerPhase.cpp"),
                               re.S).group(1))
    player = [player[i:i + 4] for i in range(0, len(player), 4)]
    ai = numbers(re.search(r"kAnnouncements\[\] = \{(.*?)\};",
                           source(repo, "Classes/ai/battle/SpecialSkillAnnouncement.cpp"), re.S).group(1)
                 .replace("kNoText", "-1"))
    ai = [ai[i:i + 5] for i in range(0, len(ai), 5)]
    by_player = {k: k + text for lo, hi, text, step in player if step == -2 for k in range(lo, hi + 1)}
    by_ai = {k: k + offset for lo, hi, text, offset, _ in ai if text == 0 for k in range(lo, hi + 1)}
    return {k: i for k, i in by_player.items() if by_ai.get(k) == i}


def main():
    repo = sys.argv[1] if len(sys.argv) > 1 else "."
    sys.path.insert(0, os.path.join(repo, "tools/worldgen"))
    import battlesprites
    import skillnames
    frame_of = game_frame_of(repo)
    names = battlesprites.skill_frame_names()
    wrong = []
    for skill, index in sorted(own_indices(repo).items()):
        frame = frame_of(index)
        shown = names.get(frame)
        if shown != skillnames.special_name(skill):
            wrong.append("special skill %d floats frame %s, drawn as %r, not %r"
                         % (skill, frame, shown, skillnames.special_name(skill)))
    for line in wrong:
        print(line)
    if wrong or len(own_indices(repo)) < 40:
        return 1
    print("every special skill's own floating name is its name")
    return 0


if __name__ == "__main__":
    sys.exit(main())
