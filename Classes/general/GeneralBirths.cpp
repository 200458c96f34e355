/*
 * Runs the life of a child from conception to the special skill of coming of age. tryConceive
 * checks the couple, draws against the birth table and either adopts a stage child that still
 * waits to be born or makes a fresh one; initNewbornOfCouple then links it and fills in what it
 * inherits. createChildOf skips the draws against the table and works from one parent. The set-up
 * steps read the child's sex, so it has to be set before them, and the special skill is drawn from
 * the linked father and mother. Portrait lists and the variant shuffle are file-wide state
 * installed from outside.
 */
#include "general/GeneralBirths.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialSkillManager.h"
#include "general/GeneralLinks.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/MonthReport.h"
#include "world/CCampManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

namespace {

constexpr int kFirstFertileAge = 16;
constexpr int kLastFertileAge = 60;
// Loaded into marrytc after a birth or a loss. tryConceive subtracts one before it tests for 0, so
// with 24 the next attempt comes on the 24th eligible call.
constexpr int kMonthsBetweenBirths = 24;
// The report-log tab of the family and item news.
constexpr int kBirthNewsKind = 6;
// Counted per pair of father and mother: children either of them has with someone else do not use
// up this limit.
constexpr int kMaxChildrenOfCouple = 3;
constexpr int kGravelyIll = 7;
constexpr int kParentRelation = 500;

// Father fertility, mother fertility, mother illness, loss, by age 16..50; 51..60 share the last row.
constexpr int kBirthTable[][4] = {
    {22, 20, 10, 15}, {22, 20, 9, 14},  {24, 22, 8, 13},  {24, 22, 7, 12},  {26, 24, 6, 11},  {28, 26, 5, 11},
    {30, 28, 5, 10},  {30, 30, 4, 11},  {30, 28, 4, 11},  {28, 27, 3, 12},  {28, 26, 3, 13},  {28, 25, 4, 14},
    {26, 24, 4, 14},  {26, 23, 5, 15},  {26, 22, 5, 15},  {24, 21, 6, 16},  {24, 20, 7, 17},  {24, 19, 8, 18},
    {22, 18, 9, 19},  {22, 17, 10, 20}, {22, 16, 13, 23}, {20, 15, 15, 25}, {20, 14, 17, 27}, {20, 13, 19, 29},
    {20, 12, 21, 31}, {18, 11, 23, 33}, {18, 10, 25, 35}, {18, 5, 27, 37},  {16, 5, 29, 39},  {16, 5, 30, 40},
    {16, 5, 31, 40},  {15, 5, 32, 40},  {15, 5, 33, 40},  {15, 5, 34, 40},  {10, 5, 35, 40},  {10, 0, 0, 0},
};
// Row 35 of the table. An age of 55 is cut to 51 and reads {10, 0, 0, 0}, while age 20 reads row
// 4, {26, 24, 6, 11}.
constexpr int kLastTableRowAge = 51;

int birthTable(int age, int column)
{
    // This test keeps the index below in range: the row is age minus 16, so a younger age would
    // index before the table.
    if (age < kFirstFertileAge || age > kLastFertileAge)
        return 0;
    return kBirthTable[std::min(age, kLastTableRowAge) - kFirstFertileAge][column];
}

// The newborn special-attribute pool, as inclusive ranges; ids 284..296 are hereditary.
constexpr int kAttributeRanges[][2] = {{147, 165}, {209, 216}, {217, 222}, {223, 259}, {260, 266}, {284, 296}};
// An id in this range passes from a living or dead parent without a chance roll, limited just by
// the eight places a newborn has.
constexpr int kFirstHereditary = 284;
constexpr int kLastHereditary = 296;
// Barred ids are left out of the pool at the start, and a parent's attribute must be in the pool
// to pass. A father's 154 therefore cannot reach his son, though it can reach a daughter.
constexpr int kNoSonAttributes[] = {154, 159, 160, 161, 163, 164, 165, 210, 213, 214};
constexpr int kNoDaughterAttributes[] = {153, 162};
constexpr std::size_t kMaxNewbornAttributes = 8;
// Counts attributes actually gained from the pool, not attempts; a failed coin flip does not use
// one up.
constexpr int kNewAttributeDraws = 2;

// Special skills a child may show by ability when no parent's skill passes.
struct TSkillCandidates {
    int ability;
    int threshold;
    std::vector<int> skills;
};
// Built on the first call and shared afterwards. A skill's chance depends on the length of the
// joined lists, so adding skills to one row makes those of other qualifying rows rarer.
const std::vector<TSkillCandidates>& skillCandidates()
{
    static const std::vector<TSkillCandidates> table = {
        {2, 80, {14, 44, 33, 36}},
        {0, 80, {4, 5, 25, 37}},
        {1, 80, {2, 17, 8, 23, 38, 3, 19}},
        {3, 80, {26, 24}},
        {8, 80, {12, 6, 7, 39, 45, 34, 30, 31, 40, 41}},
        {14, 80, {13, 15, 20, 21, 43, 1, 18, 11, 9, 46, 28, 35, 27}},
        {4, 80, {16, 22}},
        {25, 80, {10, 47, 32, 42}},
    };
    return table;
}

// The middle value of each ability band. inheritAbilities multiplies it by a drawn percentage from
// 80 upward, so band 4 starts from 50 and can come out at 40.
constexpr int kBandBase[9] = {20, 30, 35, 40, 50, 60, 70, 80, 90};
// Indexed by the whole part of the parents' level, 9 and above sharing the last entry. A larger
// exponent gathers the draw more tightly at one end of the bands.
constexpr double kBandExponent[10] = {6.0, 5.0, 4.0, 3.0, 2.0, 2.0, 2.5, 3.0, 3.5, 4.0};

constexpr int kWeaponKinds[] = {7, 8, 9, 10, 12, 14, 16};
// The ability that stands behind each of the first six skills: skills 0 and 1 draw on ability 0,
// skills 2 and 3 on ability 1, skill 4 on 2 and skill 5 on 3.
constexpr int kSkillAbility[6] = {0, 0, 1, 1, 2, 3};
constexpr int kFirstSonName = 12000;
constexpr int kLastSonName = 12099;
constexpr int kFirstDaughterName = 12200;
constexpr int kLastDaughterName = 12299;

// Indexed by sex, 1 for sons and 0 for daughters. Both lists are empty until setNewbornPortraits
// is called, and a newborn's icon is 0 until then.
std::vector<int> g_newbornPortraits[2];
VariantShuffle g_variantShuffle;

int currentYear()
{
    return generalLinks().currentYear();
}

// Narrower than "not dead": someone who has not yet appeared on the stage is refused too, which is
// why tryConceive asks this of the husband after firstLivingHusband has found him.
bool isLivingPerson(const CGeneral* g)
{
    const int s = g->getPersonalState();
    return s == CGeneral::kChild || s == CGeneral::kFree || s == CGeneral::kServing;
}

bool isFertileAge(int age)
{
    return age >= kFirstFertileAge && age <= kLastFertileAge;
}

// On a woman's record the wife list holds her husbands. The first one not dead is the answer, and
// tryConceive does not go on to a later one if he fails its other tests.
CGeneral* firstLivingHusband(const CGeneral* woman)
{
    for (CGeneral* h : woman->wife)
        if (h && h->getPersonalState() != CGeneral::kDead)
            return h;
    return nullptr;
}

// Children who have since died still count, as their state is not looked at. The search goes
// through the mother's list and needs both parent links to match.
int childrenBornOf(const CGeneral* father, const CGeneral* mother)
{
    const int year = currentYear();
    int n = 0;
    for (const CGeneral* c : mother->child) {
        if (!c || c->father != father || c->mother != mother || c->birth > year)
            continue;
        // A configured child due this very year may still be waiting as a template for
        // findTemplate, so it is not yet counted. A created child of this year has been born and
        // is.
        if (c->birth == year && c->id < CGeneral::kFirstCreatedId)
            continue;
        ++n;
    }
    return n;
}

// A stage child of this father still waiting to be born: the earliest birth year, the first on a tie.
CGeneral* findTemplate(const CGeneral* father)
{
    const int year = currentYear();
    CGeneral* best = nullptr;
    for (CGeneral* c : father->child) {
        if (!c || (c->getPersonalState() != CGeneral::kNotAppeared && c->getPersonalState() != CGeneral::kChild))
            continue;
        const bool future = c->birth > year;
        // A configured child of the current year counts as unborn as long as it stands in no city.
        // Created ids are excluded, or a baby born this year could be taken as the template for
        // its sibling.
        const bool configuredDue = c->birth == year && c->id < CGeneral::kFirstCreatedId && !c->getCity();
        // The strict comparison keeps the earlier list entry on a tie. In year 200, children due
        // in 203 and 201 give the one of 201.
        if ((future || configuredDue) && (!best || c->birth < best->birth))
            best = c;
    }
    return best;
}

void eraseFrom(std::vector<CGeneral*>& list, const CGeneral* g)
{
    list.erase(std::remove(list.begin(), list.end(), g), list.end());
}

// The configured record leaves every list and relation; its own children go with the newborn.
void replaceTemplate(CGeneral* templ, CGeneral* child)
{
    // Goes through the whole pool of made records rather than the father's family, because any
    // general may have a relation with the configured child or list it as a brother.
    auto& pool = CGeneralManager::getInstance()->getMadeRecords();
    for (int i = 1; i < CGeneralManager::kPoolSize; ++i) {
        CGeneral* g = pool[static_cast<std::size_t>(i)].get();
        if (!g) // a record never made holds no list and no relation
            continue;
        eraseFrom(g->child, templ);
        eraseFrom(g->brother, templ);
        auto it = g->cof.find(templ->id);
        // The relation entry stays in the map with the value 0; the key itself is not removed.
        if (it != g->cof.end())
            it->second = 0;
    }
    // The grandchildren's father link has to move along with the list, or they would still point
    // at the record that is leaving play.
    for (CGeneral* grandchild : templ->child) {
        child->child.push_back(grandchild);
        grandchild->father = child;
    }
    // The surname is not taken over: the child keeps the husband's, set by tryConceive before this
    // call. Sex must be copied here because the later set-up steps depend on it.
    child->strname = templ->strname;
    child->strword = templ->strword;
    child->sex = templ->sex;
}

// A name is stored as a key, not as text: id 12005 becomes "^12005", which pickChildName resolves
// again through getTextForKey when it compares names.
std::string childNameKey(int textId)
{
    // Two appends, not "^" + text: g++ 12 reports a false overlap inside the library's string building.
    std::string key = "^";
    key += std::to_string(textId);
    return key;
}

// Writes the parent's child list and the relation on both sides. The child's father and mother
// fields are set by the caller, so both halves are needed for a complete link.
void linkToParent(CGeneral* parent, CGeneral* child)
{
    if (!parent)
        return;
    parent->child.push_back(child);
    parent->addRelationWith(child, kParentRelation);
    child->addRelationWith(parent, kParentRelation);
}

// Steps common to both set-ups: camp, city, links, dates and, without a template, the drawn appearance.
void initNewbornCommon(CGeneral* first, CGeneral* father, CGeneral* mother, CGeneral* templ, CGeneral* child)
{
    // Posts are cleared while the child still has a camp; the next step sets the camp to null and
    // this test would then fail.
    if (child->getCamp())
        generalLinks().clearPlayerPosts(child);
    child->camp = nullptr;
    child->city = first->getCity();
    child->father = father;
    child->mother = mother;
    child->ancestors = first->ancestors;
    child->configancestors = first->configancestors;
    child->prestige = 0;
    child->notoriety = 0;
    linkToParent(father, child);
    linkToParent(mother, child);

    child->birth = currentYear();
    child->deathyear = child->birth + randomRange(60, 100);
    child->debutyear = child->birth + 16;
    child->ethnic = first->ethnic;

    if (templ) {
        // Keeps the configured length of life and moves it to the real birth year. A template of
        // 180 to 240 whose child is born in 200 dies in 260. This replaces the drawn 60 to 100
        // years above.
        child->deathyear = templ->deathyear - templ->birth + child->birth;
        child->itemmainweapontype = templ->itemmainweapontype;
        child->solores = templ->solores;
        child->score = templ->score;
        std::copy(std::begin(templ->individuality), std::end(templ->individuality), child->individuality);
        std::copy(std::begin(templ->interest), std::end(templ->interest), child->interest);
        child->mainweapontype = templ->mainweapontype;
        child->subweapontype = templ->subweapontype;
        child->identity = templ->identity;
        child->career = templ->career;
        std::copy(std::begin(templ->rate), std::end(templ->rate), child->rate);
        std::copy(std::begin(templ->achieve), std::end(templ->achieve), child->achieve);
        child->soundtype = templ->soundtype;
        child->solotype = templ->solotype;
        child->icon = templ->icon;
        child->specialskill = templ->specialskill;
        // With a template nothing below may run, since those draws would overwrite the weapon,
        // portrait and character just copied.
        return;
    }
    child->randomizeInterests();
    child->solotype = randomRange(0, 3);
    child->itemmainweapontype = kWeaponKinds[randomRange(0, 7)];
    child->mainweapontype = randomRange(0, 2) == 0 ? 1 : 0;
    child->subweapontype = randomRange(0, 2) == 0 ? 1 : 0;
    char solores[32] = {};
    // Depends on the weapon kind drawn above and on the sex, so both must be settled first. The
    // zeroed buffer leaves an empty string if nothing is written to it.
    pickDuelModel(child->itemmainweapontype, child->sex == 1, solores);
    child->solores = solores;
    child->individuality[0] = randomRange(0, 16);
    child->individuality[1] = randomRange(0, 16);
    // The third value comes from the leading parent, while the first two are drawn: it is the only
    // part of individuality a child without a template inherits.
    child->individuality[2] = first->individuality[2];
    child->icon = pickNewbornPortrait(child);
}

// Draws one of nine bands, weighted by the parents' level. Below level 5 the weights fall from
// band 0 upward, from level 5 on they mostly rise. At level 0 band 0 weighs 9^6 + 10 = 531451 and
// band 8 only 91; at level 6.4 the exponent is 2.5, so band 0 weighs 91 and band 8 weighs 253.
int abilityBand(float level)
{
    int w[9];
    const int whole = static_cast<int>(level);
    const double e = kBandExponent[std::min(whole, 9)];
    for (int k = 0; k < 9; ++k)
        w[k] = level < 5 ? static_cast<int>(std::pow(9.0 - k, e) + 10.0 * (k + 1))
                         : static_cast<int>(std::pow(k + 1.0, e) + 90.0 - 10.0 * k);
    double total = 0;
    for (int v : w)
        total += v;
    // The draw is in hundredths and is compared with the running share of the total, so a band is
    // hit in proportion to its weight.
    const double r = randomRange(0, 100) / 100.0;
    double running = 0;
    for (int k = 0; k < 9; ++k) {
        running += w[k] / total;
        if (running > r)
            return k;
    }
    // Reached when no running share exceeds the draw, for instance through rounding in the last
    // sum; the lowest band is then the answer.
    return 0;
}

int inheritSkillFromAbilities(const CGeneral* father, const CGeneral* mother, int skillIndex)
{
    const int a = kSkillAbility[skillIndex];
    const int f = father ? father->getAttributedAbility(a) : 0;
    const int m = mother ? mother->getAttributedAbility(a) : 0;
    int below = 0;
    for (const CGeneral* p : {father, mother})
        if (!p || p->skill[skillIndex] < 50)
            ++below;
    // The stronger parent counts for more, and each parent who is missing or has the skill below
    // 50 costs 10. Abilities 80 and 60 with both skilled give 28 + 9 + 20 = 57; a father of 80
    // alone gives 28 + 20 - 10 = 38. Two parents at 100 reach 70 and are cut to 60.
    const double x = 0.35 * std::max(f, m) + 0.15 * std::min(f, m) + 20 - 10 * below;
    return static_cast<int>(std::min(x, 60.0));
}

// A parent has the skill from 50 on. Two such parents pass it in full 60 times in 100 and
// otherwise leave a value around 40; one passes it 30 times in 100 and otherwise leaves about 30.
// With neither the value lies around 15 and no roll for 50 is made.
int inheritLearnedSkill(int fatherLevel, int motherLevel)
{
    const bool fatherHas = fatherLevel >= 50;
    const bool motherHas = motherLevel >= 50;
    if (fatherHas && motherHas)
        return randomPercent(60) ? 50 : 40 + randomRange(-5, 6);
    if (fatherHas)
        return randomPercent(30) ? 50 : 30 + randomRange(-5, 6);
    if (!motherHas)
        return 15 + randomRange(-5, 6);
    return randomPercent(30) ? 50 : 30 + randomRange(-5, 6);
}

bool isBarred(int id, bool son)
{
    if (son)
        return std::find(std::begin(kNoSonAttributes), std::end(kNoSonAttributes), id) != std::end(kNoSonAttributes);
    return std::find(std::begin(kNoDaughterAttributes), std::end(kNoDaughterAttributes), id) !=
           std::end(kNoDaughterAttributes);
}

// Removes what it returns, so repeated calls give no member twice unless the list held it twice.
// The list must not be empty; the callers test that in their loop conditions.
int takeRandomMember(std::vector<int>& set)
{
    const int index = randomBelow(static_cast<int>(set.size()));
    const int value = set[static_cast<std::size_t>(index)];
    set.erase(set.begin() + index);
    return value;
}

// A parent who has died passes on no special skill, in contrast to special attributes, which are
// read from either parent whatever the state.
bool isUsableParent(const CGeneral* p)
{
    return p && p->getPersonalState() != CGeneral::kDead && p->specialskill > 0;
}

double meanAptitude(const CGeneral* g)
{
    return (g->getMilitaryAptitude() + g->getMartialAptitude() + g->getStrategyAptitude() +
            g->getAdministrationAptitude() + g->getRecruitAptitude() + g->getDiplomacyAptitude()) /
           6.0;
}

// The drawn aptitude step: a candidate skill of his strong abilities, or 0.
int candidateSkill(const CGeneral* child)
{
    const double m = meanAptitude(child);
    // The chance grows with the cube of the mean aptitude: a mean of 30 gives 1 in 100, 60 gives 8
    // in 100 and 90 gives 27 in 100.
    if (!randomChance(static_cast<float>(std::pow(m / 30.0, 3) / 100.0)))
        return 0;
    std::vector<int> joined;
    for (const TSkillCandidates& pair : skillCandidates())
        if (child->getAbility(pair.ability) >= pair.threshold)
            joined.insert(joined.end(), pair.skills.begin(), pair.skills.end());
    // A child may pass the roll and still have no ability of 80; the test also keeps randomBelow
    // from being asked for a member of an empty list.
    if (joined.empty())
        return 0;
    return joined[static_cast<std::size_t>(randomBelow(static_cast<int>(joined.size())))];
}

// The parents' pass of both forms; take answers the skill given, or 0 when it passed nothing.
int skillFromParents(const CGeneral* child, const std::function<int(int)>& take)
{
    std::vector<int> skills;
    for (const CGeneral* p : {child->father, child->mother})
        if (isUsableParent(p))
            skills.push_back(p->specialskill);
    // Two parents with the same skill get a single roll at 80 percent instead of two rolls at 50,
    // which would come to 75.
    if (skills.size() == 2 && skills[0] == skills[1])
        return randomPercent(80) ? take(skills[0]) : 0;
    if (skills.size() == 2) {
        // The father's skill is tried first. The mother's gets its own 50 percent only if he
        // passed nothing, so with a take that succeeds the odds are 50, 25 and 25 for none. A take
        // that answers 0 also leaves her the chance.
        int got = randomPercent(50) ? take(skills[0]) : 0;
        if (!got && randomPercent(50))
            got = take(skills[1]);
        return got;
    }
    if (skills.size() == 1)
        return randomPercent(50) ? take(skills[0]) : 0;
    return 0;
}

} // namespace

