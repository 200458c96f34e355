// What the dispatch page asks of the dispatch tables: whether a task is open, the task running under it and
// the texts of its conditions, requirements, bonuses and outputs.
#include "general/CGameItemManager.h"

#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialAttributeManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Stands in where an id has no entry in its table or a value lies outside its range, so the page
// shows dashes instead of a gap.
constexpr const char* kNone = "---";
// Regions run from 0 to 13. The same bound guards the ownership scan and the run of region name
// texts starting at 6207.
constexpr int kRegionCount = 14;

CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// A null general gives an empty string because the buffer starts out empty. The result is copied
// into a std::string, so the local buffer may go out of scope.
std::string fullName(const CGeneral* g)
{
    char name[256] = "";
    if (g)
        g->getFullName(name, sizeof name);
    return name;
}

// Narrows the lookup to valid cities held by the player's camp. The test on player keeps a city
// with a null owner from matching when there is no player camp either.
CCity* playerCity(int id)
{
    CCity* c = CCityManager::getInstance()->findCity(id);
    const CCamp* player = playerCamp();
    return CCity::isValid(c) && player && c->getCityOwner() == player ? c : nullptr;
}

// Looks for a counterexample: one valid city of the region outside the player's hands settles it
// as false. Finding none means owned, even if no city lies in the region, so callers must check
// the region number first.
bool ownsRegion(int region)
{
    const CCamp* player = playerCamp();
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= CCityManager::kLastBaseCityId; ++id) {
        const CCity* c = cities->findCity(id);
        if (CCity::isValid(c) && c->getId() == id && c->State == region && (!player || c->getCityOwner() != player))
            return false;
    }
    return player != nullptr;
}

// Searches the player's officers, so a general serving another camp gives null. The list is local,
// but it holds pointers, and the one returned does not depend on it.
CGeneral* playerOfficer(int id)
{
    const CCamp* player = playerCamp();
    if (!player)
        return nullptr;
    std::vector<CGeneral*> officers;
    player->collectOfficers(officers);
    auto it = std::find_if(officers.begin(), officers.end(), [id](const CGeneral* g) { return g && g->id == id; });
    return it == officers.end() ? nullptr : *it;
}

// The first number of the triple picks the kind and the second is its operand: a city id, a
// region, an officer id or a prestige threshold. With {4, 500} a leader of total prestige 500
// passes and one of 499 does not. An unknown kind fails, which keeps the task closed.
bool conditionHolds(const TDispatchTriple& c)
{
    switch (c.first) {
    case 0:
        return true;
    case 1:
        return playerCity(c.second) != nullptr;
    case 2:
        // The range test has to come first, since ownsRegion answers true for a region that no
        // city belongs to.
        return c.second >= 0 && c.second < kRegionCount && ownsRegion(c.second);
    case 3:
        return playerOfficer(c.second) != nullptr;
    case 4: {
        const CCamp* player = playerCamp();
        const CGeneral* leader = player ? player->getLeader() : nullptr;
        return leader && leader->getTotalPrestige() >= c.second;
    }
    default:
        return false;
    }
}

// The text goes in as an argument and not as the format, so a percent sign inside it is not read
// as a placeholder. Null is written as an empty string.
char* writeText(char* buffer, std::size_t size, const char* value)
{
    return formatText(buffer, size, "%s", value ? value : "");
}

} // namespace

bool CGameItemManager::isDispatchTaskOpen(int taskId) const
{
    const TDispatchTaskInfo* task = findDispatchTask(taskId);
    // A task without conditions names none that could fail.
    return task && (task->openConditions.empty() || conditionHolds(task->openConditions.front()));
}

// Goes through the camp's active works and returns the first whose dispatch data carries the task
// id. Works without such data are passed over, and null means the task is not running.
CWork* CGameItemManager::findRunningDispatchWork(int taskId) const
{
    const CCamp* player = playerCamp();
    if (!player)
        return nullptr;
    std::vector<CWork*> works;
    player->collectActiveType38Works(works);
    for (CWork* w : works)
        if (const auto* d = w->data<TDispatchData>(); d && d->taskid == taskId)
            return w;
    return nullptr;
}

// Describes the same first condition that isDispatchTaskOpen tests. Where there is nothing to
// describe, such as kind 0 or an unknown city, the buffer keeps its earlier content, so the caller
// should hand it over initialised.
char* CGameItemManager::formatOpenConditionText(int taskId, char* buffer, std::size_t size) const
{
    const TDispatchTaskInfo* task = findDispatchTask(taskId);
    if (!task || task->openConditions.empty() || !buffer)
        return buffer;
    const TDispatchTriple& c = task->openConditions.front();
    switch (c.first) {
    case 1:
        // The city is looked up whoever holds it, unlike in playerCity, because the text is also
        // needed while the condition is unmet.
        if (const CCity* city = CCityManager::getInstance()->findCity(c.second); CCity::isValid(city))
            formatText(buffer, size, textById(81043), city->getName());
        break;
    case 2:
        // A region outside the table has no name to show.
        if (c.second >= 0 && c.second < kRegionCount)
            formatText(buffer, size, textById(81044), textById(6207 + c.second));
        break;
    case 3:
        if (const CGeneral* g = CGeneralManager::getInstance()->getGeneral(c.second))
            formatText(buffer, size, textById(81045), fullName(g));
        break;
    case 4:
        formatText(buffer, size, textById(80955), std::to_string(c.second));
        break;
    default:
        break;
    }
    return buffer;
}

