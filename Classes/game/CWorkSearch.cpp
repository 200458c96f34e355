// Searching an area for people and things (13) and a dispatched task's companion moving about its area (39).
#include "game/AwayWorkSteps.h"

#include "game/works/AwayPhases.h"
#include "game/works/AwayText.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "game/RecruitChances.h"
#include "general/RelationRules.h"
#include "game/TurnLists.h"
#include "game/WorkAwards.h"
#include "game/works/AwayServices.h"
#include "game/works/SearchEncounters.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using awaytext::fullName;
using awaytext::text;

using awayphase::kWalkOut;
constexpr int kMoveOn = AwayWorkSteps::kAreaMoveOn;
using awayphase::kOrderedHome;
using awayphase::kWalkHome;
constexpr int kStay = AwayWorkSteps::kAreaStay;
// A phase of the companion alone: his path home is built and he is walking it.
constexpr int kCompanionHome = 8;

std::string areaName(int area)
{
    char name[256] = "";
    CCity::formatOffsetText(area, name, sizeof name);
    return name;
}

std::string caption(int column)
{
    char buffer[256] = "";
    awayservices::rules()->columnCaption(column, buffer, sizeof buffer);
    return buffer;
}

// Without any intelligence on a city, neither its people nor its items can be found.
bool isSearchable(CCity* city)
{
    return CCity::isValid(city) && city->getIntelLevel() > 0;
}

// The first entry whose cumulative weight reaches the draw; the running total is cut to a whole number after
// each entry. A negative total leaves nothing to draw from: -1.
int pickWeighted(const std::vector<float>& weights)
{
    std::vector<int> cumulative;
    int total = 0;
    for (float w : weights) {
        // Weights 2.7 and 1.5 give running totals of 2 and 3, so a draw of 0, 1 or 2 picks the
        // first entry and 3 the second.
        total = static_cast<int>(static_cast<float>(total) + w);
        cumulative.push_back(total);
    }
    if (weights.empty() || total < 0)
        return -1;
    // A total of 0 still picks something: the draw is 0 and the first entry matches it.
    const int r = randomRange(0, total);
    for (std::size_t i = 0; i < cumulative.size(); ++i)
        if (cumulative[i] >= r)
            return static_cast<int>(i);
    return -1;
}

float itemWeight(const CGameItem* item)
{
    // Whole-number division makes steps: levels 1 to 3 weigh 3, levels 4 to 6 weigh 2 and levels 7
    // to 9 weigh 1, so better items turn up less often.
    return static_cast<float>(3 - (item->getLevel() - 1) / 3);
}

// What one month's search needs, gathered once by endDaySearch. It refers to the live work and its
// data, so it must not outlive that call.
struct SearchContext {
    CWork& work;
    CGeneral* g;
    TSearchData& d;
    // True when the target city belongs to the searcher's camp; the chances then do not depend on
    // q.
    bool own;
    // Scales the chances in cities of others, see endDaySearch.
    float q;
    bool reportsHere; // the searcher's city is the player's capital
};

bool succeeds(float chance)
{
    // The chance is a fraction: 0.35 succeeds on draws below 35, and 0 never succeeds.
    return chance * 100.0f > static_cast<float>(randomRange(0, 100));
}

void reportHere(const SearchContext& s, int kind, const char* line)
{
    if (s.reportsHere)
        AwayWorkSteps::report(s.work, s.g->getCity(), kind, line);
}

float personWeight(const CGeneral* g, const CGeneral* leader, const CGeneral* c)
{
    const float a24 = static_cast<float>(g->getAbility(24));
    const float a25 = static_cast<float>(g->getAbility(25));
    const float leaderRelation = leader ? static_cast<float>(leader->getRelation(c->getId())) : 0.0f;
    // The arctangent makes an S-curve around ability 50: each of the two abilities adds 0.05
    // there, close to 0 far below and close to 0.1 far above. Relations add in proportion, the
    // leader's counting more than the searcher's own.
    const float a = 0.1f * (std::atan((a24 - 50.0f) / 6.0f) + 1.5f) / 3.0f +
                    0.1f * (std::atan((a25 - 50.0f) / 6.0f) + 1.5f) / 3.0f + 0.3f * leaderRelation / 800.0f +
                    0.2f * static_cast<float>(g->getRelation(c->getId())) / 800.0f;
    // Adds 0.3 at distance 0, falling evenly to nothing at 75.
    const float compat = 0.3f * (1.0f - static_cast<float>(compatibilityDistance(leader, c)) / 75.0f);
    // A multiplier from the searcher's own quality: ability 17 and best aptitude both at 100 give
    // 0.6 + 0.2 + 0.4 = 1.2.
    const float m = 0.6f * std::sqrt(static_cast<float>(g->getAbility(17)) / 100.0f) + 0.2f +
                    0.4f * std::sqrt((0.6f * static_cast<float>(g->getBestAptitude()) + 40.0f) / 100.0f);
    // The 0.04 is a base share for poor matches. With a + compat at 0.5 and m at 1 the weight is
    // 54.
    return ((a + compat) * m + 0.04f) * 100.0f;
}

