// The families of the month: the women of every camp's cities may bear a child, and in January the
// children born this year are counted among the living; the player hears of those of his own camp.
#include "game/MonthRules.h"

#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <vector>

namespace monthrules {
namespace {

void tryBirths(const std::vector<CGeneral*>& people)
{
    for (CGeneral* g : people) {
        TBirthRecord record;
        if (tryConceive(g, record) && g->isInPlayerCamp())
            lists().familyEvents.push_back(record);
    }
}

bool isNamed(const std::vector<TBirthRecord>& events, const CGeneral* child)
{
    return std::any_of(events.begin(), events.end(), [child](const TBirthRecord& r) { return r.child == child; });
}

// Stage children whose birth year has come, and those born during the year who were not yet told of.
void childrenOfTheYear()
{
    std::vector<TBirthRecord>& events = lists().familyEvents;
    const int year = campaignInPlay().year;
    auto& slots = CGeneralManager::getInstance()->getSlots();
    for (int id = 0; id < CGeneral::kFirstSystemId; ++id) {
        CGeneral* g = slots[static_cast<size_t>(id)];
        if (!g || !g->getCity() || g->birth != year || isNamed(events, g))
            continue;
        const int state = g->getPersonalState();
        if (state != CGeneral::kNotAppeared && state != CGeneral::kChild)
            continue;
        g->setPersonalState(CGeneral::kChild);
        const CGeneral* father = g->father;
        if (father && father->getCamp() && father->getCamp()->isPlayerCamp())
            events.push_back(TBirthRecord{g->father, g->mother, g, g->sex});
    }
}

} // namespace

void familyEvents()
{
    lists().familyEvents.clear();
    // A copy: a month step may change which camps are in play.
    const std::vector<CCamp*> camps = CCampManager::getInstance()->getCampsInPlay();
    // A copy of each list too, as a birth may change it; one room serves every city's.
    std::vector<CGeneral*> people;
    for (const CCamp* camp : camps) {
        if (!CCamp::isValid(camp))
            continue;
        for (CCity* city : camp->getCities()) {
            for (const std::vector<CGeneral*>* list : {&city->getOfficerList(), &city->getFreeGeneralList()}) {
                people.assign(list->begin(), list->end());
                tryBirths(people);
            }
        }
    }
    if (campaignInPlay().month == 1)
        childrenOfTheYear();
}

} // namespace monthrules
