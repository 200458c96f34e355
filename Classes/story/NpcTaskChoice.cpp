// The NPCs' monthly task choice and the parameters each task sets up in the NPC's values.
#include "story/CNpcInfo.h"

#include "common/GameRandom.h"
#include "common/OneOf.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampChallenge.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <iterator>

namespace {

// Both ends are included, so ids 16 to 22 are seven healers. chooseTask turns each id into its own
// pair of tasks, from 34 and 35 for id 16 up to 46 and 47 for id 22.
constexpr int kFirstHealer = 16;
constexpr int kLastHealer = 22;
// Compared with an NPC's id in chooseTask, while kChallengerSlot is the argument for getNpc in
// setUpChallenge. The two must go on meaning the same NPC.
constexpr int kChallenger = 28;
constexpr int kChallengerSlot = 28;
// Also the upper bound in setUpTask: tasks from this number on are not published there.
constexpr int kChallengeTask = 56;
constexpr int kWanderTask = 55;

// Drawn for tasks 7, 13 and 22 into values[0], which completeTaskByAi later passes on as the
// ability that gains experience.
constexpr int kAbilities[] = {15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
// The counterpart for tasks 8 and 23, where values[0] is read back as a skill index.
constexpr int kSkills[] = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr int kGiftKinds[] = {3, 4, 5, 6, 8, 10, 11};
constexpr int kRemedies[] = {511, 512, 513, 515, 517, 454, 455, 456, 457, 458, 459, 437, 441};
constexpr int kWares[] = {42,  43,  44,  79,  83,  84,  85,  86,  100, 104, 105, 106, 121, 122,
                          123, 124, 133, 137, 142, 143, 149, 157, 158, 159, 168, 169, 170};
// Per kind 7..15: the second value of the city tasks 10, 14, 16, 19, 21 and 24.
constexpr int kCityTaskValues[] = {3, 1, 1, 1, 2, 2, 3, 2, 2};
// The request rows of tasks 9, 12 and 20: row number, three text ids, an amount and a flag.
constexpr int kRequests[7][6] = {
    {0, 40037, 40044, 40051, 200, 1}, {1, 40038, 40045, 40052, -200, 0}, {2, 40039, 40046, 40053, -50, 0},
    {3, 40040, 40047, 40054, 400, 1}, {4, 40041, 40048, 40055, 400, 1},  {5, 40042, 40049, 40056, 400, 1},
    {6, 40043, 40050, 40057, 400, 1},
};

// The length comes from the array's type, so a table can gain or lose entries without a change at
// the places that draw from it.
template <std::size_t N> int drawOf(const int (&entries)[N])
{
    return entries[randomBelow(static_cast<int>(N))];
}

// The empty test comes first so that randomBelow is not asked for a number below 0; callers take
// null as nobody to choose.
template <class T> T* drawFrom(const std::vector<T*>& list)
{
    return list.empty() ? nullptr : list[static_cast<std::size_t>(randomBelow(static_cast<int>(list.size())))];
}

// Settings 0 to 5 pick an entry, so setting 2 gives 0.015. Any other setting gives 0.
float challengeChance(int setting)
{
    constexpr float kChances[] = {0.005f, 0.01f, 0.015f, 0.02f, 0.025f, 0.03f};
    return setting >= 0 && setting < static_cast<int>(std::size(kChances)) ? kChances[setting] : 0.0f;
}

// The request row: his best of the military, martial, strategy and administration aptitudes at 70 or more
// gives rows 3..6, which his two character values may turn into rows 0 or 1.
int requestRow(const CGeneral& g)
{
    const int aptitudes[4] = {g.getMilitaryAptitude(), g.getMartialAptitude(), g.getStrategyAptitude(),
                              g.getAdministrationAptitude()};
    const int a14 = g.individuality[0];
    const int a15 = g.individuality[1];
    for (int i = 0; i < 4; ++i) {
        // An aptitude counts only if it is at least 70 and equals the highest of the four. On a
        // tie the earlier one wins, because every path below returns: 60, 85, 85, 70 stops at i =
        // 1 and leads to row 4.
        if (aptitudes[i] < 70 || aptitudes[i] < *std::max_element(std::begin(aptitudes), std::end(aptitudes)))
            continue;
        // individuality[0] is tested before individuality[1], so when both are 10 or more only row
        // 0 can replace the aptitude's row.
        if (a14 >= 10)
            return randomChance(0.2f) ? 0 : 3 + i;
        if (a15 >= 10)
            return randomChance(0.2f) ? 1 : 3 + i;
        return 3 + i;
    }
    // No aptitude reached 70, so the row is fixed without a draw: 0 or 1 by the first character
    // value at 10 or more, and 2 when both are below 10.
    if (a14 >= 10)
        return 0;
    return a15 < 10 ? 2 : 1;
}

// The officers and children of the city who are at home.
std::vector<CGeneral*> homeCandidates(const CCity& city)
{
    std::vector<CGeneral*> all;
    city.collectOfficersAndChildren(all);
    std::vector<CGeneral*> home;
    for (CGeneral* g : all)
        if (g && !g->isAwayOnWork())
            home.push_back(g);
    return home;
}

// Gives the lowest index, not the weakest skill. The -1 for a general with all skills at 50 or
// more is what setUpTraining filters on.
int firstSkillBelow50(const CGeneral& g)
{
    for (int s = 0; s < CGeneral::kSkillCount; ++s)
        if (g.getSkillLevel(s) < 50)
            return s;
    return -1;
}

// values[0] holds the chosen officer's id, and 0 means that nobody was chosen. In that case
// values[1] to values[6] are not rewritten, so readers must look at values[0] first.
void setUpRequest(CNpcInfo& npc, CCamp* owner)
{
    npc.values[0] = 0;
    if (!owner)
        return;
    std::vector<CGeneral*> officers;
    owner->appendOfficers(officers);
    // The leader is removed before the draw, so a camp with no other officer yields no request.
    officers.erase(std::remove(officers.begin(), officers.end(), owner->getLeader()), officers.end());
    if (const CGeneral* g = drawFrom(officers)) {
        npc.values[0] = g->getId();
        const int row = requestRow(*g);
        // Copies the whole row behind the officer's id. Row 3 puts 3, 40040, 40047, 40054, 400 and
        // 1 into values[1] to values[6].
        for (int i = 0; i < 6; ++i)
            npc.values[static_cast<std::size_t>(1 + i)] = kRequests[row][i];
    }
}

// Works like setUpRequest, with 0 in values[0] for nobody, but here the leader may be drawn too.
void setUpLifespan(CNpcInfo& npc, CCamp* owner)
{
    npc.values[0] = 0;
    if (!CCamp::isValid(owner))
        return;
    std::vector<CGeneral*> officers;
    owner->appendOfficers(officers);
    const CGeneral* g = drawFrom(officers);
    if (!g)
        return;
    npc.values[0] = g->getId();
    // The cap affects the number stored in values[5]. The bands split at 50 and 70: 49 falls in
    // band 0, 50 and 69 in band 1, 70 in band 2.
    const int lifespan = std::min(g->getLifespan(), 99);
    const int band = lifespan < 50 ? 0 : lifespan < 70 ? 1 : 2;
    const int rows[3][4] = {{0, 40060, 40063, 40064}, {1, 40061, 40063, 40064}, {2, 40062, 40063, 40064}};
    for (int i = 0; i < 4; ++i)
        npc.values[static_cast<std::size_t>(1 + i)] = rows[band][i];
    npc.values[5] = lifespan;
}

// Fills values[0] to values[2] with the general's id, the skill or ability index and an amount.
// All three are cleared first, so a city without an owner or candidates leaves no numbers from an
// earlier task.
void setUpTraining(CNpcInfo& npc, CCity& city, bool owned, bool bySkill)
{
    npc.values[0] = npc.values[1] = npc.values[2] = 0;
    if (!owned)
        return;
    std::vector<CGeneral*> candidates = homeCandidates(city);
    // Filtering before the draw guarantees that the later firstSkillBelow50 call on the drawn
    // general finds an index rather than -1.
    if (bySkill)
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [](const CGeneral* g) { return firstSkillBelow50(*g) < 0; }),
                         candidates.end());
    const CGeneral* g = drawFrom(candidates);
    if (!g)
        return;
    npc.values[0] = g->getId();
    if (bySkill) {
        npc.values[1] = firstSkillBelow50(*g);
        npc.values[2] = 50;
    } else {
        npc.values[1] = randomBelow(30);
        npc.values[2] = 1200;
    }
}

