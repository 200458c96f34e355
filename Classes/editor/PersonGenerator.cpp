/*
 * Rolls a random person for a numbered profile, which decides how strong each of six aptitudes and
 * how numerous the skills are. The sex is drawn first, since name, portrait, voice, special
 * attributes and duel model depend on it. Abilities are not drawn directly: a target is drawn per
 * aptitude, and random values are nudged until that aptitude's formula yields it. Index draws
 * throughout rely on randomRange leaving out its upper bound. Results go straight into the person
 * passed in, and a source that is missing leaves the matching field as it was.
 */
#include "editor/PersonGenerator.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "editor/CPeopleDatabase.h"
#include "editor/DuelModelTable.h"
#include "editor/GeneralEditRules.h"
#include "editor/TraitEditRules.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

namespace person_gen {

namespace {

constexpr int kAbilities = CPeopleRecord::kAbilityCount;
constexpr int kSkills = CPeopleRecord::kSkillCount;
// A fit moves one entry by one per step, so a few thousand steps reach any target; this only stops a loop
// that a broken formula could keep from ending.
constexpr int kMaxFitSteps = 1000000;

// One row per profile from 1 to 10, one column per aptitude in enum order. The upper bound is not
// drawn, so {80, 90} gives targets from 80 to 89.
constexpr Range kRanges[10][kAptitudes] = {
    {{80, 90}, {80, 90}, {80, 90}, {80, 90}, {80, 90}, {80, 90}},
    {{80, 90}, {80, 90}, {70, 80}, {50, 60}, {50, 60}, {50, 60}},
    {{40, 50}, {40, 50}, {80, 90}, {80, 90}, {70, 80}, {70, 80}},
    {{70, 80}, {70, 80}, {40, 50}, {40, 50}, {40, 50}, {40, 50}},
    {{60, 70}, {80, 90}, {30, 40}, {30, 40}, {30, 40}, {30, 40}},
    {{30, 40}, {30, 40}, {70, 80}, {50, 60}, {50, 60}, {50, 60}},
    {{30, 40}, {30, 40}, {50, 60}, {70, 80}, {50, 60}, {50, 60}},
    {{30, 40}, {30, 40}, {50, 60}, {50, 60}, {70, 80}, {50, 60}},
    {{30, 40}, {30, 40}, {50, 60}, {50, 60}, {50, 60}, {70, 80}},
    {{50, 60}, {50, 60}, {50, 60}, {50, 60}, {50, 60}, {50, 60}},
};

// How many skills of each group a profile gets, upper bound excluded: {4, 6} means 4 or 5.
struct SkillCounts {
    Range first;  // among skills 0..5
    Range second; // among skills 6..18
};
constexpr SkillCounts kSkillCounts[10] = {
    {{4, 6}, {6, 13}}, {{4, 6}, {4, 10}}, {{1, 3}, {6, 13}}, {{2, 4}, {2, 4}}, {{1, 2}, {1, 2}},
    {{0, 0}, {3, 5}},  {{0, 0}, {3, 5}},  {{0, 0}, {3, 5}},  {{0, 0}, {3, 5}}, {{0, 0}, {3, 5}},
};

// The draws in randomizePerson state the lengths of these four arrays as plain numbers (4, 2, 7
// and 11), so adding or removing an entry needs the matching bound changed too.
constexpr int kManVoices[] = {1, 2, 3, 5};
constexpr int kWomanVoices[] = {0, 4};
constexpr int kWeaponTypes[] = {5, 8, 9, 10, 12, 14, 16};
constexpr int kTraitTemplates[] = {37, 156, 218, 413, 414, 464, 494, 523, 691, 968, 1008};
constexpr int kLastNameSource = 1359;

float f(int value)
{
    return static_cast<float>(value);
}

// Drops the fraction, so 84.9 becomes 84 and a whole band of averages meets one target.
int cut(float value)
{
    return static_cast<int>(value);
}

void sortedCopy(const int* a, int first, int count, int* out)
{
    std::copy(a + first, a + first + count, out);
    std::sort(out, out + count);
}

// Swaps from the back, each position with one at or before it. Lists with no or one entry skip the
// loop, so the modulo never sees 0.
void shuffleCosmetic(std::vector<int>& values)
{
    for (std::size_t k = values.size(); k > 1; --k) {
        const std::size_t j = static_cast<std::size_t>(platform::crtRand()) % k;
        std::swap(values[k - 1], values[j]);
    }
}

} // namespace

const Range* profileRanges(int profile)
{
    return profile >= 1 && profile <= 10 ? kRanges[profile - 1] : nullptr;
}

// Each case is a weighted average whose weights add up to its divisor (3.0, 1.4, 1.1, or 1 where
// none is written), so the result stays on the scale of the abilities.
int fitFormula(Aptitude aptitude, const int* a)
{
    switch (aptitude) {
    case Military: {
        int s[4];
        // Sorted ascending, so the weights follow rank and not position: the best of the first
        // four counts 1.08, the worst 0.36 and the middle two 0.18 each.
        sortedCopy(a, 0, 4, s);
        return cut((1.08f * f(s[3]) + 0.18f * f(s[2]) + 0.18f * f(s[1]) + 0.36f * f(s[0]) + 0.4f * f(a[4]) +
                    0.2f * f(a[5]) + 0.1f * f(a[6]) + 0.1f * f(a[7]) + 0.1f * f(a[14]) + 0.1f * f(a[15]) +
                    0.1f * f(a[16]) + 0.1f * f(a[17])) /
                   3.0f);
    }
    case Martial:
        return cut(0.5f * f(a[8]) + 0.1f * f(a[9]) + 0.1f * f(a[10]) + 0.1f * f(a[11]) + 0.1f * f(a[12]) +
                   0.1f * f(a[15]));
    case Strategy:
        return cut(0.3f * f(a[13]) + 0.3f * f(a[14]) + 0.3f * f(a[15]) + 0.05f * f(a[17]) + 0.05f * f(a[26]));
    case Administration: {
        int t[3];
        sortedCopy(a, 18, 3, t);
        return cut((0.3f * f(t[1]) + 0.4f * f(t[2]) + 0.2f * f(t[0]) + 0.1f * f(a[21]) + 0.2f * f(a[23]) +
                    0.1f * f(a[22]) + 0.1f * f(a[7])) /
                   1.4f);
    }
    case Diplomacy:
        return cut(0.3f * f(a[26]) + 0.4f * f(a[27]) + 0.1f * f(a[29]) + 0.1f * f(a[28]) + 0.1f * f(a[17]));
    case Recruiting:
        return cut((0.5f * f(a[24]) + 0.2f * f(a[25]) + 0.2f * f(a[29]) + 0.1f * f(a[28]) + 0.1f * f(a[26])) / 1.1f);
    }
    return 0;
}

// The abilities a fit for this aptitude writes back. The groups overlap, for example 15 in Martial
// and Strategy and 26 in three groups, so a later fit replaces values an earlier one stored.
const std::vector<int>& aptitudeIndices(Aptitude aptitude)
{
    static const std::vector<int> groups[kAptitudes] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 16}, {8, 9, 10, 11, 12, 15}, {13, 14, 15, 17, 26},
        {18, 19, 20, 21, 22, 23, 7},  {27, 26, 29, 28, 17},   {24, 25, 29, 28, 26},
    };
    return groups[aptitude];
}

