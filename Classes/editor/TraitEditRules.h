#pragma once

#include "editor/CPeopleRecord.h"

#include <vector>

// The general editor's rules for abilities, skills, special attributes and traits, apart from the pages.
namespace trait_edit {

inline constexpr int kFirstSpecialSkillRow = 19; // rows 0..18 are the 19 skills
inline constexpr int kSkillRows = 153;
inline constexpr int kLastSpecialAttribute = 382;

// The special skill after a click on a skill row of 19..152: the same row again clears it.
int toggledSpecialSkill(int specialSkill, int row);
// Clears a slot (0..9) and closes the gap: the rest keep their order at the front.
void removeSpecialAttribute(int (&slots)[CPeopleRecord::kSpecialAttrCount], int slot);
// The chosen ids from the front, the rest 0; more than ten keeps the first ten.
void setSpecialAttributes(int (&slots)[CPeopleRecord::kSpecialAttrCount], const std::vector<int>& chosen);
// Whether the picker offers a special attribute (1..382) to a person of the sex (0 woman).
bool isSpecialAttributeOffered(int id, int sex);
std::vector<int> offeredSpecialAttributes(int sex);

// An interest 0..3 stepped by a plus or minus button, wrapping.
int steppedInterest(int value, bool plus);
// The weapon class after the previous (tag 1) or next button from a class (-1 for none), 0..6.
int steppedWeaponClass(int weaponClass, int buttonTag);
// Steps the weapon class, keeps the duel model when it fits the new weapon type (else that type's own),
// and lets go of the main weapon held in equipment slot 0.
void stepWeaponClass(CPeopleRecord& person, int buttonTag);

// The name and description texts of a skill row (0..152); 0 and 0 for a row without texts.
struct SkillRowTexts {
    int name = 0;
    int description = 0;
};
SkillRowTexts skillRowTexts(int row);

} // namespace trait_edit
