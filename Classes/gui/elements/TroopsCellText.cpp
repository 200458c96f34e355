/*
 * Fills one text cell of the troops list from a CTroops. The three leader columns share one
 * helper, which copes with a force that has no leader; the others are counts and totals asked of
 * the troops when the cell is drawn. The buffer is emptied first, so returning it unwritten means
 * a blank cell.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/RecordCellText.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/ArmyStrength.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCity.h"

namespace {

constexpr int kLeaderFormatText = 5800;

const char* leaderText(const CTroops& troops, int column, CellText& out)
{
    CGeneral* leader = troops.getLeader();
    // Has to precede the camp and city lookups, which go through the leader. A leader without a
    // camp or a city gives a blank cell as well.
    if (leader == nullptr)
        return out.buffer();
    if (column == 559)
        return leader->getCamp() != nullptr ? out.name(leader->getCamp()) : out.buffer();
    if (column == 561)
        return leader->getCity() != nullptr ? out.text(leader->getCity()->getName()) : out.buffer();
    char name[256];
    leader->getFullName(name, sizeof name);
    // Column 558 puts the name into a language text, which must hold exactly one string
    // placeholder.
    const char* format = CLanguageManager::getInstance()->getText(kLeaderFormatText);
    return formatText(out.buffer(), std::size_t(out.size()), format, name);
}

} // namespace

const char* getTroopsCellText(void* element, int column, char* buffer, int size)
{
    auto* troops = static_cast<CTroops*>(element);
    CellText out(buffer, size);
    out.text("");
    switch (column) {
    case 558:
    case 559:
    case 561:
        return leaderText(*troops, column, out);
    case 560:
    case 562:
    case 566:
        return kCellNotApplicable;
    case 563:
        return out.number(troops->countGenerals());
    case 564:
        return out.number(troops->getCount());
    case 565:
        return out.number(troops->getPrisonerCount());
    case 567:
        return out.number(troops->getSoldierTotal());
    case 568:
        return out.number(troops->getWoundedTotal());
    case 569:
        return out.number(troops->food);
    // The days of food are the formation's and the battle's: a force that eats nothing has none to count.
    case 570:
        return dailyFoodNeed(*troops) > 0 ? out.number(foodDays(*troops, troops->food)) : kCellNotApplicable;
    case 571:
        return out.number(troops->money);
    case 572:
    case 573:
    case 574:
        // Columns 572 to 574 stand for weapons 38 to 40.
        return out.number(troops->countUnitsWithWeapon(column - 572 + 38));
    case 575:
    case 576:
    case 577:
    case 578:
        // Columns 575 to 578 stand for boats 32 to 35.
        return out.number(troops->countUnitsWithBoat(column - 575 + 32));
    case 579:
        // The same figure as column 570, but a force without a food need gives the number 0 here.
        // The test also keeps foodDays from being asked when the need is 0.
        return out.number(dailyFoodNeed(*troops) > 0 ? foodDays(*troops, troops->food) : 0);
    default:
        return buffer;
    }
}
