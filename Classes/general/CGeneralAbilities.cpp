// Abilities, experience, aptitudes, pay and life of a general.
#include "general/CGeneral.h"

#include "base/CCConsole.h"
#include "common/GameRandom.h"
#include "common/OfficialManager.h"
#include "general/AbilityStepTable.h"
#include "general/CSpecialAttributeManager.h"
#include "general/EffectiveFigures.h"
#include "general/GeneralLinks.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Upper bound of an effective ability after bonuses and health are applied. The stored base and
// trained parts are not held to it here, so a raw value can be higher.
constexpr int kAbilityCap = 256;
// Experience of levels 0..15, in thousands.
constexpr int kExpLevelThousands[] = {0, 2, 3, 4, 6, 8, 10, 12, 16, 20, 25, 30, 40, 50, 60, 80};
// Comes to 16. The salary and soldier tables are indexed by the same level, so a new level needs
// an entry in all three.
constexpr int kExpLevels = static_cast<int>(std::size(kExpLevelThousands));
// Level 12 pays more than 13: the table was tuned so by hand and saves depend on it.
constexpr int kSalaryStep[] = {2, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 30, 45, 40, 45, 50};
constexpr int kMaxSoldiersByLevel[] = {5500, 6000,  6500,  7000,  7500,  8000,  8500,  9000,
                                       9500, 10000, 11000, 12000, 13000, 14000, 16000, 20000};
constexpr int kLeaderExtraSoldiers = 5000;
// By health state 0..14: four groups of three ill states, 13 incapacitated, 14 a light state.
constexpr float kHealthFactor[] = {1.0f, 0.9f, 0.9f, 0.9f, 0.6f, 0.6f, 0.6f, 0.3f,
                                   0.3f, 0.3f, 0.1f, 0.1f, 0.1f, 0.0f, 0.6f};
// The index of the first threshold reached is the grade, so a lower grade is better: 85 and up is
// 0, 80..84 is 1. The closing 0 catches the rest.
constexpr int kGradeThresholds[] = {85, 80, 75, 70, 65, 60, 50, 40, 0};
constexpr int kSkillExpStep = 20;
// With abilities kept in 0..100 every aptitude lies in 0..100.
constexpr int kMinFitTarget = 0;
constexpr int kMaxFitTarget = 100;

bool validAbility(int i)
{
    return i >= 0 && i < CGeneral::kAbilityCount;
}

bool validSkill(int i)
{
    return i >= 0 && i < CGeneral::kSkillCount;
}

// A state outside the table counts as full health instead of failing.
float healthFactor(int state)
{
    return state >= 0 && state < static_cast<int>(std::size(kHealthFactor)) ? kHealthFactor[state] : 1.0f;
}

// The aptitude formulas over any source of ability values.
template <class Get> int military(Get a)
{
    int top[4] = {a(0), a(1), a(2), a(3)};
    // Ascending, so top[3] is the best of abilities 0..3 and top[2] the second best. The two
    // lowest carry no weight.
    std::sort(top, top + 4);
    auto hi = [&](int x, int y) { return static_cast<double>(std::max(a(x), a(y))); };
    auto lo = [&](int x, int y) { return static_cast<double>(std::min(a(x), a(y))); };
    double sum = 1.4 * top[3] + 0.1 * top[2] + 0.3 * hi(4, 5) + 0.1 * lo(4, 5) + 0.4 * hi(6, 7) + 0.1 * lo(6, 7) +
                 0.4 * hi(14, 15) + 0.1 * lo(14, 15) + 0.1 * hi(16, 17);
    // The weights add up to 3.0, hence the division: a general with 60 everywhere gets 60.
    // Narrowing to float first absorbs the tiny error of the double sum, which could otherwise
    // truncate an exact result one too low.
    return static_cast<int>(static_cast<float>(sum) / 3.0f);
}

// The weights add up to 1 and the result is truncated: 91 in ability 8 and 80 in the other four
// give 72.8 + 16 = 88.8, so 88.
template <class Get> int martial(Get a)
{
    return static_cast<int>(0.8 * a(8) + 0.05 * (a(9) + a(10) + a(11) + a(12)));
}

