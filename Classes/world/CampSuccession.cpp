#include "world/CampSuccession.h"

#include "common/OfficialManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/RecordsChanged.h"

namespace succession {

Fame resignationFame(const CGeneral* ruler, const CGeneral* heir)
{
    if (ruler == nullptr || heir == nullptr)
        return {};
    // The heir's own fame without what his attributes and equipment lend him: the succession writes a total, and
    // the bonuses come on top of it afterwards.
    Fame fame;
    fame.prestige =
        static_cast<int>(static_cast<float>(heir->getPrestige()) * 0.5f + static_cast<float>(ruler->getTotalPrestige()) * 0.5f);
    fame.notoriety = ruler->getTotalNotoriety() + heir->getNotoriety();
    return fame;
}

void passLeadership(const TSuccession& order)
{
    CCamp* camp = order.camp;
    CGeneral* previous = order.previous;
    CGeneral* heir = order.heir;
    if (camp == nullptr || heir == nullptr || heir == camp->getLeader())
        return;
    // Read before anything changes: the ruler's totals still hold his office's and his seal's part.
    const Fame fame = resignationFame(previous, heir);
    if (order.resignation && previous != nullptr)
        if (CGameItem* seal = previous->findEquippedItem426()) {
            previous->removeItem(seal);
            camp->addItem(seal, 1);
        }
    camp->setLeader(heir);
    heir->setOfficial(camp->leaderOffice);
    if (CCity* seat = heir->getCity())
        seat->setSatrap(heir);
    if (order.resignation) {
        camp->validateCapitalPosts();
        camp->validateTeachers();
    }
    // The loyalty rescale leaves out the previous leader, whom the camp still names while it runs.
    camp->keepLeaderId(previous);
    camp->adjustLoyaltyToLeader();
    camp->clearInheritOrder();
    camp->setDs(nullptr);
    camp->setGov(nullptr);
    camp->setIm(nullptr);
    camp->inheritFame(previous);
    camp->keepLeaderId(heir);
    if (order.resignation) {
        heir->setTotalPrestige(fame.prestige);
        heir->setTotalNotoriety(fame.notoriety);
        if (previous != nullptr) {
            previous->setOfficial(COfficialManager::getInstance()->getOfficial(0));
            previous->setLoyalty(100);
        }
    }
    records::noteChanged();
}

} // namespace succession
