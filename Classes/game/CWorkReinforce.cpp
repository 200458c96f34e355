#include "general/CWork.h"

#include "game/CFightWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <vector>

namespace {

constexpr int kReinforcement = 7;
constexpr int kInBattle = 2;
constexpr int kFinished = 3;

} // namespace

void CWork::startReinforcement(CWork* targetFight, const CTroops& force)
{
    setType(kReinforcement);
    // The force leaves its city as a march does, its generals bound to it.
    setTroops(force);
    // The general's own unit made him a follower of his own force: the record is the reinforcement again.
    type = kReinforcement;
    typeData = TReinforceData{targetFight};
    // The march it goes out against fights it as the city's defender.
    if (targetFight)
        CFightWork::setDefendWork(*targetFight, this);
    resetMotion();
}

int CWork::updateReinforcement()
{
    if (phase == 0) {
        phase = 1;
    } else if (phase != 1) {
        phase = 0;
        return kFinished;
    }
    if (state == kInBattle)
        return 0;
    CCity* home = getCity();
    // Taken before the force is dissolved into the city.
    std::vector<CGeneral*> generals;
    for (int n = 0; n < troops.count && n < CTroops::kMaxArmies; ++n)
        for (CGeneral* g : {troops.units[n].general, troops.units[n].viceGeneral})
            if (g)
                generals.push_back(g);
    if (CCity::isValid(home)) {
        home->returnTroops(this);
        for (CGeneral* prisoner : prisoners)
            if (prisoner)
                home->addCaptive(prisoner);
    }
    for (CGeneral* g : generals)
        if (g != general && g->getWork() && g->getWork()->getMasterWork() == this)
            g->getWork()->reset();
    troops.reset();
    reset();
    const CCamp* camp = general ? general->getCamp() : nullptr;
    if (CCamp::isValid(camp) && !camp->isPlayerCamp())
        for (CGeneral* g : generals)
            g->returnExtItem();
    phase = 0;
    return kFinished;
}

// A reinforcement eats from its city's stores, and starves like any force once they are empty.
int CWork::endDayReinforcement()
{
    return consumeSupplies();
}
