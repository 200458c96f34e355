/*
 * Prepares the map for a new campaign by moving generals to their listed cities and by switching
 * the knowledge of the base cities between full and none. Both work on the shared managers and
 * then post the records-changed notice.
 */
#include "game/orders/NewCampaign.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/RecordsChanged.h"

namespace orders {

namespace {
constexpr int kOpenKnowledge = 4000;
} // namespace

void placeGenerals(const std::vector<TGeneralPlacement>& entries)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    CCityManager* cities = CCityManager::getInstance();
    for (const TGeneralPlacement& entry : entries) {
        CGeneral* general = generals->getPooledGeneral(entry.id);
        CCity* city = cities->findCity(entry.city);
        if (general == nullptr || city == nullptr)
            continue;
        if (CCity* current = general->getCity()) {
            current->removeGeneral(general, false);
            // The city's lists let him go; his own link goes too, so that a state that places him nowhere
            // leaves him in no city.
            general->setCity(nullptr);
        }
        // The state is set before he joins the city. A state other than 3 or 2 is still stored,
        // but puts him in no list.
        general->setPersonalState(entry.state);
        if (entry.state == kPlacedOfficer)
            city->addOfficer(general);
        else if (entry.state == kPlacedFree)
            city->addFreeGeneral(general, false);
    }
    // The notice depends on the list having entries, even if all of them were skipped.
    if (!entries.empty())
        records::noteChanged();
}

void openEveryCity(bool open)
{
    CCityManager* cities = CCityManager::getInstance();
    // The last id is included, and ids without a city are passed over.
    for (int n = 0; n <= CCityManager::kLastBaseCityId; ++n)
        if (CCity* city = cities->findCity(n))
            city->intellige = open ? kOpenKnowledge : 0;
    records::noteChanged();
}

} // namespace orders
