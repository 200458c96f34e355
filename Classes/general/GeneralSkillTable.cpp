/*
 * Answers lookups by row index from constant arrays: value() finds the number, row() adds the text
 * ids to it, and isListed() filters on the name row() found. Rows 0..18 read their own per-skill
 * arrays; later rows take their value from a second array and their texts from kBlocks.
 */
#include "general/GeneralSkillTable.h"

#include "general/RelationRules.h"

namespace generalskills {

namespace {

constexpr int kSkillNames[kSkills] = {6041, 6042, 6043, 6044, 6045, 6046, 6054, 6055, 6047, 6053,
                                      6052, 6049, 6050, 6051, 6056, 6057, 6048, 6059, 6058};
constexpr int kFirstSkillDescription = 8309;

constexpr int kSkillValues[kSkills] = {20, 15, 20, 15, 20, 20, 15, 20, 15, 15, 15, 10, 30, 0, 20, 15, 10, 0, 15};
constexpr int kSpecialSkillValues[kLastValuedSpecialSkill] = {
    60, 40, 30, 50, 20, 25, 35, 40, 30, 50,  // 1..10
    20, 30, 100, 45, 25, 30, 40, 20, 50, 60, // 11..20
    35, 25, 30, 40, 50, 20, 30, 15, 25, 40,  // 21..30
    30, 20, 50, 60, 40, 25, 30, 35, 20, 45,  // 31..40
    50, 30, 25, 40, 20, 30, 60, 0,  0,  0,   // 41..50
    0,  0,  0,  30, 40, 25, 50, 20, 35, 30,  // 51..60
    45, 20, 30, 40, 25, 60, 30, 50, 20, 35,  // 61..70
    40, 30, 25, 50, 20, 45, 30, 40, 60, 25,  // 71..80
    30, 50, 35, 20, 40, 30, 25, 45, 50, 80,  // 81..90
    100};                                    // 91

// Blocks of special skill rows whose name and description texts run on from a first id each. The rows
// between the blocks (special skill 92, 109..126) and after the last (135 on) have no texts.
struct TextBlock {
    int firstRow;
    int lastRow;
    int firstName;
    int firstDescription;
};
// The row ranges must not overlap, since row() walks all the blocks and a later match would
// overwrite an earlier one.
constexpr TextBlock kBlocks[] = {
    {19, 72, 9400, 9600}, {73, 109, 9500, 9700}, {111, 126, 9537, 9737}, {145, 152, 9571, 9753}};

} // namespace

Row row(int index)
{
    if (index < 0 || index >= kRows)
        return {};
    Row r;
    // The -1 of a row without a value becomes 0 here, so a caller that must tell it from a real 0,
    // such as skill 13's, has to ask value().
    r.value = value(index) < 0 ? 0 : value(index);
    if (index < kSkills) {
        r.nameText = kSkillNames[index];
        r.descriptionText = kFirstSkillDescription + index;
        return r;
    }
    for (const TextBlock& block : kBlocks)
        if (index >= block.firstRow && index <= block.lastRow) {
            // Row 75 lies two rows into the block starting at 73, so its name is 9500 + 2 = 9502
            // and its description 9702.
            r.nameText = block.firstName + (index - block.firstRow);
            r.descriptionText = block.firstDescription + (index - block.firstRow);
        }
    return r;
}

int value(int index)
{
    if (index >= 0 && index < kSkills)
        return kSkillValues[index];
    // Row 19 gives special skill 1, stored at array position 0; row 109 gives 91, the last one
    // stored.
    const int special = index - (kSkills - 1);
    if (special >= 1 && special <= kLastValuedSpecialSkill)
        return kSpecialSkillValues[special - 1];
    return -1;
}

bool isListed(int index)
{
    return index >= 0 && index < kRows && !isHiddenAbilityIndex(index) && row(index).nameText != 0;
}

} // namespace generalskills
