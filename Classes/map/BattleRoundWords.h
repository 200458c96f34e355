#pragma once

// The words the round machine, the battle day start and the round events keep on the battle layer between
// calls: the machine's state and clock, one slot per long step it runs, and the flags special skills raise for
// the next round's events. Set-up and the tear-down put them back to these values.

#include "map/IBattleRoundParts.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class CMapSprite;
class CMapTile;

// Reinforcement arrivals, in the order the events field them.
enum EReinforcementKind {
    kReinforceShujing = 0, // side 1 around a fixed tile (skill type 111)
    kReinforceLingyu = 1,  // side 1 around general 9608's unit (skill type 116)
    kReinforceQiangzu = 2, // side 0, a value, an anchor and a number of units (skill types 127, 161)
    kReinforceSaDcb = 3,   // side 0, a value and an anchor (skill types 143, 206)
    kReinforceQgJn = 4,    // side 0 around the unit whose equipment effect 38 calls it (the opening)
    kReinforceKinds = 5,
};

struct TBattleRoundWords {
    // The round machine's first state, and the state that checks whether the battle is decided.
    static constexpr int kStateRoundStart = 0;
    static constexpr int kStateResult = 8;

    int state = 0;
    // Seconds of battle time the machine has been stepped, and the end of a timed wait.
    double clock = 0.0;
    double deadline = 0.0;
    std::array<std::unique_ptr<IRoundAction>, static_cast<std::size_t>(ERoundAction::Count)> slots;
    // The strength the opening morale wave takes on its first step only.
    int waveStrength = 0;
    int playerPhaseBegun = 0;
    // Set at every unit's round upkeep; the attack resolution reads and clears it.
    int firstAttackOfRound = 0;

    std::array<int, kReinforceKinds> reinforce{};
    std::array<int, kReinforceKinds> reinforceValue{};
    std::array<CMapTile*, kReinforceKinds> reinforceAnchor{};
    int reinforceCount = 0; // kind 2: the number of units, at least 1
    // Units the last arrival created but could not place (parked in the object pool).
    int unplacedReinforcements = 0;
    int phoenixFire = 0;
    int xuanWu = 0;
    int xuanWuPattern = 0;
    std::array<int, 2> accidentDeaths{};
    // Units the thunder and the striking events took this round; the morale wave after them reads them.
    int thunderLoss = 0;
    int strikeLoss = 0;

    // The day start's words.
    int dayCountdown = 0;
    CMapSprite* unit9597 = nullptr;
    int activitySixFallen = 0;
    int activityBonusGiven = 0;
    std::vector<CMapSprite*> areaAttackers;
    std::vector<CMapSprite*> areaHits;
};

// Online battles install the operation's seed before each step that draws; nothing starts one yet, and an
// offline battle draws straight from the game generator.
inline void ReseedRoundDraws() {}
