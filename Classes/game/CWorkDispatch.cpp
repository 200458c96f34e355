/*
 * Runs a dispatch task from setting out to coming home: a leader walks to a city of the chosen
 * area, stays in the area and returns, and the makeup of his group alters the rewards. start fills
 * the TDispatchData held in the work and charges the home city. From then on update drives
 * everything by work.phase, while endDay counts down the remaining time. cancel only sets state
 * and phase for a work under way and leaves the walking to update. save and load carry the same
 * data, paths included.
 */
#include "game/CWorkDispatch.h"

#include "base/CCConsole.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/XMLDocment.h"
#include "general/CWork.h"
#include "game/WorkStates.h"
#include "game/works/AwayPhases.h"
#include "game/AwayWorkSteps.h"
#include "game/works/WalkHome.h"
#include "game/works/WorkSaveText.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

using namespace worksave;

namespace {

using awayphase::kWalkOut;
constexpr int kMoveOn = AwayWorkSteps::kAreaMoveOn;
using awayphase::kOrderedHome;
using awayphase::kWalkHome;
constexpr int kStay = AwayWorkSteps::kAreaStay;
// The walk home proper, kept apart from kWalkHome so that the old paths are dropped once and not
// on each day's call.
constexpr int kHomeward = 8;
using workstate::kReturning;
// The work type of the group's other members. One whose work has another type by now is left alone
// when the group is sent home or reset.
constexpr int kFollowerType = 39;

TDispatchData* dispatchDataOf(CWork& work)
{
    return work.data<TDispatchData>();
}

// Null when the id names no task, so callers test it before use.
const TDispatchTaskInfo* taskOf(const TDispatchData& d)
{
    return CGameItemManager::getInstance()->findDispatchTask(d.taskid);
}

// The list must not be empty; callers check that first.
CCity* drawFrom(const std::vector<CCity*>& list)
{
    return list[static_cast<std::size_t>(randomBelow(static_cast<int>(list.size())))];
}

int stay(CWork& work, TDispatchData& d, int day)
{
    return AwayWorkSteps::stayInArea(work, d, day, &CDispatchTaskWork::pickAreaCity);
}

// Null both for an empty slot and for an id that names no general, so one test covers both.
CGeneral* groupMember(const TDispatchData& d, int slot)
{
    const int id = d.workgeneral[slot];
    return id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
}

// Without the test for a positive id, an entry with id 0 would match an empty slot, which holds 0.
bool dispatched(const TDispatchData& d, int id)
{
    return id > 0 && std::find(std::begin(d.workgeneral), std::end(d.workgeneral), id) != std::end(d.workgeneral);
}

// One member with the attribute is enough, and further ones add nothing: the bonus is earned once.
bool anyHasAttribute(const TDispatchData& d, int attribute)
{
    for (int slot = 0; slot < TDispatchData::kGroupSize; ++slot)
        if (const CGeneral* g = groupMember(d, slot); g && g->hasActiveSpecialAttribute(attribute))
            return true;
    return false;
}

// The sums of the extra points' bonuses that the group earns: reward (kinds 3 and 5), chance (1 and 5) and
// count (2).
struct Bonuses {
    // Sums are kept wide, so adding up many table entries does not overflow an int.
    long long reward = 0;
    long long chance = 0;
    long long count = 0;
};

// An entry (1, 12, 15) adds 15 to the chance if general 12 is in the group; (5, 3, 10) adds 10 to
// both reward and chance if some member has attribute 3. Entries of the same kind add up, and
// unknown kinds are skipped.
Bonuses bonusesOf(const TDispatchData& d, const TDispatchTaskInfo& task)
{
    Bonuses b;
    for (const TDispatchTriple& e : task.extraPoints) {
        switch (e.first) {
        case 1:
            if (dispatched(d, e.second))
                b.chance += e.third;
            break;
        case 2:
            if (dispatched(d, e.second))
                b.count += e.third;
            break;
        case 3:
            if (dispatched(d, e.second))
                b.reward += e.third;
            break;
        case 5:
            if (anyHasAttribute(d, e.second)) {
                b.reward += e.third;
                b.chance += e.third;
            }
            break;
        default:
            break;
        }
    }
    return b;
}

void scaleInto(const TDispatchList& list, long long bonus, std::vector<CDispatchTaskWork::Entry>& out)
{
    for (const TDispatchTriple& e : list) {
        // Each entry gets its own draw and is rounded twice, first after the spread and then after
        // the bonus. An amount of 100 with a draw of 1.1 gives 110, and a bonus of 20 percent
        // makes it 132.
        const float r = randomFloatRange(0.85f, 1.15f);
        const int c0 = CDispatchTaskWork::roundHalfAway(r * static_cast<float>(e.second));
        const int amount =
            CDispatchTaskWork::roundHalfAway(static_cast<float>(c0) * (1.0f + static_cast<float>(bonus) / 100.0f));
        out.emplace_back(e.first, amount);
    }
}

// Kinds 1 to 4 give fixed values and any other kind returns what was passed in, which rollRisks
// uses to tell known kinds from unknown ones.
int healthForRisk(int kind, int current)
{
    switch (kind) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 4;
    case 4:
        return 7;
    default:
        return current;
    }
}

