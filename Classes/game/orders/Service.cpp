#include "game/orders/Service.h"

#include "common/OfficialManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"
#include "world/RecordsChanged.h"

namespace orders {

TServiceOutcome enterService(const TServiceOrder& order)
{
    TServiceOutcome outcome;
    CGeneral* g = order.general;
    CCity* city = order.city;
    if (g == nullptr || !CCity::isValid(city))
        return outcome;
    // Loyalty is read from the camp he still belongs to, so it is set before he leaves anything.
    if (order.freshLoyalty)
        g->initLoyaltyForCamp(city->getCityOwner());
    CCity* old = g->getCity();
    if (order.leavesOldCapital) {
        CCamp* own = g->getCamp();
        if (CCity* capital = own ? own->getCapital() : nullptr; capital && capital != old)
            capital->removeGeneral(g, true);
    }
    if (CCity::isValid(old)) {
        old->removeGeneral(g, true);
        outcome.left = old;
    }
    if (order.halvesExperience)
        g->addExp(-static_cast<int>(static_cast<float>(g->getExp()) * 0.5f));
    // The office is given up while he still counts as his old camp's: the relation step it brings is his old
    // leader's.
    g->setOfficial(COfficialManager::getInstance()->getOfficial(0));
    if (order.leftCityChoosesSatrap && CCity::isValid(old))
        old->chooseSatrap(false);
    city->addOfficer(g);
    if (order.walksFrom != nullptr) {
        const auto [x, y] = order.walksFrom->getMapPosition();
        g->startWalkBackWork(x, y);
    }
    g->setEntryYear(campaignInPlay().year);
    outcome.joined = true;
    records::noteChanged();
    return outcome;
}

} // namespace orders