template <class Get> int strategy(Get a)
{
    return static_cast<int>(0.3 * (a(13) + a(14) + a(15)) + 0.05 * (a(17) + a(26)));
}

template <class Get> int administration(Get a)
{
    // Sorted so that the weakest of the three weighs 0.2, the middle one 0.3 and the strongest
    // 0.4. With the other terms the weights total 1.4, which the division takes out again.
    int v[3] = {a(18), a(19), a(20)};
    std::sort(v, v + 3);
    return static_cast<int>(
        (0.2 * v[0] + 0.3 * v[1] + 0.4 * v[2] + 0.1 * a(21) + 0.1 * a(22) + 0.2 * a(23) + 0.1 * a(7)) / 1.4);
}

template <class Get> int recruiting(Get a)
{
    return static_cast<int>((0.5 * a(24) + 0.2 * a(25) + 0.2 * a(29) + 0.1 * a(28) + 0.1 * a(26)) / 1.1);
}

template <class Get> int diplomacy(Get a)
{
    return static_cast<int>(0.4 * a(27) + 0.3 * a(26) + 0.1 * (a(29) + a(28) + a(17)));
}

// aptitudeByKind order: 4 is diplomacy, 5 recruiting.
template <class Get> int aptitudeOfKind(int kind, Get a)
{
    switch (kind) {
    case 0:
        return military(a);
    case 1:
        return martial(a);
    case 2:
        return strategy(a);
    case 3:
        return administration(a);
    case 4:
        return diplomacy(a);
    case 5:
        return recruiting(a);
    default:
        return 0;
    }
}

// The returned getter refers to the general and does not copy it, so it must not outlive the
// general.
auto getterOf(const CGeneral& g, AbilityGetter get)
{
    return [&g, get](int i) { return (g.*get)(i); };
}

// Health scales the bonuses together with the raw value, then the result is truncated and bounded.
// A sum of 94 in health state 4 gives 94 * 0.6 = 56.4, so 56; state 13 gives 0 whatever the sum.
int scaledAbility(int sum, int health)
{
    return std::clamp(static_cast<int>(static_cast<float>(sum) * healthFactor(health)), 0, kAbilityCap);
}

// Abilities as getAbility gives them, for the aptitudes that read many: every bonus (the active special
// attributes, the office, the tempering and the equipment) is gathered once for all thirty abilities, so an
// ability read is its raw value, its bonus and the health factor. Only abilities 0..29 are read from a sheet.
class AbilitySheet {
public:
    // The bonuses and the health factor are fixed here, while at() reads the raw abilities from
    // the general each time. Build a new sheet after changing the general, or old bonuses mix with
    // new raw values.
    explicit AbilitySheet(const CGeneral& g) : m_general(g), m_healthFactor(healthFactor(g.health))
    {
        const TGeneralSpecialAttribute* active[CGeneral::kSpecialAttrSlots];
        const int count = g.collectActiveSpecialAttributes(active);
        for (int k = 0; k < count; ++k) {
            add(active[k]->ABILITYNAME0, active[k]->ABILITYVALUE0);
            add(active[k]->ABILITYNAME1, active[k]->ABILITYVALUE1);
        }
        if (const COfficial* office = g.getOfficial()) {
            add(office->Ability0, office->Ability0Value);
            add(office->Ability1, office->Ability1Value);
            add(office->Ability2, office->Ability2Value);
        }
        // The tests for tempering and equipment are the same as in getAbility. Change them in both
        // places, or a single read and a sheet read of one ability will differ.
        if (g.getAnimalSign() > 0)
            g.addTemperingAbilityBonuses(m_bonus);
        if (std::any_of(std::begin(g.item), std::end(g.item), [](auto* i) { return i != nullptr; }))
            g.addEquipmentAbilityBonuses(m_bonus);
    }

    int at(int i) const
    {
        if (!validAbility(i))
            return 0;
        // Must follow scaledAbility step by step, since getAbility ends there and both have to
        // give the same number.
        const float scaled = static_cast<float>(m_general.getRawAbility(i) + m_bonus[i]) * m_healthFactor;
        return std::clamp(static_cast<int>(scaled), 0, kAbilityCap);
    }

