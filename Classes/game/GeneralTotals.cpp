/*
 * Reads both totals straight from the general, with a null check before each.
 */
#include "game/GeneralTotals.h"

#include "general/CGeneral.h"

int totalPrestigeOf(const CGeneral* general)
{
    return general ? general->getTotalPrestige() : 0;
}

int totalNotorietyOf(const CGeneral* general)
{
    return general ? general->getTotalNotoriety() : 0;
}