int fatherFertility(int age)
{
    return birthTable(age, 0);
}
int motherFertility(int age)
{
    return birthTable(age, 1);
}
int motherIllness(int age)
{
    return birthTable(age, 2);
}
int childLoss(int age)
{
    return birthTable(age, 3);
}

bool tryConceive(CGeneral* woman, TBirthRecord& record)
{
    if (!woman || CCampManager::getInstance()->getSetting(kHaveChild) == 0)
        return false;
    if (!isLivingPerson(woman) || woman->getHealthState() != 0 || woman->sex != 0)
        return false;
    const int year = currentYear();
    const int herAge = year - woman->birth;
    if (!isFertileAge(herAge))
        return false;
    // Counts down only in months in which she is healthy, in play and of fertile age. It runs
    // before the husband is looked for, so the wait also passes while she has none.
    woman->marrytc = std::max(0, woman->marrytc - 1);
    if (woman->marrytc != 0)
        return false;
    CGeneral* husband = firstLivingHusband(woman);
    // The couple must belong to the same camp, though they need not be in the same city.
    if (!husband || husband->getCamp() != woman->getCamp() || !isLivingPerson(husband))
        return false;
    if (childrenBornOf(husband, woman) >= kMaxChildrenOfCouple)
        return false;
    const int hisAge = year - husband->birth;
    if (!isFertileAge(hisAge))
        return false;
    // Both ages at 20 give 0.26 * 0.24 = 0.0624 a month. Her factor does not drop below 0.0001, so
    // a woman of 51 or more, whose table value is 0, keeps a tiny chance.
    const float chance = 0.01f * static_cast<float>(fatherFertility(hisAge)) *
                         std::max(0.0001f, 0.01f * static_cast<float>(motherFertility(herAge)));
    if (!randomChance(chance))
        return false;

    // Illness is drawn before the loss and applies to either outcome. The health test only lets
    // the state get worse.
    if (randomChance(0.01f * static_cast<float>(motherIllness(herAge))) && woman->health < kGravelyIll)
        woman->health = kGravelyIll;
    if (randomChance(0.01f * static_cast<float>(childLoss(herAge)))) {
        // A lost child has no record, so a sex is drawn just for the message.
        record = TBirthRecord{husband, woman, nullptr, randomChance(0.5f) ? 1 : 0};
        woman->marrytc = kMonthsBetweenBirths;
        // The record is filled in any case, but a loss that left her in better health than gravely
        // ill is answered with false and so counts as nothing to report.
        return woman->health == kGravelyIll;
    }
    // Taken before the template is touched: if no record is free, the configured child stays in
    // every list and can still be born later.
    CGeneral* child = newCreatedGeneral();
    if (!child)
        return false;
    child->strsurname = husband->strsurname;
    child->personalstate = CGeneral::kChild;
    CGeneral* templ = findTemplate(husband);
    if (templ) {
        replaceTemplate(templ, child);
    } else {
        child->sex = randomChance(0.5f) ? 1 : 0;
        child->strname = childNameKey(pickChildName(husband, child->sex == 1));
    }
    initNewbornOfCouple(husband, woman, templ, child);
    record = TBirthRecord{husband, woman, child, child->sex};
    child->city = husband->getCity();
    woman->marrytc = kMonthsBetweenBirths;
    // Done last, as the set-up still copies from the template and its id is needed here. Only the
    // slot is emptied; this step does not destroy the record.
    if (templ)
        CGeneralManager::getInstance()->getSlots()[static_cast<std::size_t>(templ->id)] = nullptr;
    return true;
}

