// January: the children whose appearance year has come grow up. A child of a serving father joins his
// father's camp; the others find their place by their own camp, or go free in their city.
#include "game/MonthRules.h"

#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <vector>

namespace monthrules {
namespace {

constexpr int kFirstReservedId = CGeneral::kFirstReservedId;
constexpr int kLastReservedId = CGeneral::kFirstCreatedId - 1;

// A child is in no list of his city yet; a stage general may be, so he leaves them first.
void becomeOfficer(CGeneral* g, CCity* where)
{
    if (CCity* from = g->getCity())
        from->removeGeneral(g, false);
    where->addOfficer(g);
}

void becomeFree(CGeneral* g)
{
    CCity* city = g->getCity();
    city->removeGeneral(g, false);
    city->addFreeGeneral(g, false);
}

// The father stands in a city of his own camp, serving it or held there.
bool fatherKeepsHim(const CGeneral* father)
{
    if (!father || !father->getCamp() || !father->getCity())
        return false;
    const int state = father->getPersonalState();
    return father->getCity()->getCityOwner() == father->getCamp() &&
           (state == CGeneral::kServing || state == CGeneral::kCaptiveInCity);
}

void joinFathersCamp(CGeneral* g, int year)
{
    const CGeneral* father = g->father;
    CCamp* own = g->getCamp();
    CCity* capital = own && own->isPlayerCamp() ? own->getCapital() : nullptr;
    if (capital) {
        becomeOfficer(g, capital);
        if (g->specialskill == 0) {
            if (CCampManager::getInstance()->isDlcEnabled(5))
                inheritSpecialSkillExtended(g);
            else
                inheritSpecialSkill(g);
        }
    } else {
        becomeOfficer(g, father->getCity());
    }
    g->setEntryYear(year);
    if (father->getCamp()->isPlayerCamp())
        lists().newAdults.push_back(g);
}

void findOwnPlace(CGeneral* g)
{
    CCamp* own = g->getCamp();
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = CCamp::isValid(own) ? own->getCapital() : nullptr;
    const bool reserved = g->getId() >= kFirstReservedId && g->getId() <= kLastReservedId;
    if (own && own == player && reserved && capital) {
        becomeOfficer(g, capital);
        lists().newAdults.push_back(g);
    } else if (capital) {
        becomeOfficer(g, capital);
    } else {
        becomeFree(g);
    }
}

} // namespace

void comingOfAge()
{
    lists().newAdults.clear();
    const TCampaignInPlay& calendar = campaignInPlay();
    if (calendar.month != 1)
        return;
    // The list is taken first: an officer placed now is no longer a child of the scan.
    std::vector<CGeneral*> grown;
    auto& slots = CGeneralManager::getInstance()->getSlots();
    for (int id = 0; id < CGeneral::kFirstSystemId; ++id) {
        CGeneral* g = slots[static_cast<size_t>(id)];
        if (!g || !g->getCity() || g->debutyear > calendar.year)
            continue;
        if (g->getPersonalState() == CGeneral::kNotAppeared || g->getPersonalState() == CGeneral::kChild)
            grown.push_back(g);
    }
    for (CGeneral* g : grown) {
        if (fatherKeepsHim(g->father))
            joinFathersCamp(g, calendar.year);
        else
            findOwnPlace(g);
    }
}

} // namespace monthrules