// The risk roll compares the raw draw (0..32767) with the entry's Param, so a Param of 100 is a small chance,
// not a certain one: that is how the task tables are tuned.
void rollRisks(const TDispatchData& d, const TDispatchTaskInfo& task)
{
    for (int slot = 0; slot < TDispatchData::kGroupSize; ++slot) {
        CGeneral* g = groupMember(d, slot);
        if (!g)
            continue;
        // One draw per general, tested against the entries in table order; the first that reaches
        // it wins, so the order of the table matters. A Param of 100 is met by draws 0 to 100, 101
        // out of 32768.
        const int r = randomRaw();
        int state = 0;
        bool unchanged = false;
        for (const TDispatchTriple& e : task.riskFactors) {
            if (e.second != 0 && e.second >= r) {
                // Passing -1 works as a probe: known kinds never return a negative value, so a
                // negative one means the health stays as it is.
                unchanged = healthForRisk(e.first, -1) < 0;
                state = healthForRisk(e.first, 0);
                break;
            }
        }
        // When no entry was hit, this still runs with 0, the same value kind 1 gives.
        if (!unchanged)
            g->worsenHealth(state);
    }
}

void giveToCamp(CWork& work, const std::vector<CDispatchTaskWork::Entry>& items,
                const std::vector<CDispatchTaskWork::Entry>& more, const std::vector<CDispatchTaskWork::Entry>& money)
{
    CCamp* camp = work.getCamp();
    if (!camp)
        return;
    CGameItemManager* manager = CGameItemManager::getInstance();
    // Entries whose id names no item, or whose count is not positive, are passed over.
    for (const auto* list : {&items, &more})
        for (const auto& [id, count] : *list)
            if (CGameItem* item = manager->findItem(id); item && count > 0)
                camp->addItem(item, count);
    CCity* capital = camp->getCapital();
    // The items have been given by now, so a camp without a valid capital misses only money and
    // food.
    if (!CCity::isValid(capital))
        return;
    // Kind 1 is money and kind 2 food; other kinds are ignored.
    for (const auto& [kind, amount] : money) {
        if (kind == 1)
            capital->addCityMoney(amount, 0);
        else if (kind == 2)
            capital->addCityFood(amount, 0);
    }
}

void sendFollowersHome(CWork& work, const TDispatchData& d)
{
    for (int slot = 0; slot < TDispatchData::kGroupSize; ++slot) {
        CGeneral* g = groupMember(d, slot);
        // The leader is left out because cancel sets his own state and phase.
        if (!g || g == work.general || g->getWork()->type != kFollowerType)
            continue;
        g->getWork()->state = kReturning;
        g->getWork()->phase = kWalkHome;
    }
}

// For a task cancelled before it set out: the members have nowhere to return from, so their works
// simply end.
void resetFollowers(CWork& work, const TDispatchData& d)
{
    for (int slot = 0; slot < TDispatchData::kGroupSize; ++slot) {
        CGeneral* g = groupMember(d, slot);
        if (g && g != work.general && g->getWork()->type == kFollowerType)
            g->getWork()->reset();
    }
}

