/*
 * Checks three ways of making items: forging from rules and templates, fusing three items, and
 * commissions that ripen over repeated steps. SetUp loads the two JSON tables below on top of the
 * item definitions, and the tests address their rows by index. Random draws are either frozen to
 * one raw value, which makes a result exact, or seeded and repeated, in which case ranges are
 * checked. Frozen draws last until they are released, so TearDown releases them before the base
 * fixture cleans up.
 */
#include "ItemEconomyFixture.h"

#include "../common/FatalStopCapture.h"
#include "../game/works/ScriptedDraws.h"

#include "common/GameRandom.h"
#include "general/CommissionStep.h"
#include "general/ItemCommission.h"
#include "world/CCamp.h"

#include <algorithm>
#include <set>

namespace {

// Definitions 1 (type 5) and 5 (type 7) are what the templates make; type 9 is a medicine for the price rule.
constexpr const char* kRules = R"({"r": [
  {"ForgType": 1, "Class": 2, "Type": 5, "LvlRange": "1,4", "Material1": 6, "MaterialNum1": 2, "CostMoney": 100},
  {"ForgType": 3, "Class": 2, "Type": 5, "LvlRange": "7,10"},
  {"ForgType": 1, "Class": 2, "Type": 7, "LvlRange": "2,3"},
  {"ForgType": 1, "Class": 2, "Type": 5, "LvlRange": "9,9"}
]})";

// The order of the rows matters, since tests use index 0 for the full set of attributes and index
// 4 for level 10. Two rows share type 5 and level 3 and are told apart by the effect value 9 of
// the second.
constexpr const char* kTemplates = R"({"t": [
  {"Lvl": 1, "Type": 5, "Attr1": "4,0", "AttrVlaue1": "2,5", "Attr2": "0,9,17,-3", "AttrVlaue2": "1,3",
   "Attr3": "1,12,20", "AttrVlaue3": "4,4", "Skill1": "3", "Skill2": "3,8", "Effect1": "39,41,0",
   "EffectValue1": 7, "Effect2": "52,29", "EffectValue2": 2, "ModeItem": 1},
  {"Lvl": 3, "Type": 5, "ModeItem": 1}, {"Lvl": 3, "Type": 5, "ModeItem": 1, "EffectValue1": 9},
  {"Lvl": 8, "Type": 5, "ModeItem": 1}, {"Lvl": 10, "Type": 5, "ModeItem": 1},
  {"Lvl": 2, "Type": 7, "ModeItem": 5}, {"Lvl": 3, "Type": 7, "ModeItem": 5},
  {"Lvl": 4, "Type": 5, "ModeItem": 77}
]})";

class Forging : public ItemEconomyFixture {
protected:
    void SetUp() override
    {
        ItemEconomyFixture::SetUp();
        items()->getForgeTables().load(
            reader({{TForgeTables::kRulePath, kRules}, {TForgeTables::kTemplatePath, kTemplates}}));
    }
    void TearDown() override
    {
        releaseDraws();
        ItemEconomyFixture::TearDown();
    }
    // Refers into the loaded table, so the result must not be kept across a load() or an erase.
    static const TForgeRule& rule(int index) { return items()->getForgeTables().forgeRules[index]; }
    // n level-10 unique instances of type 5, made as forging makes them.
    static void topItems(int n)
    {
        // Index 4 is the level-10 row. The items stay in the manager and count as top items until
        // the base TearDown releases them.
        const TForgeTemplate& top = items()->getForgeTables().forgeTemplates[4];
        for (int k = 0; k < n; ++k)
            items()->createForgedItem(*definitions()->findItem(1), top);
    }
};

