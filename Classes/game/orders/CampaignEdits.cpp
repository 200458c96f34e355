/*
 * Applies hand-made changes to camp relations, technologies, cities, garrisons and generals, and
 * takes and puts back records of their state. An edit first checks its target and numbers, then
 * writes to the live record, and last calls records::noteChanged; refused input returns before
 * anything is written. The current functions copy state into plain records keyed by id, and the
 * restore functions look the ids up again and write the values back without the range checks of
 * the edits. Turning achievements off is a separate matter, handled by markCampaignEdited.
 */
#include "game/orders/CampaignEdits.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CampaignInPlay.h"
#include "world/RecordsChanged.h"

#include <algorithm>

namespace orders {

namespace {

// A relation needs two different camps, so a camp paired with itself is refused just like a null
// one.
bool validPair(const CCamp* camp, const CCamp* other)
{
    return camp != nullptr && other != nullptr && camp != other;
}

// The city record has one entry for each army slot and is indexed by the same numbers as the city,
// so the two counts must agree or the loops below would run past one of them.
static_assert(kEditedCitySlots == CCity::kSlotCount);
// The record loops cast 0 to 8 to CityValue. A value added to that enum needs this count raised,
// along with a case in the setter, the getter and the range.
constexpr int kCityValueCount = 9;

// Both ends belong to the range: for 0 to 100, the values 0 and 100 pass, and -1 and 101 do not.
bool within(int value, TValueRange range)
{
    return value >= range.low && value <= range.high;
}

// Slot 0 is not a garrison slot. That leaves 0 free to mean "no earlier army" in
// writeGarrisonArmy.
bool isGarrisonSlot(int armyType)
{
    return armyType >= 1 && armyType < kEditedCitySlots;
}

// Writes without a range check of its own: editCityValue checks beforehand, and restoreCityRecord
// relies on being able to put back figures outside the page's ranges.
void setCityValue(CCity& city, CityValue value, int amount)
{
    switch (value) {
    case CityValue::kPeople: city.setPeople(amount); break;
    case CityValue::kMoney: city.setMoney(amount); break;
    case CityValue::kFood: city.setFood(amount); break;
    case CityValue::kAgriculture: city.setAgriculture(amount); break;
    case CityValue::kSafety: city.setSafety(amount); break;
    case CityValue::kBusiness: city.setBusiness(amount); break;
    case CityValue::kSupport: city.setSupport(amount); break;
    case CityValue::kIrrigation: city.setIrrigation(amount); break;
    case CityValue::kDefence: city.setDefence(amount); break;
    }
}

// Copies the four figures and leaves the slot's armyType alone, so the type inside the edit passed
// in has no effect here.
void setSlotNumbers(CArmyUnit& slot, const TGarrisonArmyEdit& army)
{
    slot.soldiers = army.soldiers;
    slot.wounded = army.wounded;
    slot.exp = army.exp;
    slot.morale = army.morale;
}

} // namespace

// The relation value is written in every case, and the alliance choice then decides what happens
// to the months. One months figure carries all the states: 0 for neutral, a fixed constant for
// hostile, and 1 or more for allied.
void editCampRelation(const TRelationEditOrder& order)
{
    if (!validPair(order.camp, order.other))
        return;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(order.camp, order.other, order.value);
    switch (order.alliance) {
    case AllianceChoice::kNeutral:
        relations->setAllianceMonths(order.camp, order.other, 0);
        break;
    case AllianceChoice::kHostile:
        relations->setAllianceMonths(order.camp, order.other, kEditedHostileMonths);
        break;
    case AllianceChoice::kAllied:
        // The lower bound of 1 matters because 0 months would mean neutral: an alliance ordered
        // with 0 or -5 months is stored with 1.
        relations->setAllianceMonths(order.camp, order.other, std::clamp(order.months, 1, kEditedAllianceMonthsMax));
        break;
    case AllianceChoice::kKeep:
        break;
    }
    records::noteChanged();
}

void setEditedRelationValue(CCamp* camp, CCamp* other, int value)
{
    // With kKeep the months are not looked at, so the 0 passed here does not end an alliance.
    editCampRelation(TRelationEditOrder{camp, other, value, AllianceChoice::kKeep, 0});
}

// Sets an alliance length and leaves the relation value as it is. It cannot end an alliance, since
// anything below 1 becomes 1; the neutral choice of editCampRelation does that.
void setEditedAllianceMonths(CCamp* camp, CCamp* other, int months)
{
    if (!validPair(camp, other))
        return;
    CCampRelationManager::getInstance()->setAllianceMonths(camp, other,
                                                           std::clamp(months, 1, kEditedAllianceMonthsMax));
    records::noteChanged();
}

// Gives one record for each other camp in play, seen from this camp. With four camps in play, this
// one among them, the result has three records; a null camp gives an empty list.
std::vector<TCampRelationRecord> currentCampRelations(const CCamp* camp)
{
    std::vector<TCampRelationRecord> records;
    if (camp == nullptr)
        return records;
    const CCampRelationManager* relations = CCampRelationManager::getInstance();
    for (const CCamp* other : CCampManager::getInstance()->getCampsInPlay())
        if (other != nullptr && other != camp)
            records.push_back(TCampRelationRecord{camp->id, other->id, relations->getRelationValue(camp, other),
                                                  relations->getAllianceMonths(camp, other)});
    return records;
}

void restoreCampRelations(const std::vector<TCampRelationRecord>& records)
{
    CCampManager* camps = CCampManager::getInstance();
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    // Camps are found again by id, so the records hold no pointers that could go stale. A pair
    // with a camp that is no longer found is skipped and the rest are still restored.
    for (const TCampRelationRecord& entry : records) {
        const CCamp* a = camps->findCampById(entry.campA);
        const CCamp* b = camps->findCampById(entry.campB);
        if (!validPair(a, b))
            continue;
        relations->setRelationValue(a, b, entry.value);
        relations->setAllianceMonths(a, b, entry.months);
    }
    records::noteChanged();
}

void saveCampEdits(const TTechnologyEditOrder& order)
{
    if (order.camp == nullptr)
        return;
    // Index 0 and indexes from kTechCount upward are passed over one by one, so a bad entry does
    // not stop the others. Technologies missing from the order keep their state.
    for (const auto& [index, owned] : order.technologies)
        if (index >= 1 && index < CCamp::kTechCount)
            order.camp->setTech(index, owned ? 1 : 0);
    // Reached even when the order lists no technology, so saving the page is enough to turn
    // achievements off.
    markCampaignEdited();
    records::noteChanged();
}

// Several upper ends are asked of the city itself, so the range has to be fetched for the city at
// hand and not kept for another or for later.
TValueRange editedCityValueRange(const CCity& city, CityValue value)
{
    switch (value) {
    case CityValue::kPeople: return {kEditedCityPeopleMin, kEditedCityPeopleMax};
    case CityValue::kMoney:
    case CityValue::kFood: return {0, CCity::kMaxStore};
    case CityValue::kAgriculture: return {0, city.getMaxAgriculture()};
    case CityValue::kSafety: return {0, city.getMaxSafety()};
    case CityValue::kBusiness: return {0, city.getMaxBusiness()};
    case CityValue::kSupport: return {0, CCity::kMaxSupport};
    case CityValue::kIrrigation: return {0, city.getMaxIrrigation()};
    case CityValue::kDefence: return {0, city.getMaxDefence()};
    }
    return {};
}

int editedCityValue(const CCity& city, CityValue value)
{
    switch (value) {
    case CityValue::kPeople: return city.getPeople();
    case CityValue::kMoney: return city.getMoney();
    case CityValue::kFood: return city.getFood();
    case CityValue::kAgriculture: return city.getAgriculture();
    case CityValue::kSafety: return city.getSafety();
    case CityValue::kBusiness: return city.getBusiness();
    case CityValue::kSupport: return city.getSupport();
    case CityValue::kIrrigation: return city.getIrrigation();
    case CityValue::kDefence: return city.getDefence();
    }
    return 0;
}

// Returns true only when something changed. An amount equal to the present one gives false and
// sends no change notice, so false does not by itself mean that the amount was out of range.
bool editCityValue(CCity* city, CityValue value, int amount)
{
    if (city == nullptr || !within(amount, editedCityValueRange(*city, value)) ||
        amount == editedCityValue(*city, value))
        return false;
    setCityValue(*city, value, amount);
    records::noteChanged();
    return true;
}

bool isEditableArmyType(int armyType)
{
    if (!isGarrisonSlot(armyType))
        return false;
    // The special types are never offered for a new or retyped army.
    const bool special = (armyType >= 10 && armyType <= 12) || (armyType >= 20 && armyType <= 24) || armyType == 30;
    return !special;
}

// fromType names the slot the army comes from, or 0 for a new army. If it differs from the army's
// type, the army changes slots; if it is the same, the slot is edited in place. All checks come
// before the first write, so a refusal leaves the city untouched.
bool writeGarrisonArmy(CCity* city, const TGarrisonArmyEdit& army, int fromType)
{
    if (city == nullptr || !isGarrisonSlot(army.armyType) || (fromType != 0 && !isGarrisonSlot(fromType)))
        return false;
    // An army the city already holds may keep its special type; a new type must be one the page offers.
    if (army.armyType != fromType && !isEditableArmyType(army.armyType))
        return false;
    // The rules may take an army past the page's ranges (a month's training, a victory): a number the page left
    // as the army had it is kept, every number typed must lie within the page's range.
    const CArmyUnit* source = fromType != 0 ? &city->getArmySlot(fromType) : nullptr;
    auto allowed = [source](int value, TValueRange range, int CArmyUnit::*field) {
        // The exemption needs soldiers in the source slot, so figures left behind in an empty slot
        // do not excuse a number outside the range. A new army has no source and must meet every
        // range.
        return within(value, range) || (source != nullptr && source->soldiers > 0 && value == source->*field);
    };
    if (!allowed(army.soldiers, kEditedArmySoldiers, &CArmyUnit::soldiers) ||
        !allowed(army.wounded, kEditedArmyWounded, &CArmyUnit::wounded) ||
        !allowed(army.exp, kEditedArmyExp, &CArmyUnit::exp) || !allowed(army.morale, kEditedArmyMorale, &CArmyUnit::morale))
        return false;
    // The target's figures are replaced, not added to.
    CArmyUnit& slot = city->getArmySlot(army.armyType);
    slot.armyType = army.armyType;
    setSlotNumbers(slot, army);
    // A change of type empties the old slot. Going from 3 to 5, slot 5 takes the figures and slot
    // 3 is left with no soldiers or wounded and with the fixed experience and morale of a left
    // slot. Without the second test an edit in place would wipe what was just written.
    if (fromType != 0 && fromType != army.armyType)
        setSlotNumbers(city->getArmySlot(fromType), {fromType, 0, 0, kLeftSlotExp, kLeftSlotMorale});
    records::noteChanged();
    return true;
}

bool deleteGarrisonArmy(CCity* city, int armyType)
{
    if (city == nullptr || !isGarrisonSlot(armyType))
        return false;
    // Deleting sets experience and morale to 0 too, unlike a slot left by a change of type.
    setSlotNumbers(city->getArmySlot(armyType), {armyType, 0, 0, 0, 0});
    records::noteChanged();
    return true;
}

TCityEditRecord currentCityRecord(CCity& city)
{
    TCityEditRecord record;
    record.cityId = city.getId();
    for (int v = 0; v < kCityValueCount; ++v)
        record.values[v] = editedCityValue(city, static_cast<CityValue>(v));
    // Starts at 1 because slot 0 holds no garrison; restoreCityRecord skips it in the same way.
    for (int t = 1; t < kEditedCitySlots; ++t) {
        const CArmyUnit& slot = city.getArmySlot(t);
        record.slots[t] = {t, slot.soldiers, slot.wounded, slot.exp, slot.morale};
    }
    return record;
}

void restoreCityRecord(const TCityEditRecord& record)
{
    CCity* city = CCityManager::getInstance()->findCity(record.cityId);
    // The id is compared after the lookup so that the figures of one city are never written into
    // another.
    if (city == nullptr || city->getId() != record.cityId)
        return;
    // The record holds what the city held, whatever the page's ranges: it goes back as it was.
    for (int v = 0; v < kCityValueCount; ++v)
        setCityValue(*city, static_cast<CityValue>(v), record.values[v]);
    for (int t = 1; t < kEditedCitySlots; ++t)
        setSlotNumbers(city->getArmySlot(t), record.slots[t]);
    records::noteChanged();
}

// The record's arrays are filled and read back with loops that run to the counts of CGeneral, so a
// mismatch would read or write past their ends. These checks turn it into a build error.
static_assert(sizeof(TGeneralEditRecord::skills) / sizeof(int) == CGeneral::kSkillCount);
static_assert(sizeof(TGeneralEditRecord::base) / sizeof(int) == CGeneral::kAbilityCount);

TValueRange editedGeneralValueRange(GeneralValue value)
{
    return value == GeneralValue::kLoyalty ? TValueRange{0, 100} : TValueRange{0, 99999};
}

int editedGeneralValue(const CGeneral& general, GeneralValue value)
{
    switch (value) {
    case GeneralValue::kLoyalty: return general.getLoyalty();
    case GeneralValue::kExp: return general.getExp();
    case GeneralValue::kPrestige: return general.getTotalPrestige();
    case GeneralValue::kNotoriety: return general.getTotalNotoriety();
    }
    return 0;
}

// Compares and sets the same figure that editedGeneralValue shows, which for prestige and
// notoriety is the total and not the raw field kept in the edit record.
bool editGeneralValue(CGeneral* general, GeneralValue value, int amount)
{
    if (general == nullptr || !within(amount, editedGeneralValueRange(value)) ||
        amount == editedGeneralValue(*general, value))
        return false;
    switch (value) {
    case GeneralValue::kLoyalty: general->setLoyalty(amount); break;
    case GeneralValue::kExp: general->setExp(amount); break;
    case GeneralValue::kPrestige: general->setTotalPrestige(amount); break;
    case GeneralValue::kNotoriety: general->setTotalNotoriety(amount); break;
    }
    records::noteChanged();
    return true;
}

// Unlike editGeneralValue, it does not compare with the present figure, so a valid total equal to
// the old one still returns true and sends a change notice.
bool editGeneralAbility(CGeneral* general, int index, int total)
{
    if (general == nullptr || index < 0 || index >= CGeneral::kAbilityCount || !within(total, kEditedGeneralAbility))
        return false;
    general->setAbilityTotal(index, total);
    records::noteChanged();
    return true;
}

bool editGeneralSkill(CGeneral* general, int index, bool learned)
{
    if (general == nullptr || index < 0 || index >= CGeneral::kSkillCount)
        return false;
    // A skill is either learned at one fixed level or set to 0, so marking a skill of a higher
    // level as learned puts it at that fixed level.
    general->setSkillLevel(index, learned ? kEditedGeneralSkillLearned : 0);
    records::noteChanged();
    return true;
}

// Moves one interest a single step up or down and wraps round at the ends. Returns the new level,
// or -1 when the input is refused and nothing has changed.
int stepGeneralInterest(CGeneral* general, int index, int step)
{
    if (general == nullptr || index < 0 || index >= kEditedGeneralInterests || (step != 1 && step != -1))
        return -1;
    // A value outside 0..3 (a hand-made save) steps from the nearest end.
    const int now = std::clamp<int>(general->interest[index], 0, kEditedGeneralInterestLevels - 1);
    // Adding the level count keeps the left side from going negative, as the remainder of a
    // negative number is not positive in C++. With four levels, stepping down from 0 gives (0 - 1
    // + 4) % 4 = 3, and stepping up from 3 gives 8 % 4 = 0.
    const int next = (now + step + kEditedGeneralInterestLevels) % kEditedGeneralInterestLevels;
    general->interest[index] = static_cast<int8_t>(next);
    records::noteChanged();
    return next;
}

bool editGeneralHealth(CGeneral* general, int healthClass)
{
    // Each entry is the lowest state of its class in healthClassOfState, so a class written here
    // reads back as itself: class 2 stores state 4, which falls in 4 to 6 and gives 2. The two
    // must be changed together.
    constexpr int kStateOfClass[kEditedGeneralHealthClasses] = {0, 1, 4, 7};
    if (general == nullptr || healthClass < 0 || healthClass >= kEditedGeneralHealthClasses)
        return false;
    general->setHealth(kStateOfClass[healthClass]);
    records::noteChanged();
    return true;
}

// Groups the states 0 to 12 into the four classes of editGeneralHealth. The finer state is lost on
// the way: 5 gives class 2, and writing class 2 back stores 4. A state outside 0 to 12 gives -1,
// which editGeneralHealth refuses.
int healthClassOfState(int state)
{
    if (state == 0)
        return 0;
    if (state >= 1 && state <= 3)
        return 1;
    if (state >= 4 && state <= 6)
        return 2;
    if (state >= 7 && state <= 12)
        return 3;
    return -1;
}

void maximiseGeneral(CGeneral* general)
{
    if (general == nullptr)
        return;
    for (int a = 0; a < CGeneral::kAbilityCount; ++a)
        general->setAbilityTotal(a, kEditedGeneralMaxAbility);
    for (int s = 0; s < CGeneral::kSkillCount; ++s)
        general->setSkillLevel(s, kEditedGeneralMaxSkill);
    // One notice covers the whole batch, sent after the last skill is written.
    records::noteChanged();
}

void editGeneralPortrait(CGeneral* general, int portraitId)
{
    if (general == nullptr || portraitId < 0)
        return;
    general->setIcon(portraitId);
    records::noteChanged();
}

// Reads the fields directly and not through the getters behind editedGeneralValue, so prestige and
// notoriety here can differ from the totals shown for editing. The base and trained parts of an
// ability are kept apart for the same reason.
TGeneralEditRecord currentGeneralRecord(const CGeneral& general)
{
    TGeneralEditRecord record;
    record.generalId = general.getId();
    record.loyalty = general.loyalty;
    record.exp = general.exp;
    record.prestige = general.prestige;
    record.notoriety = general.notoriety;
    record.health = general.health;
    for (int n = 0; n < kEditedGeneralInterests; ++n)
        record.interest[n] = general.interest[n];
    for (int s = 0; s < CGeneral::kSkillCount; ++s)
        record.skills[s] = general.skill[s];
    for (int a = 0; a < CGeneral::kAbilityCount; ++a) {
        record.base[a] = general.ability[a];
        record.trained[a] = general.dynamicability[a];
    }
    return record;
}

void restoreGeneralRecord(const TGeneralEditRecord& record)
{
    CGeneral* general = CGeneralManager::getInstance()->getGeneral(record.generalId);
    if (general == nullptr || general->getId() != record.generalId)
        return;
    // The record holds his own values without bonuses: they go back as they were.
    general->loyalty = record.loyalty;
    general->exp = record.exp;
    general->prestige = record.prestige;
    general->notoriety = record.notoriety;
    general->health = record.health;
    for (int n = 0; n < kEditedGeneralInterests; ++n)
        general->interest[n] = static_cast<int8_t>(record.interest[n]);
    for (int s = 0; s < CGeneral::kSkillCount; ++s)
        general->skill[s] = record.skills[s];
    for (int a = 0; a < CGeneral::kAbilityCount; ++a) {
        general->ability[a] = record.base[a];
        general->dynamicability[a] = record.trained[a];
    }
    records::noteChanged();
}

// Concerns the achievements switch alone and sends no change notice. Among the edits here,
// saveCampEdits calls it itself.
void markCampaignEdited()
{
    setAchievementsOff(1);
}

} // namespace orders
