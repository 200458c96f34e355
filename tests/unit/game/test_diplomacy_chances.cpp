/*
 * Checks the formulas behind diplomacy, discord, rumour, rebellion and ransom against numbers
 * worked out by hand. The fixture supplies an envoy of the player's camp and the shared relation
 * manager, and the tests use officer 3 where they need someone from a computer camp. The formulas
 * read live world state, so a test first sets the abilities, relation value, alliance months or
 * prestige it depends on and then calls the function. Several expectations exist to pin a cap, a
 * floor or an early zero, not the middle of a curve.
 */
#include "RulesFixture.h"

#include "game/ItemRuleLinks.h"
#include "game/CTurnBased.h"
#include "game/DiplomacyChances.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <cmath>

namespace {

class DiplomacyChancesTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        envoy = officer(1); // the player's camp
        relations = CCampRelationManager::getInstance();
    }

    // The gift test swaps the item price lookup, which would otherwise stay in place for whichever
    // test runs next. The links go back before the base fixture takes its world down.
    void TearDown() override
    {
        installItemRuleLinks(); // back to the item side's links, which the start-up installs
        RulesFixture::TearDown();
    }

    // Both pointers are borrowed and are filled anew in SetUp, so nothing here deletes them.
    CGeneral* envoy = nullptr;
    CCampRelationManager* relations = nullptr;
};

TEST_F(DiplomacyChancesTest, SowingDiscordBetweenAlliesHasHalfTheChance)
{
    CGeneral* schemer = officer(3);
    schemer->ability[26] = 100;
    schemer->ability[13] = 100; // d = 0.75
    relations->setRelationValue(camp(0), camp(2), 0);
    // Zero months leaves the camps unallied, which gives the undivided chance of 0.75 x 1.2 = 0.9.
    // The twelve months set below bring the state to 0, allied, and the chance to 0.45.
    relations->setAllianceMonths(camp(0), camp(2), 0);
    const float neutral = getAlienateRate(schemer, camp(0), camp(2));
    EXPECT_NEAR(neutral, 0.75f * 1.2f, 1e-6); // f = 1
    relations->setAllianceMonths(camp(0), camp(2), 12);
    ASSERT_EQ(relations->getAllianceState(camp(0), camp(2)), 0);
    EXPECT_NEAR(getAlienateRate(schemer, camp(0), camp(2)), neutral * 0.5f, 1e-6);
    EXPECT_EQ(alienateMoneyCost(), 500);
    EXPECT_FLOAT_EQ(alienateOwnRelationLoss(schemer), 5.0f);
    // Leaders 75 apart in compatibility lose 15, and leaders with equal values lose 10, so the
    // distance adds 5 here.
    leader(0)->compatibility = 0;
    leader(2)->compatibility = 75;
    EXPECT_FLOAT_EQ(alienateRelationLoss(schemer, camp(0), camp(2)), 15.0f);
    leader(2)->compatibility = 0;
    EXPECT_FLOAT_EQ(alienateRelationLoss(schemer, camp(0), camp(2)), 10.0f);
}

TEST_F(DiplomacyChancesTest, RelationChangesStayWithinTheRange)
{
    struct Case {
        int relation;
        float raise;
        int drop;
    };
    // The raise is the relation after the change, while the drop is the change itself. From 95 the
    // raise would reach 115 and stops at 100; from -85 the drop is cut from -20 to -15, because
    // -100 is the floor.
    const Case cases[] = {{0, 20, -20},    {95, 100, -20}, {-80, -60, -20},
                          {-85, -65, -15}, {-99, -79, -1}, {-100, -80, 0}};
    for (const Case& c : cases) {
        relations->setRelationValue(camp(0), camp(1), c.relation);
        EXPECT_FLOAT_EQ(diplomacyRelationRaise(envoy, camp(1)), c.raise) << c.relation;
        EXPECT_EQ(diplomacyRelationDrop(envoy, camp(1)), c.drop) << c.relation;
        // This value is not clamped: a relation of -100 gives -150.
        EXPECT_EQ(getRelationMinus50(envoy, camp(1)), c.relation - 50) << c.relation;
    }
}

TEST_F(DiplomacyChancesTest, GiftGainNeverLiftsTheRelationAbove100)
{
    envoy->ability[27] = 100; // B = 1
    relations->setRelationValue(camp(0), camp(1), 95);
    // Even a huge gift can only fill the 5 points left between 95 and 100.
    EXPECT_FLOAT_EQ(getDiplomaticGiftGain(envoy, camp(1), 1e7f, 1e7f, 0, 0), 5.0f);
    relations->setRelationValue(camp(0), camp(1), 0);
    // money 8000: a = 2, tm = 10 - 5 = 5 (camp money below 50,000); food 0.
    EXPECT_FLOAT_EQ(getDiplomaticGiftGain(envoy, camp(1), 8000, 0, 0, 0), 10.0f);
    // With the whole range free, a single gift still stops at 20.
    EXPECT_FLOAT_EQ(getDiplomaticGiftGain(envoy, camp(1), 1e9f, 1e9f, 0, 0), 20.0f);
    // An item's worth: (count x price) >> 3 is added to the money.
    setItemPriceLookup([](int id) { return id == 5 ? 64000 : -1; });
    // One item at 64000 gives 64000 >> 3 = 8000, the same gain of 10 as 8000 in money. Item 6 has
    // the price -1 and adds nothing.
    EXPECT_FLOAT_EQ(getDiplomaticGiftGain(envoy, camp(1), 0, 0, 5, 1), 10.0f);
    EXPECT_FLOAT_EQ(getDiplomaticGiftGain(envoy, camp(1), 0, 0, 6, 1), 0.0f);
}

