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
    CGeneralManager* generals = CGeneralManager::getInstance();
    for (int id = CGeneral::kFirstCreatedId; id < CGeneral::kFirstSystemId; ++id) {
        CGeneral* g = generals->getGeneral(id);
        if (!g || !g->isInPlayerCamp() || g->getAge() < kAdultAge || !g->getCity())
            continue;
        if (g->getPersonalState() != CGeneral::kServing || g->specialskill < kFirstHallSkill || !temperingRuns(g))
            continue;
        g->tickTempering();
    }
}

} // namespace monthrules
