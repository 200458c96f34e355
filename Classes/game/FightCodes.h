#pragma once

// The camps' answers to a fight work's questions.
enum EFIGHTWORKQUERYCODE : int {
    FWQ_PENDING = 1,
    FWQ_NO_RESISTANCE = 4,
    FWQ_RESIST = 5,
    // The troop dispatch came back without a force: the city stands with its garrison alone.
    FWQ_NO_FORCE_SENT = 6,
    FWQ_GARRISON = 7,
    FWQ_RETREAT = 8,
    FWQ_GO_ON = 9,
    FWQ_NO_ANSWER = 10,
    FWQ_AUTO_FIGHT = 11,
    FWQ_BATTLE_MAP = 12,
    // The player gives the city up: its officers leave for the capital.
    FWQ_ABANDON = 13,
    FWQ_HOLD = 14,
    FWQ_ACKNOWLEDGED = 15,
    FWQ_OWN_CAMP_GONE = 16,
    // The same code as the player's choice of a fight settled at once.
    FWQ_AT_ONCE = 16,
    FWQ_NO_OPINION = 1000,
};

// A battle-map fight day seen from the attacker.
enum EFIGHTRESULT : int {
    FR_UNDECIDED = 1,
    FR_ATTACKER_LOST = 2,
    FR_ATTACKER_WON = 3,
    FR_DAY_OVER = 4,
    FR_FINISH_AUTOMATICALLY = 5,
};
