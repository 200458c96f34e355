/*
 * Decides whether a computer rider casts by comparing his current rank with the one stored at
 * Init, according to his skill's usage mode.
 */
#include "horserace/CHRNormalAIObject.h"

#include "common/GameRandom.h"
#include "horserace/CHRSimpleAIObject.h"
#include "horserace/CRaceGround.h"

namespace {

int rankOf(CHorseRacePlayer* rider)
{
    CRaceGround* ground = CRaceGround::getInstance();
    return ground ? ground->GetRank(rider) : 0;
}

} // namespace

void CHRNormalAIObject::Init(CHorseRacePlayer* rider)
{
    CHRAIObjectBase::Init(rider);
    m_startPlace = rankOf(rider);
    giveStartBonus(rider);
}

void CHRNormalAIObject::ThinkSkill()
{
    const int r = rankOf(m_rider);
    const bool nearLast = r == 3 || r == 4;
    switch (m_usage) {
    case kUsageSelf:
    case kUsageRivals:
        cast();
        break;
    case kUsageAhead:
        // With start place 4, rank 2 does not cast (2 + 1 < 4), while ranks 3 and 4 cast whatever
        // the start place.
        if (nearLast || r + 1 >= m_startPlace)
            cast();
        break;
    case kUsageBehind:
        // At rank 3 or 4 the start place decides: rank 3 casts up to start place 5. At other ranks
        // it is a chance of 0.8.
        if (nearLast ? r + 2 >= m_startPlace : randomChance(0.8f))
            cast();
        break;
    default:
        break;
    }
}
