/*
 * Places a rope avatar against the first rider behind the caster, chosen when the cast action has
 * played.
 */
#include "horserace/CHRSkillJiMou.h"

#include "horserace/CHRAvatarBase.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/CRaceGround.h"

void CHRSkillJiMou::Apply()
{
    const HRRiders behind = ridersBehind(m_caster);
    if (!behind.empty()) {
        CHorseRacePlayer* target = behind.front();
        CRaceGround::getInstance()->PlaceAvatar(m_caster, target, pointLevelWith(m_caster, target), kAvatarRope);
        logCast(m_kind, m_caster, {target});
    }
    // Cleared even when nobody is behind; otherwise the skill would stay alive and its caster
    // could not cast again.
    m_alive = 0;
}