// A missing element is no error, since save writes a path only when there is one. Only a path that
// is present and cannot be read fails the load.
template <class Path> bool loadPath(const CXMLNode& element, const char* name, CWork& work, std::unique_ptr<Path>& path)
{
    path.reset();
    const CXMLNode child = element.firstChild(name);
    if (!child)
        return true;
    path = std::make_unique<Path>();
    return path->load(child, &work);
}

} // namespace

int CDispatchTaskWork::roundHalfAway(float x)
{
    // Table values far outside any task's amounts stay within an int.
    constexpr float kLimit = 2.0e9f;
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. The clamp comes first, because
    // a value too large for the target type could not be converted reliably.
    return static_cast<int>(std::lround(std::clamp(x, -kLimit, kLimit)));
}

void CDispatchTaskWork::start(CWork& work, int workarea, int taskid, const std::vector<int>& generalIds)
{
    work.setType(kType);
    TDispatchData& d = work.typeData.emplace<TDispatchData>();
    d.workarea = workarea;
    d.taskid = taskid;
    // pickAreaCity reads the area from the work's data, so workarea must be stored before this;
    // the target is still unset, which makes it a first pick.
    d.target = pickAreaCity(work);
    if (const TDispatchTaskInfo* task = taskOf(d)) {
        d.remaindtime = task->duration;
        // Only kinds 4 (money) and 5 (food) are costs the leader carries. They are assigned, not
        // summed, so the last entry of a kind counts.
        for (const TDispatchTriple& e : task->requirements) {
            if (e.first == 4)
                work.money = e.second;
            else if (e.first == 5)
                work.food = e.second;
        }
    }
    // Ids beyond the group size are dropped.
    for (std::size_t k = 0; k < generalIds.size() && k < TDispatchData::kGroupSize; ++k)
        d.workgeneral[k] = generalIds[k];
    AwayWorkSteps::setOut(work, d.cityx, d.cityy, d.target);
    // The cost leaves the home city at once and is booked under kinds 7 and 9; cancel must use the
    // same kinds to undo it.
    if (CCity* home = work.getCity(); CCity::isValid(home)) {
        home->addCityMoney(-work.money, 0);
        home->addCityFood(-work.food, 0);
        home->addMoneyExpenseStat(7, std::abs(work.money));
        home->addFoodExpenseStat(9, std::abs(work.food));
    }
}

// Serves both the first pick and each move within the area, told apart by whether a target is set.
// With the player holding A and B and the target at A, the next pick is B; holding only A, he
// stays there.
CCity* CDispatchTaskWork::pickAreaCity(CWork& work)
{
    TDispatchData* d = dispatchDataOf(work);
    if (!d)
        return nullptr;
    const std::vector<CCity*> all = AwayWorkSteps::areaCities(d->workarea);
    std::vector<CCity*> own;
    for (CCity* c : all)
        if (c->isPlayerCity() && c != d->target)
            own.push_back(c);
    if (d->target)
        return own.empty() ? d->target : drawFrom(own);
    // A first pick prefers the player's cities and falls back on the area's others.
    if (!own.empty())
        return drawFrom(own);
    // An area without cities leaves nothing to draw: no target.
    return all.empty() ? nullptr : drawFrom(all);
}

