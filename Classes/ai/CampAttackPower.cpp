#include "ai/CampAttackPower.h"

#include "game/ArmyStrength.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

namespace {

// Technology bonus types of the attack of classes 1, 2 and 3.
constexpr int kAttackTech[] = {7, 11, 16};

ICampAttackPower defaultAnswer;
ICampAttackPower* installed = nullptr;

int leadingAbility(const TAttackPowerQuery& q, int armyClass)
{
    switch (armyClass) {
    case 1:
        return q.ability0 + 2 * q.ability8;
    case 2:
        return q.ability1 + 2 * q.ability10;
    default:
        return q.ability2 + 2 * q.ability11;
    }
}

} // namespace

int ICampAttackPower::attackPower(const TAttackPowerQuery& query)
{
    return defaultAttackPower(query);
}

int defaultAttackPower(const TAttackPowerQuery& q)
{
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(q.armyType);
    if (!type || type->Class < 1 || type->Class > 3)
        return 0;
    const CCamp* camp = CCampManager::getInstance()->findCampById(q.campId);
    const float tech = camp ? camp->getTechPlus(kAttackTech[type->Class - 1]) : 0.0f;
    const float base = static_cast<float>(type->Class == 3 ? type->LongAttack : type->ShortAttack) + tech;
    const float lead = 1.0f + static_cast<float>(leadingAbility(q, type->Class)) / 600.0f;
    return static_cast<int>(base * experienceFactor(q.exp) * moraleFactor(q.morale) * lead);
}

ICampAttackPower& campAttackPower()
{
    return installed ? *installed : defaultAnswer;
}

ICampAttackPower* setCampAttackPower(ICampAttackPower* answer)
{
    ICampAttackPower* previous = installed;
    installed = answer;
    return previous;
}
