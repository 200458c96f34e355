/*
 * Lets the player build a force row by row: generals, unit and soldiers, weapon and boat, then the
 * money and food carried. A click handler finds its row, opens a list, selector or number pad and
 * returns; the answer comes back later through a delegate or callback. The row is therefore kept
 * in m_pickRow or m_currentRow until then. The answers change m_composition or the supply fields,
 * and the screen is refreshed from these. Handlers look the army up again when the answer arrives.
 */
#include "city/CMilitaryUI.h"
#include "city/MilitaryUIParts.h"

#include "common/SoundManager.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "gui/widgets/CCommonTypeSelect.h"
#include "gui/elements/CGameElementList.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "ui/UIButton.h"
#include "vm/CCampVMManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>

using namespace cocos2d;

namespace {

constexpr int kGeneralLayout = 13;
constexpr int kGeneralSortColumn = 112;
constexpr int kUnitLayout = 16;
constexpr int kUnitSortColumn = 437;
constexpr int kAutoPurpose = 3;
// The weapons and boats in selector order with the camp technology each needs.
constexpr int kWeapons[] = {38, 39, 40};
// Matched by index with kWeapons, as kBoatTechs is with kBoats: weapon 39 stands second and needs
// technology 41. An entry added to one array needs its partner in the other, and the loops below
// count to 3.
constexpr int kWeaponTechs[] = {39, 41, 42};
constexpr int kBoats[] = {33, 34, 35};
constexpr int kBoatTechs[] = {45, 48, 49};
// No more than two armies carry the same weapon or boat.
constexpr int kMaxSameEquipment = 2;

// Looks at both posts of the other armies, so a general who serves as vice general elsewhere
// counts as taken too. The row itself is skipped, which keeps its present generals in the list
// where they can be preselected.
bool isChosenElsewhere(const CDispatchComposition& composition, const CGeneral* general, int row)
{
    for (int i = 0; i < composition.count(); ++i)
        if (i != row && (composition.armies()[std::size_t(i)].general == general ||
                         composition.armies()[std::size_t(i)].viceGeneral == general))
            return true;
    return false;
}

// An unknown type gives an empty text, not null, so the result can go straight into a selector
// entry.
const char* typeName(int type)
{
    const CArmyType* record = CArmyTypeManager::getInstance()->getArmyType(type);
    return record ? record->getName() : "";
}

} // namespace

int CMilitaryUI::getEquipmentCost() const
{
    return m_composition.equipmentCost(m_source);
}

// With 1000 money in the city, 300 carried and equipment for 200, this gives 500. Without a source
// city the money counts as 0. The result may be negative, and confirmAllowed() then refuses.
int CMilitaryUI::equipmentMoneyLeft() const
{
    return (m_source ? m_source->getEffectiveMoney() : 0) - m_moneyCarried - getEquipmentCost();
}

int CMilitaryUI::foodCarried() const
{
    if (!m_foodButton->isEnabled())
        return 0;
    // Zero in m_foodChosen stands for "no amount chosen" and selects the default. Resetting the
    // field to 0 is how other methods return to the default.
    return m_foodChosen != 0 ? m_foodChosen : m_defaultFood;
}

bool CMilitaryUI::confirmAllowed() const
{
    // An attack needs both cities. Modes numbered above kAttackCity need neither here, and the
    // remaining ones need a source city and the alerting work. The test depends on the order of
    // the mode values, so a new mode must be placed with care.
    const bool cities =
        m_mode == kAttackCity ? m_source && m_target : (m_source && m_alertWork) || m_mode > kAttackCity;
    return equipmentMoneyLeft() >= 0 && m_composition.soldierTotal() != 0 && m_composition.everyArmyHoldsSoldiers() &&
           m_leader != nullptr && cities;
}

void CMilitaryUI::openNumberInput(int minimum, int maximum, int initial, int iconKind,
                                  void (CMilitaryUI::*onEntered)(CNumberInputdlgUI*, int))
{
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    // The entered number goes to the member function passed in, after this method has returned.
    // Cancelling runs an empty delegate, so the composition and the supplies stay as they were.
    pad->setResultDelegate(galehold::newDelegate(this, onEntered));
    pad->setCancelDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*>([](CNumberInputdlgUI*) {}));
    pad->showNumberInput(minimum, maximum, initial, iconKind, 0);
}

// ---- generals