int CDispatchTaskWork::update(CWork& work, int day)
{
    // Returns 0 while the task goes on, 1 when he turns home and 3 when the work has ended; during
    // the stay it passes on what stayInArea returns.
    TDispatchData* d = dispatchDataOf(work);
    if (!d || !work.general) {
        work.reset();
        return 3;
    }
    switch (work.phase) {
    // The day of departure. Paths from an earlier use are dropped, and the walk begins from the
    // stored starting position.
    case 0:
        d->path.reset();
        d->backPath.reset();
        d->inTargetCity = 0;
        work.state = 1;
        work.posx = d->cityx;
        work.posy = d->cityy;
        // A task whose area holds no city is carried out where the leader stands.
        if (!CCity::isValid(d->target))
            return stay(work, *d, day);
        AwayWorkSteps::walkToward(work, *d, d->target);
        work.phase = kWalkOut;
        [[fallthrough]];
    // Reached on the day of departure too, so a target that is already reached starts the stay
    // without losing a day.
    case kWalkOut:
        return AwayWorkSteps::walkArrived(*d) ? stay(work, *d, day) : 0;
    case kMoveOn:
        if (!AwayWorkSteps::walkArrived(*d))
            return 0;
        return stay(work, *d, day);
    case kStay:
        return stay(work, *d, day);
    // Waits until the state says returning, then lets the next call begin the walk.
    case kOrderedHome:
        if (work.state != kReturning)
            return 0;
        work.phase = kWalkHome;
        return 1;
    // Also where cancel enters. Both paths go, as neither the route out nor an older way back need
    // start where he now stands.
    case kWalkHome:
        d->path.reset();
        d->backPath.reset();
        work.phase = kHomeward;
        [[fallthrough]];
    case kHomeward:
        if (walkhome::step(work, d->backPath) == walkhome::kStepped)
            return 0;
        // Reached when there is no further step to take, which ends the work.
        work.reset();
        work.phase = 0;
        return 3;
    // A phase not listed here, for example from a save, ends the work instead of leaving the
    // leader stuck.
    default:
        work.reset();
        work.phase = 0;
        return 3;
    }
}

int CDispatchTaskWork::endDay(CWork& work, int day)
{
    // Counts only on day 30 and stops at 0, so the remaining time drops by one at most once a
    // month.
    if (TDispatchData* d = dispatchDataOf(work); d && day == 30)
        d->remaindtime = std::max(d->remaindtime - 1, 0);
    return 0;
}

int CDispatchTaskWork::cancel(CWork& work)
{
    TDispatchData* d = dispatchDataOf(work);
    if (!d)
        return work.reset();
    // Once under way, nothing is paid back: the group turns round and the leader's own walk is
    // left to update.
    if (work.state != 0) {
        sendFollowersHome(work, *d);
        work.state = kReturning;
        work.phase = kWalkHome;
        return 0;
    }
    // Before departure the costs go back and the expenses are booked negative: 200 money spent
    // gives -200, cancelling start's entry.
    if (CCity* home = work.getCity(); CCity::isValid(home)) {
        home->addCityMoney(work.money, 1);
        home->addCityFood(work.food, 1);
        home->addMoneyExpenseStat(7, -std::abs(work.money));
        home->addFoodExpenseStat(9, -std::abs(work.food));
    }
    // The followers are found through data held in this work, so they must be reset before the
    // work itself is.
    resetFollowers(work, *d);
    return work.reset();
}

// Draws the rewards, rolls the risks and hands everything over in one go, so each call pays out
// again. The entries are appended to the caller's lists, which must come in empty, or their old
// contents would be given too.
void CDispatchTaskWork::collectRewards(CWork& work, std::vector<Entry>& items1, std::vector<Entry>& items2,
                                       std::vector<Entry>& currencies)
{
    TDispatchData* d = dispatchDataOf(work);
    const TDispatchTaskInfo* task = d ? taskOf(*d) : nullptr;
    if (!task)
        return;
    const Bonuses b = bonusesOf(*d, *task);
    scaleInto(task->itemRewardsExtra1, b.reward, items1);
    scaleInto(task->itemRewards, b.reward, items2);
    scaleInto(task->currencyRewards, b.reward, currencies);
    const float u = randomUnit();
    // A probability of 30 with a chance bonus of 15 gives 0.45, which must reach the draw. An
    // empty special list gives nothing whatever the draw.
    if (static_cast<float>(b.chance + task->rewardProbability) / 100.0f >= u && !task->itemRewardsExtra2.empty()) {
        // The game's own generator shuffles, so a seeded game draws the same special reward on replay.
        TDispatchList pool = task->itemRewardsExtra2;
        shuffleWithGameRandom(pool.data(), static_cast<int>(pool.size()));
        // Takes one reward, the first after the shuffle. The count bonus is added as pieces and
        // not as a percentage: 2 with a bonus of 3 gives 5. The sum is clamped so that it fits an
        // int.
        items1.emplace_back(pool.front().first,
                            static_cast<int>(std::clamp<long long>(pool.front().second + b.count, INT_MIN, INT_MAX)));
    }
    rollRisks(*d, *task);
    giveToCamp(work, items1, items2, currencies);
}

