/*
 * Moves soldiers between a working copy of a city's garrison and the armies drawn from it, and
 * works out what those armies cost and eat. loadGarrison comes first, since every draw is held to
 * what the entries contain. Rows are then made by hand, with applyGenerals and after it setUnit or
 * setSoldiers, or all at once by compose. The edits by hand return a row's soldiers through
 * giveBack before they draw again. Totals are kept nowhere: they are summed from the rows at each
 * call.
 */
#include "city/DispatchComposition.h"

#include "ai/CampAiAnswers.h"
#include "common/FormatText.h"
#include "world/SettingFactor.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "world/ArmyTypeItems.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

// The difficulty factor of a force's food: the player's or the computer's.
constexpr int kFoodFactorKind = 31;
// The city special attribute that lowers weapon prices, in percent.
constexpr int kWeaponDiscountKind = 31;

// Takes over the whole entry, name and type included, then sets the army's own count. The wounded
// stay behind in the garrison. The entry is not reduced here: callers subtract the soldiers
// themselves.
void copyNumbers(CArmyUnit& to, const CArmyUnit& from, int soldiers)
{
    to = from;
    to.soldiers = soldiers;
    to.wounded = 0;
    to.exp = from.exp;
    to.morale = from.morale;
}

} // namespace

// Emptied before the null check, so a missing city leaves no soldiers of the city loaded before.
// Only the fields named below are copied; the rest keep a new unit's defaults.
void CDispatchComposition::loadGarrison(CCity* source)
{
    m_garrison.fill(CArmyUnit());
    if (source == nullptr)
        return;
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    for (int id = 1; id < kGarrisonSlots; ++id) {
        const CArmyUnit& slot = source->getArmySlot(id);
        CArmyUnit& copy = entry(id);
        copy.armyType = slot.armyType;
        copy.soldiers = slot.soldiers;
        copy.wounded = slot.wounded;
        copy.exp = slot.exp;
        copy.morale = slot.morale;
        const CArmyType* type = types->getArmyType(id);
        formatText(copy.name, sizeof copy.name, "%s", type ? type->getName() : "");
    }
}

// The pointers lead into the working copy itself, so they show later draws and are not a snapshot.
std::vector<CArmyUnit*> CDispatchComposition::offeredEntries()
{
    std::vector<CArmyUnit*> out;
    for (int id = 1; id < kGarrisonSlots; ++id)
        if (entry(id).soldiers >= kMinSoldiers)
            out.push_back(&entry(id));
    return out;
}

int CDispatchComposition::garrisonSoldiers() const
{
    int total = 0;
    for (const CArmyUnit& unit : m_garrison)
        total += unit.soldiers;
    return total;
}

// Keeps the army's type, which setSoldiers still reads afterwards. With the count set to 0, a
// second call returns nothing twice.
void CDispatchComposition::giveBack(CChosenArmy& army)
{
    const int type = army.unit.armyType;
    if (type > 0 && type < kGarrisonSlots && army.unit.soldiers > 0)
        entry(type).addSoldiers(army.unit.soldiers);
    army.unit.soldiers = 0;
}

// The main general is asked first and the vice general only if he fails, so at most one of them is
// handed an item.
bool CDispatchComposition::mayLead(CGeneral* main, CGeneral* vice, int armyType)
{
    return (main && hasArmyTypeItem(main, armyType, true)) || (vice && hasArmyTypeItem(vice, armyType, true));
}

// Also false when a new army would exceed kMaxArmies. A new army starts without soldiers; setUnit
// supplies them.
bool CDispatchComposition::applyGenerals(int row, CGeneral* first, CGeneral* second, const CGeneral* campLeader)
{
    if (first == nullptr)
        return false;
    CGeneral* main = first;
    CGeneral* vice = second;
    // The swap needs a second general, so main is never null below.
    if (second && second == campLeader)
        std::swap(main, vice);
    // The first row's flag is given to whichever row is changed or added; an empty list gives 0.
    const int view = firstViewFlag();
    if (!hasRow(row)) {
        if (count() >= kMaxArmies)
            return false;
        CChosenArmy added;
        added.general = main;
        added.viceGeneral = vice;
        added.viewFlag = view;
        m_armies.push_back(added);
        return true;
    }
    CChosenArmy& army = *this->army(row);
    army.general = main;
    army.viceGeneral = vice;
    if (mayLead(main, vice, army.unit.armyType)) {
        // With 800 soldiers and a new limit of 500, 300 go back to the entry and 500 stay.
        const int limit = main->getMaxSoldiers();
        if (limit < army.unit.soldiers) {
            entry(army.unit.armyType).addSoldiers(army.unit.soldiers - limit);
            army.unit.soldiers = limit;
        }
    } else {
        // Must come before the type is cleared, because the type tells which entry gets the
        // soldiers. The row itself stays, with its generals and no unit.
        giveBack(army);
        army.unit.armyType = 0;
        army.unit.clear();
    }
    army.viewFlag = view;
    return true;
}

void CDispatchComposition::setUnit(int row, int armyType, int n)
{
    CChosenArmy* army = this->army(row);
    if (army == nullptr || armyType <= 0 || armyType >= kGarrisonSlots)
        return;
    // Returned before the clamp, so a row that keeps its type can draw on its own soldiers: with
    // 200 in the entry, 300 in the army and n = 400, the entry rises to 500, 400 are drawn and 100
    // remain.
    giveBack(*army);
    CArmyUnit& from = entry(armyType);
    n = std::clamp(n, 0, from.soldiers);
    from.addSoldiers(-n);
    copyNumbers(army->unit, from, n);
}