void CMilitaryUI::onChooseGenerals(Ref* head)
{
    // The head sits in its holder inside the row.
    const int row = rowOf(head, 2);
    if (!(m_target || m_alertWork || m_mode > kAttackCity) || m_source == nullptr)
        return;
    SoundManager::getInstance()->playUISound(0);
    // Officers away on work and those serving in another row are left out, so one general cannot
    // be picked for two armies.
    std::vector<void*> candidates;
    for (CGeneral* officer : m_source->getOfficerList())
        if (officer && !officer->isAwayOnWork() && !isChosenElsewhere(m_composition, officer, row))
            candidates.push_back(officer);
    // The order matters: the general comes before the vice general, matching the places from which
    // onGeneralsChosen() reads them.
    std::vector<void*> preselected;
    if (const CChosenArmy* army = m_composition.army(row)) {
        preselected.push_back(army->general);
        if (army->viceGeneral)
            preselected.push_back(army->viceGeneral);
    }
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kGeneralLayout, groups);
    CGameElementList::sortElements(candidates, kGeneralSortColumn, false);
    // Must be set before the list opens, because the lambda reads the member at the time of the
    // answer, not a copy made here.
    m_pickRow = row;
    table->setResultDelegate(
        new galehold::CFunctionDelegate<CGameElementList*, int, int*>([this](CGameElementList* list, int button, int*) {
            if (button == CGameElementList::kConfirm)
                onGeneralsChosen(list, m_pickRow);
        }));
    // The limit of 2 leaves room for one general and one vice general.
    table->openList(candidates, groups, 2, &preselected, nullptr, 0, true, true, 0);
}

void CMilitaryUI::onGeneralsChosen(CGameElementList* table, int row)
{
    // Confirming an empty selection keeps the row's generals; an army is taken away through
    // removeArmy() instead.
    if (table == nullptr || table->getSelectedCount() == 0)
        return;
    auto* first = static_cast<CGeneral*>(table->getSelected(0));
    auto* second = table->getSelectedCount() > 1 ? static_cast<CGeneral*>(table->getSelected(1)) : nullptr;
    chooseGenerals(row, first, second);
}

void CMilitaryUI::chooseGenerals(int row, CGeneral* first, CGeneral* second)
{
    if (!m_composition.applyGenerals(row, first, second, militaryui::campLeaderOf(m_source)))
        return;
    const auto& armies = m_composition.armies();
    // The force's leader must be the first general of some army. If he was replaced or became a
    // vice general, the post is cleared, and confirmAllowed() refuses until a leader is set again.
    if (std::none_of(armies.begin(), armies.end(), [this](const CChosenArmy& a) { return a.general == m_leader; }))
        m_leader = nullptr;
    refreshRows();
}

// ---- army type and soldiers

void CMilitaryUI::onChooseUnit(Ref* button)
{
    const int row = rowOf(button, 1);
    const CChosenArmy* army = m_composition.army(row);
    if (army == nullptr)
        return;
    SoundManager::getInstance()->playUISound(0);
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    std::vector<void*> candidates;
    std::vector<void*> disabled;
    // Entries below the soldier input's least value are not offered: an army could not be formed from them.
    for (CArmyUnit* entry : m_composition.offeredEntries()) {
        // The ids are written into the offered entries themselves, with -1 for a missing camp or
        // city.
        entry->campId = player ? player->id : -1;
        entry->cityId = m_source ? m_source->id : -1;
        candidates.push_back(entry);
        // Types that this pair may not lead still appear in the list, but are handed over as
        // disabled too.
        if (!CDispatchComposition::mayLead(army->general, army->viceGeneral, entry->armyType))
            disabled.push_back(entry);
    }
    CGameElementList* table = CGameElementList::getUnitList();
    if (table == nullptr)
        return;
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kUnitLayout, groups);
    CGameElementList::sortElements(candidates, kUnitSortColumn, false);
    m_pickRow = row;
    // Unlike the list of generals, this one passes on the answer code and the handled flag, since
    // a chosen unit still needs a number of soldiers.
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* handled) { onUnitChosen(list, answer, handled); }));
    table->setSelectionDelegate(new galehold::CFunctionDelegate<CGameElementList*, int*>(
        [this](CGameElementList* list, int*) { onUnitSelectionChanged(list); }));
    // One army type per army: a single entry can be picked.
    table->openList(candidates, groups, 1, nullptr, &disabled, 0, true, true, 0);
}

void CMilitaryUI::onUnitSelectionChanged(CGameElementList* table)
{
    if (table)
        table->refreshRows();
}