const std::deque<std::pair<int, int>>* CDispatchTaskWork::path(const CWork& work)
{
    return AwayWorkSteps::pathOf<TDispatchData>(work);
}

CCity* CDispatchTaskWork::targetCity(const CWork& work)
{
    const auto* d = work.data<TDispatchData>();
    return d ? d->target : nullptr;
}

char* CDispatchTaskWork::targetText(const CWork& work, char* buffer, std::size_t size)
{
    const auto* d = work.data<TDispatchData>();
    if (!buffer || size == 0)
        return buffer;
    // Emptied first, so a state or area without a text leaves an empty string and not old
    // contents.
    buffer[0] = '\0';
    if (!d)
        return buffer;
    CLanguageManager* texts = CLanguageManager::getInstance();
    // One text per area, in order from 2302: area 3 reads text 2305. The range check keeps a bad
    // area from picking an unrelated text.
    if (work.state >= 0 && work.state <= 2 && d->workarea >= 0 && d->workarea < CCityManager::kAreaCount)
        std::snprintf(buffer, size, "%s", texts->getText(static_cast<std::uint32_t>(2302 + d->workarea)));
    else if (work.state == 3)
        std::snprintf(buffer, size, "%s", texts->getText(90));
    return buffer;
}

void CDispatchTaskWork::save(const CWork& work, CTextBuffer& out)
{
    const auto* d = work.data<TDispatchData>();
    if (!d)
        return;
    appendf(out,
            "      <workdata workarea=\"%d\"cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"m_bInTargetCity=\"%d\""
            "taskid=\"%d\"remaindtime=\"%d\"workgeneral0=\"%d\"workgeneral1=\"%d\"workgeneral2=\"%d\""
            "workgeneral3=\"%d\"workgeneral4=\"%d\"/>\n",
            d->workarea, d->cityx, d->cityy, cityId(d->target), d->inTargetCity, d->taskid, d->remaindtime,
            d->workgeneral[0], d->workgeneral[1], d->workgeneral[2], d->workgeneral[3], d->workgeneral[4]);
    // Written only when they exist; loadPath takes a missing element to mean no path.
    if (d->path)
        d->path->save(out);
    if (d->backPath)
        d->backPath->save(out);
}

bool CDispatchTaskWork::load(CWork& work, const CXMLNode& element)
{
    TDispatchData& d = work.typeData.emplace<TDispatchData>();
    const CXMLNode w = element.firstChild("workdata");
    if (!w)
        return false;
    d.workarea = intAttribute(w, "workarea");
    d.cityx = intAttribute(w, "cityx");
    d.cityy = intAttribute(w, "cityy");
    d.inTargetCity = intAttribute(w, "m_bInTargetCity") != 0 ? 1 : 0;
    d.taskid = intAttribute(w, "taskid");
    d.remaindtime = std::max(0, intAttribute(w, "remaindtime"));
    // Checked here because later steps look up the area's cities by this number.
    if (d.workarea < 0 || d.workarea >= CCityManager::kAreaCount) {
        cocos2d::log("work save: a dispatch task names area %d, which does not exist; dropped", d.workarea);
        return false;
    }
    char name[32];
    for (int k = 0; k < TDispatchData::kGroupSize; ++k) {
        std::snprintf(name, sizeof name, "workgeneral%d", k);
        const int id = intAttribute(w, name);
        // An id that names no general in play stays out of the group.
        d.workgeneral[k] = id > 0 && CGeneralManager::getInstance()->getGeneral(id) ? id : 0;
    }
    // An id of 0 or less means a task without a target, which is allowed; a positive id that names
    // no city fails the load.
    const int city = intAttribute(w, "targetcity");
    d.target = city > 0 ? savedCity(city, "a dispatch task") : nullptr;
    if (city > 0 && !d.target)
        return false;
    return loadPath(element, "walkdata", work, d.path) && loadPath(element, "backwalkdata", work, d.backPath);
}
