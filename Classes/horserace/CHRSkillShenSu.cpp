#include "horserace/CHRSkillShenSu.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillShenSu::Apply()
{
    m_remaining = skillPowerOf(m_caster) / 200000.0f;
    m_leader = raceRankOf(m_caster) == 0 ? 1 : 0;
    makeBuff();
}

void CHRSkillShenSu::makeBuff()
{
    m_buffId = addOwnBuff(m_caster, "addspeed", kBuffChargeBonus, 30000 + 20000 * m_leader, m_remaining);
}

int CHRSkillShenSu::Update(float dt)
{
    m_remaining -= dt;
    if (m_remaining <= 0.0f) {
        m_alive = 0;
        return 0;
    }
    const int leader = raceRankOf(m_caster) == 0 ? 1 : 0;
    if (leader == m_leader)
        return 1;
    CHRBuffManager::getInstance()->RemoveBuff(m_buffId);
    m_leader = leader;
    makeBuff();
    return 1;
}
