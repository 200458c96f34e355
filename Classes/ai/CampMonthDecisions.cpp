/*
 * Answers the questions a camp's month raises: which troops to send, whether a city rebels or a
 * free city rises, and what a child learns. The functions in campdecisions work out values and
 * chances without a random draw; the class methods fetch those figures and then roll on them.
 * Troop choice is handed on to camptroops. Education works in two passes, first the targets and
 * teachers' values, then the lessons.
 */
#include "ai/CampMonthDecisions.h"

#include "ai/CampTroopChoice.h"

#include "common/GameRandom.h"
#include "world/CampaignInPlay.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// This number and the next are equal but select different things: one a setting, the other an
// ability of the teacher. Changing one does not call for changing the other.
constexpr int kTeachingSetting = 28;
constexpr int kTeachingAbility = 28;
constexpr int kFreeLessonValue = 50;
constexpr int kGroupCount = 6;
constexpr float kLevelFactor = 1.3f;
constexpr float kGiftedFactor = 1.5f;
constexpr int kSkillLessonExp = 20;
constexpr size_t kMaxFreeGenerals = 128;

// The abilities teacher slot g + 1 teaches: those his aptitude of kind g reads. An ability may be taught by
// several.
std::vector<int> groupAbilities(int g)
{
    std::vector<int> list;
    abilitiesOfAptitude(g, list);
    return list;
}

// An ability is taught only while it lies below its floor; the multiplier scales the lesson. Both
// arrays go by group, 0 to 5.
struct Aptitude {
    std::array<int, kGroupCount> floors;
    std::array<float, kGroupCount> multipliers;
};

