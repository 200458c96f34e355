// The grown children of the player's hall who serve in a city go on with the tempering job they were given.
#include "game/MonthRules.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

namespace monthrules {
namespace {

constexpr int kFirstHallSkill = 147;
constexpr int kAdultAge = 16;

bool temperingRuns(const CGeneral* g)
{
    return g->getTemperingState() != 0 && g->lilianeinfo[1] != 0;
}

} // namespace

void veterans()
{
    CGeneralManager::getInstance()->forEachInPlay(CGeneral::kFirstCreatedId, CGeneral::kFirstSystemId, [](CGeneral* g) {
        if (!g->isInPlayerCamp() || g->getAge() < kAdultAge || !g->getCity())
            return;
        if (g->getPersonalState() != CGeneral::kServing || g->specialskill < kFirstHallSkill || !temperingRuns(g))
            return;
        g->tickTempering();
    });
}

} // namespace monthrules
