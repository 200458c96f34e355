// The edit pages' orders over the small world: a relation set by state and value, bounded as the records keep
// it; every pair touched since opening taken back, whichever camp was edited; technologies written only where
// listed; a save marks the campaign as edited.
#include "WorldFixture.h"

#include "editor/CityBackups.h"
#include "editor/RelationBackups.h"
#include "game/orders/CampaignEdits.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCampRelationManager.h"
#include "world/CampaignInPlay.h"

#include <climits>

namespace {

class CampaignEditOrders : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        relations = CCampRelationManager::getInstance();
        // The mark is global state; it is cleared before and after each test so that a save in one
        // can't satisfy or spoil a check in another.
        setAchievementsOff(0);
    }
    void TearDown() override
    {
        setAchievementsOff(0);
        WorldFixture::TearDown();
    }
    CCampRelationManager* relations = nullptr;
};

TEST_F(CampaignEditOrders, ARelationEditSetsTheStateAndKeepsValueAndMonthsWithinTheirBounds)
{
    struct Case {
        const char* what;
        int startMonths;
        int value;
        orders::AllianceChoice alliance;
        int months;
        int wantValue;
        int wantMonths;
    };
    using orders::AllianceChoice;
    // The months asked for matter only when the choice is allied. Hostile ignores the 5 and stores
    // -3, neutral ignores the 9 and stores 0, and a kept state leaves the 7 months alone although
    // 0 is passed. Allied raises anything below one month to 1 and cuts INT_MAX down to the edit
    // maximum. The value is held to -100..100 whatever the choice.
    const Case cases[] = {
        {"allied for 5 months confirmed untouched", 5, 30, AllianceChoice::kAllied, 5, 30, 5},
        {"hostile", 5, 30, AllianceChoice::kHostile, 5, 30, -3},
        {"neutral", -3, -20, AllianceChoice::kNeutral, 9, -20, 0},
        {"kept state", 7, 10, AllianceChoice::kKeep, 0, 10, 7},
        {"value above the records' bound", 0, INT_MAX, AllianceChoice::kKeep, 0, 100, 0},
        {"value below the records' bound", 0, INT_MIN, AllianceChoice::kKeep, 0, -100, 0},
        {"allied with no months is a month", 0, 0, AllianceChoice::kAllied, 0, 0, 1},
        {"allied with a negative count is a month", 0, 0, AllianceChoice::kAllied, INT_MIN, 0, 1},
        {"allied at an int's limit", 0, 0, AllianceChoice::kAllied, INT_MAX, 0, orders::kEditedAllianceMonthsMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Months are set anew for each row because a kept state depends on them; the value needs
        // no reset, since each edit writes it.
        relations->setAllianceMonths(camp(0), camp(1), c.startMonths);
        orders::editCampRelation({camp(0), camp(1), c.value, c.alliance, c.months});
        EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), c.wantValue);
        EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), c.wantMonths);
        // The months must read the same from either camp, so an edit has to reach both directions.
        EXPECT_EQ(relations->getAllianceMonths(camp(1), camp(0)), c.wantMonths) << "both cells";
    }
    // A camp paired with itself and a missing second camp are both ignored.
    orders::editCampRelation({camp(0), camp(0), 50, AllianceChoice::kAllied, 4});
    orders::editCampRelation({camp(0), nullptr, 50, AllianceChoice::kAllied, 4});
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(2)), 0) << "no pair, nothing changed";
    // Marking the campaign as edited is left to saveCampEdits, so a relation edit that is later
    // discarded leaves no mark.
    EXPECT_EQ(achievementsOff(), 0) << "a relation edit alone is not a stored edit";
}

TEST_F(CampaignEditOrders, TheMonthsSliderAlliesAtOnceForItsValuePlusOne)
{
    // The slider starts at 0, which must still mean one month, so position 4 stands for 5 months.
    const int slider = 4;
    orders::setEditedAllianceMonths(camp(0), camp(2), slider + 1);
    // State 0 means allied here, not the absence of a relation.
    EXPECT_EQ(relations->getAllianceState(camp(0), camp(2)), 0) << "allied";
    EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(2)), 5);
}

