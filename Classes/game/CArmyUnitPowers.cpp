// The army unit's strength figures under a general: the rules' formulas (game/ArmyStrength) and the camp
// module's attack power.
#include "general/CArmyUnit.h"

#include "game/ArmyStrength.h"
#include "game/UnitAttackPower.h"
#include "general/CArmyType.h"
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

float CArmyUnit::getDefencePower(const CGeneral* main, const CGeneral* /*vice*/) const
{
    return unitDefenceValue(exp, morale, getArmyType(), campIdOf(main), main, this);
}

float CArmyUnit::getDestroyPower(const CGeneral* main, const CGeneral* /*vice*/) const
{
    const CArmyType* type = getArmyType();
    if (!type)
        return 0;
    const float command = type->Class >= 1 && type->Class <= 3 ? commandFactor(main, this) : 1.0f;
    return static_cast<float>(type->Destroy) * experienceFactor(exp) * moraleFactor(morale) * command;
}

float CArmyUnit::getAttackPower(const CGeneral* main, const CGeneral* vice) const
{
    TAttackPowerQuery q;
    q.exp = exp;
    q.morale = morale;
    q.armyType = armyType;
    q.campId = campIdOf(main);
    if (main) {
        q.ability0 = main->getAbility(0);
        q.ability1 = main->getAbility(1);
        q.ability2 = main->getAbility(2);
    }
    const CGeneral* second = vice ? vice : main;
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
