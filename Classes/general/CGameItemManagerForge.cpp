// Forging, fusing and commissioning equipment: new instances with rolled attributes.
#include "general/CGameItemManager.h"

#include "platform/FileIO.h"
#include "common/GameRandom.h"
#include "general/CGameItem.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "general/ItemCommission.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr int kTopLevel = 10;
// Bounds the search when the candidates have all been chosen already and no pick could succeed.
constexpr int kMaxPicks = 1000;
// Rolled before any other draw in forging and fusing, unless the call is guaranteed.
constexpr float kFailChance = 0.15f;

// The distinct-pick rule of every attribute row: up to kMaxPicks uniform picks until one is not yet chosen.
int pickDistinct(const std::vector<int>& candidates, std::set<int>& chosen)
{
    if (candidates.empty())
        return -1;
    for (int n = 0; n < kMaxPicks; ++n) {
        // The upper bound is exclusive, as in the other randomRange calls here, so size() cannot
        // produce an index past the end.
        const int id = candidates[static_cast<std::size_t>(randomRange(0, static_cast<int>(candidates.size())))];
        if (chosen.insert(id).second)
            return id;
    }
    // With candidates {5} and 5 already chosen the picks run out, and the caller leaves that row
    // unset.
    return -1;
}

bool inList(const std::vector<int>& list, int v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Keeps order and duplicates, so a candidate listed twice keeps its double chance in pickDistinct.
std::vector<int> keepIn(const std::vector<int>& candidates, const std::vector<int>& pool)
{
    std::vector<int> out;
    for (int v : candidates)
        if (inList(pool, v))
            out.push_back(v);
    return out;
}

// Cost per level by item type, used by createForgedItem. Type 16 at level 5 costs 55 * 5 = 275 and
// is priced at twenty times that, 5500.
int priceFactor(int itemType)
{
    switch (itemType) {
    case 8:
    case 16:
        return 55;
    case 9:
    case 10:
    case 12:
    case 14:
        return 60;
    case 17:
        return 40;
    case 18:
        return 45;
    default:
        return 50;
    }
}

// A top instance held elsewhere already carries the definition: no second one is made of it.
bool topModeTaken(const std::map<int, std::unique_ptr<CGameItem>>& items, int modeItem,
                  std::initializer_list<const CGameItem*> except = {})
{
    // Exceptions are matched by address. fuseItems passes its three inputs, so a top item being
    // fused does not block its own definition.
    for (const auto& [id, item] : items)
        if (item && item->getLevel() == kTopLevel && item->modeid == modeItem &&
            std::find(except.begin(), except.end(), item.get()) == except.end())
            return true;
    return false;
}

// The commission tables of types 1..3.
struct TCommissionRow {
    // Candidates for ability rows 1 and 2; row 0 has a fixed id set in createCommissionedItem.
    int abilities[3];
    int skills[3];
    int effects[5];
};
constexpr TCommissionRow kCommissionRows[3] = {
    {{4, 9, 8}, {15, 8, 0}, {39, 50, 32, 51, 47}},
    {{12, 22, 1}, {17, 18, 2}, {29, 30, 34, 37, 40}},
    {{15, 29, 5}, {16, 6, 1}, {53, 55, 54, 49, 52}},
};
// Weights go by position and serve both abilities and skills, so the third entry of a row comes up
// half as often as either of the others on the first draw.
constexpr int kPairWeights[3] = {40, 40, 20};
constexpr int kEffectWeights[5] = {20, 20, 25, 25, 10};

// n distinct positions by weight: each draw takes r below the weight not yet drawn and the first undrawn
// position whose running sum exceeds it.
template <std::size_t N> std::vector<int> weightedPickDistinct(const int (&values)[N], const int (&weights)[N], int n)
{
    std::vector<int> out;
    bool drawn[N] = {};
    for (int k = 0; k < n && k < static_cast<int>(N); ++k) {
        int remaining = 0;
        for (std::size_t i = 0; i < N; ++i)
            if (!drawn[i])
                remaining += weights[i];
        // With weights 40, 40, 20 a roll of 65 passes the sum 40 and stops at 80, the second
        // position. The next draw has 60 left: a roll of 45 passes 40 and stops at 60, the third
        // position.
        const int r = randomRange(0, remaining);
        int sum = 0;
        for (std::size_t i = 0; i < N; ++i) {
            if (drawn[i])
                continue;
            sum += weights[i];
            // The comparison is strict because r starts at 0: 39 still belongs to a first weight
            // of 40, and 40 to the next position.
            if (sum > r) {
                drawn[i] = true;
                out.push_back(values[i]);
                break;
            }
        }
    }
    return out;
}

// The ranges go straight to randomRange, so their high ends are exclusive: the default effect
// range 8 to 14 adds 8..13.
struct TCommissionLevel {
    int valueLow, valueHigh;            // ability 0
    int abilityRows;                    // rows 1 and 2
    int rowLow, rowHigh;                // their values
    int effectRows;                     // rows 0 and 1
    int effectLow = 8, effectHigh = 14; // row 0's addition to the base value; row 1 adds 13..18
};

// Rows with six values keep the default effect range, and only level 6 replaces it, with 3..8.
// Levels below 5 share the first row, and those above 9 share the last.
TCommissionLevel commissionLevel(int level)
{
    if (level <= 4)
        return {1, 4, 0, 0, 0, 0};
    switch (level) {
    case 5:
        return {2, 5, 0, 0, 0, 0};
    case 6:
        return {3, 6, 0, 0, 0, 1, 3, 9};
    case 7:
        return {4, 8, 1, 2, 6, 1};
    case 8:
        return {5, 10, 1, 2, 7, 1};
    case 9:
        return {6, 12, 2, 3, 9, 1};
    default:
        return {8, 16, 2, 5, 11, 2};
    }
}

} // namespace