    // An ability read is a few additions and the health factor: cheaper to work out again where a formula reads
    // it twice (the higher and the lower of a pair) than to remember the ones read.
    auto getter() const
    {
        // The lambda holds a pointer to this sheet, so the sheet must live as long as the getter
        // is used.
        return [this](int i) { return at(i); };
    }

private:
    // Attribute and office records may name an index outside the ability range; the check drops it
    // so that m_bonus is not written out of bounds.
    void add(int index, int value)
    {
        if (validAbility(index))
            m_bonus[index] += value;
    }

    const CGeneral& m_general;
    const float m_healthFactor;
    int m_bonus[CGeneral::kAbilityCount] = {};
};

// Any special attribute entry at all, active or not. Most generals have none: one pass over the slots,
// without a branch a slot, tells.
bool hasAnySpecialAttribute(const CGeneral& g)
{
    int any = 0;
    // With a bitwise OR entries cannot cancel each other out, as they could in a sum.
    for (int entry : g.specialattr)
        any |= entry;
    return any != 0;
}

// Example: 72 misses 85, 80 and 75 and reaches 70, so the grade is 3. A negative aptitude reaches
// no threshold and gets the worst grade, 8.
int gradeOf(int aptitude)
{
    for (int g = 0; g < static_cast<int>(std::size(kGradeThresholds)); ++g)
        if (aptitude >= kGradeThresholds[g])
            return g;
    return 8;
}

// One aptitude's target range for the template draw.
struct AptitudeRange {
    int low;
    int high;
};

} // namespace

// Searches from the top, so the first threshold reached is the highest one: 9000 misses 10000 and
// reaches 8000, level 5. Level 0 is not tested, which also covers negative experience. The result
// is within 0..15, and getMaxSoldiers relies on that for its index.
int expLevelOf(int exp)
{
    for (int level = kExpLevels - 1; level > 0; --level)
        if (exp >= kExpLevelThousands[level] * 1000)
            return level;
    return 0;
}

// Levels above 15 give the experience of level 15, 80000. For 0..15 expLevelOf turns the result
// back into the same level.
int getExpForLevel(int level)
{
    if (level < 0)
        return 0;
    return kExpLevelThousands[std::min(level, kExpLevels - 1)] * 1000;
}

// Unlike getExpForLevel, a level beyond the table is not pulled back to the last one but gives 0.
int salaryStep(int n)
{
    return n >= 0 && n < kExpLevels ? kSalaryStep[n] : 0;
}

// The caller chooses through get which ability values count, for example with or without office
// and equipment. Each read calls get anew, so for fully effective values the sheet does far less
// work.
int militaryAptitudeOf(const CGeneral& general, AbilityGetter get)
{
    return military(getterOf(general, get));
}

int martialAptitudeOf(const CGeneral& general, AbilityGetter get)
{
    return martial(getterOf(general, get));
}

int strategyAptitudeOf(const CGeneral& general, AbilityGetter get)
{
    return strategy(getterOf(general, get));
}

int administrationAptitudeOf(const CGeneral& general, AbilityGetter get)
{
    return administration(getterOf(general, get));
}

int recruitAptitudeOf(const CGeneral& general, AbilityGetter get)
{
    return recruiting(getterOf(general, get));
}

int diplomacyAptitudeOf(const CGeneral& general, AbilityGetter get)
{
    return diplomacy(getterOf(general, get));
}

int aptitudeByKind(const CGeneral& general, int kind)
{
    return aptitudeOfKind(kind, AbilitySheet(general).getter());
}

// The array needs all thirty entries: the formulas read up to index 29 without a check.
int aptitudeOfAbilities(const int* abilities, int kind)
{
    return aptitudeOfKind(kind, [abilities](int i) { return abilities[i]; });
}

// Appends to the list without clearing it, and leaves it alone for an unknown kind. Here 4 is
// recruiting and 5 diplomacy, the reverse of aptitudeOfKind. Each list must name the abilities its
// formula reads, because rollAbilityTemplate writes back only those.
void abilitiesOfAptitude(int kind, std::vector<int>& list)
{
    static const std::vector<int> lists[] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 16, 14, 15, 17},
        {8, 9, 10, 11, 12},
        {13, 14, 15, 17, 26},
        {18, 19, 20, 21, 22, 23, 7},
        {24, 25, 29, 28, 26},
        {27, 26, 29, 28, 17},
    };
    if (kind >= 0 && kind < static_cast<int>(std::size(lists)))
        list.insert(list.end(), lists[kind].begin(), lists[kind].end());
}