char* reportBirth(const TBirthRecord& record, char* text, std::size_t size)
{
    if (!text || size == 0)
        return text;
    // From here on the caller has a valid empty string, including when the record has no father
    // and nothing is reported.
    text[0] = '\0';
    if (!record.father)
        return text;
    CLanguageManager* language = CLanguageManager::getInstance();
    const char* sexWord = language->getText(record.sex == 1 ? 8970 : 8971);
    // The mother and child buffers are filled only when the record has those people, so each
    // branch below may use only the names its own condition has established.
    char father[256], mother[256], child[256];
    record.father->getFullName(father, sizeof father);
    if (record.mother)
        record.mother->getFullName(mother, sizeof mother);
    if (record.child)
        record.child->getFullName(child, sizeof child);
    const bool ill = record.mother && record.mother->getHealthState() == kGravelyIll;
    char line[1024];
    if (record.child && ill && record.mother) {
        formatText(text, size, language->getText(8968), father, sexWord, child, mother);
        // Each outcome has two texts, one of 8966..8969 for the talk and one of 581..584 for the
        // month report. They take the same arguments in the same order and have to be changed
        // together.
        formatText(line, sizeof line, language->getText(583), father, sexWord, child, mother);
    } else if (record.child || !record.mother) {
        const char* childName = record.child ? child : "";
        formatText(text, size, language->getText(8966), father, sexWord, childName);
        formatText(line, sizeof line, language->getText(581), father, sexWord, childName);
    } else if (ill) {
        formatText(text, size, language->getText(8969), father, sexWord, mother);
        formatText(line, sizeof line, language->getText(584), father, sexWord, mother);
    } else {
        formatText(text, size, language->getText(8967), father, sexWord);
        formatText(line, sizeof line, language->getText(582), father, sexWord);
    }
    // An empty report text posts no line, while the talk text is returned all the same.
    if (*line)
        monthReport(nullptr, kBirthNewsKind, line);
    return text;
}

