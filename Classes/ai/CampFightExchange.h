#pragma once

#include "ai/AiRecords.h"
#include "ai/CampFightDay.h"

class CWork;

// One exchange of an automatic fight as the camp module settles it (its command 3): a possible opening strike
// or special attack, every fighting army slot of each side against one slot of the other, then routs,
// destruction and the bonds of the generals who fought side by side. Every draw goes through the game's
// generator in a fixed order, so a seeded fight replays.
namespace fightexchange {

inline constexpr int kSlots = TroopsInfo::kSlots;
// Technology bonus types the formulas read are all below this.
inline constexpr int kTechTypes = 23;

// What an exchange reads of an army type. A type the table lacks counts as a class without values, so a
// snapshot with a stray type number reads nothing out of range.
struct TSlotType {
    int armyClass = 0;
    int longAttack = 0;
    int shortAttack = 0;
    int longDefense = 0;
    int shortDefense = 0;
};

TSlotType slotTypeOf(int armyType);

// The camp figures of one side: the summed technology bonuses by bonus type, the eight camp buffs and
// whether it is the player's camp. All 0 without a camp.
struct TCampFigures {
    float tech[kTechTypes] = {};
    float buff[8] = {};
    bool player = false;
};

TCampFigures campFiguresOf(const CCamp* camp);

// What the formulas derive from a slot's snapshot once: the curve of the main general's two class abilities,
// the unit's defence power and attack base, the attack's worth before the enemy's defence (u^1.5 - c) and the
// share its size gives (tanh(soldiers / 1000) x 0.9 + 0.1).
struct TSlotFigures {
    float curve = 0.0f;
    float defence = 0.0f;
    float attackBase = 0.0f;
    float attackWorth = 0.0f;
    float sizeShare = 0.0f;
    // The cube of the type's stronger attack over 65, which the side's strength adds for every fighting slot.
    float attackCube = 0.0f;
};

// One side of an exchange: the force's snapshot, what the formulas read of its types and camp, and the
// figures derived from them (prepareSide).
struct TExchangeSide {
    TroopsInfo troops;
    TSlotType types[kSlots];
    TCampFigures camp;
    TSlotFigures figures[kSlots];
};

// A missing work, or one that is not a march, reads as a side without slots. Of the generals the side holds
// what the exchanges read (aiGetGeneralFightInfo).
void readSide(CWork* work, TExchangeSide& out);
// Derives the figures of every slot from the snapshot; readSide does it, a side put together by hand needs it.
void prepareSide(TExchangeSide& side);
// Whether the slot fights: a main general, an army unit, soldiers and state 0.
bool isFighting(const TExchangeSide& side, int slot);

// The abilities an attack power reads: 0, 1, 2 of the main general, then 8, 10, 11 (of whoever is given).
struct TPowerAbilities {
    int a0 = 0;
    int a1 = 0;
    int a2 = 0;
    int a8 = 0;
    int a10 = 0;
    int a11 = 0;
};

float leadershipCurve(float s);
float defenceFactor(int ability);
// The attack base of a slot's class with its technology bonuses; 0 for other classes.
float attackBase(const TSlotType& type, int armyType, const TCampFigures& camp);
// The attack power, not truncated (the command truncates it).
float attackPower(const TSlotType& type, int armyType, const TCampFigures& camp, int exp, int morale,
                  const TPowerAbilities& abilities);
float defencePower(const TSlotType& type, const TCampFigures& camp, int exp, int morale, const GeneralInfo& main);
// What the slot's melee attack is worth against the defender's slot.
float meleeValue(const TExchangeSide& attacker, int slot, const TExchangeSide& defender, int target);

// The exchange's pieces, each one of its steps.
// 5 or 10 when the slot fights and its main or vice general has skill 5 or 10 at 50 or more; else -1.
int strikeKind(const TExchangeSide& side, int slot);
// The special attack the slot's class and generals allow (0, 2, 3, 4 or 5), or -1. Draws once when both of
// the class's skills qualify.
int specialAttackKind(const TExchangeSide& side, int slot);
// The growth of a special attack by the slot's comrades of the same type and skill: draws once for each.
float relationMultiplier(const TExchangeSide& side, int slot, int kind);
// The first non-empty entry of the slot list shuffled over its first n positions (n qualifying slots); with
// the slot-0 rule slot 0 at the front stays the target only on a draw above 0.7. -1 when none qualifies.
int chooseTarget(const bool qualifies[kSlots], bool slotZeroRule);
bool hasArchers(const TExchangeSide& side);
bool canStrike(const TExchangeSide& side);
int sideStrength(const TExchangeSide& side);

// A special attack of one of x's fighting slots on y: its kills go to the record of what y suffered.
void specialAttackOf(const TExchangeSide& x, const TExchangeSide& y, TFightDayRecord& suffered);
// The routs and destructions that the losses in the record cause the side.
void settleRouts(const TExchangeSide& side, TFightDayRecord& record);
// Main and vice general of every filled slot grow closer after the exchange.
void strengthenBonds(const TExchangeSide& side);

// One exchange: each record receives what its own side suffered.
void runExchange(const TExchangeSide& a, const TExchangeSide& b, TFightDayRecord& ra, TFightDayRecord& rb);

} // namespace fightexchange
