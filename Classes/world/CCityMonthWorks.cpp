// The city month's royal convoy and the garrison's strength.
#include "world/CCity.h"

#include "common/SaturatedSum.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCampManager.h"

void CCity::sendRoyalConvoy(int money, int food)
{
    // The general's id is worked out from the city's: city 12 asks for general 9212, city 100 for
    // general 9900.
    const int convoyId = (id < 100 ? 9200 : 9800) + id;
    CGeneral* convoy = CGeneralManager::getInstance()->getGeneral(convoyId);
    if (!convoy)
        return;
    convoy->setCamp(CCampManager::getInstance()->getNeutralCamp());
    convoy->setCity(this);
    convoy->startConvoyWork(money, food);
}

int CCity::getGarrisonStrength() const
{
    long long sum = 0;
    // Slot 0 is not read. The sum runs in 64 bits and is cut to an int once, on return.
    for (int n = 1; n < kSlotCount; ++n)
        if (armies[n].soldiers > 0)
            sum += armies[n].getStrength();
    return saturatedInt(sum);
}
