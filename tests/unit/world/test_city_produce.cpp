/*
 * Checks how a city unlocks its special attributes, how an unlocked one yields produce items, and
 * how garrison strength is reckoned. The fixture works on one row of the shared attribute table:
 * SetUp saves and blanks it, a test writes the conditions or items it needs through record(), and
 * TearDown puts the saved row back. Chance is controlled by setting the random state before a
 * call.
 */
#include "FakeStoreItems.h"
#include "WorldFixture.h"

#include "world/CitySpecialAttribute.h"
#include "common/GameRandom.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <cmath>
#include <string>

namespace {

constexpr int kAttribute = 250;

class CityProduceTest : public WorldFixture {
protected:
    FakeStoreItems store;
    TCitySpecialAttribute saved;

    void SetUp() override
    {
        WorldFixture::SetUp();
        saved = record();
        // A blank row carries no condition, so the attribute unlocks at the first check unless the
        // test adds one.
        record() = TCitySpecialAttribute{};
        record().id = kAttribute;
        // The list belongs to the shared camp manager, and a test below counts its entries from
        // zero.
        CCampManager::getInstance()->itemsFoundThisMonth.clear();
    }
    void TearDown() override
    {
        // The row is part of a table that other tests read too, so it must be restored even though
        // the world is rebuilt.
        record() = saved;
        WorldFixture::TearDown();
    }

    static TCitySpecialAttribute& record()
    {
        // The table is handed out as const, but the tests have to change a row in place for the
        // city code to see it. The row must exist, because the result of find() is used at once.
        auto& table = const_cast<CCitySpecialAttributeTable&>(getCitySpecialAttributeTable());
        return *table.find(kAttribute);
    }

    // City id with the attribute in its first slot, switched off.
    CCity* cityWithAttribute(int id)
    {
        CCity* c = city(id);
        c->staticSpecialAttributes[0] = kAttribute;
        c->specialattributes[0] = 0;
        return c;
    }
};

TEST_F(CityProduceTest, TheGeneralConditionHoldsWhenTheSecondNamesNobody)
{
    CCity* c = cityWithAttribute(3);
    record().generalCondition = {officer(5)->getId(), 0}; // the first serves elsewhere
    c->checkSpecialAttributeUnlocks();
    EXPECT_EQ(c->specialattributes[0], 1);
}

TEST_F(CityProduceTest, UnlockConditionsAreEachNeeded)
{
    CCity* c = cityWithAttribute(2);
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers. What they need
        // comes in as arguments.
        void (*set)(TCitySpecialAttribute&, CityProduceTest&);
    } cases[] = {
        {"technology missing",
         [](TCitySpecialAttribute& r, CityProduceTest&) {
             r.techCondition = {7, 0};
         }},
        {"technology out of range",
         [](TCitySpecialAttribute& r, CityProduceTest&) {
             r.techCondition = {500, 0};
         }},
        {"figure too low",
         [](TCitySpecialAttribute& r, CityProduceTest&) {
             r.cityAttributeKind = {0, -1};
             // No city figure in the fixture comes near a million, so the condition fails on its
             // value.
             r.cityAttributeValue = {1000000, 0};
         }},
        {"both generals elsewhere",
         [](TCitySpecialAttribute& r, CityProduceTest&) {
             r.generalCondition = {15, 16};
         }}, // officers of 5, 6
        {"brother city of another camp",
         [](TCitySpecialAttribute& r, CityProduceTest&) {
             // City 1 shares the camp of city 2 and city 4 does not. One foreign city among those
             // named is enough to refuse.
             r.brotherCity = {1, 4, 0, 0};
         }},
    };
    for (const Case& k : cases) {
        // Each case starts from a blank row with the slot switched off, so the condition it sets
        // is the only thing that can hold the unlock back.
        record() = TCitySpecialAttribute{};
        record().id = kAttribute;
        k.set(record(), *this);
        c->specialattributes[0] = 0;
        c->checkSpecialAttributeUnlocks();
        EXPECT_EQ(c->specialattributes[0], 0) << k.name;
    }
    record() = TCitySpecialAttribute{};
    // Of the two generals only the second serves in the city, and that is enough. The brother city
    // condition is met at the same time, so the attribute unlocks.
    record().generalCondition = {officer(5)->getId(), officer(2)->getId()}; // the second serves here
    record().brotherCity = {1, 0, 0, 0};
    c->checkSpecialAttributeUnlocks();
    EXPECT_EQ(c->specialattributes[0], 1);
}

