#include "horserace/CHRSkillQiCe.h"

#include "horserace/CHRAvatarBase.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/CRaceGround.h"
#include "horserace/RaceTrack.h"

void CHRSkillQiCe::OnActionDone(std::string)
{
    m_targets = rivalsByRank(m_caster);
    logCast(m_kind, m_caster, m_targets);
    Apply();
}

void CHRSkillQiCe::Apply()
{
    for (CHorseRacePlayer* target : m_targets)
        if (!target->HasState(kRiderFinished))
            CRaceGround::getInstance()->PlaceAvatar(
                m_caster, target, target->getPosition() + racetrack::direction() * 300.0f, kAvatarSoldier);
    m_alive = 0;
}
