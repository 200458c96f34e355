#pragma once

// Two forces of the sample world brought face to face: a city of the player's next to a city of another
// camp, an idle officer of each sent against the other, and the two marches set down side by side on a
// battlefield near the player's city, so that they meet there.

#include "battlefield/CBattleFieldInfoManager.h"
#include "battlefield/CBattleFieldInfo.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <cstdlib>

namespace battlefront {

inline CGeneral* idleOfficer(CCity* city)
{
    for (CGeneral* g : city->getOfficerList())
        if (g->isIdle() && !g->isCampLeader())
            return g;
    return nullptr;
}

// A city of the player's next to an ordinary city (not a minor site) of another camp in play, each with an idle
// officer to send (for a second battle, any two such cities: the forces are placed on the field). The border
// holds of the sample world are minor sites beside the player's capital: sent from one, the two forces stood
// at home behind a talk box the fixture does not answer.
inline bool findFront(CCity*& own, CCity*& enemy, bool neighbours = true)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    for (int a = 1; a <= 107; ++a)
        for (int b = 1; b <= 107; ++b) {
            CCity* x = CCityManager::getInstance()->findCity(a);
            CCity* y = CCityManager::getInstance()->findCity(b);
            if (!x || !y || x->getCityOwner() != player || (neighbours && !x->isNeighbour(y)) ||
                !CCamp::isValid(y->getCityOwner()) || y->getCityOwner() == player || y->isMinorSite() ||
                !idleOfficer(x) || !idleOfficer(y))
                continue;
            own = x;
            enemy = y;
            return true;
        }
    return false;
}

inline CTroops forceOf(CGeneral* g, int soldiers)
{
    CCity* home = g->getCity();
    home->getArmySlot(2).armyType = 2;
    home->getArmySlot(2).soldiers += soldiers;
    CTroops force;
    force.leader = g;
    CArmyUnit unit;
    unit.armyType = 2;
    unit.general = g;
    unit.soldiers = soldiers;
    unit.morale = 80;
    unit.exp = 100;
    force.addArmy(unit);
    force.food = 100000;
    force.money = 5000;
    return force;
}

// A battlefield tile near the city, not the enemy's own ground and clear of every city.
inline bool fieldNear(const CCity* city, const CCamp* enemy, int& x, int& y)
{
    CBattleFieldInfoManager* fields = CBattleFieldInfoManager::getInstance();
    for (int r = 2; r <= 8; ++r)
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy) {
                const TBattleFieldInfo* field = fields->findAt(city->PosX + dx, city->PosY + dy);
                const CCity* ground = field ? CCityManager::getInstance()->findCity(field->cityId) : nullptr;
                if (!field || (ground && ground->getCityOwner() == enemy))
                    continue;
                bool clear = true;
                for (int id = 1; id <= 130 && clear; ++id)
                    if (const CCity* c = CCityManager::getInstance()->findCity(id))
                        clear = std::abs(c->PosX - (city->PosX + dx)) > 2 || std::abs(c->PosY - (city->PosY + dy)) > 2;
                if (!clear)
                    continue;
                x = city->PosX + dx;
                y = city->PosY + dy;
                return true;
            }
    return false;
}

// Both forces set out against each other and meet on a battlefield near the player's city.
inline void startForces(CGeneral* own, CGeneral* enemy)
{
    for (CGeneral* g : {own, enemy})
        g->getWork()->setPosition(g->getCity()->getMapPosition().first, g->getCity()->getMapPosition().second);
    enemy->startAttackTroopsWork(own->getWork(), forceOf(enemy, 3000));
    own->startAttackTroopsWork(enemy->getWork(), forceOf(own, 3000));
}

// Once both have set out, they stand next to each other on the battlefield; false without a field.
inline bool meetOnField(CGeneral* own, CGeneral* enemy)
{
    int x = 0;
    int y = 0;
    if (!fieldNear(own->getCity(), enemy->getCamp(), x, y))
        return false;
    own->getWork()->setPosition(x * 36, y * 36);
    enemy->getWork()->setPosition(x * 36 + 36, y * 36);
    return true;
}

} // namespace battlefront
