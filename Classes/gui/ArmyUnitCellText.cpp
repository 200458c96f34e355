/*
 * Supplies the text of one table cell for an army unit, chosen by column number.
 * getArmyUnitCellText answers the columns that come from the unit itself and hands the other
 * numbers to typeValue, which reads the unit's army type.
 */
#include "gui/CellTextFormat.h"
#include "gui/ElementCellText.h"

#include "game/CArmyUnit.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"

namespace {

constexpr int kRangedClass = 3;
constexpr int kYesText = 1586;

const char* typeValue(const CArmyType& type, int column, CellText& out)
{
    switch (column) {
    case 444:
        // Columns 444 and 445 show one attack and one defense figure per unit: the long pair for
        // class 3, the short pair for other classes. Columns 476 to 479 show all four regardless
        // of class.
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

} // namespace

const char* getArmyUnitCellText(void* element, int column, char* buffer, int size)
{
    auto* unit = static_cast<CArmyUnit*>(element);
    CellText out(buffer, size);
    // Must run before the switch: a missing type, general or vice general returns the buffer as it
    // stands, so the cell is blank.
    out.text("");
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(unit->armyType);
    switch (column) {
    case 431:
    case 436:
    case 440:
        return type != nullptr ? out.text(type->getName()) : buffer;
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
    case 463:
        return out.language(kYesText);
    default:
        return type != nullptr ? typeValue(*type, column, out) : buffer;
    }
}