// The duel challenge moves the challenger to the general the player's camp sends against him.
void setUpChallenge()
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // A target of 0 stands for no target, whether there is no player camp or nobody was picked.
    // The challenger then stays where he is and keeps his former challengeTarget.
    const int target = player ? pickChallengeTarget(player) : 0;
    CNpcInfo* challenger = CNpcInfoManager::getInstance()->getNpc(kChallengerSlot);
    const CGeneral* g = target ? CGeneralManager::getInstance()->getGeneral(target) : nullptr;
    if (!g || !challenger)
        return;
    challenger->challengeTarget = target;
    challenger->travel(g->getCity(), g->getCity());
}

// Step 1: the task id, by rule for the healers and the challenger, else drawn from the NPC's list.
void chooseTask(CNpcInfo& npc)
{
    // The id ranges are tested before the task list, so a list held by a healer or the challenger
    // is not consulted. A healer in no city keeps the task he had.
    if (npc.id >= kFirstHealer && npc.id <= kLastHealer) {
        if (npc.city) {
            const std::vector<CGeneral*>& officers = npc.city->getOfficerList();
            const bool anyIll = std::any_of(officers.begin(), officers.end(),
                                            [](const CGeneral* g) { return g && g->getHealthState() > 0; });
            // Even tasks are for a city with a sick officer, odd ones for a city without. Healer
            // 18 gets 34 + 4 = 38 in the first case and 35 + 4 = 39 in the second.
            npc.currentTask = (anyIll ? 34 : 35) + 2 * (npc.id - kFirstHealer);
        }
    } else if (npc.id == kChallenger) {
        const float chance = challengeChance(CCampManager::getInstance()->getSetting(kAiChuzhengRate));
        // currentTask still holds the previous choice here, so a challenge never directly follows
        // wandering. The chance is drawn last, only once the other conditions hold.
        if (npc.currentTask != kWanderTask && CCampManager::getInstance()->getPlayerCamp() && npc.city &&
            !npc.city->isPlayerCity() && randomChance(chance))
            npc.currentTask = kChallengeTask;
        else
            npc.currentTask = randomPercent(30) ? kWanderTask : 53;
    } else if (!npc.taskList.empty()) {
        npc.currentTask = npc.taskList[static_cast<std::size_t>(randomBelow(static_cast<int>(npc.taskList.size())))];
    }
}

