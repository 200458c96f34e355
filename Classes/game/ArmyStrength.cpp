/*
 * Computes unit defence, food consumption and the chance of destroying a city from the current
 * game records. unitDefenceValue adds the camp's technology to the type's base defence and
 * multiplies the sum by the experience, morale and command factors. foodDays builds on
 * dailyFoodNeed, while the remaining functions stand alone.
 */
#include "game/ArmyStrength.h"

#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "world/SettingFactor.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSoldierConsumeKind = 31;

// The camp technology bonus added to the defence of each class.
int defenceTechBonus(int armyClass)
{
    switch (armyClass) {
    case 1:
        return 8;
    case 2:
        return 12;
    case 3:
        return 17;
    default:
        return 0;
    }
}

} // namespace

float experienceFactor(int exp)
{
    // Without this case the last formula would give 1.18 at 1000.
    if (exp == 1000)
        return 1.2f;
    // Whole tens count: 57 gives 0.5, and anything from 0 to 9 gives 0, which also makes the
    // unit's defence 0.
    if (exp <= 100)
        return static_cast<float>(exp / 10) * 0.1f;
    // Whole hundreds count: 350 gives 3 - 1 = 2 steps, so 1.04.
    return static_cast<float>(exp / 100 - 1) * 0.02f + 1.0f;
}

float moraleFactor(int morale)
{
    if (morale > 100)
        return static_cast<float>(morale - 100) * 0.005f + 1.0f;
    if (morale >= 60)
        return 1.0f;
    return static_cast<float>(morale) * 0.01f + 0.4f;
}

float commandFactor(const CGeneral* general, const CArmyUnit* unit)
{
    const CArmyType* type = unit ? unit->getArmyType() : nullptr;
    const int armyClass = type ? type->Class : 0;
    double base = 0, skill = 0;
    // The class check also keeps the index into kSkillOf within its three entries. Otherwise both
    // abilities stay 0 and the factor is about 0.44.
    if (general && armyClass >= 1 && armyClass <= 3) {
        static constexpr int kSkillOf[] = {8, 10, 11};
        base = general->getAbility(armyClass - 1);
        skill = general->getAbility(kSkillOf[armyClass - 1]);
    }
    // The main ability weighs three times the skill. With both at 90 the tanh term is 0 and the
    // result about 1.12; tanh keeps the factor between 0.4 and about 1.84.
    const double g = (((std::tanh((0.5 * skill + 1.5 * base - 180.0) / 100.0) + 1.4) * 1.3 - 1.0) / 1.2 + 1.0) / 1.5;
    return static_cast<float>(g);
}

float unitDefenceValue(int exp, int morale, const CArmyType* type, int campId, const CGeneral* general,
                       const CArmyUnit* unit)
{
    if (!type || type->Class < 1 || type->Class > 3)
        return 0;
    const CCamp* camp = CCampManager::getInstance()->findCampById(campId);
    const float tech = camp ? camp->getTechPlus(defenceTechBonus(type->Class)) : 0.0f;
    const float base = static_cast<float>(type->Class == 3 ? type->LongDefense : type->ShortDefense);
    // Technology is added first, so the factors scale it too: (100 + 20) at experience 350 and
    // morale 150 gives 120 x 1.04 x 1.25 = 156 before command.
    return (base + tech) * experienceFactor(exp) * moraleFactor(morale) * commandFactor(general, unit);
}

int armyTypeIconKind(int armyType)
{
    switch (armyType) {
    case 1:
    case 13:
    case 25:
        return 0;
    case 2:
    case 14:
    case 26:
    case 31:
        return 1;
    default:
        return 2;
    }
}

void releaseLoserPrisoners(CWork* first, CWork* second, int result)
{
    CWork* loser = result == 3 ? second : first;
    if (loser)
        loser->releasePrisoners();
}

long long dailyFoodNeed(const CTroops& force)
{
    const float rate = getSettingFactor(kSoldierConsumeKind, 1);
    long long perDay = 0;
    for (int i = 0; i < force.usedCount(); ++i) {
        const CArmyUnit& unit = force.units[i];
        const CArmyType* type = unit.getArmyType();
        const float cost = type ? type->FightCost : 0.0f;
        // Truncation per unit matters: two units needing 1.5 each add 2 in total, not 3.
        perDay += static_cast<long long>(static_cast<float>(unit.getTotalSoldiers()) * cost * rate);
    }
    return perDay;
}

int foodDays(const CTroops& force, int food)
{
    // The extra 1 keeps the divisor above zero for an empty force. A need of 99 with 1000 food
    // gives 1000 / 100 = 10 days.
    const long long perDay = 1 + dailyFoodNeed(force);
    return perDay > 0 ? static_cast<int>(food / perDay) : 0;
}

float destroyCityRate(const CGeneral* general, const CCity* /*city*/)
{
    if (!general)
        return 0;
    const float a16 = static_cast<float>(general->getAbility(16));
    const float a8 = static_cast<float>(general->getAbility(8));
    const float a9 = static_cast<float>(general->getAbility(9));
    // Abilities 100, 80 and 70 (16, 8, 9) give about 0.26; all zero still leaves 0.05.
    const float rate = (a16 + 256.0f) * ((0.6f * a8 + 0.4f * a9) * 0.00390625f) * 0.001953125f + 0.05f;
    return std::clamp(rate, 0.0f, 1.0f);
}
