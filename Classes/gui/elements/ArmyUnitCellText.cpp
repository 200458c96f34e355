/*
 * Turns one column of an army unit into the text of a table cell. getArmyUnitCellText empties the
 * buffer, looks up the unit's type, sends the skill columns to skillText and picks the rest by
 * column id, with typeValue as the last resort for figures that belong to the type. Missing
 * generals, cities, camps or types give an empty cell, not an error.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/ElementCellText.h"

#include <cstdio>

#include "common/LanguageManager.h"
#include "general/CArmyUnit.h"
#include "world/SettingFactor.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace {

constexpr int kRangedClass = 3;
constexpr int kYesText = 1586;
constexpr int kTrainingText = 196;
constexpr int kUpkeepSetting = 31;
// The skills of the main general that columns 451..470 show, in column order; 463 is not a skill.
constexpr int kSkillColumns[] = {0, 1, 2, 3, 4, 5, 8, 16, 11, 12, 13, 10, -1, 9, 6, 7, 14, 15, 18, 17};
constexpr int kSkillShownLevel = 50;

// Columns 444 and 445 show the figures a unit mainly fights with: the long ones for class 3, the
// short ones for the others. Columns 476 to 479 show all four unchanged.
const char* typeValue(const CArmyType& type, int column, CellText& out)
{
    switch (column) {
    case 444:
        return out.number(type.Class == kRangedClass ? type.LongAttack : type.ShortAttack);
    case 445:
        return out.number(type.Class == kRangedClass ? type.LongDefense : type.ShortDefense);
    case 446:
        return out.number(type.Destroy);
    case 447:
        return out.number(type.MovePoint);
    case 448:
        return out.number(type.Range);
    case 476:
        return out.number(type.ShortAttack);
    case 477:
        return out.number(type.LongAttack);
    case 478:
        return out.number(type.ShortDefense);
    case 479:
        return out.number(type.LongDefense);
    default:
        return out.buffer();
    }
}

// A negative city id means the unit is in no city; the result may also be null for an id the
// manager doesn't find, so callers check it.
CCity* unitCity(const CArmyUnit& unit)
{
    return unit.cityId >= 0 ? CCityManager::getInstance()->findCity(unit.cityId) : nullptr;
}

// The column must lie within 451 to 470, because it indexes the table directly: column 457 gives
// entry 6, which is skill 8. A new column needs both a table entry and a wider range in
// getArmyUnitCellText.
const char* skillText(const CArmyUnit& unit, int column, CellText& out)
{
    int skill = kSkillColumns[column - 451];
    // Tested before the general is asked, so the -1 entry is never passed on as a skill id.
    if (skill < 0)
        return out.language(kYesText);
    // The level as the fight uses it: the general's own, or what his equipment grants.
    if (unit.general == nullptr || unit.general->getSkillLevelForUse(skill) < kSkillShownLevel)
        return out.buffer();
    return out.language(kYesText);
}

// A month's upkeep of the unit in its city, as the settlement charges it: full in the player's cities, half
// elsewhere, scaled by the upkeep setting of that side.
const char* upkeepText(const CArmyUnit& unit, const CArmyType* type, bool money, CellText& out)
{
    // Boats and siege engines cost nothing to keep.
    if (unit.armyType >= 48 && unit.armyType <= 51)
        return kCellNotApplicable;
    // This comes after the boat and engine test, so those show the not-applicable mark even when
    // their type is not found.
    if (type == nullptr)
        return out.buffer();
    CCity* city = unitCity(unit);
    // A unit without a city counts as not the player's and takes the half rate and the other
    // side's factor.
    bool player = city != nullptr && city->isPlayerCity();
    float perSoldier = money ? type->CityMoneyCost : type->CityCost;
    // With 1000 soldiers at 0.5 each and a setting factor of 1, a player's city pays 500 and
    // another one 250. The cast below drops any fraction.
    float upkeep =
        float(unit.soldiers) * perSoldier * (player ? 1.0f : 0.5f) * getSettingFactor(kUpkeepSetting, player);
    return out.number((long long)upkeep);
}

// "<class>:<ability>" for the three classes a general's leading ability strengthens.
const char* classAbilityText(const CArmyUnit& unit, const CArmyType& type, CellText& out)
{
    if (type.Class < 1 || type.Class > 3 || unit.general == nullptr)
        return out.buffer();
    // Class and ability run in step: class 2 takes text 6012 and ability 1. The range check above
    // keeps both indexes valid.
    const char* label = CLanguageManager::getInstance()->getText(std::uint32_t(6010 + type.Class));
    // Writes straight into the cell's buffer, bounded by its size, so a long label is cut off
    // rather than overrunning it.
    std::snprintf(out.buffer(), std::size_t(out.size()), "%s:%d", label, unit.general->getAbility(type.Class - 1));
    return out.buffer();
}

const char* placeText(const CArmyUnit& unit, int column, CellText& out)
{
    // Column 432 names the unit's camp; the other column sent here, 434, names its city.
    if (column == 432) {
        CCamp* camp = unit.campId >= 0 ? CCampManager::getInstance()->findCampById(unit.campId) : nullptr;
        return camp != nullptr ? out.name(camp) : out.buffer();
    }
    CCity* city = unitCity(unit);
    return city != nullptr ? out.text(city->getName()) : out.buffer();
}

} // namespace

const char* getArmyUnitCellText(void* element, int column, char* buffer, int size)
{
    auto* unit = static_cast<CArmyUnit*>(element);
    CellText out(buffer, size);
    out.text("");
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(unit->armyType);
    // Handled before the switch because these twenty columns share one table-driven answer.
    if (column >= 451 && column <= 470)
        return skillText(*unit, column, out);
    switch (column) {
    case 431:
    case 436:
    case 440:
        return type != nullptr ? out.text(type->getName()) : buffer;
    case 432:
    case 434:
        return placeText(*unit, column, out);
    case 435:
        return unit->viceGeneral != nullptr ? out.name(unit->viceGeneral) : buffer;
    case 474:
        return unit->general != nullptr ? out.name(unit->general) : buffer;
    case 437:
        return out.number(unit->soldiers);
    case 438:
        return out.number(unit->wounded);
    case 441:
        return out.number(unit->morale);
    case 442:
        return out.number(unit->exp);
    case 443:
        return out.number(unit->energy);
    case 471:
        return isUnitInTraining(unit, unitCity(*unit)) ? out.language(kTrainingText) : buffer;
    case 472:
    case 480:
        // Both upkeep columns share one formula: 480 charges CityMoneyCost, 472 charges CityCost.
        return upkeepText(*unit, type, column == 480, out);
    case 475:
        return type != nullptr ? classAbilityText(*unit, *type, out) : buffer;
    default:
        return type != nullptr ? typeValue(*type, column, out) : buffer;
    }
}
