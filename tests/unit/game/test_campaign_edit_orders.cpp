// The edit pages' orders over the small world: a relation set by state and value, bounded as the records keep
// it; every pair touched since opening taken back, whichever camp was edited; technologies written only where
// listed; a save marks the campaign as edited.
#include "WorldFixture.h"

#include "editor/RelationBackups.h"
#include "game/orders/CampaignEdits.h"
#include "world/CCamp.h"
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
        relations->setAllianceMonths(camp(0), camp(1), c.startMonths);
        orders::editCampRelation({camp(0), camp(1), c.value, c.alliance, c.months});
        EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), c.wantValue);
        EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), c.wantMonths);
        EXPECT_EQ(relations->getAllianceMonths(camp(1), camp(0)), c.wantMonths) << "both cells";
    }
    orders::editCampRelation({camp(0), camp(0), 50, AllianceChoice::kAllied, 4});
    orders::editCampRelation({camp(0), nullptr, 50, AllianceChoice::kAllied, 4});
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(2)), 0) << "no pair, nothing changed";
    EXPECT_EQ(achievementsOff(), 0) << "a relation edit alone is not a stored edit";
}

TEST_F(CampaignEditOrders, TheMonthsSliderAlliesAtOnceForItsValuePlusOne)
{
    const int slider = 4;
    orders::setEditedAllianceMonths(camp(0), camp(2), slider + 1);
    EXPECT_EQ(relations->getAllianceState(camp(0), camp(2)), 0) << "allied";
    EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(2)), 5);
}

TEST_F(CampaignEditOrders, ARestoreTakesBackEveryPairKeptSinceOpeningAlsoOfACampEditedBefore)
{
    CRelationBackups backups;
    relations->setAllianceMonths(camp(0), camp(1), 5);
    relations->setRelationValue(camp(0), camp(1), 40);
    // Camp 0 edited first: its pairs kept, then changed.
    backups.keepAll(orders::currentCampRelations(camp(0)));
    orders::editCampRelation({camp(0), camp(1), -60, orders::AllianceChoice::kHostile, 0});
    orders::editCampRelation({camp(0), camp(2), 70, orders::AllianceChoice::kAllied, 3});
    // Camp 1 selected next: its pair with camp 0 is kept already and keeps the values before any edit.
    backups.keepAll(orders::currentCampRelations(camp(1)));
    EXPECT_EQ(backups.entries().size(), 3u) << "pairs 0-1, 0-2 and 1-2, each once";
    orders::editCampRelation({camp(1), camp(2), -10, orders::AllianceChoice::kHostile, 0});
    orders::editCampRelation({camp(1), camp(0), 0, orders::AllianceChoice::kNeutral, 0});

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
    for (int tech = 0; tech < CCamp::kTechCount; ++tech)
        edited->setTech(tech, 0);
    edited->setTech(7, 1);
    orders::saveCampEdits({edited, {}});
    EXPECT_EQ(achievementsOff(), 1) << "relations only still marks the campaign";
    setAchievementsOff(0);

    orders::saveCampEdits({edited, {{3, true}, {7, false}, {0, true}, {-1, true}, {CCamp::kTechCount, true}}});
    EXPECT_EQ(edited->hasTech(3), 1);
    EXPECT_EQ(edited->hasTech(7), 0);
    EXPECT_EQ(edited->hasTech(0), 0) << "the defaults row is no technology";
    EXPECT_EQ(edited->hasTech(9), 0) << "unlisted technologies keep their flags";
    EXPECT_EQ(achievementsOff(), 1);
    setAchievementsOff(0);
    orders::saveCampEdits({nullptr, {{3, true}}});
    EXPECT_EQ(achievementsOff(), 0) << "no camp, nothing stored";
}

} // namespace