void pickDistinct(std::vector<int>& out, int low, int high, int n)
{
    out.clear();
    if (high <= low || high <= 0)
        return;
    // With low at 0 or above, the cap leaves a free value for each draw; without it the retry loop
    // below would never end once all were taken.
    n = std::min(n, high - low);
    std::vector<char> taken(static_cast<std::size_t>(high), 0);
    for (int k = 0; k < n; ++k) {
        int v = randomRange(low, high);
        while (v < 0 || taken[static_cast<std::size_t>(v)] != 0)
            v = randomRange(low, high);
        taken[static_cast<std::size_t>(v)] = 1;
        out.push_back(v);
    }
}

// Starts from values of 80 to 99 and moves one random entry by one per step until the formula
// gives target. Steps on entries the formula does not read change nothing and are simply followed
// by another.
void fitAptitude(int target, int* out, Aptitude aptitude)
{
    int work[kAbilities];
    for (int& v : work)
        v = randomRange(80, 100);
    std::vector<int> order;
    for (int step = 0; step < kMaxFitSteps; ++step) {
        const int v = fitFormula(aptitude, work);
        if (v == target)
            break;
        pickDistinct(order, 0, kAbilities, kAbilities);
        // No single weight exceeds its divisor, so a step shifts the result by at most one and
        // cannot jump over the target.
        work[order.front()] += v > target ? -1 : 1;
    }
    // Work values may have left 0..100 during the fit; clamping here can make the stored abilities
    // score slightly off the target.
    for (int i : aptitudeIndices(aptitude))
        out[i] = std::clamp(work[i], 0, 100);
}

void randomizeAbilities(int profile, int* out)
{
    std::fill(out, out + kAbilities, 0);
    const Range* ranges = profileRanges(profile);
    if (ranges == nullptr)
        return;
    for (int k = 0; k < kAptitudes; ++k)
        fitAptitude(randomRange(ranges[k].low, ranges[k].high), out, static_cast<Aptitude>(k));
}

// Writes 51 for the chosen skills and touches no others, so the caller must pass a zeroed array.
// Profile 2 gives 4 or 5 of skills 0..5 and 4 to 9 of the later ones.
void pickSkills(int profile, int* skills)
{
    if (profile < 1 || profile > 10)
        return;
    const SkillCounts& counts = kSkillCounts[profile - 1];
    // There are just six slots in the first group; a larger count would keep the loop below
    // searching for a free one forever.
    const int a = std::min(randomRange(counts.first.low, counts.first.high), 6);
    const int b = randomRange(counts.second.low, counts.second.high);
    bool taken[6] = {};
    for (int k = 0; k < a; ++k) {
        int i = randomRange(0, 6);
        while (taken[i])
            i = randomRange(0, 6);
        taken[i] = true;
        skills[i] = 51;
    }
    std::vector<int> chosen;
    pickDistinct(chosen, 6, kSkills, b);
    for (int i : chosen)
        skills[i] = 51;
}

