/*
 * Checks the questions a city answers about itself: its best idle officer, what its garrison
 * costs, whether there is fighting, who lives there and what it may recruit. The tests arrange
 * officers, army slots and works by hand and then compare the answers. giveWork() sets up an
 * officer's own work, and marches of the month are also put into campaignInPlay().works where a
 * query reads that list. TearDown undoes the changes to state shared beyond the world.
 */
#include "WorldFixture.h"

#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/GuideMode.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

class CityQueriesTest : public WorldFixture {
protected:
    void TearDown() override
    {
        // The list holds pointers to works that belong to the fixture's generals, so it is emptied
        // before the world is taken down.
        campaignInPlay().works.clear();
        // The garrison test overwrites costs in the shared army type table, and later tests need
        // the values from the file.
        CArmyTypeManager::getInstance()->restoreFileValues();
        guideMode = guideRunning = false;
        WorldFixture::TearDown();
    }

    // Gives the general a work of that type (and the march fields a fight work carries).
    static CWork* giveWork(CGeneral* g, int type, CCity* target = nullptr, int state = 0, int attackStage = 0)
    {
        CWork* w = g->getWork();
        w->type = type;
        w->noteTypeChanged();
        // The remaining march fields are always written, with their defaults if the caller names
        // none, so nothing from an earlier work of the same general carries over.
        w->state = state;
        w->targetCity = target;
        w->attackStage = attackStage;
        return w;
    }
};

TEST_F(CityQueriesTest, BestIdleOfficerLeavesOutTheSatrapAndBusyOfficers)
{
    CCity* c = city(2); // officer 12 is its satrap
    CGeneral* satrap = officer(2);
    ASSERT_EQ(c->getSatrap(), satrap);
    CGeneral* a = general(40);
    CGeneral* b = general(41);
    CGeneral* busy = general(42);
    c->addOfficer(a);
    c->addOfficer(b);
    c->addOfficer(busy);
    constexpr int kAbility = 3;
    satrap->ability[kAbility] = 90;
    a->ability[kAbility] = 60;
    b->ability[kAbility] = 60; // a tie: the first met wins
    busy->ability[kAbility] = 80;
    // Type 0 already is a work, so this officer is out although his 80 beats the 60 of the others.
    // It is -1 that takes a work away, as in the fighting test below.
    giveWork(busy, 0);
    EXPECT_EQ(c->findBestIdleOfficer(kAbility), a);
    // The second query also looks at the satrap, who is idle and leads with 90.
    EXPECT_EQ(c->findBestIdleOfficerAny(kAbility), satrap);

    // Nobody with the ability above 0: none at all.
    for (CGeneral* g : {satrap, a, b, busy})
        g->ability[kAbility] = 0;
    EXPECT_EQ(c->findBestIdleOfficer(kAbility), nullptr);
    EXPECT_EQ(c->findBestIdleOfficerAny(kAbility), nullptr);
}

TEST_F(CityQueriesTest, GarrisonCostsCutTheRunningSumSlotBySlot)
{
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    ASSERT_GT(types->count(), 3);
    // All costs go to 0 first, so only the two types priced below can add to the sums.
    for (int n = 1; n < types->count(); ++n) {
        types->getArmyType(n)->CityCost = 0;
        types->getArmyType(n)->CityMoneyCost = 0;
    }
    types->getArmyType(1)->CityCost = 0.35f;
    types->getArmyType(1)->CityMoneyCost = 0.1f;
    types->getArmyType(3)->CityCost = 0.35f;
    CCity* c = city(3);
    c->getArmySlot(1).soldiers = 3; // 1.05 -> 1
    c->getArmySlot(3).soldiers = 3; // 1 + 1.05 -> 2
    EXPECT_EQ(c->getGarrisonCityCost(), 2);
    c->getArmySlot(1).soldiers = 2; // 0.7 -> 0
    c->getArmySlot(3).soldiers = 2; // 0 + 0.7 -> 0, where the whole sum 1.4 would give 1
    EXPECT_EQ(c->getGarrisonCityCost(), 0);
    // 1000 soldiers at 0.1 make 100. The two soldiers left in slot 3 cost no money.
    c->getArmySlot(1).soldiers = 1000;
    EXPECT_EQ(c->getGarrisonMoneyCost(), 100);
    // The pass that also counts the troops gives each figure as its own query does, a slot of an army type
    // the table lacks and one the battle map took below zero among them.
    c->getArmySlot(5).soldiers = 40;
    // This army type lies beyond the table, so it has no cost to look up, but its 40 soldiers
    // still count as troops.
    c->getArmySlot(5).armyType = types->count() + 7;
    c->getArmySlot(6).soldiers = -3;
    // The figures start at -1, so one that getGarrisonCosts() failed to write would show up.
    int food = -1, money = -1, troops = -1;
    c->getGarrisonCosts(food, money, troops);
    EXPECT_EQ(food, c->getGarrisonCityCost());
    EXPECT_EQ(money, c->getGarrisonMoneyCost());
    EXPECT_EQ(troops, c->getTotalTroops());
    EXPECT_EQ(troops, 1000 + 2 + 40 - 3);
}

