#pragma once

#include <string>
#include <vector>

class CGeneral;

// The choices of the general details screen that depend on the records alone: which relatives show, in what
// order, which rows a sub-tab lists and how the equipment slots look.
namespace gernaldetails {

inline constexpr int kAttributeGroups = 6;
inline constexpr int kSkillGroups = 4;
inline constexpr int kSpecialSkillRow = 19;
inline constexpr int kEquipSkillRow = 20;

// The ability indices of an aptitude group (0..5), in the order shown; empty outside.
const std::vector<int>& attributeGroup(int group);
int attributeGroupCaption(int group);
// The fixed skill rows of sub-tab 0 or 1; sub-tabs 2 and 3 hold one row that the general may lack.
const std::vector<int>& skillGroup(int group);
int skillGroupCaption(int group);

// First those in neither personal state 1 nor 6, then state 1, then the dead, each group in list order.
std::vector<CGeneral*> orderByPersonalState(const std::vector<CGeneral*>& in);
// Appeared and born by the given year.
bool isShownChild(const CGeneral* general, int year);
// As a shown child, and still in play.
bool isShownSpouse(const CGeneral* general, int year);
std::vector<CGeneral*> shownSpouses(const CGeneral& general, int year);
std::vector<CGeneral*> shownChildren(const CGeneral& general, int year);

// The picture style of the unique-item marker by item level.
int uniqueMarkerStyle(int level);
// The placeholder of an empty slot here: 979 + his main weapon type for the weapon, 996..1000 for the others.
std::string emptySlotPicture(int slot, int mainWeaponType);
// The item-set bonus row (0 or 1) lights with two pieces worn, the second with four.
bool setBonusRowLit(int row, int piecesWorn);
// A level row of the equipment skill lights when all four set slots reach that level and every worn item is
// levelled.
bool equipLevelRowLit(int slotsAtLevel, bool allLevelled);

// The general column of each profile row (0..19) and of each information child (0..9, then 741).
int profileColumn(int row);
inline constexpr int kProfileRows = 20;
struct TInfoRow {
    int child;
    int column;
};
const std::vector<TInfoRow>& informationRows();

} // namespace gernaldetails