void CMilitaryUI::onUnitChosen(CGameElementList* table, int answer, int* handled)
{
    const CChosenArmy* army = m_composition.army(m_pickRow);
    if (answer == CGameElementList::kCancel || table == nullptr || table->getSelectedCount() == 0 || !army)
        return;
    // The answer is marked as handled because the choice is not finished: onUnitSoldiersEntered()
    // reads the selected type from the list and needs it still open.
    if (handled)
        *handled = 1;
    int available = 0;
    for (int i = 0; i < table->getSelectedCount(); ++i)
        available += static_cast<CArmyUnit*>(table->getSelected(i))->soldiers;
    // The smaller of stock and command limit counts: 8000 soldiers under a general who may lead
    // 5000 give 5000, which the pad also proposes at first.
    const int maximum = std::min(available, army->general->getMaxSoldiers());
    openNumberInput(CDispatchComposition::kMinSoldiers, maximum, maximum, 0, &CMilitaryUI::onUnitSoldiersEntered);
}

void CMilitaryUI::onUnitSoldiersEntered(CNumberInputdlgUI*, int n)
{
    CGameElementList* table = CGameElementList::getUnitList();
    // The list may have been closed while the pad was open; the number then has no unit type to go
    // with and is dropped.
    if (table == nullptr || !table->isOpen() || table->getSelectedCount() == 0)
        return;
    // Taken before closeList(), while the selection is still there to be read.
    const int type = static_cast<CArmyUnit*>(table->getSelected(0))->armyType;
    table->closeList();
    chooseUnit(m_pickRow, type, n);
}

void CMilitaryUI::chooseUnit(int row, int armyType, int n)
{
    m_composition.setUnit(row, armyType, n);
    refreshRows();
}

void CMilitaryUI::onChangeSoldiers(Ref* button)
{
    const int row = rowOf(button, 1);
    const CChosenArmy* army = m_composition.army(row);
    if (army == nullptr)
        return;
    SoundManager::getInstance()->playUISound(0);
    m_pickRow = row;
    const int type = army->unit.armyType;
    // The army's own soldiers can be used again, so they are added to those left in the entry.
    // With 3000 left, 2000 in the army and a limit of 4000, the maximum is min(5000, 4000) = 4000.
    const int maximum =
        std::min(m_composition.entry(type).soldiers + army->unit.soldiers, army->general->getMaxSoldiers());
    openNumberInput(CDispatchComposition::kMinSoldiers, maximum, maximum, 0, &CMilitaryUI::onSoldiersEntered);
}

void CMilitaryUI::onSoldiersEntered(CNumberInputdlgUI*, int n)
{
    if (m_pickRow >= 0)
        changeSoldiers(m_pickRow, n);
}

void CMilitaryUI::changeSoldiers(int row, int n)
{
    if (!m_composition.hasRow(row))
        return;
    m_composition.setSoldiers(row, n);
    // Another number of soldiers eats another amount, so an earlier food choice gives way to the
    // default.
    m_foodChosen = 0;
    refreshRows();
}

void CMilitaryUI::onRemoveArmy(Ref* button)
{
    SoundManager::getInstance()->playUISound(0);
    removeArmy(rowOf(button, 1));
}

void CMilitaryUI::removeArmy(int row)
{
    // A first row without a general is treated as an empty composition, in which there is nothing
    // to remove.
    if (m_composition.count() == 0 || !m_composition.armies().front().general || !m_composition.hasRow(row))
        return;
    // This has to come before remove(), after which the row no longer leads to this general.
    if (m_composition.army(row)->general == m_leader)
        m_leader = nullptr;
    m_composition.remove(row);
    m_foodChosen = 0;
    refreshRows();
    refreshFood();
}

// ---- weapons and boats

bool CMilitaryUI::buildEquipmentOptions(int row, std::vector<TTypeSelectEntry>& weapons,
                                        std::vector<TTypeSelectEntry>& boats)
{
    const CChosenArmy* army = m_composition.army(row);
    if (army == nullptr || army->general == nullptr)
        return false;
    const CCamp* owner = m_source ? m_source->getCityOwner() : nullptr;
    // Prices are measured against what remains after the money carried and the equipment chosen so
    // far.
    const int money = equipmentMoneyLeft();
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    // An option that cannot be taken stays visible but disabled. That happens when the owner lacks
    // the technology, the price exceeds the money left, or two armies already carry it. A city
    // without an owner knows no technology.
    const auto option = [&](int type, int tech, int carried) {
        const int price = static_cast<int>(types->getCostMoney(type));
        const bool known = owner && owner->hasTech(tech);
        return TTypeSelectEntry{typeName(type), price, known && price <= money && carried < kMaxSameEquipment};
    };
    weapons.clear();
    // The free "none" entry takes place 0, so the real types stand at 1 to 3. onEquipmentChosen()
    // counts on this.
    weapons.push_back({militaryui::text(1585), 0, true});
    for (int i = 0; i < 3; ++i)
        weapons.push_back(option(kWeapons[i], kWeaponTechs[i], m_composition.countWeaponType(kWeapons[i])));
    boats.clear();
    boats.push_back({typeName(CArmyUnit::kNoBoat), 0, true});
    for (int i = 0; i < 3; ++i)
        boats.push_back(option(kBoats[i], kBoatTechs[i], m_composition.countBoatType(kBoats[i])));
    return true;
}