void searchPerson(const SearchContext& s)
{
    const float a = static_cast<float>(std::max(0, s.g->getAbility(24) - 60));
    const float b = static_cast<float>(std::max(0, s.g->getAbility(25) - 60));
    // Only points above 60 count, ability 24 three times as much as 25. With both at 90 this is
    // 0.4 + 0.3 + 0.1 = 0.8; in a foreign city with q at 4 it is cut to 0.64.
    const float t = std::min(1.0f, 0.4f + a / 100.0f + b / 300.0f);
    if (!succeeds(t * (s.own ? 1.0f : 0.2f * s.q)))
        return;
    std::vector<CGeneral*> candidates;
    // Only free generals not yet connected with the player qualify.
    if (isSearchable(s.d.target))
        for (CGeneral* c : s.d.target->getFreeGeneralList())
            if (c && c->getConnectionWithPlayer() == 0)
                candidates.push_back(c);
    if (candidates.empty())
        return;
    const CCamp* camp = s.g->getCamp();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    std::vector<float> weights;
    for (const CGeneral* c : candidates)
        weights.push_back(personWeight(s.g, leader, c));
    const int chosen = pickWeighted(weights);
    if (chosen < 0)
        return;
    CGeneral* c = candidates[static_cast<std::size_t>(chosen)];
    // Takes him out of the candidates of later searches, whether or not the recruiting below
    // succeeds.
    c->setConnectionWithPlayer(1);
    awardAffairExp(6, s.g, 1.0f);
    if (CCity* home = s.g->getCity(); CCity::isValid(home) && home->isPlayerCapital())
        awayservices::rules()->noteSearchFind(c->getId());
    s.g->addRelationWith(c, 5);
    c->addRelationWith(s.g, 5);
    char line[1024];
    if (s.g->isInPlayerCamp()) {
        char amount[256];
        formatText(amount, sizeof amount, text(5137), 5);
        AwayWorkSteps::report(s.work, nullptr, s.work.workClass,
                              formatText(line, sizeof line, text(5142), fullName(s.g), fullName(c), amount));
    }
    // He is asked to join on the spot. On success the method ends here, and only a searcher based
    // in a city of the player's camp puts him on the turn list; otherwise the report tells where
    // he was found.
    if (tryRecruit(s.g, c, s.d.target, c->getCamp()) == kRecruitSuccess) {
        const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        const CCity* home = s.g->getCity();
        if (player && CCity::isValid(home) && home->getCityOwner() == player)
            turnlists::addFoundGeneral(s.g, c);
        return;
    }
    char area[256] = "";
    CCityManager::getInstance()->getAreaName(c->getCity(), area, sizeof area);
    reportHere(s, s.work.workClass, formatText(line, sizeof line, text(1721), fullName(s.g), area, fullName(c)));
}

// Picks one of the items by weight and puts it into the searcher's camp store.
CGameItem* takeItem(const SearchContext& s, const std::vector<CGameItem*>& items)
{
    std::vector<float> weights;
    for (const CGameItem* item : items)
        weights.push_back(itemWeight(item));
    const int chosen = pickWeighted(weights);
    CCamp* camp = s.g->getCamp();
    // Without a camp there is no store for the item. The null result makes the callers skip both
    // award and report.
    if (chosen < 0 || !camp)
        return nullptr;
    CGameItem* item = items[static_cast<std::size_t>(chosen)];
    camp->addItem(item, 1);
    return item;
}

void reportItem(const SearchContext& s, int textId, CGameItem* item)
{
    char name[256] = "";
    item->getName(name, sizeof name);
    char line[1024];
    reportHere(s, 6, formatText(line, sizeof line, text(textId), fullName(s.g), areaName(s.d.workarea), name));
}

