/*
 * Computes the numbers and decisions the academy's student page needs, without keeping any state
 * between calls. Floors start from the student's base abilities and are raised by official type,
 * and a grade then compares an ability with its floor. Progress and teaching experience are worked
 * out separately, from the step table and from the camp's teachers and capital. Renaming only
 * returns an outcome, so storing the name and showing the warning is left to the caller.
 */
#include "gui/buildings/AcademyLessons.h"

#include "ai/CampMonthDecisions.h"
#include "general/AbilityStepTable.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CInputTextUI.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <vector>

namespace academy {

namespace {

constexpr int kFreeLesson = 7;
constexpr int kGroups = 6;
constexpr int kBannedWord = 8990;
constexpr int kBannedPair = 8991;

// Floors of the six aptitude groups (military, martial, strategy, administration, recruiting, diplomacy) by
// official type 2..11.
constexpr int kFloors[10][kGroups] = {
    {100, 100, 100, 100, 100, 100}, {100, 100, 100, 90, 90, 90}, {90, 90, 100, 100, 100, 100},
    {90, 80, 80, 80, 80, 80},       {80, 90, 80, 80, 80, 80},    {80, 80, 90, 80, 80, 80},
    {80, 80, 80, 90, 80, 80},       {80, 80, 80, 80, 80, 90},    {80, 80, 80, 80, 90, 80},
    {70, 70, 70, 70, 70, 70},
};

bool inGroup(int group, int ability)
{
    std::vector<int> members;
    abilitiesOfAptitude(group, members);
    return std::find(members.begin(), members.end(), ability) != members.end();
}

// A missing camp or capital counts as size 0 and gives the plain factor 1.0.
float capitalFactor(const CCamp* camp)
{
    const CCity* capital = camp ? camp->getCapital() : nullptr;
    switch (capital ? capital->dim : 0) {
    case 1:
        return 1.1f;
    case 2:
        return 1.2f;
    case 3:
        return 1.3f;
    default:
        return 1.0f;
    }
}

int codePoints(const std::string& text)
{
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a three-byte character
    // counts as one.
    return static_cast<int>(std::count_if(text.begin(), text.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

int groupFloor(int officialType, int group)
{
    if (officialType < 2 || officialType > 11 || group < 0 || group >= kGroups)
        return 0;
    // Type 3 with group 3, for example, reads row 1 and gives 90.
    return kFloors[officialType - 2][group];
}

// An ability in several groups gets the highest of their floors, and one already above them keeps
// its base value. A base of 72 in group 1 becomes 80 for official type 5.
std::array<int, kAbilities> abilityFloors(const CGeneral& student)
{
    std::array<int, kAbilities> floors{};
    for (int i = 0; i < kAbilities; ++i)
        floors[static_cast<std::size_t>(i)] = student.ability[i];
    for (int g = 0; g < kGroups; ++g) {
        std::vector<int> members;
        abilitiesOfAptitude(g, members);
        for (int i : members)
            if (i >= 0 && i < kAbilities)
                floors[static_cast<std::size_t>(i)] =
                    std::max(floors[static_cast<std::size_t>(i)], groupFloor(student.officialtype, g));
    }
    return floors;
}

// With a floor of 90, ability 85 is 5 short and gives 2, while 84 is 6 short and gives 0. The
// results are codes and not a rising scale: the seventies give 5.
int abilityGrade(int ability, int floor)
{
    if (floor - ability >= 6 || ability < 60)
        return 0;
    if (ability < 70)
        return 1;
    if (ability < 80)
        return 5;
    if (ability < 90)
        return 2;
    return ability < 100 ? 3 : 4;
}

float abilityProgress(const CGeneral& student, int ability)
{
    const int step = CAbilityStepTable::instance().stepAt(ability >= 0 && ability < kAbilities ? student.ability[ability] : 0);
    // The table may give no step for a base value: the point is as good as full, and nothing is divided by 0.
    if (step <= 0)
        return 100.f;
    return static_cast<float>(student.getAbilityExp(ability)) / static_cast<float>(step) * 100.f;
}

// Adds the value without a teacher, that of slot 0 and the best one among the teachers whose group
// holds the ability; several matching teachers do not add up. A sum of 30 with a capital of size 2
// gives 30 * 1.2 * 3 = 108.
int teachingExperience(const CCamp* camp, int ability)
{
    const auto teacher = [camp](int slot) { return camp ? camp->getTeacher(slot) : nullptr; };
    const int base = campdecisions::teachingValue(nullptr, kFreeLesson) + campdecisions::teachingValue(teacher(0), kFreeLesson);
    int best = 0;
    for (int g = 0; g < kGroups; ++g)
        if (inGroup(g, ability))
            best = std::max(best, campdecisions::teachingValue(teacher(g + 1), g + 1));
    return static_cast<int>(static_cast<float>(base + best) * capitalFactor(camp) * 3.0f);
}

Rename renameChild(const std::string& surname, const std::string& current, const std::string& entered)
{
    Rename outcome;
    // A given name is read back as a text key when it starts with '^': such a name, and one longer than the
    // box allows, is refused and the old name stays.
    if (entered == current || (!entered.empty() && entered[0] == '^') || codePoints(entered) > kNameLength)
        return outcome;
    outcome.changed = true;
    std::string filtered;
    if (!isTextAllowed(entered, filtered)) {
        outcome.name = filtered;
        outcome.warning = kBannedWord;
        return outcome;
    }
    std::string unused;
    // The surname is joined on for a second check, because two allowed parts can form a refused
    // whole. The name then becomes "**", and changed stays true.
    if (isTextAllowed(surname + entered, unused)) {
        outcome.name = entered;
    } else {
        outcome.name = "**";
        outcome.warning = kBannedPair;
    }
    return outcome;
}

} // namespace academy