// By the child's aptitude class 2..11; any other class learns no ability.
Aptitude aptitudeOf(int officialType)
{
    static const Aptitude kTable[] = {
        {{100, 100, 100, 100, 100, 100}, {1, 1, 1, 1, 1, 1}},
        {{100, 100, 100, 90, 90, 90}, {1, 1, 1, 0.5f, 0.5f, 0.5f}},
        {{90, 90, 100, 100, 100, 100}, {0.5f, 0.5f, 1, 1, 1, 1}},
        {{90, 80, 80, 80, 80, 80}, {0.9f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {{80, 90, 80, 80, 80, 80}, {0.6f, 0.9f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {{80, 80, 90, 80, 80, 80}, {0.5f, 0.5f, 0.9f, 0.5f, 0.5f, 0.5f}},
        {{80, 80, 80, 90, 80, 80}, {0.5f, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f}},
        {{80, 80, 80, 80, 90, 80}, {0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.5f}},
        {{80, 80, 80, 80, 80, 90}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f}},
        {{70, 70, 70, 70, 70, 70}, {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f}},
    };
    // Keeps the index inside the ten rows. The blank result has floors of 0, which leave a child's
    // targets at the abilities he already has.
    if (officialType < 2 || officialType > 11)
        return Aptitude{};
    return kTable[officialType - 2];
}

int aptitudeFor(const CGeneral* teacher, int kind)
{
    // The kind is the teacher's slot number, one more than the group index. The default serves 6,
    // since teachingValue deals with 0 and 7 before calling.
    switch (kind) {
    case 1:
        return teacher->getMilitaryAptitude();
    case 2:
        return teacher->getMartialAptitude();
    case 3:
        return teacher->getStrategyAptitude();
    case 4:
        return teacher->getAdministrationAptitude();
    case 5:
        return teacher->getRecruitAptitude();
    default:
        return teacher->getDiplomacyAptitude();
    }
}

float nonNegativeRoot(int value)
{
    return std::sqrt(static_cast<float>(std::max(value, 0)));
}

// The leader's fame against his ill fame: the player's camp is judged harder than the others.
float leaderRepute(const CCamp* camp)
{
    const CGeneral* leader = camp->getLeader();
    const float p = leader ? static_cast<float>(leader->getTotalPrestige()) : 0.0f;
    const float n = leader ? static_cast<float>(leader->getTotalNotoriety()) : 0.0f;
    // For the player fame offsets ill fame: n = 1000 and p = 1500 give 3500 / 7000 x 0.2 = 0.1,
    // capped at 0.2.
    if (camp->isPlayerCamp())
        return std::min(std::max((5.0f * n - p) / 7000.0f * 0.2f, 0.0f), 0.2f);
    // Fame does not count here. An ill fame of 1250 gives 0.0125, and the cap of 0.1 is reached at
    // 5000.
    return std::min(0.1f * std::pow(std::max(n / 5000.0f, 0.0f), 1.5f), 0.1f);
}

// Low safety or support adds to the unrest: one point, and one more for every 250 below 750.
int shortfallUnrest(int value)
{
    // 751 gives 0, 750 gives 1, 500 gives 2 and 0 gives 4; the integer division drops part steps.
    return value <= 750 ? (750 - value) / 250 + 1 : 0;
}

} // namespace

namespace campdecisions {

int teachingValue(const CGeneral* teacher, int kind)
{
    // Must come before the null test, because this lesson has its value without a teacher.
    if (kind == 7)
        return kFreeLessonValue;
    if (!teacher)
        return 0;
    const float f = getSettingFactor(kTeachingSetting, 1);
    const int a = teacher->getAbility(kTeachingAbility);
    if (kind == 0)
        return static_cast<int>(f * static_cast<float>(static_cast<int>(std::max(0.0f, nonNegativeRoot(a) * 10.0f))));
    const float c = 0.7f * nonNegativeRoot(aptitudeFor(teacher, kind)) + 0.3f * nonNegativeRoot(a);
    // The value is cut to a whole number before the setting factor and again after it. Aptitude
    // and ability of 64 each make c = 8 and so about 96 before the factor.
    return static_cast<int>(f * static_cast<float>(static_cast<int>(std::max(0.0f, 1.5f * c * c))));
}

float educationLevelFactor(int level)
{
    static constexpr float kByLevel[] = {kLevelFactor, kLevelFactor, kLevelFactor, kLevelFactor};
    // All four levels give the same factor at present; the clamp lets any dim be passed without
    // leaving the table.
    return kByLevel[std::clamp(level, 0, 3)];
}

int cityUnrest(const CCity* city)
{
    // The base term reads a general's tempers (1.4 x the second - the first + 1), but the rebellion names no
    // general for it: the record it reads stays blank, so the base is 1 whoever the satrap is.
    constexpr int kBlankTemperBase = 1;
    return kBlankTemperBase + shortfallUnrest(city->safety) + shortfallUnrest(city->support);
}

float rebellionChance(const CCity* city)
{
    const CCamp* camp = city ? city->getCityOwner() : nullptr;
    // The owner is checked before it is used. A capital, or a city with fewer than two officers,
    // does not rebel.
    if (!CCamp::isValid(camp) || camp->getCapital() == city || city->getOfficerCount() <= 1)
        return 0.0f;
    // The camp needs at least five towns, and a neighbour of the capital stays loyal.
    if (camp->countTowns() <= 4 || (camp->getCapital() && city->isNeighbour(camp->getCapital())))
        return 0.0f;
    const float o = static_cast<float>(cityUnrest(city));
    const float months = static_cast<float>(campaignInPlay().getMonthsElapsed());
    // With safety and support both 0 the unrest is 9 and the first part is about -0.008, so it
    // takes the leader's repute to lift the chance above 0. A repute of 0.1 then gives 0.092,
    // times 1.1 after 120 months. The result can be negative, which agreesToRebellion allows for.
    return ((std::tanh((o - 20.0f) / 10.0f) / 0.76f * 0.3f + 0.3f) * 0.5f + leaderRepute(camp)) *
           (1.0f + std::min(0.2f, months / 1200.0f));
}

float freeCityRisingChance(const CCity* city)
{
    if (!city)
        return 0.0f;
    const std::vector<CGeneral*>& free = city->freeGenerals;
    if (free.size() <= 1)
        return 0.0f;
    int s = 0;
    // Each general counted adds at least 4, so s is either 0 or 4 and more. Two of them already
    // reach 8 and with it the full 0.6.
    for (size_t i = 0; i < free.size() && i < kMaxFreeGenerals; ++i)
        if (free[i] && free[i]->individuality[1] >= 8)
            s += free[i]->individuality[1] - 4;
    if (s <= 2)
        return 0.0f;
    if (s > 7)
        return 0.6f;
    // For s = 4 x is 0.67 and the chance 0.33; for s = 7 it is about 0.5.
    const float x = 1.0f - static_cast<float>(s) / 12.0f;
    return (1.0f - x * x) * 0.6f;
}

} // namespace campdecisions

int CCampMonthDecisions::chooseTroops(CCity* city, CCity* target, CWork* work, int mode, int money, int flag1,
                                      int flag2, int maxUnits, std::vector<TArmyChoice>& out)
{
    return chooseTroopsFromList(city, target, work, mode, money, flag1, flag2, maxUnits, 0, out);
}

int CCampMonthDecisions::chooseTroopsFromList(CCity* city, CCity* target, CWork* work, int mode, int /*money*/,
                                              int flag1, int flag2, int maxUnits, int generalList,
                                              std::vector<TArmyChoice>& out)
{
    return camptroops::chooseTroops(city, target, work, mode, flag1, flag2, maxUnits, generalList != 0, out);
}

bool CCampMonthDecisions::agreesToRebellion(const CCity* city)
{
    const float chance = campdecisions::rebellionChance(city);
    // The first test keeps zero and negative chances away from randomChance.
    return chance > 0.0f && randomChance(chance);
}

bool CCampMonthDecisions::agreesToFreeCamp(const CCity* city)
{
    const float chance = campdecisions::freeCityRisingChance(city);
    return chance > 0.0f && randomChance(chance);
}

void CCampMonthDecisions::educateChild(CGeneral* child)
{
    const CCamp* camp = child ? child->getCamp() : nullptr;
    if (!camp)
        return;
    const Aptitude aptitude = aptitudeOf(child->officialtype);
    std::array<int, CGeneral::kAbilityCount> target{};
    std::array<int, CGeneral::kAbilityCount> groupValue{};
    std::array<int, CGeneral::kAbilityCount> gain{};
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        target[static_cast<size_t>(i)] = child->getRawAbility(i);
    for (int g = 0; g < kGroupCount; ++g) {
        const int value = campdecisions::teachingValue(camp->getTeacher(g + 1), g + 1);
        for (int ability : groupAbilities(g)) {
            // The target starts at the child's own ability and is raised to the highest floor
            // among the groups that teach it. A raw 70 against a floor of 70 therefore learns
            // nothing.
            int& t = target[static_cast<size_t>(ability)];
            t = std::max(t, aptitude.floors[static_cast<size_t>(g)]);
            groupValue[static_cast<size_t>(ability)] = value;
        }
    }
    const int base = campdecisions::teachingValue(camp->getTeacher(0), 0);
    const CCity* home = child->getCity();
    const float levelFactor = campdecisions::educationLevelFactor(home ? home->dim : 0);
    // A second pass is needed because an ability shared by groups has its final target only once
    // all groups have been seen.
    for (int g = 0; g < kGroupCount; ++g)
        for (int ability : groupAbilities(g)) {
            const size_t a = static_cast<size_t>(ability);
            if (child->getRawAbility(ability) >= target[a])
                continue;
            const float factor = randomFloatBelow(1.0f) <= 0.1f ? kGiftedFactor : levelFactor;
            // With base 90, a group value of 96 and a multiplier of 0.9, the lesson is 236 x 0.9 x
            // 1.3 = 276, or 318 for a gifted draw.
            const int lesson = static_cast<int>(static_cast<float>(base + 50 + groupValue[a]) *
                                                aptitude.multipliers[static_cast<size_t>(g)] * factor);
            // An ability taught by several groups keeps its best lesson; the lessons are not added
            // up.
            gain[a] = std::max(gain[a], lesson);
        }
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        child->addAbilityExpUnscaled(i, gain[static_cast<size_t>(i)]);
    // Skills need no teacher: each has its own draw, whatever the abilities gained.
    for (int skill = 0; skill < CGeneral::kSkillCount; ++skill)
        if (randomFloatBelow(1.0f) < 0.1f)
            child->addSkillExp(skill, kSkillLessonExp);
}

ICampAiAnswers& campMonthDecisions()
{
    // Built on the first call and shared by all callers until the program ends, so the returned
    // reference stays valid.
    static CCampMonthDecisions decisions;
    return decisions;
}