CGeneral* newCreatedGeneral()
{
    CGeneral* g = CGeneralManager::getInstance()->takeFreeCreatedRecord();
    if (g)
        g->resetCreated();
    return g;
}

// Needs a child whose sex is set and, without a template, both parents, since the sound type is
// read from one of them directly. Camp, city and family links come first, then what is inherited.
void initNewbornOfCouple(CGeneral* father, CGeneral* mother, CGeneral* templ, CGeneral* child)
{
    initNewbornCommon(father, father, mother, templ, child);
    child->pedigreeancestors = father->pedigreeancestors;
    if (!templ)
        child->soundtype = child->sex == 1 ? father->soundtype : mother->soundtype;
    inheritAbilities(father, mother, templ, child);
    inheritSkills(father, mother, templ, child);
    inheritSpecialAttributes(father, mother, templ, child);
    inheritDescriptions(templ, child);
    // The template's books are added to whatever the child already holds, not put in their place.
    if (templ)
        child->book.insert(child->book.end(), templ->book.begin(), templ->book.end());
}

void initNewbornOfParent(CGeneral* parent, CGeneral* father, CGeneral* mother, CGeneral* templ, CGeneral* child)
{
    child->health = 0;
    initNewbornCommon(parent, father, mother, templ, child);
    // A son takes the sound type of the one parent, mother or father; a daughter gets 0.
    if (!templ)
        child->soundtype = child->sex == 1 ? parent->soundtype : 0;
    inheritSpecialAttributes(father, mother, templ, child);
    inheritDescriptions(templ, child);
}

