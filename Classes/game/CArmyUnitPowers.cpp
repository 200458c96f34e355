/*
 * Turns one army unit and the generals leading it into defence, destroy and attack figures.
 * Defence and attack gather the unit's numbers and pass them to the shared formulas or the camp
 * module, while destroy power is multiplied out here. Nothing is stored between calls.
 */
#include "game/CArmyUnitPowers.h"

#include "game/ArmyStrength.h"
#include "game/UnitAttackPower.h"
#include "general/CArmyType.h"
#include "general/CArmyUnit.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"

#include <algorithm>

namespace {

int campIdOf(const CGeneral* general)
{
    CCamp* camp = general ? general->getCamp() : nullptr;
    return CCamp::isValid(camp) ? camp->id : 0;
}

} // namespace

float unitDefencePower(const CArmyUnit& unit, const CGeneral* main, const CGeneral* /*vice*/)
{
    return unitDefenceValue(unit.exp, unit.morale, unit.getArmyType(), campIdOf(main), main, &unit);
}

float unitDestroyPower(const CArmyUnit& unit, const CGeneral* main, const CGeneral* /*vice*/)
{
    const CArmyType* type = unit.getArmyType();
    if (!type)
        return 0;
    // Only classes 1 to 3 are scaled by the main general's command; other classes keep the factor
    // 1.
    const float command = type->Class >= 1 && type->Class <= 3 ? commandFactor(main, &unit) : 1.0f;
    return static_cast<float>(type->Destroy) * experienceFactor(unit.exp) * moraleFactor(unit.morale) * command;
}

float unitAttackPower(const CArmyUnit& unit, const CGeneral* main, const CGeneral* vice)
{
    TAttackPowerQuery q;
    q.exp = unit.exp;
    q.morale = unit.morale;
    q.armyType = unit.armyType;
    q.campId = campIdOf(main);
    if (main) {
        q.ability0 = main->getAbility(0);
        q.ability1 = main->getAbility(1);
        q.ability2 = main->getAbility(2);
    }
    const CGeneral* second = vice ? vice : main;
    // Without a vice general the main one is compared with himself. Abilities of 30 and 45 give
    // 45, and the 0 keeps a negative value out.
    const auto best = [main, second](int index) {
        const int a = main ? main->getAbility(index) : 0;
        const int b = second ? second->getAbility(index) : 0;
        return std::max({0, a, b});
    };
    q.ability8 = best(8);
    q.ability10 = best(10);
    q.ability11 = best(11);
    return static_cast<float>(campAttackPower().attackPower(q));
}
