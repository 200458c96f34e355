/*
 * Settles a fight in one step: the result is fixed as the attacker's loss, and the one sum worked
 * out is how far the attacker's first unit shrinks. The order is init, start, resolve, finish,
 * because resolve writes the result that finish passes to the captures, the experience and the
 * settlement.
 */
#include "battlefield/CFastFightWork.h"

#include "common/GameRandom.h"
#include "game/CCombatStatistics.h"
#include "general/CWork.h"

#include <algorithm>

namespace {

// The leading unit is worn down this many times.
constexpr int kWearings = 6;

int sideSoldiers(const CWork* work, const CWork* reinforcement)
{
    int total = work ? std::max(0, work->troops.getSoldierTotal()) : 0;
    if (reinforcement && reinforcement->troops.getSoldierTotal() > 0)
        total += reinforcement->troops.getSoldierTotal();
    return total;
}

} // namespace

void CFastFightWork::init(CWork* attacker, CWork* defender, int type)
{
    CAutoFightWorkInterface::init(attacker, defender, type);
    claimWatchedFight();
    setUpStatistics();
}

void CFastFightWork::start()
{
    for (CWork* work : {m_attacker, m_defender})
        if (work)
            work->capturedNow.clear();
    CAutoFightWorkInterface::start();
    m_day = 1;
}

int CFastFightWork::resolve()
{
    ++m_day;
    for (CWork* work : {m_attacker, m_defender, m_attackerReinforcement, m_defenderReinforcement})
        if (work)
            work->growPairRelations();
    gatherReinforcements();
    dropReinforcements();
    const int a = sideSoldiers(m_attacker, m_attackerReinforcement);
    const int b = sideSoldiers(m_defender, m_defenderReinforcement);
    // Defenders per attacker, divided by 20 and capped at a half: 3000 against 1000 gives 0.15.
    // With no attackers the cap is taken directly, which avoids a division by zero.
    const float quotient = a == 0 ? 0.5f : static_cast<float>(b) / static_cast<float>(a) / 20.0f;
    const float c = randomFloatRange(0.9f, 1.1f) * std::min(quotient, 0.5f);
    if (m_attacker && m_attacker->troops.usedCount() > 0) {
        // The cast drops the fraction at each pass, so with c at 0.15 a lead of 10 goes 8, 6, 5,
        // 4, 3, 2.
        CArmyUnit& lead = m_attacker->troops.units[0];
        for (int i = 0; i < kWearings && lead.soldiers > 0; ++i)
            lead.soldiers = static_cast<int>(static_cast<float>(lead.soldiers) * (1.0f - c));
    }
    m_fightResult = kAttackerLost;
    return m_fightResult;
}

void CFastFightWork::finish()
{
    if (m_attacker && m_defender) {
        m_attacker->capturePrisoners(m_defender, m_fightResult, m_statistics.get());
        if (m_statistics)
            m_statistics->awardBattleExp(m_attacker, m_defender, m_fightResult);
    }
    settle(m_fightResult);
}