CGeneral* createChildOf(CGeneral* parent)
{
    if (!parent)
        return nullptr;
    CGeneral* child = newCreatedGeneral();
    if (!child)
        return nullptr;
    child->strsurname = parent->strsurname;
    child->personalstate = CGeneral::kChild;
    child->sex = randomChance(0.5f) ? 1 : 0;
    child->strname = childNameKey(pickChildName(parent, child->sex == 1));
    // The one parent stands in the link of his or her own sex.
    CGeneral* father = parent->sex == 1 ? parent : nullptr;
    CGeneral* mother = parent->sex == 1 ? nullptr : parent;
    initNewbornOfParent(parent, father, mother, nullptr, child);
    // Stands in for inheritAbilities and inheritSkills, which this path does not call: a child of
    // a single parent draws high abilities and skills near 50 whatever the parent's own values
    // are.
    for (int& a : child->ability)
        a = randomRange(80, 100);
    for (int& s : child->skill)
        s = randomRange(48, 52);
    child->officialtype = 2;
    CGeneralManager::rateGeneral(child);
    child->city = parent->getCity();
    return child;
}

void inheritAbilities(CGeneral* father, CGeneral* mother, CGeneral* templ, CGeneral* child)
{
    if (templ) {
        std::copy(std::begin(templ->ability), std::end(templ->ability), child->ability);
        child->score = templ->score;
        child->classifyOfficialType();
        return;
    }
    for (int a = 0; a < CGeneral::kAbilityCount; ++a) {
        const int f = father ? father->getAttributedAbility(a) : 0;
        const int m = mother ? mother->getAttributedAbility(a) : 0;
        // A missing parent counts as 0. Abilities of 90 and 70 give 0.7 * 90 + 0.3 * 70 = 84, then
        // 8.4 - 2 = 6.4 as the level. The lower limit of 0 keeps the exponent table from being
        // indexed with a negative number.
        const float level = std::max(0.0f, 0.1f * static_cast<float>(0.7 * std::max(f, m) + 0.3 * std::min(f, m)) - 2);
        const int band = abilityBand(level);
        const float value = static_cast<float>(randomRange(80, 121)) * static_cast<float>(kBandBase[band]) * 0.01f;
        // Band 8 with a drawn 120 percent would make 108 and is cut to 100.
        child->ability[a] = static_cast<int>(std::clamp(value, 10.0f, 100.0f));
    }
    child->classifyOfficialType();
    CGeneralManager::rateGeneral(child);
}