TEST_F(Forging, TablesReadListsAndRanges)
{
    const TForgeTables& t = items()->getForgeTables();
    ASSERT_EQ(t.forgeRules.size(), 4u);
    EXPECT_EQ(rule(0).levelLow, 1);
    EXPECT_EQ(rule(0).levelHigh, 4);
    EXPECT_EQ(rule(0).costMoney, 100);
    const TForgeTemplate& first = t.forgeTemplates[0];
    EXPECT_EQ(first.abilities[0].candidates, std::vector<int>{4}); // 0 is not above 0
    // Both 0 and -3 drop out of "0,9,17,-3", and the rest keep their order.
    EXPECT_EQ(first.abilities[1].candidates, (std::vector<int>{9, 17}));
    EXPECT_EQ(first.abilities[0].high, 5);
    EXPECT_EQ(first.effects[0].candidates, (std::vector<int>{39, 41}));
    // Rules 0 and 3 both fit class 2, type 5 and forge type 1; the first in the table wins. No
    // rule has forge type 2.
    EXPECT_EQ(items()->findForgeRule(2, 5, 1), &rule(0));
    EXPECT_EQ(items()->findForgeRule(2, 5, 2), nullptr);

    // Turns the fatal stop into an exception, so the test can go on and look at the message, which
    // must name the broken table.
    FatalStopCapture stop;
    EXPECT_THROW(items()->getForgeTables().load(reader({{TForgeTables::kTemplatePath, "{\"t\": [}"}})), FatalStop);
    EXPECT_NE(stop.text.find(TForgeTables::kTemplatePath), std::string::npos);
    // A load replaces the tables: the empty list leaves no rules, and the templates number eight
    // again rather than sixteen.
    items()->getForgeTables().load(
        reader({{TForgeTables::kRulePath, "[]"}, {TForgeTables::kTemplatePath, kTemplates}}));
    EXPECT_TRUE(items()->getForgeTables().forgeRules.empty());
    EXPECT_EQ(items()->getForgeTables().forgeTemplates.size(), 8u);
}

TEST_F(Forging, ALevelWithoutATemplateFallsBackToTheTablesFirstLevelOrNothing)
{
    // Type 7 has templates of levels 2 and 3 only; forge type 1 draws levels 1..4.
    std::vector<const TForgeTemplate*> candidates;
    items()->collectForgeTemplates(candidates, rule(2));
    ASSERT_EQ(candidates.size(), 2u);
    // The raws sit on both sides of the level borders: 13106 / 32768 is just under 0.4 and 13108
    // just over, and the other pairs do the same around 0.7 and 0.9. Draws below 0.4 mean level 1
    // and those above 0.9 level 4. Type 7 has a template for neither, and the fallback to level 1
    // finds none either, hence 0.
    const struct {
        int raw; // u = raw / 32768
        int level;
    } cases[] = {{0, 0}, {13106, 0}, {13108, 2}, {22936, 2}, {22938, 3}, {29490, 3}, {29492, 0}, {32767, 0}};
    for (const auto& c : cases) {
        freezeDraws(c.raw);
        const TForgeTemplate* t = items()->pickForgeTemplate(1, candidates, false);
        EXPECT_EQ(t ? t->level : 0, c.level) << c.raw;
    }
    // Of two templates of the drawn level the last is taken.
    candidates.clear();
    items()->collectForgeTemplates(candidates, rule(0));
    // 22938 / 32768 is just above 0.7, which draws level 3.
    freezeDraws(22938);
    EXPECT_EQ(items()->pickForgeTemplate(1, candidates, false)->effects[0].value, 9);
}

TEST_F(Forging, TopItemsAreKeptRare)
{
    std::vector<const TForgeTemplate*> candidates;
    items()->collectForgeTemplates(candidates, rule(1));
    EXPECT_EQ(candidates.size(), 2u); // levels 8 and 10
    topItems(1);
    candidates.clear();
    items()->collectForgeTemplates(candidates, rule(1));
    EXPECT_EQ(candidates.size(), 1u); // an instance of level 10 carries that definition already

    // With five top items of the type forging never makes a level-10 item, even from the top table.
    topItems(4);
    std::vector<CGameItem*> tops;
    items()->collectTopItems(tops, 10, 5);
    // One item from the first call and four from the second.
    ASSERT_EQ(tops.size(), 5u);
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end(), [](auto* a, auto* b) { return a->id < b->id; }));
    // The fixed seed makes the 40 attempts repeatable. An attempt may yield nothing, so only items
    // really made are checked.
    seedRandom(3);
    for (int n = 0; n < 40; ++n)
        if (CGameItem* made = items()->forgeItem(2, 5, 3, true, true)) {
            EXPECT_LT(made->getLevel(), 10);
        }
}

