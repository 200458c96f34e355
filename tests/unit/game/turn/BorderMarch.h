#pragma once

// A march of one computer camp on a defended city of another, for the campaign runs that need a fight.

#include "general/CArmyUnit.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace bordermarch {

// A city with two officers or more next to a defended city of another camp in play, not the player's.
inline bool findBorder(CCity*& from, CCity*& to)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    for (int a = 1; a <= 107; ++a)
        for (int b = 1; b <= 107; ++b) {
            CCity* x = CCityManager::getInstance()->findCity(a);
            CCity* y = CCityManager::getInstance()->findCity(b);
            if (!x || !y || !x->isNeighbour(y) || !CCamp::isValid(x->getCityOwner()) ||
                !CCamp::isValid(y->getCityOwner()) || x->getCityOwner() == y->getCityOwner() ||
                y->getCityOwner() == player || x->getOfficerCount() < 2 || y->getOfficerCount() < 1)
                continue;
            from = x;
            to = y;
            return true;
        }
    return false;
}

// An idle officer of home, not the leader, marches with soldiers of army type 2 on the target, whose
// garrison holds that many of the type; the marcher, or null when the city has none to send.
inline CGeneral* sendMarch(CCity* home, CCity* target, int soldiers, int garrison)
{
    CGeneral* marcher = nullptr;
    for (CGeneral* g : home->officers)
        if (g->isIdle() && !g->isCampLeader())
            marcher = g;
    if (!marcher)
        return nullptr;
    CArmyUnit& defenders = target->getArmySlot(2);
    defenders.armyType = 2;
    defenders.soldiers = garrison;
    defenders.morale = 80;
    home->getArmySlot(2).armyType = 2;
    home->getArmySlot(2).soldiers += soldiers;
    CTroops force;
    force.leader = marcher;
    CArmyUnit unit;
    unit.armyType = 2;
    unit.general = marcher;
    unit.soldiers = soldiers;
    unit.morale = 80;
    force.addArmy(unit);
    force.food = 100000;
    marcher->startAttackCityWork(target, force);
    return marcher;
}

} // namespace bordermarch
