/*
 * Gives the race skills their common steps: look up a cost, pick riders from the current race,
 * then pass buffs, effects and log records to the managers. The functions keep no state of their
 * own. Rider lists are copies taken at the moment of the call, so a skill may reorder or shorten
 * them without touching the race, but they do not follow later changes in rank.
 */
#include "horserace/HRSkillSupport.h"

#include "common/GameRandom.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHREffectManager.h"
#include "horserace/CHRLogMgr.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/CRaceGround.h"
#include "horserace/RaceTrack.h"

#include <algorithm>
#include <utility>

namespace {

// Kinds 0..17, then the base's kind 18.
constexpr int kSkillCosts[] = {75, 65, 70, 85, 80, 80, 55, 60, 65, 75, 70, 70, 70, 80, 70, 80, 70, 80, 0};

HRRiders without(HRRiders riders, const CHorseRacePlayer* caster)
{
    std::erase(riders, caster);
    return riders;
}

} // namespace

int raceSkillCost(int kind)
{
    // The bound comes from the array itself, so an added cost extends the valid range. Kind 3
    // gives 85, while -1 and 19 give 0.
    constexpr int count = static_cast<int>(sizeof kSkillCosts / sizeof kSkillCosts[0]);
    return kind >= 0 && kind < count ? kSkillCosts[kind] : 0;
}

HRRiders raceRanking()
{
    HRRiders ranking;
    if (const CRaceGround* ground = CRaceGround::getInstance())
        ground->GetRanking(ranking);
    return ranking;
}

HRRiders raceRiders()
{
    const CRaceGround* ground = CRaceGround::getInstance();
    return ground ? ground->GetRiders() : HRRiders();
}

int raceRankOf(const CHorseRacePlayer* rider)
{
    // Without a race the answer is 0 too, the same as for the leader.
    const CRaceGround* ground = CRaceGround::getInstance();
    return ground ? ground->GetRank(rider) : 0;
}

// A caster who is not in the ranking is found at its end, so the whole ranking counts as ahead of
// him, while ridersBehind returns nobody.
HRRiders ridersAhead(const CHorseRacePlayer* caster)
{
    HRRiders ranking = raceRanking();
    const auto it = std::find(ranking.begin(), ranking.end(), caster);
    return HRRiders(ranking.begin(), it);
}

HRRiders ridersBehind(const CHorseRacePlayer* caster)
{
    HRRiders ranking = raceRanking();
    const auto it = std::find(ranking.begin(), ranking.end(), caster);
    // The end test must come first: it + 1 on the end iterator would be invalid.
    return it == ranking.end() ? HRRiders() : HRRiders(it + 1, ranking.end());
}

HRRiders rivalsByRank(const CHorseRacePlayer* caster)
{
    return without(raceRanking(), caster);
}

HRRiders rivalsByLane(const CHorseRacePlayer* caster)
{
    return without(raceRiders(), caster);
}

// Each place from the last down to the second swaps with a random place up to and including
// itself, so three riders take two draws. The size is cast before the subtraction so that an empty
// list gives -1 and skips the loop instead of wrapping to a huge number.
void shuffleRiders(HRRiders& riders)
{
    // The riders a skill strikes decide the race and its prize: a draw of the game generator.
    for (int i = static_cast<int>(riders.size()) - 1; i > 0; --i)
        std::swap(riders[static_cast<std::size_t>(i)], riders[static_cast<std::size_t>(randomBelow(i + 1))]);
}

float skillPowerOf(const CHorseRacePlayer* rider)
{
    return rider ? static_cast<float>(rider->getSkillPower()) : 0.0f;
}

int wholeAmount(float x)
{
    return static_cast<int>(x);
}

int manaShare(int maxMana, float share)
{
    return wholeAmount(static_cast<float>(maxMana) * share);
}

int addOwnBuff(CHorseRacePlayer* rider, const char* name, int type, int value, float duration)
{
    return CHRBuffManager::getInstance()->AddBuff(rider, 0, name, type, value, duration);
}

int addHostileBuff(CHorseRacePlayer* rider, const char* name, int type, int value, float duration)
{
    return CHRBuffManager::getInstance()->AddBuff(rider, 1, name, type, value, duration);
}

void playOneShot(const char* name, CHorseRacePlayer* rider)
{
    CHREffectManager::getInstance()->PlayEffect(name, 0, rider, nullptr);
}

bool HRVolley::fire(const char* name, const CHREffect::Completion& done)
{
    // The count is complete before the first effect starts, so a done that runs early cannot bring
    // it to 0 while targets remain. With three targets land() returns false, false, true. Without
    // targets done never runs, and the caller has to act on the false result. The list must not
    // change during the loop.
    pending = static_cast<int>(targets.size());
    for (CHorseRacePlayer* target : targets)
        CHREffectManager::getInstance()->PlayEffect(name, 0, target, done);
    return !targets.empty();
}

void logCast(int kind, CHorseRacePlayer* caster, const HRRiders& targets)
{
    CHRLogMgr::getInstance()->AddLog(kind, caster, targets);
}

// Walks back from the finish of the target's lane by the caster's remaining distance. With 1,000
// units left and the target on lane 1 the point is about (17060.6, 9673.8). Both riders must be
// non-null.
cocos2d::Vec2 pointLevelWith(const CHorseRacePlayer* caster, const CHorseRacePlayer* target)
{
    return racetrack::laneFinish(target->getLane()) - racetrack::direction() * caster->getRemainingDistance();
}