TEST_F(Forging, AForgedItemsValuesAndAttributes)
{
    freezeDraws(0); // level 1 of forge type 1 and the first candidate of every row
    // The fourth argument guarantees success; without it the frozen draw of 0 would make the forge
    // fail.
    CGameItem* made = items()->forgeItem(2, 5, 1, true, false);
    ASSERT_NE(made, nullptr);
    EXPECT_GE(made->id, CGameItemManager::kCreatedIdBase);
    EXPECT_EQ(made->getLevel(), 1);
    EXPECT_EQ(made->modeid, 1);
    EXPECT_EQ(made->unique, 0);
    EXPECT_EQ(made->frontid, 70000);
    EXPECT_EQ(made->ability[0], 4);
    // A row's value stands kRows behind its id in the same array. The range "2,5" with a draw of 0
    // gives its lower end, 2.
    EXPECT_EQ(made->ability[CGameItem::kRows], 2);
    EXPECT_EQ(made->ability[1], -1); // pool 1 (x = 0 < 0.4) holds neither 9 nor 17
    EXPECT_EQ(made->ability[2], 1);  // pool 1 keeps 1 of 1, 12, 20
    EXPECT_EQ(made->ability[CGameItem::kRows + 2], 4);
    EXPECT_EQ(made->skill[0], 3);
    // Every frozen pick names 3, which skill 0 holds: after the last pick the row stays empty.
    EXPECT_EQ(made->skill[1], -1);
    EXPECT_EQ(made->effect[0], 41); // class 2's pool holds 41, not 39
    EXPECT_EQ(made->effect[CGameItem::kRows], 7);
    EXPECT_EQ(made->effect[1], 0); // nor 52 or 29
    EXPECT_EQ(items()->findItem(made->id), made);
    releaseDraws();

    const TForgeTemplate& top = items()->getForgeTables().forgeTemplates[4];
    CGameItem* topItem = items()->createForgedItem(*definitions()->findItem(1), top);
    items()->rollForgedAttributes(topItem, 3, top, 2);
    // The level-10 item is unique and has front id 0, where the level-1 item above has 0 and
    // 70000.
    EXPECT_EQ(topItem->unique, 1);
    EXPECT_EQ(topItem->frontid, 0);

    // Cost and price of a level-6 item of type 9 (the factor 60), and of a type without a factor of its own.
    TForgeTemplate six;
    six.level = 6;
    CItem medicine;
    medicine.id = 6;
    medicine.type = 9;
    CGameItem* priced = items()->createForgedItem(medicine, six);
    // 6 * 60 = 360, and the price is 20 times the cost: 20 * 360 = 7200.
    EXPECT_EQ(priced->cost, 360);
    EXPECT_EQ(priced->price, 7200);
    medicine.type = 30;
    // 300 at level 6 comes to 50 a level for a type without its own factor.
    EXPECT_EQ(items()->createForgedItem(medicine, six)->cost, 300);
}

TEST_F(Forging, ForgingFailsWithoutARuleATemplateOrADefinition)
{
    freezeDraws(0); // randomChance(0.15) holds for a draw of 0: an unguaranteed forge fails
    EXPECT_EQ(items()->forgeItem(2, 5, 1, false, false), nullptr);
    releaseDraws();
    // No rule names type 9, so even a guaranteed forge gives nothing.
    EXPECT_EQ(items()->forgeItem(2, 9, 1, true, false), nullptr);
    // Rule 3 allows only level 9, which forge type 1 never draws and which is not its first level.
    items()->getForgeTables().forgeRules.erase(items()->getForgeTables().forgeRules.begin());
    // With the first rule gone, the lookup for forge type 1 lands on the one with the range "9,9".
    EXPECT_EQ(items()->forgeItem(2, 5, 1, true, false), nullptr);
}

TEST_F(Forging, FusionWeights)
{
    const TFusionWeights plain = CGameItemManager::computeFusionLevelWeights(4, 4, 4, false);
    const TFusionWeights bonus = CGameItemManager::computeFusionLevelWeights(4, 4, 4, true);
    for (int i = 0; i <= 10; ++i) {
        // Three inputs of level 4 put 0.95 on that level. Without the bonus the remaining 0.05
        // goes to no level, so the plain weights add up to 0.95 and not to 1.
        EXPECT_FLOAT_EQ(plain[i], i == 4 ? 0.95f : 0.0f) << i;
        EXPECT_FLOAT_EQ(bonus[i], i == 4 ? 0.95f : i == 5 ? 0.05f : 0.0f) << i;
    }
    // Inputs of levels 6, 2 and 9 spread 0.95 over levels 2 to 9, and the bonus puts 0.05 on level
    // 10, one above the highest input. Together that is 1, within float rounding.
    const TFusionWeights spread = CGameItemManager::computeFusionLevelWeights(6, 2, 9, true);
    float sum = 0;
    for (int i = 1; i <= 10; ++i)
        sum += spread[i];
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_EQ(spread[1], 0.0f);
    EXPECT_FLOAT_EQ(spread[10], 0.05f);
    EXPECT_GT(spread[2], spread[9]); // the weight falls toward the top
    // Out-of-range levels weigh as the nearest level instead of dividing by nothing.
    const TFusionWeights low = CGameItemManager::computeFusionLevelWeights(-1, 0, 0, false);
    EXPECT_FLOAT_EQ(low[1], 0.95f);
    // Level 10 has no level above it to take the bonus, and its own weight stays at 0.95.
    const TFusionWeights top = CGameItemManager::computeFusionLevelWeights(10, 10, 10, true);
    EXPECT_FLOAT_EQ(top[10], 0.95f);
}