TEST_F(DiplomacyChancesTest, AcceptAndTruceRates)
{
    EXPECT_EQ(getDiplomaticAcceptRate(envoy, camp(1), 0), 0.0f); // a gain of 0
    envoy->ability[26] = 0;
    relations->setAllianceMonths(camp(0), camp(1), 0);
    relations->setRelationValue(camp(0), camp(1), 0);
    const float rate = getDiplomaticAcceptRate(envoy, camp(1), 10);
    // (100 - 0) x 20 / 10000 x h x 1.4
    const int state = relations->getAllianceState(camp(0), camp(1));
    // The factor follows the state the manager reports, so the expected rate holds whichever state
    // zero months and a relation of 0 lead to.
    const float h = state == 0 ? 1.5f : state == 2 ? 1.0f : 0.6f;
    EXPECT_NEAR(rate, 0.28f * h, 1e-6);
    EXPECT_EQ(getDiplomaticAcceptRate(officer(3), camp(0), 5), 1.0f);        // the player is asked: his answer decides
    EXPECT_EQ(getTruceOfferRate(officer(3), camp(2), 0, 0, 0, 0, 12), 1.0f); // between computer camps

    // The player's truce offer: ((food / (F x H) + money / (G x H))^1.5) x J x o^2 / 10000, H = 1 at 36 months.
    relations->setRelationValue(camp(0), camp(1), 50);
    envoy->ability[26] = envoy->ability[27] = 0; // J = 0.2
    // At 36 months each 5000 counts as 1, so the sum is 2. A relation of 50 gives 50 x 50 / 10000
    // = 0.25, and the rate is about 0.141.
    EXPECT_NEAR(getTruceOfferRate(envoy, camp(1), 5000, 5000, 0, 0, 36), std::pow(2.0f, 1.5f) * 0.2f * 0.25f, 1e-5);
    EXPECT_EQ(getTruceOfferRate(envoy, camp(1), 5000, 5000, 0, 0, 0), 0.0f); // a term of 0 buys nothing
}

TEST_F(DiplomacyChancesTest, RumourAndResearch)
{
    CGeneral* spreader = officer(3);
    CCity* target = city(2);
    target->setSatrap(nullptr);
    target->setSafety(0);
    target->setSupport(0);
    spreader->ability[13] = 100;
    spreader->ability[17] = 100; // m = 97: o = sqrt(39)
    const float expected = std::sqrt(39.0f) * 0.2f * (3000 * 0.0003f - 0.1f) * 1.2f;
    // The product is about 6.245 x 0.2 x 0.8 x 1.2 = 1.2, so this case tests the cap at 1. The
    // next one, with safety and support at 1000, comes to about 0.3 and tests the formula itself.
    EXPECT_NEAR(getRumourRate(spreader, target), std::min(1.0f, expected), 1e-5);
    target->setSafety(1000);
    target->setSupport(1000);
    EXPECT_NEAR(getRumourRate(spreader, target), std::sqrt(39.0f) * 0.2f * (1000 * 0.0003f - 0.1f) * 1.2f, 1e-5);
    EXPECT_EQ(rumourSupportLoss(spreader, target), 105);
    EXPECT_EQ(rumourSafetyLoss(spreader, target), 105);
    leader(0)->prestige = 4000; // sqrt(4) x 20 - 10
    EXPECT_EQ(rumourPrestigeLoss(spreader, target), 30);
    // Without prestige the formula would give 0 - 10 = -10; the loss is held at 1 or more.
    leader(0)->prestige = 0;
    EXPECT_EQ(rumourPrestigeLoss(spreader, target), 1);
    EXPECT_EQ(rumourMoneyCost(), 250);
    EXPECT_FLOAT_EQ(rumourRelationLoss(spreader, target), 2.0f);
    EXPECT_EQ(unionMoneyCost(), 1000);
    EXPECT_EQ(intrigueMoneyCost(spreader), 200);
    EXPECT_FLOAT_EQ(diplomacySure(), 1.0f);
}

TEST_F(DiplomacyChancesTest, RebellionNeedsABigCampAndAFarCity)
{
    // Camp 0 holds two cities: never a rebellion.
    EXPECT_EQ(getRebellionRate(city(2)), 0.0f);
    EXPECT_EQ(getRebellionRate(city(1)), 0.0f); // a capital
    EXPECT_EQ(getRebellionRate(nullptr), 0.0f);
}

TEST_F(DiplomacyChancesTest, WorthAndRansom)
{
    CGeneral* captive = fresh(40);
    captive->exp = 800;
    const float worth = generalWorth(captive);
    // 810 is the result with aptitudes of 0, hence a lower bound and not an exact value.
    EXPECT_GE(worth, 810.0f);                                                   // (aptitudes + 400) x 2 + 10
    EXPECT_EQ(getRansomRate(officer(3), camp(0), 0, 0, 0, 0, {captive}), 1.0f); // not the player's envoy
    // An empty list of captives gives 0 although money is offered.
    EXPECT_EQ(getRansomRate(envoy, camp(1), 1000, 0, 0, 0, {}), 0.0f);
    const float cheap = getRansomRate(envoy, camp(1), 100, 0, 0, 0, {captive});
    const float rich = getRansomRate(envoy, camp(1), 100000, 0, 0, 0, {captive});
    EXPECT_GT(rich, cheap);
    EXPECT_EQ(scaleByDiplomacy(captive, 0), 0);
    EXPECT_GE(diplomacyAptitudeFactor(captive), 0.0f);
}

} // namespace
