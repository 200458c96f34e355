/*
 * Gives a computer rider his start bonus and decides by usage mode, partly by chance, whether he
 * casts. The bonus function is shared with CHRNormalAIObject.
 */
#include "horserace/CHRSimpleAIObject.h"

#include "common/GameRandom.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"

void giveStartBonus(CHorseRacePlayer* rider)
{
    CHRBuffManager::getInstance()->AddBuff(rider, 0, nullptr, kBuffSpeedUp, 10000, 5.0f);
}

void CHRSimpleAIObject::Init(CHorseRacePlayer* rider)
{
    CHRAIObjectBase::Init(rider);
    giveStartBonus(rider);
}

void CHRSimpleAIObject::ThinkSkill()
{
    if (m_usage == kUsageSelf) {
        if (randomChance(0.9f))
            cast();
    } else if (m_usage == kUsageRivals) {
        if (randomChance(0.7f))
            cast();
    } else {
        // Every usage mode other than self and rivals casts without a roll.
        cast();
    }
}
