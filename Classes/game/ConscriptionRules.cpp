/*
 * Tests whether a city can raise soldiers and lowers its support and safety afterwards.
 */
#include "game/ConscriptionRules.h"

#include "world/CCity.h"

int canStartConscription(const CCity* city, int food, int money)
{
    (void)food;
    return CCity::isValid(city) && city->getSoldiers() > 0 && money > 0 ? 1 : 0;
}

void applyConscriptionUnrest(CCity* city, int soldiers, int isusedliteitem)
{
    if (isusedliteitem == 1 || !CCity::isValid(city))
        return;
    city->addSupport(-(soldiers / 70));
    // 700 soldiers cost 10 support and 25 safety (25.83 cut); a computer city loses 17 safety
    // (17.5 cut).
    int safetyLoss = static_cast<int>(static_cast<float>(soldiers) / 120.0f + 20.0f);
    if (!city->isPlayerCity())
        safetyLoss = static_cast<int>(static_cast<float>(safetyLoss) * 0.7f);
    city->addSafety(-safetyLoss);
}