// Returns 0 for four or more top grades, 1 or 2 for certain pairs, 3..8 for a single aptitude and
// 9 when nothing reaches grade 3.
int classifyGrades(const int grades[6])
{
    // The order of the grades array, which classifyOfficialType has to fill in the same way.
    enum { kMilitary, kMartial, kStrategy, kAdministration, kRecruiting, kDiplomacy };
    bool top[6];
    int tops = 0;
    for (int i = 0; i < 6; ++i) {
        // Grade 0 or 1 means an aptitude of 80 or more.
        top[i] = grades[i] <= 1;
        tops += top[i];
    }
    if (tops >= 4)
        return 0;
    // Two or three tops that fit neither pair, such as martial with diplomacy, fall through to the
    // single search below.
    if (tops >= 2) {
        if (top[kMilitary] && (top[kMartial] || top[kStrategy]))
            return 1;
        if (!top[kMilitary] && top[kStrategy] && (top[kAdministration] || top[kRecruiting] || top[kDiplomacy]))
            return 2;
    }
    // Diplomacy is asked before recruiting.
    const int order[] = {kMilitary, kMartial, kStrategy, kAdministration, kDiplomacy, kRecruiting};
    // The first aptitude of grade 3 or better (70 and up) wins, not the best one: military at
    // grade 3 comes before martial at grade 0. Strategy, at n = 2, gives 5.
    for (int n = 0; n < 6; ++n)
        if (grades[order[n]] <= 3)
            return 3 + n;
    return 9;
}

void pickDistinctRandom(int* values, int low, int count, int n)
{
    // Limits the draw to the count - low values there are; asking for more distinct ones would
    // keep the redraw loop from ending. With low 0, count 3 and n 5 only three entries are
    // written, and the caller is not told.
    n = std::min(n, std::max(0, count - low));
    for (int i = 0; i < n; ++i) {
        int v;
        do {
            v = randomRange(low, count);
        } while (std::find(values, values + i, v) != values + i);
        values[i] = v;
    }
}

// The stored value is a base part plus a trained part. Most setters here change only the trained
// one.
int CGeneral::getRawAbility(int index) const
{
    return validAbility(index) ? ability[index] + dynamicability[index] : 0;
}

int CGeneral::getTrainedAbility(int index) const
{
    return validAbility(index) ? dynamicability[index] : 0;
}

int CGeneral::getAbilityExp(int index) const
{
    return validAbility(index) ? abilityexp[index] : 0;
}

// Writes at most one record per slot and returns how many; the rest of out stays unset. An
// attribute held in two slots is listed, and so counted, twice.
int CGeneral::collectActiveSpecialAttributes(const TGeneralSpecialAttribute* out[10]) const
{
    if (!hasAnySpecialAttribute(*this))
        return 0;
    int count = 0;
    for (int entry : specialattr) {
        if (entry == 0)
            continue;
        const TGeneralSpecialAttribute* record = CSpecialAttributeManager::getInstance()->getAttribute(entry);
        if (record && exp >= record->EXPCONDITION && generalLinks().currentYear() >= record->YERACONDITION &&
            itemConditionHolds(record->ITEMCONDITION))
            out[count++] = record;
    }
    return count;
}

bool CGeneral::hasSpecialAttribute(int attributeId) const
{
    return std::find(std::begin(specialattr), std::end(specialattr), attributeId) != std::end(specialattr);
}

bool CGeneral::hasActiveSpecialAttribute(int attributeId) const
{
    // 0 marks an empty slot, so searching for it would find one. Holding the id is checked before
    // the costlier conditions.
    if (attributeId == 0 || !hasSpecialAttribute(attributeId))
        return false;
    const TGeneralSpecialAttribute* active[kSpecialAttrSlots];
    int n = collectActiveSpecialAttributes(active);
    return std::any_of(active, active + n, [&](auto* r) { return r->ID == attributeId; });
}

