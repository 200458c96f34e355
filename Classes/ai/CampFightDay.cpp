/*
 * Turns exchanges between fight works into losses on their army units. fightWorksOneDay picks the
 * pairs, has the current command fill one record for each side and applies both before the next
 * pair meets. A command set through setCampFightDay replaces only the exchange; pairing and
 * applying stay the same.
 */
#include "ai/CampFightDay.h"

#include "ai/CampFightExchange.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"

#include <algorithm>
#include <utility>

namespace {

ICampFightDay* g_command = nullptr;

constexpr int kEventStartsAtMinusOne = TFightDayRecord::kEventKind;

ICampFightDay& moduleCommand()
{
    static ICampFightDay command;
    return command;
}

} // namespace

TFightDayRecord::TFightDayRecord()
{
    std::fill(values, values + kSize, 0);
    // Must follow the fill, which would leave 0 here instead of the mark for no event.
    values[kEventStartsAtMinusOne] = -1;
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
            // The wounded leave the ranks as well: 30 killed and 20 wounded take 50 from the
            // soldiers and add 20 to the wounded.
            unit->addSoldiers(-(killed + wounded));
        }
        if (record.routed(i))
            unit->state = 1;
        // Comes after the losses so that it also clears the wounded just added.
        if (record.destroyed(i)) {
            unit->state = 1;
            unit->soldiers = 0;
            unit->wounded = 0;
        }
    }
}

void applyFightDayRecord(CWork* work, const TFightDayRecord& record)
{
    if (!work)
        return;
    CArmyUnit* units[TFightDayRecord::kUnits] = {};
    // These point into the work itself, so the losses land on its own units and not on a copy.
    for (int i = 0; i < TFightDayRecord::kUnits; ++i)
        units[i] = &work->troops.units[i];
    applyFightDayRecord(units, TFightDayRecord::kUnits, record);
}

void ICampFightDay::fightDay(CWork* first, CWork* second, int /*firstPosition*/, int /*secondPosition*/,
                             int /*battleMap*/, TFightDayRecord& firstResult, TFightDayRecord& secondResult)
{
    // The sides are large records: kept off the stack of the fight's day step.
    static fightexchange::TExchangeSide a;
    static fightexchange::TExchangeSide b;
    // The static sides still hold the previous exchange, so both are read anew before each run. A
    // nested call would overwrite them.
    fightexchange::readSide(first, a);
    fightexchange::readSide(second, b);
    fightexchange::runExchange(a, b, firstResult, secondResult);
}

void fightWorksOneDay(const std::vector<CWork*>& attacking, const std::vector<CWork*>& defending, int attackerPosition,
                      int defenderPosition, int battleMap)
{
    if (attacking.empty() || defending.empty())
        return;
    // Index 0 is a side's own work and 1 its reinforcement. The order matters: one attacker
    // against two defenders meets defending[1] first, and its losses are already applied when it
    // meets defending[0].
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    if (attacking.size() >= 2 && defending.size() >= 2)
        pairs = {{1, 1}};
    else if (defending.size() >= 2)
        pairs = {{0, 1}, {0, 0}};
    else if (attacking.size() >= 2)
        pairs = {{1, 0}, {0, 0}};
    else
        pairs = {{0, 0}};
    for (const auto& [a, d] : pairs) {
        // Each pair gets new records, so no loss of the pair before is applied twice.
        TFightDayRecord first;
        TFightDayRecord second;
        campFightDay().fightDay(attacking[a], defending[d], attackerPosition, defenderPosition, battleMap, first,
                                second);
        applyFightDayRecord(attacking[a], first);
        applyFightDayRecord(defending[d], second);
    }
}

ICampFightDay& campFightDay()
{
    return g_command ? *g_command : moduleCommand();
}

ICampFightDay* setCampFightDay(ICampFightDay* command)
{
    ICampFightDay* previous = g_command;
    g_command = command;
    return previous;
}