TEST_F(CampaignEditOrders, ARestoreTakesBackEveryPairKeptSinceOpeningAlsoOfACampEditedBefore)
{
    CRelationBackups backups;
    // The pair 0-1 starts with values other than zero, so a restore that merely cleared relations
    // would fail.
    relations->setAllianceMonths(camp(0), camp(1), 5);
    relations->setRelationValue(camp(0), camp(1), 40);
    // Camp 0 edited first: its pairs kept, then changed.
    backups.keepAll(orders::currentCampRelations(camp(0)));
    // Edits must come after keepAll, because the backup holds whatever the relation is at the time
    // of the call.
    orders::editCampRelation({camp(0), camp(1), -60, orders::AllianceChoice::kHostile, 0});
    orders::editCampRelation({camp(0), camp(2), 70, orders::AllianceChoice::kAllied, 3});
    // Camp 1 selected next: its pair with camp 0 is kept already and keeps the values before any edit.
    backups.keepAll(orders::currentCampRelations(camp(1)));
    // Camp 0 brought in 0-1 and 0-2. Camp 1 has 0-1 and 1-2, but 0-1 is already kept, so only 1-2
    // is added. Keeping 0-1 again would record the hostile -60 in place of the original 40.
    EXPECT_EQ(backups.entries().size(), 3u) << "pairs 0-1, 0-2 and 1-2, each once";
    orders::editCampRelation({camp(1), camp(2), -10, orders::AllianceChoice::kHostile, 0});
    // This changes the pair 0-1 a second time, named from the other side; the restore must still
    // reach back past both edits.
    orders::editCampRelation({camp(1), camp(0), 0, orders::AllianceChoice::kNeutral, 0});

    // The entries hold pairs of both edited camps, so one call undoes everything, not just the
    // edits of the camp selected last.
    orders::restoreCampRelations(backups.entries());
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), 40);
    EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), 5);
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(2)), 0);
    EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(2)), 0);
    EXPECT_EQ(relations->getRelationValue(camp(1), camp(2)), 0);
    EXPECT_EQ(relations->getAllianceMonths(camp(2), camp(1)), 0);
    EXPECT_EQ(achievementsOff(), 0) << "a discard stores nothing";
}

TEST_F(CampaignEditOrders, ABackupKeepsAPairOnceInEitherOrderAndNeverACampWithItself)
{
    CRelationBackups backups;
    EXPECT_TRUE(backups.keep(1, 2, 10, 3));
    // The pair 2-1 is the same as 1-2, so the call is refused and the first values, 10 and 3,
    // stay.
    EXPECT_FALSE(backups.keep(2, 1, 99, 9));
    EXPECT_FALSE(backups.keep(4, 4, 0, 0));
    ASSERT_EQ(backups.entries().size(), 1u);
    EXPECT_EQ(backups.entries()[0].value, 10);
    EXPECT_TRUE(backups.has(2, 1));
    backups.clear();
    EXPECT_TRUE(backups.empty());
}

TEST_F(CampaignEditOrders, ASaveWritesOnlyListedTechnologiesAndMarksTheCampaignEvenWithoutAChange)
{
    CCamp* edited = camp(0);
    // All flags start at 0, so any flag found set later was written by this test.
    for (int tech = 0; tech < CCamp::kTechCount; ++tech)
        edited->setTech(tech, 0);
    edited->setTech(7, 1);
    // An empty list stands for a save in which no technology was touched; it still has to set the
    // mark.
    orders::saveCampEdits({edited, {}});
    EXPECT_EQ(achievementsOff(), 1) << "relations only still marks the campaign";
    setAchievementsOff(0);

    // Valid technologies run from 1 to kTechCount - 1. The entries 0, -1 and kTechCount are
    // skipped one by one, without rejecting the list, so 3 is still set and 7 cleared.
    orders::saveCampEdits({edited, {{3, true}, {7, false}, {0, true}, {-1, true}, {CCamp::kTechCount, true}}});
    EXPECT_EQ(edited->hasTech(3), 1);
    EXPECT_EQ(edited->hasTech(7), 0);
    EXPECT_EQ(edited->hasTech(0), 0) << "the defaults row is no technology";
    EXPECT_EQ(edited->hasTech(9), 0) << "unlisted technologies keep their flags";
    EXPECT_EQ(achievementsOff(), 1);
    setAchievementsOff(0);
    // Without a camp the call must return before it sets the mark.
    orders::saveCampEdits({nullptr, {{3, true}}});
    EXPECT_EQ(achievementsOff(), 0) << "no camp, nothing stored";
}