void inheritSkills(CGeneral* father, CGeneral* mother, CGeneral* templ, CGeneral* child)
{
    if (templ) {
        // A configured skill is reduced to had or not had: 50 and above becomes 50, 49 becomes 0.
        for (int s = 0; s < CGeneral::kSkillCount; ++s)
            child->skill[s] = templ->skill[s] >= 50 ? 50 : 0;
        return;
    }
    for (int s = 0; s < 6; ++s)
        child->skill[s] = inheritSkillFromAbilities(father, mother, s);
    for (int s = 6; s < CGeneral::kSkillCount; ++s)
        child->skill[s] = inheritLearnedSkill(father ? father->skill[s] : 0, mother ? mother->skill[s] : 0);
}

// Fills at most eight places in three rounds: hereditary attributes of the parents, then their
// other attributes at 50 percent each, then new ones from what is left of the pool.
void inheritSpecialAttributes(CGeneral* father, CGeneral* mother, CGeneral* templ, CGeneral* child)
{
    if (templ) {
        std::copy(std::begin(templ->specialattr), std::end(templ->specialattr), child->specialattr);
        return;
    }
    const bool son = child->sex == 1;
    std::vector<int> pool;
    for (const auto& range : kAttributeRanges)
        for (int id = range[0]; id <= range[1]; ++id)
            if (!isBarred(id, son))
                pool.push_back(id);
    std::set<int> hereditary;
    std::vector<int> chance;
    for (const CGeneral* parent : {father, mother}) {
        if (!parent)
            continue;
        for (int id : parent->specialattr) {
            auto it = std::find(pool.begin(), pool.end(), id);
            if (it == pool.end())
                continue;
            // Taking the id out of the pool means that one borne by both parents is handled once,
            // and that an inherited id which fails its roll cannot come back as a new draw. Empty
            // entries of 0 are not in the pool and drop out above.
            pool.erase(it);
            if (id >= kFirstHereditary && id <= kLastHereditary)
                hereditary.insert(id);
            else
                chance.push_back(id);
        }
    }
    std::vector<int> list;
    for (int id : hereditary)
        if (list.size() < kMaxNewbornAttributes)
            list.push_back(id);
    // Each id gets one roll and is gone either way, so the loop ends even when every roll fails.
    while (list.size() < kMaxNewbornAttributes && !chance.empty()) {
        const int id = takeRandomMember(chance);
        if (randomChance(0.5f))
            list.push_back(id);
    }
    // Only a success advances the counter. The pool shrinks with each try, which bounds the loop.
    // It still holds the hereditary ids neither parent has, so one can appear anew.
    for (int appended = 0; appended < kNewAttributeDraws && !pool.empty() && list.size() < kMaxNewbornAttributes;) {
        const int id = takeRandomMember(pool);
        if (randomChance(0.5f)) {
            list.push_back(id);
            ++appended;
        }
    }
    std::fill(std::begin(child->specialattr), std::end(child->specialattr), 0);
    // The list is held to eight by the loops above, so specialattr must have room for at least
    // eight entries; the fill has already set the rest to 0.
    std::copy(list.begin(), list.end(), child->specialattr);
}

