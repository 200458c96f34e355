/*
 * Decides from fixed tables and a general's records what the details screen lists, and in what
 * order. The group, caption and column lookups check their index first, so an index out of range
 * gets an empty list or 0. The relatives go through two steps that share one ordering: a
 * visibility test against the given year, and a sort by personal state. The remaining functions
 * turn a level, a slot or a count of pieces into a picture or a lit row. Nothing here changes a
 * record or keeps state between calls, apart from the constant tables.
 */
#include "gui/generals/GernalDetailsRules.h"

#include "general/CGeneral.h"

#include <array>

namespace gernaldetails {
namespace {

// Each group lists the abilities its aptitude is computed from (administration without ability 7).
const std::array<std::vector<int>, kAttributeGroups> kAttributeRows = {{
    {0, 1, 2, 3, 4, 5, 6, 7, 16, 14, 15, 17},
    {8, 9, 10, 11, 12},
    {13, 14, 15, 17, 26},
    {24, 25, 26, 29, 28},
    {17, 26, 27, 28, 29},
    {18, 19, 20, 21, 22, 23},
}};
// Indexed by the same group number as kAttributeRows, so a group added or moved there needs its
// caption moved here too.
constexpr int kAttributeCaptions[kAttributeGroups] = {38459, 8082, 8083, 1712, 6181, 5601};
constexpr int kSkillCaptions[kSkillGroups] = {7101, 71447, 9114, 80927};
constexpr int kProfileColumns[kProfileRows] = {121, 5,  20, 22, 43, 19, 23, 24, 27, 28,
                                               34,  32, 29, 30, 33, 31, 35, 48, 45, 46};

} // namespace

const std::vector<int>& attributeGroup(int group)
{
    // The function returns a reference, so the empty answer has to be an object that outlives the
    // call.
    static const std::vector<int> none;
    return group >= 0 && group < kAttributeGroups ? kAttributeRows[std::size_t(group)] : none;
}

int attributeGroupCaption(int group)
{
    return group >= 0 && group < kAttributeGroups ? kAttributeCaptions[group] : 0;
}

const std::vector<int>& skillGroup(int group)
{
    // Local statics are built once and live until the program ends, so callers may keep the
    // reference.
    static const std::vector<int> basic = {0, 1, 2, 3, 4, 5};
    static const std::vector<int> advanced = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    static const std::vector<int> special = {kSpecialSkillRow};
    static const std::vector<int> equipment = {kEquipSkillRow};
    static const std::vector<int> none;
    switch (group) {
    case 0:
        return basic;
    case 1:
        return advanced;
    case 2:
        return special;
    case 3:
        return equipment;
    default:
        return none;
    }
}

int skillGroupCaption(int group)
{
    return group >= 0 && group < kSkillGroups ? kSkillCaptions[group] : 0;
}

std::vector<CGeneral*> orderByPersonalState(const std::vector<CGeneral*>& in)
{
    // Three passes over the same input, each appending its matches, keep the list order within a
    // group. States dead, child, other, child come out as other, child, child, dead. Null entries
    // are dropped and duplicates stay.
    std::vector<CGeneral*> out;
    auto take = [&](auto matches) {
        for (CGeneral* g : in)
            if (g != nullptr && matches(g->getPersonalState()))
                out.push_back(g);
    };
    // The three conditions exclude one another and together cover all states, so an entry is
    // neither lost nor taken twice.
    take([](int s) { return s != CGeneral::kChild && s != CGeneral::kDead; });
    take([](int s) { return s == CGeneral::kChild; });
    take([](int s) { return s == CGeneral::kDead; });
    return out;
}

bool isShownChild(const CGeneral* general, int year)
{
    // The null test stands first because the others read the record. Someone born in the given
    // year already counts.
    return general != nullptr && general->getPersonalState() != CGeneral::kNotAppeared &&
           general->getBirthYear() <= year;
}

bool isShownSpouse(const CGeneral* general, int year)
{
    return isShownChild(general, year) && general->getPersonalState() != CGeneral::kNotInPlay;
}

std::vector<CGeneral*> shownSpouses(const CGeneral& general, int year)
{
    std::vector<CGeneral*> out;
    // Sorts first and filters afterwards, the reverse of shownChildren. The result is in the same
    // order either way, because the sort keeps list order within a state and the filter removes
    // without moving.
    for (CGeneral* spouse : orderByPersonalState(general.wife))
        if (isShownSpouse(spouse, year))
            out.push_back(spouse);
    return out;
}

std::vector<CGeneral*> shownChildren(const CGeneral& general, int year)
{
    std::vector<CGeneral*> shown;
    for (CGeneral* child : general.child)
        if (isShownChild(child, year))
            shown.push_back(child);
    return orderByPersonalState(shown);
}

int uniqueMarkerStyle(int level)
{
    // Only levels 10 and 12 have a style of their own; level 11, like the rest, gets 72.
    return level == 10 ? 73 : level == 12 ? 202 : 72;
}

std::string emptySlotPicture(int slot, int mainWeaponType)
{
    // Only slot 0 depends on the weapon type: type 2 gives 981. Slot 1 gives 996 and slot 5 gives
    // 1000, whatever the type.
    const int picture = slot == 0 ? 979 + mainWeaponType : 995 + slot;
    return "itemicon/" + std::to_string(picture) + ".jpg";
}

bool setBonusRowLit(int row, int piecesWorn)
{
    // The rows add up: two or three pieces light row 0 alone, four light both. Other rows stay
    // dark.
    return (row == 0 && piecesWorn >= 2) || (row == 1 && piecesWorn >= 4);
}

bool equipLevelRowLit(int slotsAtLevel, bool allLevelled)
{
    return slotsAtLevel > 3 && allLevelled;
}

int profileColumn(int row)
{
    return row >= 0 && row < kProfileRows ? kProfileColumns[row] : 0;
}

const std::vector<TInfoRow>& informationRows()
{
    // The pairs follow no formula, so both numbers are spelled out; the last row's child is 741,
    // not 10.
    static const std::vector<TInfoRow> rows = {{0, 6},  {1, 11}, {2, 13}, {3, 17}, {4, 42},   {5, 41},
                                               {6, 18}, {7, 12}, {8, 14}, {9, 44}, {741, 125}};
    return rows;
}

} // namespace gernaldetails