TEST_F(CampaignEditOrders, ACityValueEditTakesOnlyWhatThePageAllowsAndChangesNothingElse)
{
    using orders::CityValue;
    CCity* c = city(1);
    c->setPeople(50000);
    struct Case {
        const char* what;
        CityValue value;
        int amount;
        bool changed;
        int want;
    };
    // The limit for agriculture depends on the city, so it is read from the city instead of being
    // written as a number.
    const int maxAgri = c->getMaxAgriculture();
    // The rows build on each other, because the city isn't reset between them. People go from
    // 50000 to 10000 and then to 20000, so the refused 1000001 must leave 20000. The food and
    // defence rows expect what the city held when the table was built, as no row changes those
    // two.
    const Case cases[] = {
        {"people 5,000 is below the minimum", CityValue::kPeople, 5000, false, 50000},
        {"people at the minimum", CityValue::kPeople, 10000, true, 10000},
        {"people 20,000", CityValue::kPeople, 20000, true, 20000},
        {"people past 1,000,000", CityValue::kPeople, 1000001, false, 20000},
        {"the same people again", CityValue::kPeople, 20000, false, 20000},
        {"money at the store's top", CityValue::kMoney, 99999999, true, 99999999},
        {"negative money", CityValue::kMoney, -1, false, 99999999},
        {"food past the top", CityValue::kFood, INT_MAX, false, c->getFood()},
        {"agriculture at the level's maximum", CityValue::kAgriculture, maxAgri, true, maxAgri},
        {"agriculture past it", CityValue::kAgriculture, maxAgri + 1, false, maxAgri},
        {"support 1,000", CityValue::kSupport, 1000, true, 1000},
        {"support past 1,000", CityValue::kSupport, 1001, false, 1000},
        {"defence below 0", CityValue::kDefence, INT_MIN, false, c->getDefence()},
    };
    for (const Case& e : cases) {
        SCOPED_TRACE(e.what);
        // The result tells whether the stored number changed, not whether the amount was allowed:
        // entering 20000 again is within the range and still gives false.
        EXPECT_EQ(orders::editCityValue(c, e.value, e.amount), e.changed);
        EXPECT_EQ(orders::editedCityValue(*c, e.value), e.want);
    }
    EXPECT_EQ(city(2)->getPeople(), 0) << "another city untouched";
    EXPECT_FALSE(orders::editCityValue(nullptr, CityValue::kPeople, 20000));
    EXPECT_EQ(achievementsOff(), 0) << "an edit is stored by the page's save";
}

TEST_F(CampaignEditOrders, TheArmyTypeTableOffersNoSpecialType)
{
    // Ids outside the table, such as -1, are refused in the same way as special types.
    for (int type : {0, 10, 11, 12, 20, 21, 22, 23, 24, 30, 32, -1})
        EXPECT_FALSE(orders::isEditableArmyType(type)) << type;
    for (int type : {1, 9, 13, 19, 25, 29, 31})
        EXPECT_TRUE(orders::isEditableArmyType(type)) << type;
}

