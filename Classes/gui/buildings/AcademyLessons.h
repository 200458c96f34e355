#pragma once

#include <array>
#include <string>

class CCamp;
class CGeneral;

// The academy's rules that its student page applies: the floors a child's official type sets under his
// abilities, the grade an ability shows, the experience one strengthening gives and whether a new given name
// may be stored.
namespace academy {

inline constexpr int kAbilities = 30;
inline constexpr int kMaxAbility = 120;
inline constexpr int kMaxSkillLevel = 49;
inline constexpr int kNameLength = 12;

// The floor of aptitude group 0..5 for an official type (0 for a type without floors).
int groupFloor(int officialType, int group);
// Each ability's base value, raised to the floor of every aptitude group it belongs to.
std::array<int, kAbilities> abilityFloors(const CGeneral& student);
// 0 unless the ability stands within 5 of its floor from 60 on; then 1, 5, 2, 3, 4 by tens up to 100.
int abilityGrade(int ability, int floor);
// Percent of the way to the next point; a full bar where the step table gives no step.
float abilityProgress(const CGeneral& student, int ability);
// The experience a strengthening of the ability gives under the camp's teachers and capital.
int teachingExperience(const CCamp* camp, int ability);

// What a typed given name becomes: unchanged (the same name, or one refused), or the name to store with the
// warning to show (0 for none).
struct Rename {
    bool changed = false;
    std::string name;
    int warning = 0;
};
Rename renameChild(const std::string& surname, const std::string& current, const std::string& entered);

} // namespace academy
