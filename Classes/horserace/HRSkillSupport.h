#pragma once

#include "horserace/CHREffect.h"

#include "math/Vec2.h"

#include <vector>

class CHorseRacePlayer;

// What the race skills share: their costs, the riders they pick from the current race, and the buffs,
// effects and log records they make.

// The mana cost of a skill kind in units of 10,000; 0 for the base's own kind 18 and any other number.
int raceSkillCost(int kind);

using HRRiders = std::vector<CHorseRacePlayer*>;

// The current race's ranking (leader first) and rider list (lane order); empty without a race.
HRRiders raceRanking();
HRRiders raceRiders();
// 0 for the leader.
int raceRankOf(const CHorseRacePlayer* rider);
// From the leader to the rider right ahead of him.
HRRiders ridersAhead(const CHorseRacePlayer* caster);
// From the rider right behind him to the last.
HRRiders ridersBehind(const CHorseRacePlayer* caster);
// Everyone but him, in ranking order or in rider order.
HRRiders rivalsByRank(const CHorseRacePlayer* caster);
HRRiders rivalsByLane(const CHorseRacePlayer* caster);
// A uniform shuffle on the process's runtime generator (kept apart from the game's generator).
void shuffleRiders(HRRiders& riders);

// The caster's skill power as a float, so fractions of it are taken in single precision.
float skillPowerOf(const CHorseRacePlayer* rider);
// The amount fraction x truncated toward zero.
int wholeAmount(float x);
// The share of a maximum mana, truncated. The share is taken first, so that ability 60 takes exactly 12 % of
// 1,000,000 (the product first would round 6e11 in single precision and give one unit less).
int manaShare(int maxMana, float share);
int addOwnBuff(CHorseRacePlayer* rider, const char* name, int type, int value, float duration);
int addHostileBuff(CHorseRacePlayer* rider, const char* name, int type, int value, float duration);
void playOneShot(const char* name, CHorseRacePlayer* rider);
// The projectiles of one cast: their targets, and how many are still flying.
struct HRVolley {
    HRRiders targets;
    int pending = 0;

    // One one-shot effect of the name on each target, each ending in done; false when there is no target.
    bool fire(const char* name, const CHREffect::Completion& done);
    // One has landed; true for the last.
    bool land() { return --pending == 0; }
};
void logCast(int kind, CHorseRacePlayer* caster, const HRRiders& targets);
// The point on the target's lane level with the caster.
cocos2d::Vec2 pointLevelWith(const CHorseRacePlayer* caster, const CHorseRacePlayer* target);
