// A general taken out of his city: back to his camp on foot, or free where he is.
#include "world/CCampManager.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

void CCampManager::releaseGeneral(CGeneral* general)
{
    if (!general)
        return;
    CCamp* camp = general->getCamp();
    CCity* city = general->getCity();
    const std::pair<int, int> from = city ? city->getMapPosition() : std::pair<int, int>{0, 0};
    if (city)
        city->removeGeneral(general, true);
    if (CCamp::isValid(camp) && camp->getCapital()) {
        camp->getCapital()->addOfficer(general);
        general->startWalkBackWork(from.first, from.second);
        general->setPersonalState(CGeneral::kServing);
    } else if (city) {
        city->addFreeGeneral(general, false);
        general->setPersonalState(CGeneral::kFree);
    }
}