int CGeneral::getSpecialAttributeAbilityBonus(int index) const
{
    if (!hasAnySpecialAttribute(*this))
        return 0;
    // One ability asked: only the attributes that name it need their conditions checked, the same sum as
    // over all the active ones.
    int sum = 0;
    for (int entry : specialattr) {
        if (entry == 0)
            continue;
        const TGeneralSpecialAttribute* record = CSpecialAttributeManager::getInstance()->getAttribute(entry);
        if (!record || (record->ABILITYNAME0 != index && record->ABILITYNAME1 != index))
            continue;
        // The same three conditions as in collectActiveSpecialAttributes; they must stay equal, or
        // getAbility and the sheet give different sums.
        if (exp >= record->EXPCONDITION && generalLinks().currentYear() >= record->YERACONDITION &&
            itemConditionHolds(record->ITEMCONDITION)) {
            // Two separate tests, because one record may name the same ability in both places and
            // then adds both values.
            if (record->ABILITYNAME0 == index)
                sum += record->ABILITYVALUE0;
            if (record->ABILITYNAME1 == index)
                sum += record->ABILITYVALUE1;
        }
    }
    return sum;
}

// Adds only the special attributes: office, tempering and equipment bonuses and the health factor
// are left out. The base aptitudes are built on this.
int CGeneral::getAttributedAbility(int index) const
{
    return validAbility(index) ? getRawAbility(index) + getSpecialAttributeAbilityBonus(index) : 0;
}

// Three separate terms, so an office naming an ability more than once grants each of the values.
int CGeneral::getOfficeAbilityBonus(int index) const
{
    if (!official)
        return 0;
    return (official->Ability0 == index ? official->Ability0Value : 0) +
           (official->Ability1 == index ? official->Ability1Value : 0) +
           (official->Ability2 == index ? official->Ability2Value : 0);
}

int CGeneral::getAbility(int index) const
{
    if (!validAbility(index))
        return 0;
    // The sheet's sum for one ability, without gathering every active attribute first.
    int sum = getRawAbility(index) + getSpecialAttributeAbilityBonus(index) + getOfficeAbilityBonus(index);
    if (getAnimalSign() > 0)
        sum += getTemperingAbilityBonus(index);
    if (std::any_of(std::begin(item), std::end(item), [](auto* i) { return i != nullptr; }))
        sum += getEquipmentAbilityBonus(index);
    return scaledAbility(sum, health);
}

// Writes only the entries of out that are listed; the others keep what the caller had there.
void readEffectiveAbilities(const CGeneral& general, std::span<const int> indices, int (&out)[CGeneral::kAbilityCount])
{
    const AbilitySheet sheet(general);
    for (int i : indices)
        if (validAbility(i))
            out[i] = sheet.at(i);
}

int CGeneral::getBestAbilityIndex() const
{
    const AbilitySheet sheet(*this);
    int best = 0;
    int bestValue = sheet.at(0);
    for (int i = 1; i < kAbilityCount; ++i) {
        int v = sheet.at(i);
        // With >= a tie goes to the higher index, so a general whose abilities all read 0 gets the
        // last index, not the first.
        if (v >= bestValue) {
            best = i;
            bestValue = v;
        }
    }
    return best;
}

// A rise goes into the trained part, a fall or an equal value rewrites the base and drops the
// training. From base 70 and trained 10, 85 gives 70 + 15 and 60 gives 60 + 0. A negative v is
// stored as base with an equal trained part against it, so the total is 0.
void CGeneral::setAbilityTotal(int index, int v)
{
    if (!validAbility(index))
        return;
    if (v > getRawAbility(index)) {
        dynamicability[index] = std::max(0, v - ability[index]);
    } else {
        ability[index] = v;
        dynamicability[index] = v <= 0 ? -v : 0;
    }
}

// v is the wanted total, not the training itself: with base 70, 75 stores and returns 5. A total
// below the base stores 0, and the base stays.
int CGeneral::setTrainedAbility(int index, int v)
{
    if (!validAbility(index))
        return 0;
    dynamicability[index] = std::max(0, v - ability[index]);
    return dynamicability[index];
}