// Kinds other than 1 and 2 get the third pool. The pools are static, so the returned reference
// stays valid.
const std::vector<int>& CGameItemManager::getAbilityPool(int kind)
{
    static const std::vector<int> pool1 = {0, 1, 3, 4, 5, 6, 7};
    static const std::vector<int> pool2 = {9, 12, 13, 14, 15, 16};
    static const std::vector<int> pool3 = {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    return kind == 1 ? pool1 : kind == 2 ? pool2 : pool3;
}

// Limits which template effects an item class may receive; classes other than 1 and 2 share the
// last pool.
const std::vector<int>& CGameItemManager::getEffectPool(int itemClass)
{
    static const std::vector<int> class1 = {39, 29, 49, 40, 30, 44,  32,  33,  34,  50, 45,
                                            36, 51, 37, 46, 47, 109, 110, 111, 112, 114};
    static const std::vector<int> class2 = {41, 42, 43, 31, 38, 113, 115};
    static const std::vector<int> other = {52, 53, 54, 55, 116, 117};
    return itemClass == 1 ? class1 : itemClass == 2 ? class2 : other;
}

void CGameItemManager::loadForgeTables()
{
    m_forge.load([](const char* path) { return readResourceText(path); });
}

const TForgeRule* CGameItemManager::findForgeRule(int itemClass, int itemType, int forgeType) const
{
    for (const TForgeRule& r : m_forge.forgeRules)
        if (r.itemClass == itemClass && r.itemType == itemType && r.forgeType == forgeType)
            return &r;
    return nullptr;
}

// Appends to the list without clearing it. Both ends of the rule's level range are included, and a
// top-level template drops out while an instance of its definition exists.
void CGameItemManager::collectForgeTemplates(std::vector<const TForgeTemplate*>& list, const TForgeRule& rule) const
{
    for (const TForgeTemplate& t : m_forge.forgeTemplates) {
        if (t.itemType != rule.itemType || t.level < rule.levelLow || t.level > rule.levelHigh)
            continue;
        if (t.level == kTopLevel && topModeTaken(m_items, t.modeItem))
            continue;
        list.push_back(&t);
    }
}

// Requires unique to be 1, so commissioned items, which are made with 0, are not counted whatever
// their level.
void CGameItemManager::collectTopItems(std::vector<CGameItem*>& list, int level, int itemType) const
{
    for (const auto& [id, item] : m_items)
        if (item && item->getLevel() == level && item->getType() == itemType && item->unique == 1)
            list.push_back(item.get());
}

// Draws a level by weight, then takes the last candidate of that level. If there is none, the
// first level of the table is tried, and null means that level has no candidate either.
const TForgeTemplate*
CGameItemManager::pickForgeTemplate(int forgeType, const std::vector<const TForgeTemplate*>& candidates, bool top) const
{
    // The table must have at least one row, since both its first and last rows are read below.
    const std::vector<TForgeLevelWeight> table = forgepools::levelTable(forgeType, top);
    const float u = randomFloatBelow(1.0f);
    float sum = 0;
    // Stays one above the last level if the weights add up to less than u, for example 0.8 against
    // 0.9.
    int drawn = table.back().level + 1;
    for (const TForgeLevelWeight& row : table) {
        sum += row.weight;
        if (sum >= u) {
            drawn = row.level;
            break;
        }
    }
    const auto lastOfLevel = [&candidates](int level) -> const TForgeTemplate* {
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
            if ((*it)->level == level)
                return *it;
        return nullptr;
    };
    const TForgeTemplate* t = lastOfLevel(drawn);
    return t ? t : lastOfLevel(table.front().level);
}

// Runs failure roll, rule, candidates, level draw and definition in that order, and returns null
// as soon as one of them fails. The item is created last, so a failed attempt leaves nothing
// behind in the manager.
CGameItem* CGameItemManager::forgeItem(int itemClass, int itemType, int forgeType, bool guaranteed, bool top)
{
    // The definitions first: their first load reads the forge tables, which must not move under the draw.
    const CItemManager* definitions = CItemManager::getInstance();
    if (!guaranteed && randomChance(kFailChance))
        return nullptr;
    const TForgeRule* rule = findForgeRule(itemClass, itemType, forgeType);
    if (!rule)
        return nullptr;
    std::vector<const TForgeTemplate*> candidates;
    collectForgeTemplates(candidates, *rule);
    std::vector<CGameItem*> tops;
    collectTopItems(tops, kTopLevel, itemType);
    // From five top items of this type on, no further one is made. If the top level is drawn all
    // the same, pickForgeTemplate falls back to the first level of its table.
    if (tops.size() > 4)
        std::erase_if(candidates, [](const TForgeTemplate* t) { return t->level == kTopLevel; });
    const TForgeTemplate* tmpl = pickForgeTemplate(forgeType, candidates, top);
    if (!tmpl)
        return nullptr;
    const CItem* definition = definitions->findItem(tmpl->modeItem);
    if (!definition)
        return nullptr;
    CGameItem* item = createForgedItem(*definition, *tmpl);
    rollForgedAttributes(item, forgeType, *tmpl, itemClass);
    return item;
}

// Spreads 0.95 over the levels between the lowest and highest input and gives 0.05 to the level
// above when bonus is set. Inputs 3, 3, 3 give level 3 0.95 and level 4 0.05. Index 0 of the
// result stays 0.
TFusionWeights CGameItemManager::computeFusionLevelWeights(int a, int b, int c, bool bonus)
{
    // Levels outside 1..10 have no weight of their own: they count as the nearest level.
    int levels[3] = {std::clamp(a, 1, kTopLevel), std::clamp(b, 1, kTopLevel), std::clamp(c, 1, kTopLevel)};
    std::sort(std::begin(levels), std::end(levels));
    const int lo = levels[0];
    const int hi = levels[2];
    // Runs from 1 for three level 1 inputs to 2.125 for three level 10 inputs, and shifts the sine
    // peak upwards as the inputs get better.
    const float base = static_cast<float>(levels[0] + levels[1] + levels[2] - 3) / 24.0f + 1.0f;
    TFusionWeights w{};
    float s = 0;
    for (int i = 1; i <= kTopLevel; ++i) {
        // Inputs 3, 4, 5 give base 1.375, and the sine is largest at level 3. After the steps
        // below, levels 3, 4 and 5 get about 0.34, 0.33 and 0.28, and level 6 the bonus 0.05.
        if (i >= lo && i <= hi)
            w[i] = std::sin((base - static_cast<float>(i + 1) / 11.0f) * 3.1415925f * 0.5f);
        s += w[i];
    }
    float t = 0;
    for (int i = 1; i <= kTopLevel; ++i) {
        // The sixth power widens the gaps between nearly equal sines. The test on s avoids a
        // division by zero.
        w[i] = s > 0 ? std::pow(w[i] / s, 6.0f) : 0.0f;
        t += w[i];
    }
    for (int i = 1; i <= kTopLevel; ++i)
        w[i] = t > 0 ? w[i] / t * 0.95f : 0.0f;
    // The test on hi keeps the index inside the table. Without the bonus the weights add up to
    // 0.95 only, and fuseItems turns the rest into a failure.
    if (bonus && hi < kTopLevel)
        w[hi + 1] = 0.05f;
    return w;
}

// Also used by fuseItems, so displayed and rolled chances can share one calculation. A null input
// counts as level 1.
TFusionWeights CGameItemManager::getFusionLevelWeights(int itemClass, int itemType, const CGameItem* a,
                                                       const CGameItem* b, const CGameItem* c) const
{
    (void)itemClass;
    const CGameItem* inputs[3] = {a, b, c};
    int levels[3] = {};
    for (int k = 0; k < 3; ++k)
        levels[k] = inputs[k] ? inputs[k]->getLevel() : 1;
    bool bonus = true;
    std::vector<CGameItem*> tops;
    collectTopItems(tops, kTopLevel, itemType);
    const bool inputIsTop = std::any_of(std::begin(inputs), std::end(inputs), [itemType](const CGameItem* i) {
        return i && i->getLevel() == kTopLevel && i->getType() == itemType;
    });
    // With five top items held and none of that type among the inputs, capping at 9 and dropping
    // the bonus leaves level 10 without weight. Inputs 8, 9, 10 are then weighed as 8, 9, 9.
    if (tops.size() >= 5 && !inputIsTop) {
        for (int& level : levels)
            level = std::min(level, 9);
        bonus = false;
    }
    return computeFusionLevelWeights(levels[0], levels[1], levels[2], bonus);
}

// Reads the three inputs without removing them from the manager. Null can come from the failure
// roll, from a level without templates or from a missing definition.
CGameItem* CGameItemManager::fuseItems(int itemClass, int itemType, const CGameItem* a, const CGameItem* b,
                                       const CGameItem* c, bool guaranteed)
{
    const CItemManager* definitions = CItemManager::getInstance();
    if (!guaranteed && randomChance(kFailChance))
        return nullptr;
    const TFusionWeights w = getFusionLevelWeights(itemClass, itemType, a, b, c);
    const float u = randomFloatBelow(1.0f);
    // Means that no level was reached: with weights adding up to 0.95 and u at 0.97 it stays 11,
    // which matches no template of levels 1 to 10.
    int level = kTopLevel + 1;
    float sum = 0;
    for (int i = 1; i <= kTopLevel; ++i) {
        sum += w[static_cast<std::size_t>(i)];
        if (sum >= u) {
            level = i;
            break;
        }
    }
    // Takes the place that forgeType has in forgeItem and selects the frontid block. Level 4 gives
    // tier 1, level 7 tier 2 and level 8 tier 3.
    const int tier = level <= 4 ? 1 : level <= 7 ? 2 : 3;
    // Unlike in forging, templates of the drawn level have equal chances, and no other level is
    // tried if there are none.
    std::vector<const TForgeTemplate*> candidates;
    for (const TForgeTemplate& t : m_forge.forgeTemplates)
        if (t.itemType == itemType && t.level == level &&
            !(level == kTopLevel && topModeTaken(m_items, t.modeItem, {a, b, c})))
            candidates.push_back(&t);
    if (candidates.empty())
        return nullptr;
    const TForgeTemplate& tmpl =
        *candidates[static_cast<std::size_t>(randomRange(0, static_cast<int>(candidates.size())))];
    const CItem* definition = definitions->findItem(tmpl.modeItem);
    if (!definition)
        return nullptr;
    CGameItem* item = createForgedItem(*definition, tmpl);
    rollForgedAttributes(item, tier, tmpl, itemClass);
    return item;
}

// Sets identity, level and price and hands the item to the manager. Abilities, skills and effects
// are left for rollForgedAttributes, which both callers run next.
CGameItem* CGameItemManager::createForgedItem(const CItem& definition, const TForgeTemplate& tmpl)
{
    auto item = std::make_unique<CGameItem>();
    item->id = nextItemId();
    item->level = tmpl.level;
    item->modeid = definition.id;
    item->unique = tmpl.level == kTopLevel ? 1 : 0;
    const int f = priceFactor(definition.type);
    item->cost = f * tmpl.level;
    item->price = f * tmpl.level * 20;
    return insert(std::move(item));
}

// Picks are distinct within abilities, within skills and within effects, but not across the
// groups, because chosen is cleared in between. A row without a usable candidate keeps what the
// new item had.
void CGameItemManager::rollForgedAttributes(CGameItem* item, int tier, const TForgeTemplate& tmpl, int itemClass)
{
    if (!item)
        return;
    // Each tier has a block of eight ids, so tier 2 draws from 70008 to 70015.
    const int base = tier == 1 ? 70000 : tier == 2 ? 70008 : 70016;
    item->frontid = randomRange(base, base + 8);
    item->level = tmpl.level;
    // Overrides the id drawn above, so this must stay after the draw.
    if (tmpl.level == kTopLevel)
        item->frontid = 0;
    std::set<int> chosen;
    for (int row = 0; row < 3; ++row) {
        std::vector<int> candidates;
        // Row 0 is not random in its id: it takes the first listed candidate, and only the value
        // is rolled.
        if (row == 0) {
            if (!tmpl.abilities[0].candidates.empty())
                candidates.push_back(tmpl.abilities[0].candidates.front());
        } else {
            // Splits 40, 40 and 20 percent over the three pools, so 0.55 selects pool 2. If the
            // template lists nothing from that pool, the row stays unset; no second pool is tried.
            const float x = randomFloatBelow(1.0f);
            candidates = keepIn(tmpl.abilities[row].candidates, getAbilityPool(x < 0.4f ? 1 : x < 0.8f ? 2 : 3));
        }
        const int id = pickDistinct(candidates, chosen);
        if (id < 0)
            continue;
        item->ability[row] = id;
        // The + 1 makes the template's high value reachable.
        item->ability[CGameItem::kRows + row] = randomRange(tmpl.abilities[row].low, tmpl.abilities[row].high + 1);
    }
    chosen.clear();
    for (int row = 0; row < 2; ++row)
        if (const int id = pickDistinct(tmpl.skillCandidates[row], chosen); id >= 0)
            item->skill[row] = id;
    chosen.clear();
    for (int row = 0; row < 2; ++row) {
        // The class pool is applied before the pick, so an effect foreign to the item class cannot
        // use up the row. Its value comes fixed from the template.
        const int kind = pickDistinct(keepIn(tmpl.effects[row].candidates, getEffectPool(itemClass)), chosen);
        if (kind < 0)
            continue;
        item->effect[row] = kind;
        item->effect[CGameItem::kRows + row] = tmpl.effects[row].value;
    }
}

CGameItem* CGameItemManager::createCommissionedItem(const TItemCommission& slot)
{
    // A slot of an unknown type is made as the nearest type rather than lost.
    const int type = std::clamp(slot.type, 1, 3);
    const TCommissionRow& row = kCommissionRows[type - 1];
    const int level = slot.level;
    auto item = std::make_unique<CGameItem>();
    item->id = nextItemId();
    item->frontid = slot.frontid;
    item->level = level;
    item->modeid = slot.modeid;
    // Linear in the level: level 6 costs 90 and is priced at 10800.
    item->cost = 15 * level;
    item->price = 1800 * level;
    item->unique = 0;
    item->horsetype = type - 1;
    item->ability[0] = 10;
    // One skill below level 9 and two from there on, matching the test that fills the second
    // skill.
    const std::vector<int> skills = weightedPickDistinct(row.skills, kPairWeights, level < 9 ? 1 : 2);
    item->skill[0] = skills.empty() ? -1 : skills[0];
    if (level > 8 && skills.size() > 1)
        item->skill[1] = skills[1];
    const TCommissionLevel rule = commissionLevel(level);
    item->ability[CGameItem::kRows] = randomRange(rule.valueLow, rule.valueHigh);
    const std::vector<int> abilities = weightedPickDistinct(row.abilities, kPairWeights, rule.abilityRows);
    for (std::size_t k = 0; k < abilities.size(); ++k) {
        // Rows start at 1 because row 0 is taken by the fixed ability. abilityRows is at most 2,
        // so the last row used is 2.
        item->ability[1 + k] = abilities[k];
        item->ability[CGameItem::kRows + 1 + k] = randomRange(rule.rowLow, rule.rowHigh);
    }
    const std::vector<int> kinds = weightedPickDistinct(row.effects, kEffectWeights, rule.effectRows);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        item->effect[k] = kinds[k];
        // The slot's base value is raised by a roll per row. At level 10 with base 20, row 0 ends
        // in 28..33 and row 1 in 33..38.
        item->effect[CGameItem::kRows + k] =
            slot.baseValue + (k == 0 ? randomRange(rule.effectLow, rule.effectHigh) : randomRange(13, 19));
    }
    // Ownership passes to the manager here, after the rolls, and the caller gets a plain pointer
    // that it must not delete.
    return insert(std::move(item));
}
