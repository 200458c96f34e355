/*
 * Carries out the happenings of an idle month in which a general gains from his surroundings: an
 * ability or a skill learnt from another officer of the city, or an item found there.
 * CWork::applyHappening picks the method by its kind and has already checked the general and the
 * city, which are used here without another check. Whatever is drawn first is not drawn again, so
 * a draw that finds no teacher or item ends the happening without effect. Reports are written only
 * for a city that passes isPlayerCapitalCity, while the gains themselves apply to the generals of
 * other cities too.
 */
#include "general/CWork.h"

#include "common/ElementColumns.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "game/works/AwayText.h"
#include "game/works/CityMoves.h"
#include "general/AbilityStepTable.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CItemCityTable.h"
#include "general/GeneralSkillTable.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/StoreItemLinks.h"

#include <array>
#include <functional>

namespace {

constexpr int kSkillCount = 19;
constexpr int kSkillMaster = 50;

using awaytext::text;

// The officers of the city, the pupil left out, who are at home and pass the test.
// Asked for many idle happenings a month: the list keeps its room, and holds until the next ask.
const std::vector<CGeneral*>& officersWho(CCity* city, const CGeneral* pupil,
                                          const std::function<bool(const CGeneral*)>& test)
{
    static std::vector<CGeneral*> found;
    found.clear();
    for (CGeneral* g : city->getOfficerList())
        if (g && g != pupil && !g->isAwayOnWork() && test(g))
            found.push_back(g);
    return found;
}

// Integer division makes bands of three levels: 1 to 3 weigh 3, 4 to 6 weigh 2, 7 to 9 weigh 1 and
// 10 to 12 weigh 0, so higher items are found less often.
int itemWeight(const CGameItem* item)
{
    return 3 - (item->getLevel() - 1) / 3;
}

} // namespace

void CWork::learnAbilityFromOfficer(int e)
{
    CCity* city = getCity();
    const int a = randomBelow(30);
    const int mine = general->getAbility(a);
    // The test is strict: an officer with an equal value cannot teach, so the difference used for
    // the gain below is at least 1.
    const auto& candidates = officersWho(city, general, [&](const CGeneral* g) { return g->getAbility(a) > mine; });
    if (candidates.empty())
        return;
    CGeneral* teacher = candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))];
    // The wider the lead of the teacher, the larger the gain: with e = 100, a teacher at 80 and a
    // pupil at 60 give (20 / 40 + 1) * 100 = 150. As the factor is above 1, only an e of zero or
    // less leads to the return below, which also skips the relation change.
    const int gain = static_cast<int>((static_cast<float>(teacher->getAbility(a) - mine) / 40.0f + 1.0f) * e);
    if (gain <= 0)
        return;
    teacher->addRelationWith(general, 8);
    general->addRelationWith(teacher, 8);
    if (isPlayerCapitalCity(city)) {
        char pupil[256];
        char master[256];
        char line[1024];
        general->getFullName(pupil, sizeof pupil);
        teacher->getFullName(master, sizeof master);
        const int step = CAbilityStepTable::instance().stepAt(general->ability[a]);
        const int textId = general->getAbilityExp(a) < step ? 8364 : 8365;
        // The ability is named as the element table's column 50 + a names it (the texts 50.. name other things).
        char ability[128];
        getColumnCaption(a + 50, ability, sizeof ability);
        reportToCity(city, formatText(line, sizeof line, text(textId), pupil, city->getName(), master, ability));
        char names[512];
        char amount[256];
        formatText(names, sizeof names, text(5130), pupil, master);
        // This 8 repeats the amount given to addRelationWith above; the two have to change
        // together.
        formatText(amount, sizeof amount, text(5137), 8);
        reportToCity(nullptr, formatText(line, sizeof line, text(5155), names, amount));
    }
    // Added last, so the comparison with the step above sees the experience held before this
    // lesson.
    general->addAbilityExp(a, gain);
}

void CWork::learnSkillFromOfficer(int e)
{
    CCity* city = getCity();
    // Only the first openCount entries are filled. With skills 0 and 2 already at 50 the list
    // begins 1, 3, 4 and openCount is 17, so the draw is even among the skills still to be learnt.
    std::array<int, kSkillCount> open{};
    int openCount = 0;
    for (int s = 0; s < kSkillCount; ++s)
        if (general->getSkillLevel(s) < kSkillMaster)
            open[static_cast<std::size_t>(openCount++)] = s;
    if (openCount == 0)
        return;
    const int s = open[static_cast<std::size_t>(randomBelow(openCount))];
    const auto& candidates =
        officersWho(city, general, [&](const CGeneral* g) { return g->getSkillLevel(s) >= kSkillMaster; });
    if (candidates.empty())
        return;
    CGeneral* teacher = candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))];
    // The experience is added before the report, so the level read for the text already includes
    // this lesson and a skill that has just reached 50 gets text 8367.
    general->addSkillExp(s, e);
    if (isPlayerCapitalCity(city)) {
        char pupil[256];
        char master[256];
        char line[1024];
        general->getFullName(pupil, sizeof pupil);
        teacher->getFullName(master, sizeof master);
        const int textId = general->getSkillLevel(s) == kSkillMaster ? 8367 : 8366;
        // The skill is named as the skill table names it: the texts from 80 on name class skills and policies.
        reportToCity(city, formatText(line, sizeof line, text(textId), pupil, city->getName(), master,
                                      text(generalskills::row(s).nameText)));
    }
}

void CWork::findPresentItem(int e)
{
    CCity* city = getCity();
    const CItemCityTable* table = CItemPresentTables::getInstance()->getPresentTable();
    if (!table || city->getId() < 0 || city->getId() >= table->cityCount())
        return;
    const std::vector<CGameItem*>& items = table->itemsOfCity(city->getId());
    if (items.empty())
        return;
    // Running sums for a draw by weight: weights 3, 2, 1 give the sums 3, 5, 6, and r = 4 takes
    // the second item, the first whose sum reaches it. An empty entry adds nothing and repeats the
    // sum before it.
    std::vector<int> sums;
    sums.reserve(items.size());
    int total = 0;
    for (const CGameItem* item : items) {
        total += item ? itemWeight(item) : 0;
        sums.push_back(total);
    }
    const int r = randomRange(0, total);
    CGameItem* found = nullptr;
    // The loop runs on while found is null, so an empty entry at the head of the list is passed
    // over when r is 0.
    for (std::size_t k = 0; k < items.size() && !found; ++k)
        if (sums[k] >= r)
            found = items[k];
    CCamp* camp = general->getCamp();
    if (!found || !CCamp::isValid(camp))
        return;
    IStoreItemLinks& links = storeItemLinks();
    const bool unique = links.isUnique(found);
    // Ownership is read before takeOverItem, so it describes the item as it was found. A unique
    // item that already had an owner or an owning camp changes hands without a report.
    const bool announce = !unique || (!found->getOwnerCamp() && !found->getOwner());
    camp->takeOverItem(found);
    general->addAbilityExp(25, randomBelow(e));
    if (announce && isPlayerCapitalCity(city)) {
        char name[256];
        char itemName[256];
        char line[1024];
        general->getFullName(name, sizeof name);
        found->getName(itemName, sizeof itemName);
        reportToCity(city, formatText(line, sizeof line, text(8372), name, city->getName(), itemName));
    }
}