// Returns 1 if at least one whole step was reached, however many points that gave, and 0
// otherwise.
int CGeneral::addAbilityExp(int index, int amount)
{
    if (!validAbility(index))
        return 0;
    const float limit = static_cast<float>(kFameLimit);
    // Clamped while still a float, because converting a float too large for the integer type is
    // undefined.
    const float gain = std::clamp(static_cast<float>(amount) * generalLinks().growthFactor(), -limit, limit);
    abilityexp[index] = boundedSum(abilityexp[index], static_cast<long long>(gain), 0, kFameLimit);
    // The step depends on the base part alone, so training does not change its own price. Whole
    // steps become points and the remainder is kept: with a step of 100, 250 experience gives 2
    // points and leaves 50. If the step is 0 or less, the experience just accumulates.
    int step = CAbilityStepTable::instance().stepAt(ability[index]);
    if (step <= 0 || abilityexp[index] < step)
        return 0;
    dynamicability[index] = boundedSum(dynamicability[index], abilityexp[index] / step, -kAbilityLimit, kAbilityLimit);
    abilityexp[index] %= step;
    return 1;
}

// As addAbilityExp, but the amount is taken without the growth factor and the caller does not
// learn whether the ability rose.
void CGeneral::addAbilityExpUnscaled(int index, int amount)
{
    if (!validAbility(index))
        return;
    abilityexp[index] = boundedSum(abilityexp[index], amount, 0, kFameLimit);
    int step = CAbilityStepTable::instance().stepAt(ability[index]);
    if (step <= 0 || abilityexp[index] < step)
        return;
    dynamicability[index] = boundedSum(dynamicability[index], abilityexp[index] / step, -kAbilityLimit, kAbilityLimit);
    abilityexp[index] %= step;
}

void CGeneral::addSkillExp(int index, int amount)
{
    if (!validSkill(index))
        return;
    skillexp[index] = boundedSum(skillexp[index], amount, 0, kFameLimit);
    // Every level costs the same 20: 15 stored plus 30 gives 45, so two levels and 5 left over.
    // Whole steps are used up even when the skill is already at its limit.
    if (skillexp[index] >= kSkillExpStep) {
        skill[index] = boundedSum(skill[index], skillexp[index] / kSkillExpStep, 0, kSkillLimit);
        skillexp[index] %= kSkillExpStep;
    }
}

// Stores the value as given, without the 0..kSkillLimit bounds of addSkillExp, and leaves the
// collected skill experience alone.
void CGeneral::setSkillLevel(int index, int value)
{
    if (validSkill(index))
        skill[index] = value;
}

int CGeneral::getRawSkillLevel(int index) const
{
    return validSkill(index) ? skill[index] : 0;
}

void CGeneral::addExp(int delta)
{
    const float gain = static_cast<float>(delta) * generalLinks().expFactor();
    const float limit = static_cast<float>(kFameLimit);
    exp = static_cast<int>(std::clamp<long long>(exp + static_cast<long long>(std::clamp(gain, -limit, limit)), 0,
                                                 kFameLimit));
}

int CGeneral::getExpLevel() const
{
    return expLevelOf(exp);
}

// The temporary sheet lives until the end of the whole return expression, so its getter stays
// valid throughout the formula. The five methods below rely on the same.
int CGeneral::getMilitaryAptitude() const
{
    return military(AbilitySheet(*this).getter());
}

int CGeneral::getMartialAptitude() const
{
    return martial(AbilitySheet(*this).getter());
}

int CGeneral::getStrategyAptitude() const
{
    return strategy(AbilitySheet(*this).getter());
}

int CGeneral::getAdministrationAptitude() const
{
    return administration(AbilitySheet(*this).getter());
}

int CGeneral::getRecruitAptitude() const
{
    return recruiting(AbilitySheet(*this).getter());
}

int CGeneral::getDiplomacyAptitude() const
{
    return diplomacy(AbilitySheet(*this).getter());
}

// The base aptitudes read through getAttributedAbility, so wounds and a change of office do not
// move them, and neither does the classification made from them.
int CGeneral::getBaseMilitaryAptitude() const
{
    return militaryAptitudeOf(*this, &CGeneral::getAttributedAbility);
}

