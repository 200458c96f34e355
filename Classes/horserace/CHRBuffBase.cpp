/*
 * Holds what the buffs share: their values, the check on starting, the looping effect and the
 * countdown.
 */
#include "horserace/CHRBuffBase.h"

#include "common/RaceObjectId.h"
#include "horserace/CHREffectManager.h"
#include "horserace/CHorseRacePlayer.h"

#include <cstring>

CHRBuffBase::CHRBuffBase(CHorseRacePlayer* rider) : m_id(nextRaceObjectId()), m_rider(rider) {}

int CHRBuffBase::Start(int hostile, const char* name, int type, int value, float duration)
{
    m_hostile = hostile;
    m_type = type;
    m_value = value;
    m_duration = duration;
    // Cut to 63 bytes; a null name becomes empty, which means no effect is played.
    m_name.assign(name ? name : "", name ? strnlen(name, kMaxNameLength) : 0);
    if (!m_rider || m_rider->HasState(kRiderFinished))
        return 0;
    if (hostile && m_rider->HasState(kRiderDefended) && type != kBuffStaminaDrain)
        return 0;
    m_remainingTime = duration;
    if (!m_name.empty())
        m_effectId = CHREffectManager::getInstance()->PlayEffect(m_name.c_str(), 1, m_rider, nullptr);
    return 1;
}

void CHRBuffBase::End()
{
    // An id of 0 means that Start played no effect.
    if (m_effectId)
        CHREffectManager::getInstance()->StopEffect(m_effectId);
}

int CHRBuffBase::countDown(float dt)
{
    m_remainingTime -= dt;
    // Exactly 0 still counts as lasting.
    return m_remainingTime >= 0.0f ? 1 : 0;
}