TEST_F(CityQueriesTest, StrongArmyTypeIsTheFirstSlotAboveAThousand)
{
    CCity* c = city(4);
    EXPECT_EQ(c->findStrongArmyType(), nullptr);
    c->getArmySlot(31).soldiers = 5000; // slot 31 is not looked at
    c->getArmySlot(9).soldiers = 1000;  // not above 1000
    EXPECT_EQ(c->findStrongArmyType(), nullptr);
    c->getArmySlot(12).soldiers = 1001;
    // The larger force stands in a later slot: slot 12 wins by its place, not by its size.
    c->getArmySlot(20).soldiers = 9000;
    ASSERT_NE(c->findStrongArmyType(), nullptr);
    EXPECT_EQ(c->findStrongArmyType(), CArmyTypeManager::getInstance()->getArmyType(12));
}

TEST_F(CityQueriesTest, FightingHere)
{
    CCity* c = city(3);
    EXPECT_FALSE(c->isFightingHere());
    giveWork(officer(3), 7);
    EXPECT_TRUE(c->isFightingHere()) << "a reinforcement leaves from here";
    // Type -1 takes the reinforcement away, so the next answer rests on the march alone.
    giveWork(officer(3), -1);

    // A march of the month aimed at this city.
    CWork* march = giveWork(officer(5), 6, c);
    campaignInPlay().works.push_back(march);
    EXPECT_TRUE(c->isFightingHere());
    // The work stays in the list with the same target, and only its type changes.
    march->type = 7; // only marches of type 6 in the list count
    EXPECT_FALSE(c->isFightingHere());
}

TEST_F(CityQueriesTest, Cities127To130AlsoSeeMarchesOutsideTheMonthList)
{
    CCity* special = addExtraCity(128, 40, 9);
    CCity* plain = city(4);
    // Neither march is put into the month's list, so they can only be found through the officers'
    // own works. That wider search is made for city 128 but not for city 4.
    giveWork(officer(1), 6, special);
    giveWork(officer(2), 6, plain);
    EXPECT_TRUE(special->isFightingHere());
    EXPECT_FALSE(plain->isFightingHere()) << "only the month's list counts for other cities";
    officer(1)->getWork()->state = 3; // returning
    EXPECT_FALSE(special->isFightingHere());
}

TEST_F(CityQueriesTest, QuietForAttack)
{
    CCity* c = city(5);
    EXPECT_TRUE(c->isQuietForAttack());
    c->setSiege(1);
    EXPECT_FALSE(c->isQuietForAttack());
    c->setSiege(0);
    // This is a march going out from city 5 against city 4, so a city is also not quiet while its
    // own force attacks elsewhere. Stage 3 counts and stage 2 does not, and state 3 means the
    // force is on its way back.
    CWork* w = giveWork(officer(5), 6, city(4), 0, 3);
    EXPECT_FALSE(c->isQuietForAttack()) << "a march of this city stands at the walls";
    w->state = 3;
    EXPECT_TRUE(c->isQuietForAttack()) << "on its way back it does not count";
    w->state = 0;
    w->attackStage = 2;
    EXPECT_TRUE(c->isQuietForAttack());
}

TEST_F(CityQueriesTest, ModifiedDevelopmentNeedsADevelopmentWork)
{
    CCity* c = city(6);
    CWork* w = giveWork(officer(6), 2);
    EXPECT_FALSE(c->hasModifiedDevelopment());
    w->dayModified = 1;
    EXPECT_TRUE(c->hasModifiedDevelopment());
    // The mark of a modified day stays set, so it is the change from type 2 to type 5 alone that
    // turns the answer.
    w->type = 5;
    EXPECT_FALSE(c->hasModifiedDevelopment());
}