void searchCommonItem(const SearchContext& s)
{
    // Certain to go on in an own city; elsewhere a q of 4 gives 0.8.
    if (!succeeds(s.own ? 1.0f : 0.2f * s.q))
        return;
    std::vector<CGameItem*> items;
    // Special cities yield no common items.
    if (CCity* c = s.d.target; isSearchable(c) && !c->isSpecialCity()) {
        std::vector<CGameItem*> stock;
        CGameItemManager::getInstance()->collectFreeItems(stock, c->getId());
        for (CGameItem* item : stock)
            if (item && item->unique == 0 && item->id < CGameItemManager::kCreatedIdBase)
                items.push_back(item);
    }
    if (CGameItem* item = items.empty() ? nullptr : takeItem(s, items)) {
        awardAffairExp(5, s.g, 1.0f);
        reportItem(s, 1722, item);
    }
}

void searchUniqueItem(const SearchContext& s)
{
    if (!succeeds(s.own ? 0.35f : 0.07f * s.q))
        return;
    std::vector<CGameItem*> items;
    // Items come from cities of the searcher's own camp, and those already held by a general or a
    // camp are left out.
    if (CCity* c = s.d.target; s.own && isSearchable(c)) {
        std::vector<CGameItem*> stock;
        CGameItemManager::getInstance()->collectFreeItems(stock, c->getId());
        for (CGameItem* item : stock)
            if (item && item->unique != 0 && !item->getOwner() && !item->getOwnerCamp())
                items.push_back(item);
    }
    if (CGameItem* item = items.empty() ? nullptr : takeItem(s, items)) {
        awardAffairExp(7, s.g, 1.0f);
        reportItem(s, 1812, item);
    }
}

// The k-th officer of the camp, counting through its cities' officer lists in order.
CGeneral* nthOfficer(const CCamp* camp, int k)
{
    for (const CCity* c : camp->getCities()) {
        if (!CCity::isValid(c))
            continue;
        // getOfficerList cannot be called on a const city, hence the cast; the list is only read.
        const auto& officers = const_cast<CCity*>(c)->getOfficerList();
        if (k < static_cast<int>(officers.size()))
            return officers[static_cast<std::size_t>(k)];
        // k becomes an index into the following cities: with 3 and 4 officers, k = 5 skips the
        // first city and picks index 2 in the second.
        k -= static_cast<int>(officers.size());
    }
    return nullptr;
}

void applyEncounterRow(const SearchContext& s, const CGeneral* person, const TEncounterRow& row)
{
    CGeneral* g = s.g;
    CCamp* camp = g->getCamp();
    CGeneral* leader = camp ? camp->getLeader() : nullptr;
    // The effect is applied first and put into words by the second switch, so that the message can
    // show the state after it, such as a skill level that has just risen.
    switch (row.kind) {
    case 0:
        g->addAbilityExp(row.index, row.amount);
        break;
    case 1:
        g->addSkillExp(row.index, row.amount);
        break;
    case 2:
        // The item is added one piece at a time. If the id is unknown nothing is added, and the
        // message has an empty name.
        if (CGameItem* item = CGameItemManager::getInstance()->findItem(row.index); item && camp)
            for (int n = 0; n < row.amount; ++n)
                camp->addItem(item, 1);
        break;
    case 3:
        if (leader)
            leader->addPrestige(25);
        break;
    case 4:
        g->addPrestige(row.amount);
        break;
    default:
        break;
    }
    // Earned for every kind of row, including those whose only content is news.
    awardAffairExp(8, g, 1.0f);
    const std::string me = fullName(g);
    const std::string area = areaName(s.d.workarea);
    const std::string met = fullName(person);
    char line[1024] = "";
    switch (row.kind) {
    case 0:
        // Abilities 24 and 29 have sentences of their own. Captions sit 50 above the ability
        // index, so these two use 74 and 79.
        if (row.index == 24)
            formatText(line, sizeof line, text(1797), me, area, met, caption(74), row.amount);
        else if (row.index == 29)
            formatText(line, sizeof line, text(1798), me, area, met, me, me, caption(79));
        else
            formatText(line, sizeof line, text(1723), me, area, met, caption(row.index + 50), row.amount);
        break;
    case 1:
        // A skill that stands at 50 after the gain gets a different sentence.
        formatText(line, sizeof line, text(g->getSkillLevelForUse(row.index) == 50 ? 1803 : 1802), me, area, met,
                   caption(row.index + 80));
        break;
    case 2: {
        char name[256] = "";
        if (CGameItem* item = CGameItemManager::getInstance()->findItem(row.index))
            item->getName(name, sizeof name);
        formatText(line, sizeof line, text(1796), me, area, met, name);
        break;
    }
    case 3:
        formatText(line, sizeof line, text(1799), me, area, met, me, me, row.amount);
        break;
    case 4:
        formatText(line, sizeof line, text(1800), me, area, met, g->getLifespan());
        break;
    default: {
        // Kinds without an effect tell the lifespan of a randomly drawn officer of the camp. If
        // none is found the report is dropped, though the award above has been paid.
        const int count = camp ? camp->countOfficers() : 0;
        const CGeneral* officer = camp ? nthOfficer(camp, randomBelow(count)) : nullptr;
        if (!officer)
            return;
        formatText(line, sizeof line, text(1801), me, area, met, fullName(officer), officer->getLifespan());
        break;
    }
    }
    reportHere(s, s.work.workClass, line);
}