int CGeneral::getBaseMartialAptitude() const
{
    return martialAptitudeOf(*this, &CGeneral::getAttributedAbility);
}

int CGeneral::getBaseStrategyAptitude() const
{
    return strategyAptitudeOf(*this, &CGeneral::getAttributedAbility);
}

int CGeneral::getBaseAdministrationAptitude() const
{
    return administrationAptitudeOf(*this, &CGeneral::getAttributedAbility);
}

int CGeneral::getBaseRecruitAptitude() const
{
    return recruitAptitudeOf(*this, &CGeneral::getAttributedAbility);
}

int CGeneral::getBaseDiplomacyAptitude() const
{
    return diplomacyAptitudeOf(*this, &CGeneral::getAttributedAbility);
}

int CGeneral::getBestAptitude() const
{
    // One sheet serves all six formulas. It needs a name here because the getter points to it
    // beyond a single expression.
    const AbilitySheet sheet(*this);
    const auto a = sheet.getter();
    return std::max({military(a), martial(a), strategy(a), administration(a), recruiting(a), diplomacy(a)});
}

CGeneral* CGeneral::classifyOfficialType()
{
    const int grades[6] = {gradeOf(getBaseMilitaryAptitude()), gradeOf(getBaseMartialAptitude()),
                           gradeOf(getBaseStrategyAptitude()), gradeOf(getBaseAdministrationAptitude()),
                           gradeOf(getBaseRecruitAptitude()),  gradeOf(getBaseDiplomacyAptitude())};
    // classifyGrades gives 0..9, so the stored type runs from 2 to 11.
    officialtype = classifyGrades(grades) + 2;
    return this;
}

// Outside the player's camp the pay is halved first, and each stage truncates. Wages 52 at level 5
// (step 15) make 67: 53 in the player's camp, otherwise 33 and then 26.
int CGeneral::getMoneySalary() const
{
    int w = official ? official->Wages : 0;
    int s = salaryStep(getExpLevel());
    if (isInPlayerCamp())
        return static_cast<int>(0.8 * (w + s));
    return static_cast<int>(0.8 * static_cast<int>(0.5 * (w + s)));
}

// Wages count in full and the level step tenfold, the same for every camp: wages 52 at level 5
// give 52 + 150 = 202.
int CGeneral::getFoodSalary() const
{
    return (official ? official->Wages : 0) + 10 * salaryStep(getExpLevel());
}

int CGeneral::getMaxSoldiers() const
{
    return kMaxSoldiersByLevel[getExpLevel()] + (isCampLeader() ? kLeaderExtraSoldiers : 0);
}

// The life setting is added as a float and the total truncated afterwards, so a fraction of a year
// is dropped only once.
int CGeneral::getDeathYear() const
{
    return static_cast<int>(static_cast<float>(deathyear + addlifetime) + generalLinks().lifeSettingYears());
}

int CGeneral::getLifespan() const
{
    return getDeathYear() - birth;
}

// Grows by 0.02 a year, from 0.80 at age 5 through 0.90 at 10. Below 5 the factor is 1.0 too, not
// something smaller.
float CGeneral::getChildAbilityFactor() const
{
    int age = getAge();
    return age >= 5 && age <= 15 ? 0.80f + 0.02f * static_cast<float>(age - 5) : 1.0f;
}

// Overwrites the base abilities and leaves the trained part alone. Nothing records that the factor
// is in force, so a second call scales again.
void CGeneral::applyChildAbilityFactor()
{
    float factor = getChildAbilityFactor();
    // An exact comparison works because ages outside 5..15 return the literal 1.0f.
    if (factor == 1.0f)
        return;
    for (int& value : ability)
        value = static_cast<int>(static_cast<float>(value) * factor);
}

// Undoes applyChildAbilityFactor only at the same age, as the factor is worked out anew. Both
// directions truncate, so a point can be lost: at age 10, 75 becomes 67 and comes back as 74.
void CGeneral::removeChildAbilityFactor()
{
    float factor = getChildAbilityFactor();
    if (factor == 1.0f)
        return;
    for (int& value : ability)
        value = static_cast<int>(static_cast<float>(value) / factor);
}