TEST_F(Forging, FiveTopItemsTakeTheBonusFromAFusionOfLevelNine)
{
    put({5});
    CGameItem* a = items()->findItem(5);
    // The level is set by hand, and the one item stands in for all three inputs, so the bonus
    // level is 10.
    a->level = 9;
    TFusionWeights w = items()->getFusionLevelWeights(2, 5, a, a, a);
    EXPECT_FLOAT_EQ(w[10], 0.05f);
    topItems(5);
    w = items()->getFusionLevelWeights(2, 5, a, a, a);
    // With five top items in the world the 0.05 for level 10 is taken away and not moved to level
    // 9, which keeps its 0.95.
    EXPECT_FLOAT_EQ(w[10], 0.0f);
    EXPECT_FLOAT_EQ(w[9], 0.95f);
    // A level-10 input of the type keeps the bonus rule as it is.
    std::vector<CGameItem*> tops;
    items()->collectTopItems(tops, 10, 5);
    w = items()->getFusionLevelWeights(2, 5, a, a, tops[0]);
    EXPECT_GT(w[10], 0.0f);
}

TEST_F(Forging, FusionDrawsTheLevelAndItsTier)
{
    put({5});
    CGameItem* a = items()->findItem(5);
    a->level = 3;
    // A draw below 0.95 gives level 3; a draw above it the bonus level 4, whose template names no definition.
    freezeDraws(16000);
    CGameItem* fused = items()->fuseItems(2, 5, a, a, a, true);
    ASSERT_NE(fused, nullptr);
    EXPECT_EQ(fused->getLevel(), 3);
    // The front id of a fused level-3 item is one of the eight from 70000 to 70007.
    EXPECT_GE(fused->frontid, 70000);
    EXPECT_LT(fused->frontid, 70008);
    // 32000 / 32768 is about 0.977 and so lands in the bonus share, while 16000 / 32768 above is
    // about 0.488.
    freezeDraws(32000);
    EXPECT_EQ(items()->fuseItems(2, 5, a, a, a, true), nullptr);
}

TEST_F(Forging, ACommissionOfLevelNine)
{
    // 70100 is the front id, 20 the base of the effect values, 9 the level, 0 the months waited
    // and 6 the definition. The first effect value lies 8 to 13 above the base, hence 28 to 33
    // below.
    const TItemCommission slot{70100, 20, 2, 9, 0, 6};
    seedRandom(11);
    for (int n = 0; n < 30; ++n) {
        const CGameItem* item = items()->createCommissionedItem(slot);
        EXPECT_EQ(item->frontid, 70100);
        EXPECT_EQ(item->modeid, 6);
        // 135 at level 9 is 15 a level, and the price of 16200 is 120 times that cost.
        EXPECT_EQ(item->cost, 135);
        EXPECT_EQ(item->price, 16200);
        EXPECT_EQ(item->horsetype, 1);
        EXPECT_EQ(item->ability[0], 10);
        EXPECT_GE(item->ability[CGameItem::kRows], 6);
        EXPECT_LE(item->ability[CGameItem::kRows], 11);
        // A set drops duplicates, so a size of 2 shows that no ability was drawn twice; the skills
        // below are checked the same way.
        const std::set<int> abilities{item->ability[1], item->ability[2]};
        EXPECT_EQ(abilities.size(), 2u);
        for (int id : abilities)
            EXPECT_TRUE(id == 12 || id == 22 || id == 1) << id;
        for (int row : {1, 2}) {
            EXPECT_GE(item->ability[CGameItem::kRows + row], 3);
            EXPECT_LE(item->ability[CGameItem::kRows + row], 8);
        }
        const std::vector<int> kinds{29, 30, 34, 37, 40};
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), item->effect[0]), kinds.end());
        EXPECT_GE(item->effect[CGameItem::kRows], 28);
        EXPECT_LE(item->effect[CGameItem::kRows], 33);
        EXPECT_EQ(item->effect[1], 0);
        const std::set<int> skills{item->skill[0], item->skill[1]};
        EXPECT_EQ(skills.size(), 2u);
        for (int id : skills)
            EXPECT_TRUE(id == 17 || id == 18 || id == 2) << id;
    }
}

