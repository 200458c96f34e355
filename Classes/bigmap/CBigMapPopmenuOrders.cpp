// The answers the popup menu waits for: a march's new target, its withdrawal, the food it takes from a city
// nearby, and the camp an onlooker takes over.
#include "bigmap/CBigMapPopmenu.h"

#include "bigmap/BigMapCodes.h"
#include "bigmap/BigMapMenuCalls.h"
#include "bigmap/CBigMapRouteOverlay.h"
#include "bigmap/CBigMapUI.h"
#include "gui/dialogs/FriendlyAttackQuery.h"
#include "common/Delegate.h"
#include "game/CFightWork.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CArmyType.h"
#include "gui/elements/CGameElementList.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "common/ElementColumns.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

namespace {

constexpr int kMarchWork = 6;
// The food a force carries is counted in days of its need, for eight months of thirty days.
constexpr float kSupplyDays = 240.f;
constexpr int kCampTableLayout = 3;
constexpr int kCampSortColumn = 285;
constexpr int kSupplyIcon = 2;
constexpr int kSupplyMode = 1;

// The yes-or-no handlers below call this before they look at the answer, so the box closes on a
// refusal too.
void closeQuery()
{
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
}

// The march still marches on the order given: it may have ended while a question was open.
bool stillMarching(const CWork* work)
{
    // Type and fight data are both required. The check reads the work itself, so the pointer has
    // to be null or still point to an existing work.
    return work && work->getType() == kMarchWork && CFightWork::data(*work) != nullptr;
}

} // namespace

// Collects the cities a march may be sent to: first those reachable from its home city, then the
// rest of its camp's cities. Each usable city becomes a destination, and some are listed again as
// own or friendly to be coloured differently. Without a camp the lists stay empty, and showChoice
// then hides the overlay.
CBigMapPopmenu::Cell CBigMapPopmenu::collectRouteChoices(const CWork* work, std::vector<Cell>& destinations,
                                                         std::vector<Cell>& own, std::vector<Cell>& friendly)
{
    destinations.clear();
    own.clear();
    friendly.clear();
    if (work == nullptr)
        return {0, 0};
    // The cast cuts the fraction off: a march 3.6 cells along counts as being in cell 3.
    const Cell start{static_cast<int>(work->curposx / bigmapcode::kCellSize),
                     static_cast<int>(work->curposy / bigmapcode::kCellSize)};
    const CCamp* camp = work->getCamp();
    CCity* home = work->getCity();
    if (camp == nullptr)
        return start;
    std::vector<CCity*> reached;
    camp->collectReachableTargets(home, reached, true);
    // The search keeps a city that is both reachable and the camp's own from being listed twice as
    // a destination.
    for (CCity* city : camp->getCities())
        if (std::find(reached.begin(), reached.end(), city) == reached.end())
            reached.push_back(city);
    for (const CCity* city : reached) {
        if (city == nullptr || !city->isEnabled() || city->isSpecialCity())
            continue;
        const Cell cell{city->PosX, city->PosY};
        destinations.push_back(cell);
        // Ownership is tested first, so a city lands in own or friendly but not in both. One that
        // is neither stays a plain destination.
        if (city->getCityOwner() == camp)
            own.push_back(cell);
        else if (home && isFriendlyTarget(home, city))
            friendly.push_back(cell);
    }
    return start;
}

void CBigMapPopmenu::onRouteChosen(CWork* work, int cellX, int cellY)
{
    // No cells means hide: the choice is over, whatever becomes of the order.
    CBigMapRouteOverlay::getInstance()->showRoute(nullptr);
    if (!stillMarching(work))
        return;
    CCity* from = work->getCity();
    CCity* to = CCityManager::getInstance()->findCityAt(cellX, cellY);
    // A city disabled since the choice was opened ends the order. A cell where no city is found
    // goes on to retarget.
    if (to && !to->isEnabled())
        return;
    if (from && to && isFriendlyTarget(from, to)) {
        // Work, city and cell are stored before the question opens, since its callback brings
        // nothing but the answer.
        m_attackWork = work;
        m_attackCity = to;
        m_attackCellX = cellX;
        m_attackCellY = cellY;
        // Only a true result leads to a question with an answer to wait for. On false the method
        // returns without an order, and the march keeps its target.
        if (warnFriendlyAttack(from, to)) {
            CQueryMissionUI* box = CQueryMissionUI::getInstance();
            box->setResultCallback([this](int answer) { onAttackConfirm(answer); });
        }
        return;
    }
    CFightWork::retarget(*work, cellX, cellY);
}

void CBigMapPopmenu::onAttackConfirm(int answer)
{
    closeQuery();
    CWork* work = m_attackWork;
    // Cleared before the answer is looked at, so a refusal leaves no old work behind for a later
    // question.
    m_attackWork = nullptr;
    if (answer != 1 || !stillMarching(work))
        return;
    CFightWork::turnOnFriend(*work, m_attackCellX, m_attackCellY, m_attackCity);
}

void CBigMapPopmenu::onWithdrawAnswer(int answer)
{
    closeQuery();
    CWork* work = m_queryWork;
    m_queryWork = nullptr;
    // Any work that is not idle can be withdrawn; unlike the retarget orders, this does not ask
    // for the march type.
    if (answer != 1 || work == nullptr || work->isIdle())
        return;
    CFightWork::withdraw(*work);
}

