#include "game/CAutoFightWorkInterface.h"
#include "game/CCombatStatistics.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"

namespace {

// Prestige of one side's generals, in units of c except where noted.
struct TPrestigeRow {
    float campLeader;
    bool leaderScaledByMultiplier; // the camp leader's amount is also multiplied by the city multiplier m
    bool leaderFixed;              // the camp leader's amount is a plain number, not scaled by c
    float troopLeader;
    float otherMain;
    float vice;
};

// Attacker: won siege, won field battle, lost siege, lost field battle.
constexpr TPrestigeRow kAttackerRows[] = {
    {10.0f, true, false, 30.0f, 15.0f, 15.0f},
    {10.0f, false, false, 15.0f, 8.0f, 8.0f},
    {-40.0f, false, false, -30.0f, -15.0f, -15.0f},
    {-20.0f, false, false, -30.0f, -15.0f, -15.0f},
};
// Defender, same order. The vice generals of a defender beaten in the field gain, as the rule has always had it.
constexpr TPrestigeRow kDefenderRows[] = {
    {20.0f, false, false, 30.0f, 15.0f, 15.0f},
    {10.0f, false, true, 15.0f, 8.0f, 8.0f},
    {-20.0f, true, false, -50.0f, -25.0f, -25.0f},
    {-20.0f, false, false, -30.0f, -15.0f, 15.0f},
};

const TPrestigeRow* pickRow(const TPrestigeRow (&rows)[4], int result, bool siege)
{
    if (result == CAutoFightWorkInterface::kAttackerWon)
        return &rows[siege ? 0 : 1];
    if (result == CAutoFightWorkInterface::kAttackerLost)
        return &rows[siege ? 2 : 3];
    return nullptr;
}

void addPrestige(CGeneral* general, float amount)
{
    if (general)
        general->addPrestige(static_cast<int>(amount));
}

// result is the side's own: 3 won, 2 lost.
void awardPrestige(CWork* work, CCamp* camp, const TPrestigeRow (&rows)[4], int result, bool siege, float c, int m)
{
    const TPrestigeRow* row = pickRow(rows, result, siege);
    if (!row || !work)
        return;
    if (camp) {
        float amount = row->leaderFixed ? row->campLeader : row->campLeader * c;
        if (row->leaderScaledByMultiplier)
            amount *= static_cast<float>(m);
        addPrestige(camp->getLeader(), amount);
    }
    CGeneral* troopLeader = work->troops.getLeader();
    for (int i = 0; i < work->troops.usedCount(); ++i) {
        const CArmyUnit& unit = work->troops.units[i];
        if (CGeneral* main = unit.getGeneral())
            addPrestige(main, (main == troopLeader ? row->troopLeader : row->otherMain) * c);
        addPrestige(unit.getViceGeneral(), row->vice * c);
    }
}

int mirrored(int result)
{
    if (result == CAutoFightWorkInterface::kAttackerWon)
        return CAutoFightWorkInterface::kAttackerLost;
    if (result == CAutoFightWorkInterface::kAttackerLost)
        return CAutoFightWorkInterface::kAttackerWon;
    return result;
}

// A beaten reinforcement that can still fight keeps marching.
void settleReinforcement(CWork* work, int result)
{
    if (!work)
        return;
    const bool canGoOn = work->troops.usedCount() > 0 && work->troops.units[0].soldiers > 0 && work->troops.food > 0;
    work->leaveFight(result == CAutoFightWorkInterface::kAttackerLost && canGoOn ? 0 : result);
}

int originTotal(const CCombatStatistics* statistics, const CWork* work)
{
    if (!statistics || !work)
        return 0;
    CCombatStatistics::TArmyInfo sum;
    statistics->sumArmyInfo(work, sum);
    return sum.origin;
}

} // namespace

void CAutoFightWorkInterface::settle(int result)
{
    const bool siege = m_type == 1;
    const float c =
        static_cast<float>(originTotal(m_statistics.get(), m_attacker) + originTotal(m_statistics.get(), m_defender)) /
        20000.0f;
    const int m = cityMultiplier(getBesiegedCity());
    CCamp* attackingCamp = m_attacker ? m_attacker->getCamp() : nullptr;
    awardPrestige(m_attacker, CCamp::isValid(attackingCamp) ? attackingCamp : nullptr, kAttackerRows, result, siege, c,
                  m);
    if (m_attacker)
        m_attacker->leaveFight(result);
    settleReinforcement(m_attackerReinforcement, result);
    m_attackerReinforcement = nullptr;

    const int defenderResult = mirrored(result);
    if (m_defender) {
        m_defender->leaveFight(defenderResult);
        CCamp* defendingCamp = m_defender->getCamp();
        awardPrestige(m_defender, CCamp::isValid(defendingCamp) ? defendingCamp : nullptr, kDefenderRows,
                      defenderResult, siege, c, m);
    }
    settleReinforcement(m_defenderReinforcement, defenderResult);
    m_defenderReinforcement = nullptr;
}