TEST_F(CampaignEditOrders, AGarrisonEditWritesMovesAndDeletesSlotsWithinThePageRanges)
{
    CCity* c = city(1);
    using orders::TGarrisonArmyEdit;
    // The fields are type, soldiers, wounded, experience and morale. The type is also the slot
    // number, so a city holds at most one army of each type.
    ASSERT_TRUE(orders::writeGarrisonArmy(c, TGarrisonArmyEdit{3, 1000, 0, 30, 30}));
    EXPECT_EQ(c->getArmySlot(3).soldiers, 1000);
    EXPECT_EQ(c->getArmySlot(3).armyType, 3);

    // Without a source type the edit counts as a new army. It overwrites the slot instead of
    // adding to it, so the result is 5000 soldiers, not 6000.
    ASSERT_TRUE(orders::writeGarrisonArmy(c, TGarrisonArmyEdit{3, 5000, 200, 400, 90})) << "a new army replaces";
    EXPECT_EQ(c->getArmySlot(3).soldiers, 5000);
    EXPECT_EQ(c->getArmySlot(3).morale, 90);

    // The last argument names the slot the army comes from. The army moves to slot 5 with all its
    // numbers, and slot 3 is emptied.
    ASSERT_TRUE(orders::writeGarrisonArmy(c, TGarrisonArmyEdit{5, 5000, 200, 400, 90}, 3)) << "a change of type";
    EXPECT_EQ(c->getArmySlot(5).soldiers, 5000);
    EXPECT_EQ(c->getArmySlot(5).exp, 400);
    // A slot left by a move keeps experience and morale at 30, the lowest values the page accepts,
    // whereas a deleted slot goes down to 0 in both.
    const CArmyUnit& left = c->getArmySlot(3);
    EXPECT_EQ(left.soldiers, 0);
    EXPECT_EQ(left.wounded, 0);
    EXPECT_EQ(left.exp, 30);
    EXPECT_EQ(left.morale, 30);

    ASSERT_TRUE(orders::deleteGarrisonArmy(c, 5));
    const CArmyUnit& deleted = c->getArmySlot(5);
    EXPECT_EQ(deleted.soldiers + deleted.wounded + deleted.exp + deleted.morale, 0) << "deleting leaves 0 and 0";

    struct Case {
        const char* what;
        TGarrisonArmyEdit army;
        int fromType;
    };
    // Each row breaks one rule while its other numbers are valid, so a refusal points to that
    // rule. The last number is the source type: 0 for a new army, 4 for a change of type from slot
    // 4, and 40 for a source that doesn't exist.
    const Case refused[] = {
        {"no type", {0, 1000, 0, 30, 30}, 0},
        {"a slot past the garrison", {32, 1000, 0, 30, 30}, 0},
        {"a new army of a special type", {10, 1000, 0, 30, 30}, 0},
        {"retyped to a special type", {24, 1000, 0, 30, 30}, 4},
        {"moved from outside the garrison", {4, 1000, 0, 30, 30}, 40},
        {"soldiers below 1,000", {4, 999, 0, 30, 30}, 0},
        {"soldiers past 50,000", {4, 50001, 0, 30, 30}, 0},
        {"negative wounded", {4, 1000, -1, 30, 30}, 0},
        {"experience below 30", {4, 1000, 0, 29, 30}, 0},
        {"experience past 999", {4, 1000, 0, 1000, 30}, 0},
        {"morale past 100", {4, 1000, 0, 30, 101}, 0},
        {"morale at an int's limit", {4, 1000, 0, 30, INT_MIN}, 0},
    };
    for (const Case& e : refused) {
        SCOPED_TRACE(e.what);
        EXPECT_FALSE(orders::writeGarrisonArmy(c, e.army, e.fromType));
        EXPECT_EQ(c->getArmySlot(4).soldiers, 0);
    }
    EXPECT_EQ(c->getArmySlot(3).soldiers, 0) << "a refused move leaves the old slot";

    // The army is put into the slot directly, because writing it as a new army of a special type
    // would be refused.
    c->getArmySlot(10).armyType = 10;
    c->getArmySlot(10).soldiers = 2000;
    EXPECT_TRUE(orders::writeGarrisonArmy(c, TGarrisonArmyEdit{10, 3000, 0, 30, 30}, 10))
        << "an army the city holds keeps its special type";
    EXPECT_EQ(c->getArmySlot(10).soldiers, 3000);
    c->getArmySlot(11).armyType = 11;
    // 87359 soldiers and morale 819 lie beyond the page's limits of 50000 and 100. Each number is
    // judged by itself: one equal to the stored number passes, a changed one must be in range. So
    // the new 500 wounded are accepted next to the two oversized numbers, while 87360 soldiers are
    // refused for being one more than stored.
    c->getArmySlot(11).soldiers = 87359;
    c->getArmySlot(11).morale = 819;
    c->getArmySlot(11).exp = 31;
    EXPECT_TRUE(orders::writeGarrisonArmy(c, TGarrisonArmyEdit{11, 87359, 500, 31, 819}, 11))
        << "numbers the rules took past the page's ranges stay when left as they were";
    EXPECT_EQ(c->getArmySlot(11).wounded, 500);
    EXPECT_FALSE(orders::writeGarrisonArmy(c, TGarrisonArmyEdit{11, 87360, 500, 31, 819}, 11))
        << "a typed number keeps the page's range";
    // With no source type there is no stored army to compare with, so the same numbers now face
    // the normal limits.
    EXPECT_FALSE(orders::writeGarrisonArmy(c, TGarrisonArmyEdit{13, 87359, 500, 31, 819}))
        << "a new army has no numbers of its own to keep";
    EXPECT_FALSE(orders::deleteGarrisonArmy(c, 0));
    EXPECT_FALSE(orders::writeGarrisonArmy(nullptr, TGarrisonArmyEdit{3, 1000, 0, 30, 30}));
}

