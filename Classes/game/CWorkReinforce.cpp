#include "game/CWork.h"

#include "game/CFightWork.h"
#include "game/SettingFactor.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kReinforcement = 7;
constexpr int kInBattle = 2;
constexpr int kFinished = 3;
constexpr int kForceMoneyExpense = 11;
constexpr int kForceFoodExpense = 8;

bool inPlayerCamp(const CGeneral* g)
{
    const CCamp* camp = g ? g->getCamp() : nullptr;
    return camp && camp->isPlayerCamp();
}

// The force leaves its city: its soldiers come out of the garrison slots, its money and food out of the stores.
void takeForceFromCity(CCity* city, const CTroops& force)
{
    if (!CCity::isValid(city))
        return;
    for (int n = 0; n < force.count && n < CTroops::kMaxArmies; ++n) {
        const CArmyUnit& unit = force.units[n];
        if (unit.armyType > 0 && unit.armyType < CCity::kSlotCount)
            city->addSlotSoldiers(unit.armyType, -unit.soldiers);
    }
    city->addCityMoney(-force.money, 0);
    city->addCityFood(-force.food, 0);
    city->addMoneyExpenseStat(kForceMoneyExpense, std::abs(force.money));
    city->addFoodExpenseStat(kForceFoodExpense, std::abs(force.food));
}

} // namespace

void CWork::startReinforcement(CWork* targetFight, const CTroops& force)
{
    setType(kReinforcement);
    troops = force;
    money = 0;
    food = 0;
    takeForceFromCity(getCity(), troops);
    for (int n = 0; n < troops.count && n < CTroops::kMaxArmies; ++n) {
        CGeneral* g = troops.units[n].general;
        if (g && g != general && g->getWork())
            g->getWork()->startFightFollower(general, n);
    }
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

int CWork::endDayReinforcement()
{
    CCity* home = getCity();
    if (!CCity::isValid(home) || home->getEffectiveFood() <= 0)
        return 0;
    float eaten = 0;
    for (int n = 0; n < troops.count && n < CTroops::kMaxArmies; ++n) {
        const CArmyUnit& unit = troops.units[n];
        const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(unit.armyType);
        if (type)
            eaten += static_cast<float>(unit.soldiers) * type->FightCost *
                     getSettingFactor(31, inPlayerCamp(unit.general) ? 1 : 0);
    }
    const int amount = std::min(static_cast<int>(eaten), home->getEffectiveFood());
    home->addCityFood(-amount, 0);
    return 0;
}
