#pragma once

// The general skill table: one row for each of the nineteen skills (0..18) and for each special skill k at
// row 18 + k, each with its name text, its value (the skill's strength) and its description text. The skill
// list, the general editor's skill page and the desk's skill reference table all read it here.
namespace generalskills {

inline constexpr int kRows = 230;
inline constexpr int kSkills = 19;
// The special skills whose rows carry a value; the rows beyond show none.
inline constexpr int kLastValuedSpecialSkill = 91;

struct Row {
    int nameText = 0;
    int value = 0;
    int descriptionText = 0;
};

// The row of a skill index 0..229; a row outside, or one the table gives no texts, holds zeros.
Row row(int index);
// The value of a row, -1 for a row without one (above special skill 91 or outside the table).
int value(int index);
// The row of special skill k (1..211).
inline int specialSkillRow(int k)
{
    return kSkills - 1 + k;
}
// The rows the reference table lists, in index order: every row with a name that is not hidden.
bool isListed(int index);

} // namespace generalskills
