/*
 * Runs the two timers of a computer rider and passes his charges and casts on to the race ground.
 * Init stores the rider and looks up his skill's usage once, and Update calls ThinkCharge and
 * ThinkSkill when their intervals have passed.
 */
#include "horserace/CHRAIObjectBase.h"

#include "common/GameRandom.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/CRaceGround.h"

namespace {

// Skill kind -> usage mode; every kind 0..17 has one.
constexpr int kSkillUsage[] = {kUsageSelf, kUsageSelf,   kUsageBehind, kUsageRivals, kUsageSelf,   kUsageBehind,
                               kUsageSelf, kUsageSelf,   kUsageRivals, kUsageRivals, kUsageAhead,  kUsageRivals,
                               kUsageSelf, kUsageBehind, kUsageSelf,   kUsageRivals, kUsageRivals, kUsageAhead};

} // namespace

int raceSkillUsage(int kind)
{
    constexpr int count = static_cast<int>(sizeof kSkillUsage / sizeof kSkillUsage[0]);
    return kind >= 0 && kind < count ? kSkillUsage[kind] : kUsageNone;
}

void CHRAIObjectBase::Init(CHorseRacePlayer* rider)
{
    m_rider = rider;
    if (rider)
        m_usage = raceSkillUsage(rider->getSkillKind());
}

void CHRAIObjectBase::Update(float dt)
{
    if (!m_rider || m_rider->HasState(kRiderFinished))
        return;
    m_chargeTimer += dt;
    m_skillTimer += dt;
    // Subtracting the interval keeps the excess: a timer at 10.02 goes on from 0.02. A long step
    // still thinks only once per call.
    if (m_chargeTimer > m_chargeInterval) {
        ThinkCharge();
        m_chargeTimer -= m_chargeInterval;
    }
    if (m_skillTimer > m_skillInterval) {
        ThinkSkill();
        m_skillTimer -= m_skillInterval;
    }
}

void CHRAIObjectBase::chargeMostTimes()
{
    CRaceGround* ground = CRaceGround::getInstance();
    // The ground is tested first, so no random number is drawn without one.
    if (ground && randomChance(0.8f))
        ground->StartCharge(m_rider, 3);
}

void CHRAIObjectBase::cast()
{
    if (CRaceGround* ground = CRaceGround::getInstance())
        ground->CastSkill(m_rider);
}