void applyProfile(CPeopleRecord& person, int profile)
{
    int abilities[kAbilities];
    std::copy(std::begin(person.ability), std::end(person.ability), abilities);
    int skills[kSkills] = {};
    person.officialtype = profile == kProfiles ? 2 : profile + 1;
    // The top profile is rolled like profile 2, but the fixed 100 and 50 below then replace those
    // rolls. For a profile that is not rolled the abilities stay, while the skills are all set to
    // 0.
    const int p = profile == kProfiles ? 2 : profile;
    if (p >= 1 && p <= 10) {
        randomizeAbilities(p, abilities);
        pickSkills(p, skills);
    }
    if (profile == kProfiles) {
        std::fill(std::begin(abilities), std::end(abilities), 100);
        std::fill(std::begin(skills), std::end(skills), 50);
    }
    std::copy(std::begin(abilities), std::end(abilities), person.ability);
    std::copy(std::begin(skills), std::end(skills), person.skill);
}

// Returns a text id, not a name. Of the hundred ids for the sex, those whose text is already the
// given name of a configured person with the same surname are struck out; if none remain, a
// repeated name is accepted.
int randomGivenName(const CPeopleRecord& templatePerson, int sex, const CPeopleDatabase& db)
{
    const int first = sex != 0 ? 12000 : 12200;
    const int last = first + 99;
    CLanguageManager* texts = CLanguageManager::getInstance();
    std::set<int> candidates;
    for (int id = first; id <= last; ++id)
        candidates.insert(id);
    const std::string surname = texts->getTextForKey(templatePerson.surname.c_str());
    for (int id = 1; id <= kLastNameSource; ++id) {
        const CPeopleRecord* other = db.getConfiguredPerson(id);
        if (other == nullptr || surname != texts->getTextForKey(other->surname.c_str()))
            continue;
        const std::string given = texts->getTextForKey(other->name.c_str());
        for (int candidate : candidates)
            if (given == texts->getText(static_cast<std::uint32_t>(candidate))) {
                // The erase invalidates the iterator this loop runs on, so the break must follow
                // at once.
                candidates.erase(candidate);
                break;
            }
    }
    if (candidates.empty())
        return randomRange(first, last);
    auto at = candidates.begin();
    std::advance(at, randomRange(0, static_cast<int>(candidates.size())));
    return *at;
}

void randomizePerson(CPeopleRecord& p, int profile, const CPeopleDatabase& db, const PortraitSource& portraits)
{
    p.sex = randomBelow(2);
    if (const CPeopleRecord* source = db.getConfiguredPerson(randomRange(1, kLastNameSource + 1))) {
        p.surname = source->surname;
        const int given = randomGivenName(*source, p.sex, db);
        p.name = withOneNumber(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(given)), 0);
    }
    std::vector<int> icons = portraits ? portraits(p.sex) : std::vector<int>();
    shuffleCosmetic(icons);
    if (!icons.empty())
        p.icon = icons.front();
    p.soundtype = p.sex != 0 ? kManVoices[randomBelow(4)] : kWomanVoices[randomBelow(2)];
    p.birth = randomRange(150, 200);
    p.deathyear = p.birth + randomRange(20, 100);
    // Debut is at 16 and death at 20 or later, so the debut always comes first.
    p.debutyear = p.birth + 16;
    applyProfile(p, profile);
    std::vector<int> attributes = trait_edit::offeredSpecialAttributes(p.sex);
    shuffleCosmetic(attributes);
    // Writes at most three slots; the others keep what the person had before.
    for (std::size_t k = 0; k < 3 && k < attributes.size(); ++k)
        p.specialattributes[k] = attributes[k];
    p.individuality[0] = randomRange(1, 16);
    p.individuality[1] = randomRange(1, 16);
    p.prestige = 0;
    p.notoriety = 0;
    if (const CPeopleRecord* model = db.getConfiguredPerson(kTraitTemplates[randomRange(0, 11)]))
        p.individuality[2] = model->individuality[2];
    p.solotype = randomRange(0, 3);
    p.itemmainweapontype = kWeaponTypes[randomRange(0, 7)];
    p.mainweapontype = randomRange(0, 2) == 0 ? 1 : 0;
    p.subweapontype = randomRange(0, 2) == 0 ? 1 : 0;
    // Needs the weapon type drawn above, so it must stay after it.
    chooseDuelModelKey(p.solores1, p.itemmainweapontype, p.sex != 0);
    general_edit::randomizeInterests(p);
    // The person becomes their own ancestor by address. A copy made afterwards would still point
    // at this object, so the links need setting again if the record is copied or moved.
    p.ancestors = &p;
    p.ancestors1 = &p;
}

} // namespace person_gen