TEST_F(CityProduceTest, AnUnlockedAttributeGivesAProduceItemAndTellsThePlayer)
{
    store.make(70001);
    record().localProductIds = {70001};
    // City 2 is a player city, which is why report lines are expected here and not in the computer
    // city of the next test.
    CCity* c = cityWithAttribute(2);
    c->checkSpecialAttributeUnlocks();
    EXPECT_EQ(camp(0)->getItemCount(70001), 1);
    const auto& lines = CReportLog::getInstance()->lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].kind, 6);
    EXPECT_EQ(lines[1].kind, 1);
    EXPECT_EQ(lines[1].city, nullptr);
    EXPECT_EQ(CCampManager::getInstance()->itemsFoundThisMonth.size(), 1u);
}

TEST_F(CityProduceTest, ProduceIsFoundBelowRateTimesSupportAndLevel)
{
    store.make(70002);
    record().localProductIds = {70002};
    record().rate = 0.1;
    CCity* c = cityWithAttribute(3); // a computer city: no report
    c->specialattributes[0] = 1;
    c->dim = 3;
    c->support = 900;
    // At level 3 with support 900 the rate 0.1 is multiplied by 1.5, so a draw below 0.15 finds
    // the item. The product is taken in float, because a double could decide differently for a
    // draw right at the limit.
    const float threshold = 0.1f * 1.5f;
    int found = 0, missed = 0;
    for (std::uint32_t state = 1; state < 400; ++state) {
        // The number is drawn once to learn the outcome, then the state is set back so that
        // findProduce() draws the very same number.
        setRandomState(state);
        const bool expected = randomUnit() < threshold;
        setRandomState(state);
        // Items pile up in the camp over the loop, so each round compares with the count just
        // before it.
        const int before = camp(1)->getItemCount(70002);
        c->findProduce();
        EXPECT_EQ(camp(1)->getItemCount(70002) - before, expected ? 1 : 0) << "state " << state;
        (expected ? found : missed)++;
    }
    // Both outcomes must have occurred, or the loop would have tested only one side of the
    // threshold.
    EXPECT_GT(found, 0);
    EXPECT_GT(missed, 0);
}

TEST_F(CityProduceTest, ASlotDrawsItsNumberEvenWhenSwitchedOff)
{
    CCity* c = cityWithAttribute(3);
    setRandomState(77);
    // The slot is off, yet the random state must move on by exactly one draw. Later random events
    // then do not depend on whether the attribute is unlocked.
    c->findProduce();
    const std::uint32_t after = randomState();
    setRandomState(77);
    randomUnit();
    EXPECT_EQ(randomState(), after);
}

TEST_F(CityProduceTest, TheSpecialAttributeChecksRunOverTheCityTable)
{
    CCity* c = cityWithAttribute(4);
    CCityManager::getInstance()->runSpecialAttributeChecks();
    EXPECT_EQ(c->specialattributes[0], 1);
}

TEST_F(CityProduceTest, GarrisonStrengthSumsTheSlotsWithSoldiers)
{
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    int closeType = 0;
    // Stops at the first type of Class 1. The limit takes the smaller of the two counts, since the
    // number is used both as an army type and as a garrison slot. A result of 0 means that none
    // was found.
    for (int n = 1; n < std::min(types->count(), CCity::kSlotCount) && !closeType; ++n)
        if (types->getArmyType(n) && types->getArmyType(n)->Class == 1)
            closeType = n;
    if (closeType == 0)
        GTEST_SKIP() << "no close-combat army type in the sample table";
    const CArmyType* type = types->getArmyType(closeType);
    CCity* c = city(5);
    CArmyUnit& unit = c->getArmySlot(closeType);
    unit.armyType = closeType;
    unit.soldiers = 2000;
    const float a = static_cast<float>(type->ShortAttack), d = static_cast<float>(type->ShortDefense);
    // With attack 10 and defence 10, for example, 2000 soldiers would give (100 + 100) x 2000 /
    // 10000 = 40. The fraction is cut off only at the end.
    EXPECT_EQ(c->getGarrisonStrength(), static_cast<int>((a * a + d * d) * 2000.0f / 10000.0f));
    unit.general = officer(5);
    // A commander whose abilities are all 0 leaves a tenth of the strength, so the 40 of that
    // example would become 4.
    for (int n = 0; n < 30; ++n)
        officer(5)->ability[n] = 0;
    EXPECT_EQ(c->getGarrisonStrength(), static_cast<int>((a * a + d * d) * 2000.0f / 10000.0f * 0.1f));
    // The slot still has its commander and army type, but without soldiers it adds nothing.
    unit.soldiers = 0;
    EXPECT_EQ(c->getGarrisonStrength(), 0);
}

} // namespace