void searchEncounter(const SearchContext& s)
{
    if (!succeeds(s.own ? 0.35f : 0.07f * s.q))
        return;
    // Only encounters of the searched area count, and each of them is equally likely.
    std::vector<const TEncounter*> entries;
    for (const TEncounter& e : searchEncounters())
        if (e.area == s.d.workarea)
            entries.push_back(&e);
    if (entries.empty())
        return;
    const TEncounter& e = *entries[static_cast<std::size_t>(randomBelow(static_cast<int>(entries.size())))];
    const float u = randomUnit();
    const CGeneral* person = CGeneralManager::getInstance()->getGeneral(e.person);
    // Must precede the indexing below; an encounter without rows has no effect.
    if (e.rows.empty())
        return;
    applyEncounterRow(s, person, e.rows[static_cast<std::size_t>(encounterRowFor(e, u))]);
}

// A plain function around the member, so that its address can be handed to stayInArea as the way
// to choose the next city.
CCity* nextSearchCity(CWork& work)
{
    return work.pickSearchCity();
}

int stay(CWork& work, TSearchData& d, int day)
{
    return AwayWorkSteps::stayInArea(work, d, day, &nextSearchCity);
}

} // namespace

// Lists the valid cities of an area in id order, whether searchable or not; pickSearchCity does
// the narrowing.
std::vector<CCity*> AwayWorkSteps::areaCities(int area)
{
    std::vector<CCity*> list;
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= CCityManager::kLastBaseCityId; ++id) {
        CCity* c = cities->findCity(id);
        if (CCity::isValid(c) && c->getId() == id && c->Area == area)
            list.push_back(c);
    }
    return list;
}

void CWork::startPersonnelSearch(int area)
{
    setType(13);
    auto& d = typeData.emplace<TSearchData>();
    d.workarea = std::clamp(area, 0, CCityManager::kAreaCount - 1);
    // Needs workarea set first, because pickSearchCity reads the area from this work's data.
    // setOut in turn needs the target.
    d.target = pickSearchCity();
    AwayWorkSteps::setOut(*this, d.cityx, d.cityy, d.target);
}

void CWork::startTaskCompanion(int area, int taskid, int maingeneralid)
{
    setType(39);
    auto& d = typeData.emplace<TSearchData>();
    d.workarea = std::clamp(area, 0, CCityManager::kAreaCount - 1);
    d.target = pickSearchCity();
    d.taskid = taskid;
    d.maingeneralid = maingeneralid;
    // A negative duration counts as no time left.
    d.remaindtime = std::max(0, awayservices::rules()->dispatchTaskDuration(taskid));
    AwayWorkSteps::setOut(*this, d.cityx, d.cityy, d.target);
}

CCity* CWork::pickSearchCity()
{
    auto* d = data<TSearchData>();
    if (!d)
        return nullptr;
    const std::vector<CCity*> all = AwayWorkSteps::areaCities(d->workarea);
    std::vector<CCity*> candidates;
    // The present target is left out, so a searcher moves on to a different city whenever there is
    // one.
    for (CCity* c : all)
        if (isSearchable(c) && c != d->target)
            candidates.push_back(c);
    // With nowhere else to go he keeps the city he has.
    if (d->target)
        return candidates.empty()
                   ? d->target
                   : candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))];
    // For a first target any city of the area will do when none is searchable. An area without
    // cities gives null, and updateSearch then ends the work at phase 0.
    if (candidates.empty())
        return all.empty() ? nullptr : all[static_cast<std::size_t>(randomBelow(static_cast<int>(all.size())))];
    return candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))];
}