void CMilitaryUI::onChooseEquipment(Ref* picture)
{
    // The picture sits in the weapon or boat node of the row.
    const int row = rowOf(picture, 2);
    // The options live in members because the selector below receives their addresses; local
    // vectors would end with this method.
    if (!buildEquipmentOptions(row, m_weaponOptions, m_boatOptions))
        return;
    SoundManager::getInstance()->playUISound(0);
    m_currentRow = row;
    const CChosenArmy& army = *m_composition.army(row);
    // Turns a type into its place in the selector: weapon 39 gives 2, and a type not in the array
    // gives 0, the "none" entry.
    const auto index = [](const int* types, int type) {
        for (int i = 0; i < 3; ++i)
            if (types[i] == type)
                return i + 1;
        return 0;
    };
    CCommonTypeSelect* selector = CCommonTypeSelect::getInstance();
    if (selector == nullptr)
        return;
    selector->show(8809, &m_weaponOptions, index(kWeapons, army.weaponType), 8811, &m_boatOptions,
                   index(kBoats, army.boatType));
    selector->resultCallback = [this](int weapon, int boat) { onEquipmentChosen(weapon, boat); };
}

void CMilitaryUI::onEquipmentChosen(int weaponIndex, int boatIndex)
{
    CChosenArmy* army = m_composition.army(m_currentRow);
    if (army == nullptr)
        return;
    // The reverse of the lookup in onChooseEquipment(): place 2 gives kWeapons[1], which is 39.
    // Place 0 or one outside the range means no equipment.
    army->weaponType = weaponIndex >= 1 && weaponIndex <= 3 ? kWeapons[weaponIndex - 1] : CChosenArmy::kNoWeapon;
    army->boatType = boatIndex >= 1 && boatIndex <= 3 ? kBoats[boatIndex - 1] : CArmyUnit::kNoBoat;
    refreshRows();
}

// ---- the camp AI, money and food

void CMilitaryUI::onAutoCompose(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    m_savedScroll = Vec2::ZERO;
    // The garrison is loaded afresh before the camp AI's choices are put into the composition. The
    // budget leaves out the money the force is to carry.
    loadGarrison();
    std::vector<TArmyChoice> choices;
    const int budget = (m_source ? m_source->getEffectiveMoney() : 0) - m_moneyCarried;
    CCampVMManager::getInstance()->autoCreateTroops(m_source, m_target, m_alertWork, kAutoPurpose, budget, 0, 0,
                                                    CDispatchComposition::kMaxArmies, choices);
    m_composition.compose(choices);
    refreshRows();
}

void CMilitaryUI::onSetMoney(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    if (m_composition.count() == 0 || m_composition.armies().front().unit.armyType == 0 || !m_source)
        return;
    // The amount carried now is not deducted, because the new number replaces it: 1000 money and
    // equipment for 200 allow up to 800.
    openNumberInput(0, m_source->getEffectiveMoney() - getEquipmentCost(), 0, 1, &CMilitaryUI::onMoneyEntered);
}

void CMilitaryUI::onMoneyEntered(CNumberInputdlgUI*, int n)
{
    m_moneyCarried = n;
    refreshTotals();
    refreshSummary();
}

void CMilitaryUI::onSetFood(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    if (m_composition.count() == 0 || m_composition.armies().front().unit.armyType == 0 || !m_source)
        return;
    // At most 180 times the daily need, or the city's store if that is smaller. A daily need of
    // 200.5 allows 36090 from a store of 50000. Both sides are floats, as std::min needs one type,
    // and the fraction is cut off at the end.
    const int maximum =
        static_cast<int>(std::min(static_cast<float>(m_source->getEffectiveFood()), getDailyFood() * 180));
    openNumberInput(0, maximum, 0, 2, &CMilitaryUI::onFoodEntered);
}

void CMilitaryUI::onFoodEntered(CNumberInputdlgUI*, int n)
{
    m_foodChosen = n;
    refreshTotals();
    refreshSummary();
}