TEST_F(CityQueriesTest, OfficersAndChildrenTakesOnlyTheChildrenWhoLiveInTheCity)
{
    struct Case {
        int id;
        int birth;
        int state;
        bool hasCamp;
        bool livesHere;
        bool listed;
    };
    // The fixture's year is 200.
    const Case cases[] = {
        {60, 195, CGeneral::kChild, true, true, true},     {61, 185, CGeneral::kNotAppeared, true, true, true},
        {62, 196, CGeneral::kChild, true, true, false},    {63, 184, CGeneral::kChild, true, true, false},
        {64, 190, CGeneral::kFree, true, true, false},     {65, 190, CGeneral::kChild, false, true, false},
        {8001, 190, CGeneral::kChild, true, true, false},  {66, 195, CGeneral::kChild, true, false, false},
        {67, 185, CGeneral::kNotAppeared, true, false, false},
    };
    // In year 200 the ages 5 (id 60) and 15 (id 61) are taken, while 4 (id 62) and 16 (id 63) fall
    // just outside. The other rows each break one rule: state, camp, id or city of residence.
    for (const Case& c : cases) {
        CGeneral* g = general(c.id);
        g->birth = c.birth;
        g->personalstate = c.state;
        // A child of this city's camp who lives in another of its cities is not at hand here either.
        g->city = c.livesHere ? city(1) : city(2);
        g->camp = c.hasCamp ? camp(0) : nullptr;
    }
    std::vector<CGeneral*> list;
    // The four are the leader, the officer and the children 60 and 61.
    EXPECT_EQ(city(1)->collectOfficersAndChildren(list), 4);
    EXPECT_EQ(list[0], leader(0));
    EXPECT_EQ(list[1], officer(1));
    for (const Case& c : cases)
        EXPECT_EQ(std::count(list.begin(), list.end(), CGeneralManager::getInstance()->getGeneral(c.id)),
                  c.listed ? 1 : 0)
            << c.id;
}

TEST_F(CityQueriesTest, FigureheadIsHostedOnlyWhereHeLivesAndWhenPlaced)
{
    CGeneral* figurehead = general(CGeneralManager::kFigureheadId);
    // The general exists in the table from the start, but he belongs to no city until addOfficer()
    // places him.
    EXPECT_FALSE(city(1)->hostsFigurehead()) << "not placed";
    city(1)->addOfficer(figurehead);
    EXPECT_TRUE(city(1)->hostsFigurehead());
    EXPECT_FALSE(city(2)->hostsFigurehead());
    // He still lives in the city; losing the owner alone is enough to change the answer.
    city(1)->setCamp(nullptr);
    EXPECT_FALSE(city(1)->hostsFigurehead()) << "a city without owner";
}

TEST_F(CityQueriesTest, RecruitRightsByTechnologyAndProduce)
{
    CCity* c = city(3);
    c->staticSpecialAttributes[0] = 179; // allows army type 9 while switched on
    // Having the attribute in a slot is not enough. The right comes only when that slot is
    // switched on.
    EXPECT_FALSE(c->canRecruitArmyType(9));
    c->specialattributes[0] = 1;
    EXPECT_TRUE(c->canRecruitArmyType(9));
    EXPECT_TRUE(c->canRecruitArmyType(10));
    EXPECT_FALSE(c->canRecruitArmyType(2));
    // The technology is given to camp 1 because it owns city 3. Technology 27 alone does not open
    // army type 2 until 80 joins it.
    camp(1)->setTech(27, 1);
    EXPECT_FALSE(c->canRecruitArmyType(2)) << "both technologies are needed";
    camp(1)->setTech(80, 1);
    EXPECT_TRUE(c->canRecruitArmyType(2));
}

TEST_F(CityQueriesTest, GuideModeGivesFullIntelligence)
{
    CCity* c = city(4);
    c->intellige = 0;
    EXPECT_EQ(c->getIntelLevel(), 0);
    // The level rises to 3 only in the answer. The stored value stays 0, so the city is as before
    // once the guide ends.
    guideRunning = true;
    EXPECT_EQ(c->getIntelLevel(), 3);
    EXPECT_EQ(c->intellige, 0) << "a query leaves the city as it is";
}

TEST_F(CityQueriesTest, EveryStatisticKindNameExistsInTheShippedTable)
{
    CLanguageManager texts("config/language/language_en.txt");
    int named = 0;
    for (int kind = 0; kind < CCity::kMonthStatKinds; ++kind)
        for (bool expense : {false, true})
            for (int id : {CCity::moneyStatTextId(kind, expense), CCity::foodStatTextId(kind, expense)}) {
                // Id 0 stands for a kind without a text, so there is no name to look up.
                if (id == 0)
                    continue;
                ++named;
                EXPECT_STRNE(texts.getText(static_cast<std::uint32_t>(id)), kNoText) << id;
            }
    // If every id were 0, the loop would pass without checking a single name.
    EXPECT_GT(named, 0);
    // Kinds outside the range, above it or negative, give 0 instead of reading beyond the table.
    EXPECT_EQ(CCity::moneyStatTextId(13, false), 0);
    EXPECT_EQ(CCity::foodStatTextId(-1, true), 0);
}

} // namespace