// Works out the figures for the food dialog. The result is reset first, so a false return leaves
// the defaults. The maximum rests on units that have soldiers now, the daily need on each unit's
// total soldiers.
bool CBigMapPopmenu::supplyLimits(const CWork* work, const CCity* city, SupplyLimits& out)
{
    out = SupplyLimits{};
    if (work == nullptr)
        return false;
    const CTroops& troops = work->troops;
    if (troops.usedCount() == 0 || troops.units[0].armyType == 0)
        return false;
    // In the army types' own single precision, so that a need of exactly ten a day stays ten.
    float need = 0;
    int daily = 0;
    for (int n = 0; n < troops.usedCount(); ++n) {
        const CArmyUnit& unit = troops.units[n];
        const CArmyType* type = unit.armyType != 0 ? unit.getArmyType() : nullptr;
        if (type == nullptr)
            continue;
        if (unit.getSoldiers() > 0)
            need += static_cast<float>(unit.getSoldiers()) * type->FightCost;
        // The sum is cut to a whole number after every unit, not once at the end: two units
        // needing 2.6 each give 2, then 4.6 cut to 4, where a single cut would give 5.
        daily =
            static_cast<int>(static_cast<float>(unit.getTotalSoldiers()) * type->FightCost + static_cast<float>(daily));
    }
    // Kept from being zero, so that days of supply can be worked out by dividing by it.
    out.dailyNeed = daily == 0 ? 1 : daily;
    float most = need * kSupplyDays;
    const int food = city ? city->getEffectiveFood() : 0;
    out.stock = food > 0 ? food : 0;
    // A need of 10 a day gives 2400. With 3000 in stock that stands; with 1000 in stock and 200
    // already carried the maximum becomes 1200.
    if (most > static_cast<float>(out.stock))
        most = static_cast<float>(out.stock) + static_cast<float>(troops.food);
    out.maximum = static_cast<int>(most);
    return true;
}

void CBigMapPopmenu::openSupplyInput(CWork* work)
{
    SupplyLimits limits;
    if (!supplyLimits(work, m_nearestCity, limits))
        return;
    CNumberInputdlgUI* dialog = CNumberInputdlgUI::getInstance();
    if (dialog == nullptr)
        return;
    dialog->clearCancelDelegate();
    // The callback receives just the number. onSupplyChosen reads the work and the city from the
    // menu's fields, so these must not change to another march while the dialog is open.
    dialog->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [this](CNumberInputdlgUI*, int value) { onSupplyChosen(value); }));
    dialog->showSupplyInput(1, limits.maximum, work->troops.food, limits.stock, limits.dailyNeed, kSupplyIcon,
                            kSupplyMode);
}

void CBigMapPopmenu::onSupplyChosen(int value)
{
    CWork* work = m_menuWork;
    CCity* city = m_nearestCity;
    // Zero is a valid amount; a negative one gives no order. A city is needed here, though
    // supplyLimits accepts none and counts its stock as 0.
    if (!stillMarching(work) || city == nullptr || value < 0)
        return;
    CFightWork::resupply(*work, *city, value);
}

// Built anew on each call and used both to fill the list and to check the choice, so the two
// follow one rule. A capital is required because onCampChosen passes it to the screen.
std::vector<CCamp*> CBigMapPopmenu::takeOverCandidates()
{
    std::vector<CCamp*> out;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (CCamp::isValid(camp) && camp->getCapital() != nullptr)
            out.push_back(camp);
    return out;
}

void CBigMapPopmenu::onTakeOverAnswer(int answer)
{
    closeQuery();
    if (answer != 1)
        return;
    CGameElementList* table = CGameElementList::getCampList();
    if (table == nullptr)
        return;
    // The list takes untyped pointers. Only CCamp pointers may go in, as onCampChosen casts the
    // selected one back to that type.
    std::vector<void*> elements;
    for (CCamp* camp : takeOverCandidates())
        elements.push_back(camp);
    // The outcome goes back through the pointer: 1 when no camp was taken over, 0 when one was.
    table->setResultDelegate(
        new galehold::CFunctionDelegate<CGameElementList*, int, int*>([this](CGameElementList* list, int, int* keep) {
            const int result = onCampChosen(list);
            if (keep)
                *keep = result;
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kCampTableLayout, groups);
    CGameElementList::sortElements(elements, kCampSortColumn, true);
    table->openList(elements, groups, 1, nullptr, nullptr, 0, true, true, 0);
}

int CBigMapPopmenu::onCampChosen(CGameElementList* list)
{
    if (list == nullptr || list->getSelectedCount() == 0)
        return 1;
    auto* chosen = static_cast<CCamp*>(list->getSelected(0));
    // The list was made earlier: the camp may have fallen or lost its capital since.
    const std::vector<CCamp*> candidates = takeOverCandidates();
    // Compares addresses only, so a camp that no longer exists is turned down without being read.
    if (std::find(candidates.begin(), candidates.end(), chosen) == candidates.end())
        return 1;
    CTurnBased::getInstance()->takeOverCamp(chosen);
    bigMapMenuCalls().bindEndTurnPanel();
    if (CBigMapUI* screen = CBigMapUI::existing())
        screen->setSatrapPanelLockBack(chosen->getCapital());
    list->clearSelection();
    return 0;
}
