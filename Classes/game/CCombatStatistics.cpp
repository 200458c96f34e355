#include "game/CCombatStatistics.h"

void CCombatStatistics::addCityDamage(const CCity* target, int defence, int agriculture, int business, int irrigation,
                                      int safety)
{
    if (!target || target != city)
        return;
    def += defence;
    agr += agriculture;
    bus += business;
    irr += irrigation;
    saf += safety;
}