void inheritDescriptions(CGeneral* templ, CGeneral* child)
{
    if (!templ) {
        child->desc0.clear();
        child->desc1.clear();
        child->desc2.clear();
        return;
    }
    child->desc0 = templ->desc0;
    child->desc1 = templ->desc1;
    if (templ != child)
        child->desc2 = templ->desc2;
}

int pickChildName(const CGeneral* father, bool son)
{
    const int first = son ? kFirstSonName : kFirstDaughterName;
    const int last = son ? kLastSonName : kLastDaughterName;
    CLanguageManager* language = CLanguageManager::getInstance();
    std::vector<std::pair<int, std::string>> candidates;
    for (int id = first; id <= last; ++id)
        candidates.emplace_back(id, language->getText(static_cast<std::uint32_t>(id)));
    // Surnames and given names are compared as resolved text, not as keys, because two different
    // keys can lead to the same text.
    const std::string surname = language->getTextForKey(father->strsurname.c_str());
    auto& slots = CGeneralManager::getInstance()->getSlots();
    for (int i = 1; i < CGeneral::kFirstSystemId && !candidates.empty(); ++i) {
        const CGeneral* g = slots[static_cast<std::size_t>(i)];
        if (!g || surname != language->getTextForKey(g->strsurname.c_str()))
            continue;
        const std::string given = language->getTextForKey(g->strname.c_str());
        candidates.erase(
            std::remove_if(candidates.begin(), candidates.end(), [&](const auto& c) { return c.second == given; }),
            candidates.end());
    }
    // When every name is already borne under this surname, a repeated one is accepted rather than
    // none.
    if (candidates.empty())
        return randomRange(first, last);
    return candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))].first;
}

