/*
 * Checks what a general earns for his work: ability experience, exploit and prestige from a table
 * row per work type, a random spread of ability experience, and present amounts. The fixture loads
 * its own rows into the shared table, so expected sums follow from the numbers set there. Exploit
 * and prestige either go straight to the general or wait in a city's pooledRewards, depending on
 * work type and city. The last test reads a table of its own from text.
 */
#include "RulesFixture.h"

#include "common/GameRandom.h"
#include "game/WorkAwards.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

class WorkAwardsTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        // Row n serves work type n; type 20 trains nothing.
        std::vector<AffairExpRow> rows(21);
        // A row trains ability 3 by 7.9 and ability 5 by 2, and pays exploit 3 and prestige 2. The
        // 7.9 makes truncation visible: it must give 7, where rounding would give 8.
        for (int n = 0; n < 21; ++n)
            rows[n] = AffairExpRow{n, 3, 7.9f, 5, 2.0f, 3.0f, 2.0f};
        // An ability of -1 means none, so type 20 pays only exploit and prestige.
        rows[20].Attribute0 = rows[20].Attribute1 = -1;
        CAffairExpTable::getInstance()->setRows(rows);
        worker = officer(2); // city 2: not the player's capital
    }

    CGeneral* worker = nullptr;
};

TEST_F(WorkAwardsTest, WhereTheExploitAndPrestigeGo)
{
    struct Case {
        const char* name;
        unsigned int type;
        int cityId; // 0: no city
        bool queued;
    };
    // Rewards are pooled only when there is a city and it is not the player's capital, and even
    // there type 6 is the exception. Ability experience is paid at once in all of these cases.
    const Case cases[] = {
        {"development away from the player's capital", 2, 2, true},
        {"research away from the capital", 16, 4, true},
        {"development in the player's capital", 0, 1, false},
        {"type 6 always pays at once", 6, 2, false},
        {"no city", 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGeneral* g = fresh(40);
        CCity* where = c.cityId ? city(c.cityId) : nullptr;
        g->city = where;
        // Emptied first, so the single entry expected below can only come from this award.
        if (where)
            where->pooledRewards.clear();
        awardAffairExp(c.type, g, 1.0f);
        EXPECT_EQ(g->abilityexp[3], 7); // truncated, whatever the factor
        EXPECT_EQ(g->abilityexp[5], 2);
        if (c.queued) {
            ASSERT_EQ(where->pooledRewards.size(), 1u);
            // The pair holds exploit first and prestige second, and the general has neither yet.
            EXPECT_EQ(where->pooledRewards[0], std::make_pair(3, 2));
            EXPECT_EQ(g->exp, 0);
            EXPECT_EQ(g->prestige, 0);
        } else {
            EXPECT_EQ(g->exp, 3);
            EXPECT_EQ(g->prestige, 2);
            if (where) {
                EXPECT_TRUE(where->pooledRewards.empty());
            }
        }
    }
}

TEST_F(WorkAwardsTest, FactorScalesExploitAndPrestigeOnlyAndTruncates)
{
    CGeneral* g = fresh(40);
    awardAffairExp(20, g, 0.5f); // no abilities trained; 0.5 x 3 = 1.5 -> 1
    EXPECT_EQ(std::accumulate(std::begin(g->abilityexp), std::end(g->abilityexp), 0), 0);
    EXPECT_EQ(g->exp, 1);
    // Prestige is 0.5 x 2 = 1 exactly, so only the exploit of 1.5 shows the truncation.
    EXPECT_EQ(g->prestige, 1);
    awardAffairExp(7, nullptr, 1.0f); // nobody to pay
    awardAffairExp(99, g, 1.0f);      // no row for that type: nothing, and no read past the table
    EXPECT_EQ(g->exp, 1);
}

TEST_F(WorkAwardsTest, ResearchAwardTrainsTheTechnologysAbilitiesAndPaysAtOnce)
{
    worker->city->pooledRewards.clear();
    // For type 16 the two abilities passed in replace those of the row, while the row's ratios
    // still apply and the factor scales them too: 2 x 2.0 = 4 for ability 12, exploit 2 x 3 = 6,
    // prestige 2 x 2 = 4.
    awardAffairExpWithAbilities(16, worker, 10, 12, 2.0f);
    EXPECT_EQ(worker->abilityexp[10], 15); // int(2 x 7.9)
    EXPECT_EQ(worker->abilityexp[12], 4);
    EXPECT_EQ(worker->abilityexp[3], 0);
    EXPECT_EQ(worker->exp, 6);
    EXPECT_EQ(worker->prestige, 4);
    // City 2 is not the capital, and awardAffairExp() would pool a type 16 award there. This way
    // of awarding does not.
    EXPECT_TRUE(worker->city->pooledRewards.empty());

    CGeneral* other = fresh(40);
    // An ability of -1 is passed over, so research with a single ability trains just that one.
    awardAffairExpWithAbilities(16, other, 10, -1, 1.0f);
    EXPECT_EQ(other->abilityexp[10], 7);
    // For type 8 the abilities passed in are ignored along with the factor: ability 3 of the row
    // gets 7, and ability 12 gets nothing.
    awardAffairExpWithAbilities(8, other, 10, 12, 2.0f); // another type pays its row unscaled
    EXPECT_EQ(other->abilityexp[3], 7);
    EXPECT_EQ(other->abilityexp[12], 0);
    awardAffairExpWithAbilities(16, nullptr, 1, 2, 1.0f);
}

TEST_F(WorkAwardsTest, DistributedAbilityExperienceAddsUpToTenThousandOverFiveAbilitiesOfOneGroup)
{
    // The groups overlap, as with ability 17 in three of them, so the five trained abilities may
    // fit more than one. It is enough that one group holds them all.
    const std::set<int> groups[6] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 17},
        {8, 9, 10, 11, 12},
        {13, 14, 1, 15, 17, 26},
        {7, 18, 19, 20, 21, 22, 23},
        {17, 26, 27, 28, 29},
        {24, 25, 26, 28, 29},
    };
    // The choice is random, so thirty fixed seeds try many draws while a failure can still be
    // repeated.
    for (int seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        CGeneral* g = fresh(40);
        // The 99 is a leftover that must be thrown out. If the call merely appended, there would
        // be six entries.
        std::vector<int> trained{99};
        distributeAbilityExp(g, trained);
        ASSERT_EQ(trained.size(), 5u);
        // A set drops duplicates, so a size of five proves that no ability was drawn twice.
        EXPECT_EQ(std::set<int>(trained.begin(), trained.end()).size(), 5u);
        EXPECT_EQ(std::accumulate(std::begin(g->abilityexp), std::end(g->abilityexp), 0), 10000);
        const bool inOneGroup = std::any_of(std::begin(groups), std::end(groups), [&](const std::set<int>& group) {
            return std::all_of(trained.begin(), trained.end(), [&](int a) { return group.count(a) > 0; });
        });
        EXPECT_TRUE(inOneGroup) << seed;
    }
}

