#include "ai/CampFightDay.h"

#include "game/CArmyUnit.h"
#include "game/CWork.h"

#include <algorithm>

namespace {

ICampFightDay* g_command = nullptr;

// A side that matches its enemy in strength loses this share of each unit's soldiers a day.
constexpr float kEvenLossShare = 0.25f;
// Every fought day costs at least this many, so that a fight of two very unequal sides still ends.
constexpr int kMinimumLoss = 50;
// A unit left with fewer soldiers breaks and leaves the fight.
constexpr int kRoutBelow = 100;
constexpr int kModuleValueStartingAtMinusOne = 27;

bool inAction(const CArmyUnit* unit)
{
    return unit && unit->state == 0 && unit->soldiers > 0;
}

int sideStrength(const CArmyUnit* const* units, int count)
{
    int total = 0;
    for (int i = 0; i < count; ++i)
        if (inAction(units[i]))
            total += std::max(1, units[i]->getStrength());
    return total;
}

// A third of the losses are wounded, the rest killed.
void fillLosses(const CArmyUnit* const* units, int count, float enemyShare, TFightDayRecord& out)
{
    for (int i = 0; i < count && i < TFightDayRecord::kUnits; ++i) {
        const CArmyUnit* unit = units[i];
        if (!inAction(unit))
            continue;
        int loss = static_cast<int>(static_cast<float>(unit->soldiers) * kEvenLossShare * 2.0f * enemyShare);
        loss = std::min(unit->soldiers, std::max(loss, kMinimumLoss));
        int hurt = loss / 3;
        out.setKilled(i, loss - hurt);
        out.setWounded(i, hurt);
        if (unit->soldiers - loss <= 0)
            out.setDestroyed(i, true);
        else if (unit->soldiers - loss < kRoutBelow)
            out.setRouted(i, true);
    }
}

int collectUnits(CWork* work, const CArmyUnit* (&units)[CTroops::kMaxArmies])
{
    int n = work->troops.usedCount();
    for (int i = 0; i < n; ++i)
        units[i] = &work->troops.units[i];
    return n;
}

ICampFightDay& standIn()
{
    static ICampFightDay command;
    return command;
}

} // namespace

TFightDayRecord::TFightDayRecord()
{
    std::fill(values, values + kSize, 0);
    values[kModuleValueStartingAtMinusOne] = -1;
}

void computeFightDayLosses(const CArmyUnit* const* first, int firstCount, const CArmyUnit* const* second,
                           int secondCount, TFightDayRecord& firstResult, TFightDayRecord& secondResult)
{
    firstResult = TFightDayRecord();
    secondResult = TFightDayRecord();
    const float a = static_cast<float>(sideStrength(first, firstCount));
    const float b = static_cast<float>(sideStrength(second, secondCount));
    const float firstShare = a + b > 0.0f ? a / (a + b) : 0.5f;
    fillLosses(first, firstCount, 1.0f - firstShare, firstResult);
    fillLosses(second, secondCount, firstShare, secondResult);
}

void applyFightDayRecord(CArmyUnit* const* units, int count, const TFightDayRecord& record)
{
    for (int i = 0; i < count && i < TFightDayRecord::kUnits; ++i) {
        CArmyUnit* unit = units[i];
        if (!unit || unit->state != 0)
            continue;
        const int killed = record.killed(i);
        const int wounded = record.wounded(i);
        if (killed > 0 || wounded > 0) {
            unit->addWounded(wounded);
            unit->addSoldiers(-(killed + wounded));
        }
        if (record.routed(i))
            unit->state = 1;
        if (record.destroyed(i)) {
            unit->state = 1;
            unit->soldiers = 0;
            unit->wounded = 0;
        }
    }
}

void ICampFightDay::fightDay(CWork* first, CWork* second, int /*firstPosition*/, int /*secondPosition*/,
                             int /*battleMap*/, TFightDayRecord& firstResult, TFightDayRecord& secondResult)
{
    firstResult = TFightDayRecord();
    secondResult = TFightDayRecord();
    if (!first || !second)
        return;
    const CArmyUnit* a[CTroops::kMaxArmies] = {};
    const CArmyUnit* b[CTroops::kMaxArmies] = {};
    computeFightDayLosses(a, collectUnits(first, a), b, collectUnits(second, b), firstResult, secondResult);
}

ICampFightDay& campFightDay()
{
    return g_command ? *g_command : standIn();
}

ICampFightDay* setCampFightDay(ICampFightDay* command)
{
    ICampFightDay* previous = g_command;
    g_command = command;
    return previous;
}