TEST_F(Forging, CommissionLevelTableRanges)
{
    struct Case {
        int level;
        int valueLow, valueHigh; // ability 0, both included
        int abilityRows, effectRows, skills;
        int effectLow, effectHigh; // row 0 above the base value
    };
    // The row for level 9 reads: ability 0 has a value from 6 to 11, two more ability rows are
    // filled, one effect and two skills are set, and the effect lies 8 to 13 above the base. Level
    // 14 gets the same ranges as level 10.
    const Case cases[] = {{1, 1, 3, 0, 0, 1, 0, 0},   {4, 1, 3, 0, 0, 1, 0, 0},    {5, 2, 4, 0, 0, 1, 0, 0},
                          {6, 3, 5, 0, 1, 1, 3, 8},   {7, 4, 7, 1, 1, 1, 8, 13},   {8, 5, 9, 1, 1, 1, 8, 13},
                          {9, 6, 11, 2, 1, 2, 8, 13}, {10, 8, 15, 2, 2, 2, 8, 13}, {14, 8, 15, 2, 2, 2, 8, 13}};
    seedRandom(5);
    for (const Case& c : cases) {
        std::set<int> values;
        // The widest range has 8 values, from 8 to 15. Many draws are needed because the checks
        // after the loop want both ends to have turned up; far fewer could miss one.
        for (int n = 0; n < 200; ++n) {
            const CGameItem* item = items()->createCommissionedItem({0, 100, 1, c.level, 0, 6});
            values.insert(item->ability[CGameItem::kRows]);
            // Empty rows are marked differently: a negative number for abilities and skills, 0 for
            // effects.
            EXPECT_EQ(item->ability[1] >= 0, c.abilityRows >= 1) << c.level;
            EXPECT_EQ(item->ability[2] >= 0, c.abilityRows >= 2) << c.level;
            EXPECT_EQ(item->effect[0] != 0, c.effectRows >= 1) << c.level;
            EXPECT_EQ(item->effect[1] != 0, c.effectRows >= 2) << c.level;
            EXPECT_EQ(item->skill[1] >= 0, c.skills == 2) << c.level;
            if (c.effectRows >= 1) {
                EXPECT_GE(item->effect[CGameItem::kRows], 100 + c.effectLow) << c.level;
                EXPECT_LE(item->effect[CGameItem::kRows], 100 + c.effectHigh) << c.level;
            }
            if (c.effectRows >= 2) {
                // The second effect lies 13 to 18 above the base of 100.
                EXPECT_GE(item->effect[CGameItem::kRows + 1], 113) << c.level;
                EXPECT_LE(item->effect[CGameItem::kRows + 1], 118) << c.level;
            }
        }
        // The set is sorted, so its first and last elements are the lowest and highest value
        // drawn.
        EXPECT_EQ(*values.begin(), c.valueLow) << c.level;
        EXPECT_EQ(*values.rbegin(), c.valueHigh) << c.level;
    }
}

TEST_F(Forging, CommissionsAreMadeOnTheTwentyFourthCount)
{
    put({6});
    // This slot has already waited 20 months, so three steps bring it to 23 without a result and
    // the fourth reaches 24. The other starts at 0 and stands at 4 by then.
    camps()->counters.commissions[1] = {0, 5, 1, 4, 20, 6};
    camps()->counters.commissions[3] = {0, 5, 3, 6, 0, 6};
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(stepCommissions().empty());
    const std::vector<CGameItem*> made = stepCommissions();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->getLevel(), 4);
    // A definition of 0 marks the slot as empty again once its item is made.
    EXPECT_EQ(camps()->counters.commissions[1].modeid, 0);
    EXPECT_EQ(camps()->counters.commissions[3].monthsWaited, 4);
    // The finished item must also have reached the item list of camp 0, not just the returned
    // vector.
    bool stored = false;
    for (const auto& e : camp(0)->getItemList())
        stored = stored || e.item == made[0];
    EXPECT_TRUE(stored);
}

} // namespace
