#pragma once

#include <utility>
#include <vector>

class CCamp;
class CCity;
class CGeneral;

// What the campaign's edit pages change while editing is allowed: a camp's relations with another camp and
// its technologies, a city's values and garrison. Every stored edit marks the campaign as edited, which turns achievements off.
namespace orders {

// The alliance state a relation edit asks for; kKeep leaves the months as they are.
enum class AllianceChoice { kKeep, kNeutral, kHostile, kAllied };

// A declared hostility runs this many months, as an attack declares it.
constexpr int kEditedHostileMonths = -3;
// An alliance the page sets runs at least a month and no longer than a month counter keeps elsewhere.
constexpr int kEditedAllianceMonthsMax = 99999;

struct TRelationEditOrder {
    CCamp* camp = nullptr;
    CCamp* other = nullptr;
    // Kept within -100..100, as the relation records keep it.
    int value = 0;
    AllianceChoice alliance = AllianceChoice::kKeep;
    // For kAllied: kept within 1..kEditedAllianceMonthsMax.
    int months = 1;
};

// Sets the pair's relation value and alliance months; nothing without both camps or for a camp with itself.
void editCampRelation(const TRelationEditOrder& order);

// The relation slider's and the months slider's edits, which act at once.
void setEditedRelationValue(CCamp* camp, CCamp* other, int value);
void setEditedAllianceMonths(CCamp* camp, CCamp* other, int months);

// One pair's relation as it stands, by the camps' ids.
struct TCampRelationRecord {
    int campA = 0;
    int campB = 0;
    int value = 0;
    int months = 0;
};

// The pairs of the camp with every other camp in play, in the camp manager's order.
std::vector<TCampRelationRecord> currentCampRelations(const CCamp* camp);
// Sets every pair back; pairs whose camps are no longer in play are skipped.
void restoreCampRelations(const std::vector<TCampRelationRecord>& records);

struct TTechnologyEditOrder {
    CCamp* camp = nullptr;
    // Technology index and whether the camp owns it; only these are written, and indexes outside 1..81 are
    // skipped (0 holds the table's defaults).
    std::vector<std::pair<int, bool>> technologies;
};

// Writes the listed technologies and marks the campaign as edited, also when none changed (the page's save
// stores its relation edits too).
void saveCampEdits(const TTechnologyEditOrder& order);

// The city values the city edit page changes, in the order of its value buttons.
enum class CityValue { kPeople, kMoney, kFood, kAgriculture, kSafety, kBusiness, kSupport, kIrrigation, kDefence };

struct TValueRange {
    int low = 0;
    int high = 0;
};

constexpr int kEditedCityPeopleMin = 10000;
constexpr int kEditedCityPeopleMax = 1000000;

// What the page lets a value take in that city: the development values stop at the city level's maximum.
TValueRange editedCityValueRange(const CCity& city, CityValue value);
int editedCityValue(const CCity& city, CityValue value);
// Writes the value when it lies within the page's range and differs from the city's; returns whether the city
// changed. A value outside the range is refused whole: the number dialog drops it, and a caller that skipped
// the dialog must not store what the page could not have.
bool editCityValue(CCity* city, CityValue value, int amount);

// A garrison army as the page edits it; its type names its slot.
struct TGarrisonArmyEdit {
    int armyType = 0;
    int soldiers = 0;
    int wounded = 0;
    int exp = 0;
    int morale = 0;
};

constexpr TValueRange kEditedArmySoldiers{1000, 50000};
constexpr TValueRange kEditedArmyWounded{0, 50000};
constexpr TValueRange kEditedArmyExp{30, 999};
constexpr TValueRange kEditedArmyMorale{30, 100};
// An emptied slot that an army left by a change of type: ready for a new army of that type.
constexpr int kLeftSlotExp = 30;
constexpr int kLeftSlotMorale = 30;

// The army types a new or retyped army may take: 1..31 without the special types.
bool isEditableArmyType(int armyType);
// Writes the army into its type's slot, replacing an army there. fromType is the type the army had when the
// panel opened (0 for a new army): when it differs, that slot is left empty at experience and morale 30.
// Refused (false, nothing written) for a slot outside 1..31, a new type that is not editable, or a number
// outside the page's range that is not the one the army at fromType holds.
bool writeGarrisonArmy(CCity* city, const TGarrisonArmyEdit& army, int fromType = 0);
// Empties the slot of that type (soldiers, wounded, experience and morale 0); false outside 1..31.
bool deleteGarrisonArmy(CCity* city, int armyType);

// Garrison slot n holds army type n for n = 1..31; slot 0 stays unused.
constexpr int kEditedCitySlots = 32;

// A city's values and garrison numbers as they stand, to be set back by restoreCityRecord.
struct TCityEditRecord {
    int cityId = 0;
    int values[9] = {};
    TGarrisonArmyEdit slots[kEditedCitySlots] = {};
};

// (The city is not const only because its slots have no const reader.)
TCityEditRecord currentCityRecord(CCity& city);
// Sets the city of the record back; nothing when no city has that id.
void restoreCityRecord(const TCityEditRecord& record);

// The general values the general edit page changes through its number pad.
enum class GeneralValue { kLoyalty, kExp, kPrestige, kNotoriety };

constexpr TValueRange kEditedGeneralAbility{1, 100};
constexpr int kEditedGeneralSkillLearned = 51;
constexpr int kEditedGeneralMaxAbility = 100;
constexpr int kEditedGeneralMaxSkill = 50;
constexpr int kEditedGeneralInterestLevels = 4;
constexpr int kEditedGeneralInterests = 9;
constexpr int kEditedGeneralHealthClasses = 4;

TValueRange editedGeneralValueRange(GeneralValue value);
// Prestige and notoriety with the bonuses of his attributes and items, as the page shows them.
int editedGeneralValue(const CGeneral& general, GeneralValue value);
// Writes the value when it lies within the page's range and differs from his; returns whether he changed.
bool editGeneralValue(CGeneral* general, GeneralValue value, int amount);
// The ability's total (base and trained part) within 1..100; false (nothing written) outside it.
bool editGeneralAbility(CGeneral* general, int index, int total);
// A learned skill gets level 51, an unlearned one 0.
bool editGeneralSkill(CGeneral* general, int index, bool learned);
// One step (+1 or -1) of an interest value, wrapping within 0..3; returns the new value (-1 for no change).
int stepGeneralInterest(CGeneral* general, int index, int step);
// The page's health classes 0..3 stand for the states 0, 1, 4 and 7.
bool editGeneralHealth(CGeneral* general, int healthClass);
// The class a health state shows as; -1 for the states 13 and 14, which no class stands for.
int healthClassOfState(int state);
// Every ability at a total of 100, every skill at 50.
void maximiseGeneral(CGeneral* general);
void editGeneralPortrait(CGeneral* general, int portraitId);

// A general's editable values as they stand, to be set back by restoreGeneralRecord; the portrait is not
// among them (a discard keeps a new one).
struct TGeneralEditRecord {
    int generalId = -1;
    int loyalty = 0;
    int exp = 0;
    int prestige = 0;
    int notoriety = 0;
    int health = 0;
    int interest[kEditedGeneralInterests] = {};
    int skills[19] = {};
    int base[30] = {};
    int trained[30] = {};
};
TGeneralEditRecord currentGeneralRecord(const CGeneral& general);
// Sets the general of the record back; nothing when no general has that id.
void restoreGeneralRecord(const TGeneralEditRecord& record);

// The mark of a stored edit: achievements stay off for the campaign.
void markCampaignEdited();

} // namespace orders