void CDispatchComposition::setSoldiers(int row, int n)
{
    CChosenArmy* army = this->army(row);
    if (army == nullptr || army->unit.armyType <= 0 || army->unit.armyType >= kGarrisonSlots)
        return;
    // The type outlives this call, so the entry below is the one just refilled. With 300 there and
    // 500 in the army, asking for 900 gives 800 and leaves the entry at 0.
    giveBack(*army);
    CArmyUnit& from = entry(army->unit.armyType);
    n = std::clamp(n, 0, from.soldiers);
    from.addSoldiers(-n);
    army->unit.soldiers = n;
    army->unit.wounded = 0;
    army->unit.exp = from.exp;
    army->unit.morale = from.morale;
}

void CDispatchComposition::remove(int row)
{
    if (!hasRow(row))
        return;
    // Has to precede the erase, which destroys the record of how many soldiers the army held.
    giveBack(m_armies[static_cast<std::size_t>(row)]);
    m_armies.erase(m_armies.begin() + row);
}

int CDispatchComposition::compose(const std::vector<TArmyChoice>& choices)
{
    // Read before the list is emptied, as an empty list would answer 0.
    const int view = firstViewFlag();
    m_armies.clear();
    for (const TArmyChoice& choice : choices) {
        if (count() >= kMaxArmies)
            break;
        // An incomplete choice is passed over, while one the garrison cannot supply ends the loop.
        // If type 3 holds 500 and the choices are 300 of type 3, 300 of type 3 and 100 of type 5,
        // the first leaves 200, the second stops the loop and the result is 1.
        if (!choice.general || choice.armyType <= 0 || choice.soldiers <= 0)
            continue;
        if (choice.armyType >= kGarrisonSlots || entry(choice.armyType).soldiers < choice.soldiers)
            break;
        CArmyUnit& from = entry(choice.armyType);
        from.addSoldiers(-choice.soldiers);
        CChosenArmy army;
        army.general = choice.general;
        army.viceGeneral = choice.viceGeneral;
        copyNumbers(army.unit, from, choice.soldiers);
        army.weaponType = choice.weaponType;
        army.boatType = choice.boatType;
        army.viewFlag = view;
        m_armies.push_back(army);
    }
    return count();
}

void CDispatchComposition::moveLeaderArmyFirst()
{
    const auto led = std::find_if(m_armies.begin(), m_armies.end(),
                                  [](const CChosenArmy& a) { return a.general && a.general->isCampLeader(); });
    // Rows A, B, L, C become L, A, B, C: only the part up to and including the leader's row is
    // turned.
    if (led != m_armies.end())
        std::rotate(m_armies.begin(), led, led + 1);
}

int CDispatchComposition::soldierTotal() const
{
    int total = 0;
    for (const CChosenArmy& army : m_armies)
        total += army.unit.soldiers;
    return total;
}

// An empty list answers true, so a caller that needs an army must look at count() as well.
bool CDispatchComposition::everyArmyHoldsSoldiers() const
{
    return std::all_of(m_armies.begin(), m_armies.end(), [](const CChosenArmy& a) { return a.unit.soldiers > 0; });
}

int CDispatchComposition::countWeaponType(int weaponType) const
{
    return static_cast<int>(std::count_if(m_armies.begin(), m_armies.end(),
                                          [&](const CChosenArmy& a) { return a.weaponType == weaponType; }));
}

int CDispatchComposition::countBoatType(int boatType) const
{
    return static_cast<int>(
        std::count_if(m_armies.begin(), m_armies.end(), [&](const CChosenArmy& a) { return a.boatType == boatType; }));
}

int CDispatchComposition::weaponCost(const CCity* source, int weaponType)
{
    const float discount = source ? static_cast<float>(source->getSpecialAttributeBonus(kWeaponDiscountKind)) : 0.f;
    // The cast drops the fraction: a price of 30 with a bonus of 25 gives 22.5 and so 22.
    return static_cast<int>(CArmyTypeManager::getInstance()->getCostMoney(weaponType) * (1 - discount / 100));
}

int CDispatchComposition::boatCost(int boatType)
{
    return static_cast<int>(CArmyTypeManager::getInstance()->getCostMoney(boatType));
}

// Each army pays one weapon price and one boat price, whatever its soldier count. Weapon prices
// are cut to whole numbers before they are added, so two at 22.5 come to 44, not 45.
int CDispatchComposition::equipmentCost(const CCity* source) const
{
    int cost = 0;
    for (const CChosenArmy& army : m_armies) {
        if (army.weaponType != CChosenArmy::kNoWeapon)
            cost += weaponCost(source, army.weaponType);
        if (army.boatType != CArmyUnit::kNoBoat)
            cost += boatCost(army.boatType);
    }
    return cost;
}

float CDispatchComposition::dailyFood() const
{
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    float need = 0;
    for (const CChosenArmy& army : m_armies) {
        const CArmyUnit& unit = army.unit;
        // Type 0 means no unit has been set yet; such a row eats nothing.
        const CArmyType* type = unit.armyType != 0 ? types->getArmyType(unit.armyType) : nullptr;
        if (type == nullptr || unit.soldiers < 1)
            continue;
        // The unit's own general field stays empty until the dispatch: such a force eats at the player's rate.
        const int forPlayer = unit.general == nullptr || unit.general->isInPlayerCamp() ? 1 : 0;
        need += static_cast<float>(unit.soldiers) * type->FightCost * getSettingFactor(kFoodFactorKind, forPlayer);
    }
    return need;
}
