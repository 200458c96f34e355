/*
 * Checks how the scene gathers, chooses and hands out the tavern's rumours, which tell either of
 * free generals or of special attributes of cities. Collecting fills one list for each kind from
 * the global cities, choosing a kind empties the other list, and taking narrows a list to what was
 * taken.
 */
#include "CitySceneFixture.h"

#include "common/GameRandom.h"
#include "general/CGeneral.h"

namespace {

using namespace cityscenetest;

class CityRumoursTest : public CitySceneTest {
protected:
    // An attribute is on offer only when its id is set and its switch in specialattributes is on.
    // The hearsay entry of the same slot says whether it has already been told.
    static void giveAttribute(CCity* c, int slot, int id, int revealed = 0)
    {
        c->staticSpecialAttributes[slot] = id;
        c->specialattributes[slot] = 1;
        c->hearsay[slot] = revealed;
    }
    // The cities outlive a test, so generals and attributes left in them would show up in the next
    // test's collection. They are wiped before the base class takes its own part down.
    void TearDown() override
    {
        for (int id = 1; id <= kCityCount; ++id) {
            city(id)->getFreeGeneralList().clear();
            for (int slot = 0; slot < CCity::kSpecialAttributeSlots; ++slot) {
                city(id)->staticSpecialAttributes[slot] = 0;
                city(id)->specialattributes[slot] = 0;
                city(id)->hearsay[slot] = 0;
            }
        }
        CitySceneTest::TearDown();
    }
};

TEST_F(CityRumoursTest, AttributesOfOtherCitiesAreToldOnceEach)
{
    giveAttribute(city(1), 0, 181); // the player's own city
    giveAttribute(city(3), 0, 180);
    giveAttribute(city(3), 4, 180); // the same attribute in a second slot
    giveAttribute(city(3), 5, 3);
    giveAttribute(city(4), 0, 150, 1);         // already known
    giveAttribute(city(5), 0, 1);              // not among the tavern's attributes
    city(6)->staticSpecialAttributes[0] = 190; // held but not switched on
    // Only attributes 180 and 3 of city 3 pass. Attribute 180 sits in slots 0 and 4 but is listed
    // once.
    EXPECT_EQ(scene->collectRumourAttributes(), 2);
    const std::vector<RumourAttribute> expected{{city(3), 180}, {city(3), 3}};
    EXPECT_EQ(scene->rumourAttributes(), expected);
    EXPECT_EQ(CCityScence::revealCitySpecialAttribute(expected[0]), city(3));
    // Revealing marks every slot that holds the attribute, here 0 and 4, and leaves slot 5 with
    // attribute 3 alone. The next collection therefore finds only attribute 3.
    EXPECT_EQ(city(3)->hearsay[0], 1);
    EXPECT_EQ(city(3)->hearsay[4], 1);
    EXPECT_EQ(city(3)->hearsay[5], 0);
    scene->rumourAttributes().clear();
    EXPECT_EQ(scene->collectRumourAttributes(), 1);
    EXPECT_EQ(scene->rumourAttributes().front(), expected[1]);
}

TEST_F(CityRumoursTest, NotableFreeGeneralsAreToldOfEverywhere)
{
    CGeneral* notable = general(300);
    // A score of 7 is enough to be told of and 6 is not. Both generals stand in city 1, the
    // player's own, which counts for generals though not for attributes.
    notable->score = 7;
    CGeneral* plain = general(301);
    plain->score = 6;
    city(1)->getFreeGeneralList() = {notable, plain};
    EXPECT_EQ(scene->collectRumourGenerals(), 1);
    EXPECT_EQ(scene->rumourGenerals().front(), notable);
}

TEST_F(CityRumoursTest, TheMonthsKindIsSettledByTheFirstAsk)
{
    seedRandom(11);
    for (int round = 0; round < 8; ++round) {
        // Both lists are refilled in each round, because the choice empties one of them: kind 0
        // keeps the generals, kind 1 the attributes. With one list left, asking again must give
        // the same kind.
        scene->rumourGenerals() = {leader(1)};
        scene->rumourAttributes() = {{city(3), 180}};
        const int kind = scene->chooseRumourKind();
        ASSERT_TRUE(kind == 0 || kind == 1);
        EXPECT_EQ(scene->chooseRumourKind(), kind);
        EXPECT_EQ(scene->rumourGenerals().empty(), kind == 1);
        EXPECT_EQ(scene->rumourAttributes().empty(), kind == 0);
    }
    scene->rumourGenerals().clear();
    scene->rumourAttributes().clear();
    EXPECT_EQ(scene->chooseRumourKind(), -1);
}

TEST_F(CityRumoursTest, PreparingWithAFlagKeepsLastMonthsLists)
{
    giveAttribute(city(3), 0, 180);
    scene->rumourGenerals() = {leader(2)};
    // With the flag set nothing is collected, so the attribute waiting in city 3 stays out of the
    // list. With 0 the lists are made anew: the old general goes and the attribute comes in.
    scene->prepareRumours(1);
    EXPECT_EQ(scene->rumourGenerals().size(), 1u);
    EXPECT_TRUE(scene->rumourAttributes().empty());
    scene->prepareRumours(0);
    EXPECT_TRUE(scene->rumourGenerals().empty());
    EXPECT_EQ(scene->rumourAttributes().size(), 1u);
}

TEST_F(CityRumoursTest, TakingKeepsOnlyWhatWasTaken)
{
    seedRandom(5);
    CGeneral* a = leader(0);
    CGeneral* b = leader(1);
    scene->rumourGenerals() = {a, b, a};
    CGeneral* taken = scene->takeRumourGeneral();
    ASSERT_TRUE(taken == a || taken == b);
    for (CGeneral* g : scene->rumourGenerals())
        EXPECT_EQ(g, taken);
    // General a is in the list twice, so taking a leaves two entries and taking b leaves one. The
    // test accepts either draw.
    EXPECT_EQ(scene->rumourGenerals().size(), taken == a ? 2u : 1u);
    scene->rumourAttributes() = {{city(3), 180}, {city(4), 181}};
    RumourAttribute pair;
    ASSERT_TRUE(scene->takeRumourAttribute(pair));
    EXPECT_EQ(scene->rumourAttributes(), std::vector<RumourAttribute>{pair});
    scene->rumourAttributes().clear();
    EXPECT_FALSE(scene->takeRumourAttribute(pair));
    scene->rumourGenerals().clear();
    EXPECT_EQ(scene->takeRumourGeneral(), nullptr);
}

} // namespace
