#include "gui/elements/CellTextFormat.h"
#include "gui/elements/RecordCellText.h"

#include <algorithm>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCity.h"

namespace {

constexpr int kLeaderFormatText = 5800;

// Days the carried food lasts: food over the daily need of the units in use (only those led by a general
// when ledOnly); a need of 0 gives -1.
long long daysOfFood(const CTroops& troops, bool ledOnly)
{
    double need = 0.0;
    for (int i = 0; i < troops.usedCount(); ++i) {
        const CArmyUnit& unit = troops.units[i];
        if (ledOnly && unit.getGeneral() == nullptr)
            continue;
        CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(unit.armyType);
        double cost = type != nullptr ? type->FightCost : 0.0;
        need += double(unit.getTotalSoldiers()) * cost;
    }
    if (need <= 0.0)
        return -1;
    return (long long)(double(troops.food) / need);
}

const char* leaderText(const CTroops& troops, int column, CellText& out)
{
    CGeneral* leader = troops.getLeader();
    if (leader == nullptr)
        return out.buffer();
    if (column == 559)
        return leader->getCamp() != nullptr ? out.name(leader->getCamp()) : out.buffer();
    if (column == 561)
        return leader->getCity() != nullptr ? out.text(leader->getCity()->getName()) : out.buffer();
    char name[256];
    leader->getFullName(name, sizeof name);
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
    case 570: {
        long long days = daysOfFood(*troops, true);
        return days < 0 ? kCellNotApplicable : out.number(days);
    }
    case 571:
        return out.number(troops->money);
    case 572:
    case 573:
    case 574:
        return out.number(troops->countUnitsWithWeapon(column - 572 + 38));
    case 575:
    case 576:
    case 577:
    case 578:
        return out.number(troops->countUnitsWithBoat(column - 575 + 32));
    case 579:
        return out.number(std::max(0LL, daysOfFood(*troops, false)));
    default:
        return buffer;
    }
}