// Step 2: the task is offered (but for 11, 29, 32 and the challenge) and its parameters are set up.
void setUpTask(CNpcInfo& npc)
{
    // Needs npc.city to be set, which pickMonthlyTask checks before the call. The branches reuse
    // the same values slots with different meanings, so a slot can be read only together with
    // currentTask.
    const int t = npc.currentTask;
    CCamp* owner = npc.city->getCityOwner();
    const bool offered = !isOneOf(t, {11, 29, 32}) && t < kChallengeTask;
    if (TMissionInfo* task = CNpcTaskManager::getInstance()->getTask(t); task && offered)
        task->publish = 1;
    if (t >= 0 && t <= 6) {
        npc.offerCaravanTrade();
    } else if (isOneOf(t, {7, 13, 22})) {
        npc.values[0] = drawOf(kAbilities);
        npc.values[1] = 400;
    } else if (isOneOf(t, {8, 23})) {
        npc.values[0] = drawOf(kSkills);
        npc.values[1] = 25;
    } else if (isOneOf(t, {9, 12, 20})) {
        setUpRequest(npc, owner);
    } else if (isOneOf(t, {10, 14, 16, 19, 21, 24})) {
        npc.values[0] = npc.city->getId();
        // The table starts at id 7, so id 9 reads entry 2, which is 1. The range test keeps other
        // ids from indexing outside it.
        npc.values[1] = npc.id >= 7 && npc.id <= 15 ? kCityTaskValues[npc.id - 7] : 0;
    } else if (isOneOf(t, {15, 17})) {
        setUpLifespan(npc, owner);
    } else if (t == 18) {
        npc.values[0] = 0;
        if (owner) {
            npc.values[0] = owner->id;
            npc.values[1] = drawOf(kGiftKinds);
        }
    } else if (t == 25 || t == 27) {
        setUpTraining(npc, *npc.city, owner != nullptr, false);
    } else if (t == 26) {
        setUpTraining(npc, *npc.city, owner != nullptr, true);
    } else if (t >= 35 && t <= 47 && t % 2 == 1) {
        npc.values[0] = npc.values[1] = 0;
        npc.values[1] = owner ? owner->id : 0;
        npc.values[0] = drawOf(kRemedies);
    } else if (t >= 48 && t <= 50) {
        npc.values[0] = npc.values[1] = npc.values[2] = 0;
        npc.values[0] = drawOf(kWares);
        npc.values[1] = owner ? owner->id : 0;
        npc.values[2] = npc.city->getId();
    } else if (t >= 51 && t <= 54) {
        npc.values[0] = CNpcInfo::duelAmount(npc.id);
        npc.values[1] = npc.values[2] = npc.values[0] / 2;
    } else if (t == kWanderTask) {
        npc.values[0] = 10000;
    } else if (t == kChallengeTask) {
        setUpChallenge();
    }
}

} // namespace

void CNpcInfo::pickMonthlyTask()
{
    // The choice must come first, since the set-up branches on currentTask. An NPC in no city may
    // still change task, but nothing is published and his values stay as they were.
    chooseTask(*this);
    if (city)
        setUpTask(*this);
}