TEST_F(CampaignEditOrders, ADiscardRestoresEveryCityShownSinceOpeningAlsoOneEditedBefore)
{
    using orders::CityValue;
    CCity* first = city(1);
    CCity* second = city(2);
    first->setPeople(30000);
    // Experience 50 and morale 60 differ from the 30 that a moved army leaves behind, which shows
    // whether the restore brings back the whole slot.
    first->getArmySlot(2).armyType = 2;
    first->getArmySlot(2).soldiers = 4000;
    first->getArmySlot(2).exp = 50;
    first->getArmySlot(2).morale = 60;
    second->setMoney(700);

    CCityBackups backups;
    // A city must be kept before its first edit, since the backup copies its state at that moment.
    ASSERT_TRUE(backups.keep(*first));
    orders::editCityValue(first, CityValue::kPeople, 20000);
    orders::writeGarrisonArmy(first, {7, 2000, 0, 30, 30});
    // The army of slot 2 moves to slot 9, so the restore has to refill one slot and empty the
    // other.
    orders::writeGarrisonArmy(first, {9, 4000, 0, 50, 60}, 2);
    ASSERT_TRUE(backups.keep(*second));
    orders::editCityValue(second, CityValue::kMoney, 9000);
    // Taking a new record here would store the edited 20000 people, and the restore would then
    // bring back the edit.
    EXPECT_FALSE(backups.keep(*first)) << "shown again: its first record stays";
    orders::deleteGarrisonArmy(first, 7);

    // Both cities are restored, although the second was the last one newly kept.
    backups.restoreAll();
    EXPECT_EQ(first->getPeople(), 30000);
    EXPECT_EQ(second->getMoney(), 700);
    EXPECT_EQ(first->getArmySlot(2).soldiers, 4000);
    EXPECT_EQ(first->getArmySlot(2).exp, 50);
    EXPECT_EQ(first->getArmySlot(2).morale, 60);
    // Slots 7 and 9 were empty when the city was kept, so the armies added since must go.
    EXPECT_EQ(first->getArmySlot(7).soldiers, 0);
    EXPECT_EQ(first->getArmySlot(9).soldiers, 0);
    EXPECT_EQ(achievementsOff(), 0) << "a discard stores no edit";
}

} // namespace