TEST_F(WorkAwardsTest, PresentAmounts)
{
    CGeneral* g = fresh(40);
    seedRandom(5);
    g->ability[4] = 19; // q = 1: always 1
    EXPECT_EQ(presentAmountByAbility(4, g), 1);
    g->ability[4] = 55; // q = 5: 1..4
    for (int n = 0; n < 50; ++n) {
        const int amount = presentAmountByAbility(4, g);
        EXPECT_GE(amount, 1);
        EXPECT_LT(amount, 5);
    }
    for (int n = 0; n < 50; ++n) {
        const int amount = presentAmountScaled(125, 100); // 0.8..1.2 x 1.2 x 100
        // The bounds are 0.8 x 1.2 x 100 = 96, which may occur, and 1.2 x 1.2 x 100 = 144, which
        // may not.
        EXPECT_GE(amount, 96);
        EXPECT_LT(amount, 144);
    }
}

TEST(AffairExpTableText, ReadsColumnsByNameAndRefusesBrokenText)
{
    // A local table is used, so the rows in the shared one are left alone.
    CAffairExpTable table;
    ASSERT_TRUE(table.loadFromText(
        R"({"affairexp": [{"TaskID": 0, "Attribute0": 4, "Attribute0Ratio": 2.5, "Attribute1": -1,
            "Attribute1Ratio": 0, "Exploit": 1.5, "Prestige": 0.5}]})"));
    const AffairExpRow* row = table.find(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Attribute0, 4);
    EXPECT_FLOAT_EQ(row->Attribute0Ratio, 2.5f);
    EXPECT_EQ(row->Attribute1, -1);
    EXPECT_FLOAT_EQ(row->Exploit, 1.5f);
    // An id without a row gives null, which callers have to check before reading.
    EXPECT_EQ(table.find(1), nullptr);

    // The loader's answer is left open for these texts. What counts is that loading returns and
    // that find() gives either null or a row of zeros.
    const char* malformed[] = {"", "{", "[", "null", "{\"affairexp\": [1, \"x\"]}", "\x01\x02"};
    for (const char* text : malformed) {
        CAffairExpTable broken;
        broken.loadFromText(text);
        const AffairExpRow* r = broken.find(0);
        if (r) { // a row that is no object reads as zeros
            EXPECT_EQ(r->Attribute0, 0) << text;
            EXPECT_EQ(r->Exploit, 0.0f) << text;
        }
    }
}

} // namespace
