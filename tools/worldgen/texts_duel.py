"""Texts of the duel preparation and duel screens and of the tournament: the move names (4001 + move), the
descriptions of each move and signature attack, the remaining ability labels, the watch question, the match
log lines, the award and the tournament's rules.

Each text takes exactly the conversions the screen fills in.
"""

DUEL = {
    4001: "Stand",
    4002: "Slash",
    4003: "Seize",
    4004: "Heavy",
    4005: "Thrust",
    4006: "Sweep",
    4007: "Guard",
    # 4008, the flee's name, is the fight question's "Settle at once".
    4009: "Fled",
    4010: "Caught",
    4011: "Dodge",
    4012: "Opening strike",
    4013: "Opening kill",
    4056: "A quick cut that beats any basic attack.",
    4057: "Strong against thrust, sweep and guard.",
    7025: " ",
    4058: "Drag the opponent from his horse.",
    # 4059 is the face editor's "---".
    4060: "Loses to a slash.",
    4061: "A slow blow with the full weight of the weapon.",
    4062: "Beats seize and the basic attacks.",
    4063: "Usable once a duel.",
    4064: "Thrust: a basic attack for any round.",
    4065: "Beats a sweep, loses to a guard.",
    4066: "A blade fighter's strike.",
    4067: "Sweep: a basic attack for any round.",
    4068: "Beats a guard, loses to a thrust.",
    4069: "A spear fighter's strike.",
    4070: "Guard: a basic attack for any round.",
    4071: "Beats a thrust, loses to a sweep.",
    4072: "A bow fighter's strike.",
    4073: "Turn the horse and ride away from the duel.",
    8261: "Watch the duel?",
    71692: "%s defeats %s.",
    71693: "%s defeats %s in the final and wins the tournament!",
    71677: "%s is the champion of the tournament and wins %s.",
    71724: "Sixteen generals meet in the tournament.",
    71725: "Each match is a duel; the loser leaves the tournament.",
    71726: "The winners fight on, round by round, until the final.",
    71727: "Take part with one of your generals and fight his duels yourself,",
    71728: "or let the tournament be decided at once.",
    71729: "The champion's camp wins a prize from the prize list,",
    71730: "the runner-up's camp a piece of gear.",
}


def add_duel_texts(t):
    for k, v in DUEL.items():
        t.add(k, v)