int AwayWorkSteps::updateSearch(CWork& work, int day)
{
    auto* d = work.data<TSearchData>();
    if (!d || !work.general) {
        work.reset();
        return 3;
    }
    switch (work.phase) {
    case 0:
        if (!CCity::isValid(d->target)) {
            work.reset();
            return 3;
        }
        d->inTargetCity = 0;
        // The walk begins in this same call, and the fallthrough checks at once whether he has
        // arrived.
        beginWalkOut(work, *d, d->target);
        [[fallthrough]];
    case kWalkOut:
        return walkArrived(*d) ? stay(work, *d, day) : 0;
    case kMoveOn:
        if (!walkArrived(*d))
            return 0;
        return stay(work, *d, day);
    case kStay:
        return stay(work, *d, day);
    case kOrderedHome:
    case kWalkHome:
        return homeward(work, *d);
    default:
        // A phase no search has (a damaged save): the work ends rather than stay busy for ever.
        work.reset();
        work.phase = 0;
        return 3;
    }
}

int AwayWorkSteps::endDaySearch(CWork& work, int day)
{
    auto* d = work.data<TSearchData>();
    // Results come once a month, on day 30, and only in state 2.
    if (day != 30 || work.state != 2 || !d || !work.general || !CCity::isValid(d->target))
        return 0;
    CGeneral* g = work.general;
    const int r = randomRange(0, 10000);
    const int i = d->target->intellige;
    // Inside the city q grows with each full 1000 of intellige but is at least 4: 3999 gives 4.0,
    // 4000 gives 5.5 and 5000 gives 7.0. Outside the city it is 4.
    const float q = d->inTargetCity == 0 ? 4.0f : std::max(4.0f, 1.5f * static_cast<float>(i / 1000) - 0.5f);
    const CCity* home = g->getCity();
    const SearchContext s{
        work, g, *d, d->target->getCityOwner() == g->getCamp(), q, CCity::isValid(home) && home->isPlayerCapital()};
    switch (searchOutcome(r)) {
    case 0:
        searchPerson(s);
        break;
    case 1:
        searchCommonItem(s);
        break;
    case 2:
        searchEncounter(s);
        break;
    default:
        searchUniqueItem(s);
        break;
    }
    return 0;
}

int AwayWorkSteps::cancelSearch(CWork& work)
{
    // In state 0 the work simply ends. In any other state he is sent home, and updateSearch walks
    // him there.
    if (work.state == 0)
        return work.reset();
    work.state = 3;
    work.phase = kOrderedHome;
    return 0;
}

int AwayWorkSteps::updateCompanion(CWork& work, int day)
{
    auto* d = work.data<TSearchData>();
    if (!d || !work.general) {
        work.reset();
        return 3;
    }
    switch (work.phase) {
    case 0:
    case kWalkOut:
    case kMoveOn:
    case kStay:
        // Until he is ordered home a companion moves about exactly like a searcher.
        return updateSearch(work, day);
    case kOrderedHome:
        // Waits here until state 3 is set, then leaves the walk itself to the next call.
        if (work.state != 3)
            return 0;
        work.phase = kWalkHome;
        return 1;
    case kWalkHome:
        // The path is built once; the phase change below keeps later calls from building it again.
        AwayWorkSteps::buildBackPath(work, *d);
        work.phase = kCompanionHome;
        [[fallthrough]];
    case kCompanionHome:
        if (walkHome(work, d->backPath) == 0)
            return 0;
        work.reset();
        work.phase = 0;
        return 3;
    default:
        work.reset();
        work.phase = 0;
        return 3;
    }
}

int AwayWorkSteps::cancelCompanion(CWork& work)
{
    const auto* d = work.data<TSearchData>();
    CGeneral* main = d ? CGeneralManager::getInstance()->getGeneral(d->maingeneralid) : nullptr;
    // Only the task's main work can call the party home; anything else would only pass the cancel around.
    CWork* mainWork = main && main != work.general && main->getWork()->type == 38 ? main->getWork() : nullptr;
    if (work.state != 0) {
        // Done before his own state and phase are handled, since the main work's cancel may
        // already have put him on the way home. The test below then leaves a walk under way alone.
        if (mainWork)
            mainWork->cancel();
        work.state = 3;
        // Without a main work to call him home he sets out himself.
        if (work.phase != kWalkHome && work.phase != kCompanionHome)
            work.phase = kWalkHome;
        return 0;
    }
    if (!main)
        return 0;
    if (mainWork)
        mainWork->cancel();
    // Cancelling the main work may have ended this one too, so it is reset only if it is still
    // busy.
    if (!work.isIdle())
        work.reset();
    return 1;
}