void setNewbornPortraits(int sex, std::vector<int> iconIds)
{
    if (sex == 0 || sex == 1)
        g_newbornPortraits[sex] = std::move(iconIds);
}

int pickNewbornPortrait(CGeneral* child)
{
    const std::vector<int>& list = g_newbornPortraits[child->sex == 1 ? 1 : 0];
    child->icon = list.empty() ? 0 : list[static_cast<std::size_t>(randomBelow(static_cast<int>(list.size())))];
    return child->icon;
}

void inheritSpecialSkill(CGeneral* child)
{
    if (!child || child->specialskill != 0)
        return;
    // The parents' skill is passed on unchanged here; a draw of candidateSkill follows only if
    // they passed nothing.
    int got = skillFromParents(child, [](int s) { return s; });
    if (!got)
        got = candidateSkill(child);
    child->specialskill = got;
}

void inheritSpecialSkillExtended(CGeneral* child)
{
    if (!child || child->specialskill != 0)
        return;
    // drawSkillPairVariant is handed over as a function and runs only after a percentage roll has
    // succeeded. This matters because each call that succeeds uses up a variant.
    int got = skillFromParents(child, drawSkillPairVariant);
    if (!got) {
        const int candidate = candidateSkill(child);
        got = candidate ? drawSkillPairVariant(candidate) : 0;
    }
    child->specialskill = got;
}

void setVariantShuffle(VariantShuffle shuffle)
{
    g_variantShuffle = std::move(shuffle);
}

// Variants already handed out are filtered out first, then the rest is shuffled and the front one
// taken and recorded. With a SkillPair of 5, 6, 7 and 6 used, the choice is between 5 and 7; after
// all three the answer is 0.
int drawSkillPairVariant(int skill)
{
    CSpecialSkillManager* skills = CSpecialSkillManager::getInstance();
    const TSpecialSkill* record = skills->getSkill(skill);
    if (!record)
        return 0;
    auto& used = skills->getUsedSuccessors();
    auto found = used.find(skill);
    std::vector<int> candidates;
    for (int32_t v : record->SkillPair)
        if (found == used.end() || std::find(found->second.begin(), found->second.end(), v) == found->second.end())
            candidates.push_back(v);
    if (candidates.empty())
        return 0;
    if (g_variantShuffle)
        g_variantShuffle(candidates);
    else
        shuffleWithGameRandom(candidates.data(), static_cast<int>(candidates.size()));
    used[skill].push_back(candidates.front());
    return candidates.front();
}