float CGeneral::getAiAbilityWeight(int kind) const
{
    int first = kind == 0 ? 0 : kind == 1 ? 1 : 2;
    int second = kind == 0 ? 8 : kind == 1 ? 10 : 11;
    // The pair's sum is measured against 180, where t is 0 and the weight about 1.12. As tanh
    // stays within -1..1, the weight stays between 0.4 and about 1.84 before the leader's factor.
    double t = std::tanh((getAbility(first) + getAbility(second) - 180) / 100.0);
    float w = static_cast<float>((((t + 1.4) * 1.3 - 1.0) / 1.2 + 1.0) / 1.5);
    bool leads = isCampLeader() || (city && isCitySatrap());
    if (!leads)
        return w;
    // For a camp leader or a satrap with a city, kind 1 is halved and the other kinds are tripled.
    return kind == 1 ? w * 0.5f : w * 3.0f;
}

// Starts from random abilities of about 80 to 100 and moves random ones by a point until the
// formula gives the target exactly. On refusal it returns false and leaves values untouched.
bool CGeneral::fitAbilitiesToAptitude(int target, int values[30], int kind, const std::vector<int>& indices)
{
    // These checks also keep the loop finite: an unknown kind has aptitude 0 whatever the
    // abilities, so no other target would be reached.
    if (kind < 0 || kind > 5 || target < kMinFitTarget || target > kMaxFitTarget) {
        cocos2d::log("Ability fitting refused: aptitude %d cannot reach %d", kind, target);
        return false;
    }
    int work[kAbilityCount];
    for (int& v : work)
        v = randomRange(80, 100);
    auto a = [&work](int i) { return work[i]; };
    // No ability weighs more than 0.8 in a formula, so one point shifts the truncated aptitude by
    // at most 1 and the walk cannot jump over the target.
    for (int aptitude = aptitudeOfKind(kind, a); aptitude != target; aptitude = aptitudeOfKind(kind, a)) {
        int order[kAbilityCount];
        pickDistinctRandom(order, 0, kAbilityCount, kAbilityCount);
        // The ability moved may be one the formula does not read; such a pass changes nothing in
        // the aptitude and the loop simply draws again.
        work[order[0]] += aptitude > target ? -1 : 1;
    }
    // Only the listed abilities are handed over, so a fit for one kind leaves the rest of values
    // as earlier fits wrote them.
    for (int i : indices)
        if (validAbility(i))
            values[i] = std::clamp(work[i], 0, 100);
    return true;
}

// Kind 1 is strong throughout, 10 is middling throughout, and a kind outside 1..10 gets the plain
// range everywhere.
void CGeneral::rollAbilityTemplate(int out[30], int kind)
{
    // Ranges in aptitudeByKind order: military, martial, strategy, administration, diplomacy, recruiting.
    AptitudeRange ranges[6];
    const AptitudeRange strong{70, 90};
    const AptitudeRange plain{30, 60};
    std::fill(std::begin(ranges), std::end(ranges),
              kind == 1    ? AptitudeRange{80, 90}
              : kind == 10 ? AptitudeRange{50, 60}
                           : plain);
    if (kind >= 2 && kind <= 9) {
        // Kinds 2..9 favour one aptitude, and the even ones a neighbouring second one.
        int first = (kind - 2) % 6;
        // Kind 4 gives first = 2, so strategy and, being even, administration are strong; kind 5
        // favours administration alone. Because of the modulo, 8 and 9 repeat 2 and 3.
        ranges[first] = strong;
        if (kind % 2 == 0)
            ranges[(first + 1) % 6] = strong;
    }
    // abilitiesOfAptitude swaps the last two kinds.
    const int listKind[6] = {0, 1, 2, 3, 5, 4};
    // Together the six lists cover all thirty abilities, so out is filled completely. Shared
    // abilities keep the value of the last fit: 17 ends with diplomacy's, 26 with recruiting's.
    // Earlier aptitudes can therefore end up off their drawn target, and changing the order
    // changes the result.
    for (int k = 0; k < 6; ++k) {
        std::vector<int> indices;
        abilitiesOfAptitude(listKind[k], indices);
        fitAbilitiesToAptitude(randomRange(ranges[k].low, ranges[k].high), out, k, indices);
    }
}
