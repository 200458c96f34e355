#include "horserace/CHRSkillZhenJin.h"

#include "common/SoundManager.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillZhenJin::Apply()
{
    SoundManager::getInstance()->playEffect("sound/newbattlemusiccalmdown.ogg", false);
    playOneShot("calm", m_caster);
    CHRBuffManager::getInstance()->ClearHostileBuffs(m_caster);
    m_alive = 0;
}
