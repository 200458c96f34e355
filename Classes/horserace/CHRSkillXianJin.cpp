#include "horserace/CHRSkillXianJin.h"

#include "horserace/CHRAvatarBase.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/CRaceGround.h"

void CHRSkillXianJin::Apply()
{
    const HRRiders targets = rivalsByRank(m_caster);
    for (CHorseRacePlayer* target : targets)
        CRaceGround::getInstance()->PlaceAvatar(m_caster, target, pointLevelWith(m_caster, target), kAvatarNail);
    logCast(m_kind, m_caster, targets);
    m_alive = 0;
}