// The description depends on the kind alone; the operand of the triple is shown by
// formatRequirementProgress.
char* CGameItemManager::formatRequirementText(const TDispatchTriple& e, char* buffer, std::size_t size) const
{
    auto it = m_dispatch.requirementDescs.find(e.first);
    return writeText(buffer, size, it == m_dispatch.requirementDescs.end() ? kNone : textById(it->second));
}

char* CGameItemManager::formatRequirementProgress(const TDispatchTriple& e, char* buffer, std::size_t size) const
{
    static constexpr const char* kDash = "<codelist><code ts = \"125\">---</code></codelist>";
    const int k = e.first;
    const int v = e.second;
    // Kinds outside 1..11 must leave here, or the default branch below would print them as a
    // minimum.
    if (k < 1 || k > 11)
        return writeText(buffer, size, kDash);
    switch (k) {
    case 2: {
        const CGeneral* g = CGeneralManager::getInstance()->getGeneral(v);
        if (!g)
            return writeText(buffer, size, kDash);
        return formatText(buffer, size, "<codelist> <code ts = \"125\">%s</code></codelist>", fullName(g));
    }
    case 3:
        return formatText(buffer, size, "<codelist> <code ts = \"125\">=%d</code></codelist>", v);
    case 4:
    case 5: {
        const CCamp* player = playerCamp();
        const CCity* capital = player ? player->getCapital() : nullptr;
        // Without a capital there is nothing to compare with: the amount shows as missing.
        const int c = !CCity::isValid(capital) ? 0
                      : k == 4                 ? capital->getEffectiveMoney()
                                               : capital->getEffectiveFood();
        // The required amount is printed before the held one. With v = 500 and 300 in the capital
        // the text reads 500/300, the 500 under code 178; from 500 held upwards the whole pair is
        // under code 125.
        if (c < v)
            return formatText(buffer, size,
                              "<codelist> <code ts = \"178\">%d</code><code ts = \"125\">/%d</code></codelist>", v, c);
        return formatText(buffer, size, "<codelist> <code ts = \"125\">%d/%d</code></codelist>", v, c);
    }
    default:
        return formatText(buffer, size, "<codelist> <code ts = \"125\">>=%d</code></codelist>", v);
    }
}

// Kinds 1 to 3 name a general or a named group and use texts 81057 to 81059; kinds 4 and 5 name a
// special attribute. Other kinds show dashes.
char* CGameItemManager::formatExtraPointText(const TDispatchTriple& e, char* buffer, std::size_t size) const
{
    const int k = e.first;
    const int v = e.second;
    if (k >= 1 && k <= 3) {
        std::string name = kNone;
        // Values up to 1400 are general ids and larger ones are keys of extraPointNames. If either
        // lookup misses, name keeps its dashes and the sentence around it is still written.
        if (v <= 1400) {
            if (const CGeneral* g = CGeneralManager::getInstance()->getGeneral(v))
                name = fullName(g);
        } else if (auto it = m_dispatch.extraPointNames.find(v); it != m_dispatch.extraPointNames.end()) {
            name = textById(it->second);
        }
        return formatText(buffer, size, textById(81056 + k), name);
    }
    if (k == 4 || k == 5) {
        const TGeneralSpecialAttribute* a = CSpecialAttributeManager::getInstance()->getAttribute(v);
        // An id outside the table has no name to show.
        return formatText(buffer, size, textById(k == 4 ? 81060 : 81061), a ? std::string(textById(a->NAME)) : kNone);
    }
    return writeText(buffer, size, kNone);
}

char* CGameItemManager::formatOutputAmountText(const TDispatchTriple& e, char* buffer, std::size_t size) const
{
    // Amounts 1..3 map to consecutive texts, so 2 gives 81100.
    return writeText(buffer, size, e.second >= 1 && e.second <= 3 ? textById(81099 + e.second - 1) : kNone);
}

char* formatOutputKindText(const TDispatchTriple& e, char* buffer, std::size_t size)
{
    // Kinds 1..8 map to texts 80939 to 80946; the bounds keep other kinds from picking up an
    // unrelated text.
    return writeText(buffer, size, e.first >= 1 && e.first <= 8 ? textById(80939 + e.first - 1) : kNone);
}
