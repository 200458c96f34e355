/*
 * Pins down the table that holds, for each pair of camps, a relation value, alliance months,
 * armistice months and a temporary value. A pair shares one state, so tests often write it in one
 * order of camps and read it in the other. The table is driven through what changes it: the
 * setters, an attack, the turn of the month, the removal of a camp, and saving and loading.
 * Clearing the manager does not reset allianceEndedNotice, so a test that looks at the notice sets
 * it to 0 first.
 */
#include "WorldFixture.h"

#include "common/GameRandom.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"

#include <string>

namespace {

class CampRelationTest : public WorldFixture {
protected:
    CCampRelationManager* relations = CCampRelationManager::getInstance();
};

TEST_F(CampRelationTest, LevelByValue)
{
    // The cases sit on both sides of each boundary: 60 is still level 0 and 59 is level 1, then
    // the steps fall at 40, 20, 0 and -20. A lower level is a better relation.
    const std::pair<int, int> cases[] = {{100, 0}, {60, 0},  {59, 1},  {40, 1},  {39, 2},   {20, 2},
                                         {19, 3},  {0, 3},   {-1, 4},  {-20, 4}, {-21, 5}, {-100, 5}};
    for (auto [value, level] : cases) {
        EXPECT_EQ(CCampRelationManager::relationLevelOfValue(value), level) << value;
        relations->setRelationValue(camp(0), camp(1), value);
        // Read with the camps swapped, so the level must not depend on their order.
        EXPECT_EQ(relations->getRelationLevel(camp(1), camp(0)), level) << value;
    }
}

TEST_F(CampRelationTest, UnsetPairAndUnknownCampsReadNeutral)
{
    EXPECT_EQ(relations->getAllianceState(camp(0), camp(1)), 2);
    EXPECT_EQ(relations->getRelationLevel(camp(0), camp(1)), 3);
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), 0);
    EXPECT_FALSE(relations->hasArmistice(camp(0), camp(1)));
    // A missing or neutral partner reads as level 5, the worst, while a pair of real camps with
    // nothing set reads as level 3.
    EXPECT_EQ(relations->getRelationLevel(camp(0), nullptr), 5);
    EXPECT_EQ(relations->getRelationLevel(camp(0), CCampManager::getInstance()->getNeutralCamp()), 5);
    // No expectation follows: the test only needs this call to return.
    relations->setRelationValue(camp(0), nullptr, 50); // ignored
}

TEST_F(CampRelationTest, SettersClampAndWriteBothCells)
{
    // Written as 0 and 2, read as 2 and 0: 150 is held at 100, and below, -250 at -100.
    relations->setRelationValue(camp(0), camp(2), 150);
    EXPECT_EQ(relations->getRelationValue(camp(2), camp(0)), 100);
    relations->setRelationValue(camp(2), camp(0), -250);
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(2)), -100);
    relations->setAllianceMonths(camp(1), camp(2), 12);
    // Months above zero mean state 0, where the unset pair reads 2.
    EXPECT_EQ(relations->getAllianceState(camp(2), camp(1)), 0);
}

TEST_F(CampRelationTest, AttackOnAlliedPairTakesTheAlliedRow)
{
    relations->setAllianceMonths(camp(0), camp(1), 6);
    // A value of 80 without an alliance would cost 150 notoriety and 300 prestige. The expected
    // 250 and 500 show that the alliance is looked at before the value.
    relations->setRelationValue(camp(0), camp(1), 80); // level 0 too: the allied row wins
    leader(0)->prestige = 1000;
    relations->onAttackDeclared(camp(0), camp(1), true);
    EXPECT_EQ(leader(0)->notoriety, 250);
    EXPECT_EQ(leader(0)->prestige, 500);
    // Negative months are the aftermath of a broken alliance; the monthly update counts them back
    // up to 0.
    EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), -3);
    EXPECT_EQ(relations->getRelationValue(camp(1), camp(0)), -40);
}

TEST_F(CampRelationTest, AttackPenaltiesAndNewValues)
{
    struct Case {
        int value;
        int notoriety;
        int prestigeLoss;
        int after;
    };
    // The new value is the lower of -40 and the old value less 20, held at -100: -19 gives -39 and
    // so becomes -40, -35 becomes -55, and -90 stops at -100. Only levels 0 and 1 cost the
    // attacker's leader anything, so 30, at level 2, is free.
    const Case cases[] = {
        {70, 150, 300, -40}, {45, 100, 200, -40}, {30, 0, 0, -40},
        {-19, 0, 0, -40},    {-20, 0, 0, -40},    {-35, 0, 0, -55},
        {-90, 0, 0, -100},
    };
    for (const Case& c : cases) {
        // The same leader and pair serve every case, so penalties and alliance are set back before
        // each attack.
        leader(1)->notoriety = 0;
        leader(1)->prestige = 1000;
        relations->setAllianceMonths(camp(1), camp(2), 0);
        relations->setRelationValue(camp(1), camp(2), c.value);
        relations->onAttackDeclared(camp(1), camp(2), true);
        EXPECT_EQ(leader(1)->notoriety, c.notoriety) << c.value;
        EXPECT_EQ(leader(1)->prestige, 1000 - c.prestigeLoss) << c.value;
        EXPECT_EQ(relations->getRelationValue(camp(1), camp(2)), c.after) << c.value;
    }
}

TEST_F(CampRelationTest, AttackWithoutPenaltyLeavesTheLeaderAlone)
{
    relations->setAllianceMonths(camp(0), camp(1), 6);
    // The last argument governs only the leader's penalty; the alliance is broken either way.
    relations->onAttackDeclared(camp(0), camp(1), false);
    EXPECT_EQ(leader(0)->notoriety, 0);
    EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), -3);
}

TEST_F(CampRelationTest, OneMonthArmisticeEndsWithExactlyOneReport)
{
    // One month runs out in the first update. The pair set to 0 never had an armistice, so it may
    // not report an end, and the second update may not repeat the first report.
    relations->setArmisticeMonths(camp(0), camp(1), 1);
    relations->setArmisticeMonths(camp(0), camp(2), 0);
    relations->monthlyUpdate();
    relations->monthlyUpdate();
    const auto& lines = CReportLog::getInstance()->lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, 4);
    EXPECT_FALSE(lines[0].immediate);
    EXPECT_FALSE(relations->hasArmistice(camp(0), camp(1)));
}

TEST_F(CampRelationTest, MonthsRunOutTowardZero)
{
    // The two counters run in opposite directions: -3 climbs to 0 and 12 falls to 0.
    relations->setAllianceMonths(camp(0), camp(1), -3);
    relations->setAllianceMonths(camp(0), camp(2), 12);
    relations->setTempValue(camp(1), camp(2), 3);
    // Four camps in play, so the end-of-game rules for the last camps stay out of the way.
    CCamp* fourth = CCampManager::getInstance()->createNewCamp(false);
    (void)fourth;
    for (int month = 1; month <= 12; ++month) {
        relations->monthlyUpdate();
        // Looked at in the month it should reach 0, and again after the loop, where a counter that
        // ran on past zero would show.
        if (month == 3) {
            EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), 0);
        }
    }
    EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), 0);
    EXPECT_EQ(relations->getAllianceMonths(camp(2), camp(0)), 0);
    EXPECT_EQ(relations->getTempValue(camp(1), camp(2)), 0);
}

TEST_F(CampRelationTest, DriftMovesTowardZeroAndNeverPastIt)
{
    relations->setRelationValue(camp(0), camp(1), 3);
    relations->setRelationValue(camp(1), camp(2), -4);
    CCamp* fourth = CCampManager::getInstance()->createNewCamp(false);
    (void)fourth;
    for (int month = 0; month < 200; ++month)
        relations->monthlyUpdate();
    // The positive value has to arrive at exactly 0, while for the negative one anything from -1
    // to 1 is accepted.
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), 0);
    EXPECT_GE(relations->getRelationValue(camp(1), camp(2)), -1);
    EXPECT_LE(relations->getRelationValue(camp(1), camp(2)), 1);
}

TEST_F(CampRelationTest, ThreeCampsEndTheComputerCampsAllianceWithoutNotice)
{
    relations->allianceEndedNotice = 0; // the manager's clear leaves an earlier test's notice standing
    relations->setAllianceMonths(camp(1), camp(2), 10);
    relations->setRelationValue(camp(1), camp(2), 50);
    relations->monthlyUpdate();
    // Ordinary running out would leave 9 months. The 0 shows that the alliance was ended by the
    // rule for three remaining camps, which also pulls the value of 50 down to 0 or below.
    EXPECT_EQ(relations->getAllianceMonths(camp(1), camp(2)), 0);
    EXPECT_LE(relations->getRelationValue(camp(1), camp(2)), 0);
    EXPECT_EQ(relations->allianceEndedNotice, 0);
}

TEST_F(CampRelationTest, TwoCampsSetTheNoticeOnlyWhenAnAllianceEnded)
{
    relations->allianceEndedNotice = 0;
    camp(2)->active = 0;
    relations->removeCamp(camp(2));
    // The getter hands out a const reference to the manager's own list, so the cast lets the test
    // shorten the real list and leave two camps in play.
    auto& inPlay = const_cast<std::vector<CCamp*>&>(CCampManager::getInstance()->getCampsInPlay());
    inPlay.pop_back();
    relations->monthlyUpdate();
    EXPECT_EQ(relations->allianceEndedNotice, 0);
    // The same two camps, now allied: the next update ends the alliance at once and this time sets
    // the notice.
    relations->setAllianceMonths(camp(0), camp(1), 5);
    relations->monthlyUpdate();
    EXPECT_EQ(relations->allianceEndedNotice, 1);
    EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), 0);
}

TEST_F(CampRelationTest, RemovingAMiddleCampKeepsEveryOtherPair)
{
    CCamp* fourth = CCampManager::getInstance()->createNewCamp(false);
    // Each pair gets a different number, so a row or column shifted by the removal shows up as a
    // neighbour's value. The 99 belongs to the camp being removed and may not turn up anywhere.
    relations->setRelationValue(camp(0), camp(2), 11);
    relations->setRelationValue(camp(0), fourth, 22);
    relations->setRelationValue(camp(2), fourth, 33);
    relations->setArmisticeMonths(camp(2), fourth, 4);
    relations->setRelationValue(camp(0), camp(1), 99);
    // Called while camp 1 still stands in the list of camps in play; its entry there goes
    // afterwards. The camps behind it then move up one place, and their pairs must still be found.
    relations->removeCamp(camp(1));
    auto& inPlay = const_cast<std::vector<CCamp*>&>(CCampManager::getInstance()->getCampsInPlay());
    inPlay.erase(inPlay.begin() + 1);
    EXPECT_EQ(relations->size(), 3);
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(2)), 11);
    EXPECT_EQ(relations->getRelationValue(fourth, camp(0)), 22);
    EXPECT_EQ(relations->getRelationValue(camp(2), fourth), 33);
    EXPECT_EQ(relations->getArmisticeMonths(fourth, camp(2)), 4);
}

TEST_F(CampRelationTest, SaveAndLoadRoundTrip)
{
    relations->setRelationValue(camp(0), camp(1), -35);
    relations->setAllianceMonths(camp(0), camp(1), -2);
    relations->setTempValue(camp(1), camp(2), 3);
    relations->setArmisticeMonths(camp(0), camp(2), 12);
    CTextBuffer buffer;
    relations->save(buffer);
    // Built from pointer and length, so it does not rely on a closing zero in the buffer.
    const std::string text(buffer.data(), buffer.size());
    // The saved text is compared character by character, with the tab and the spaces around the
    // equals sign of tempvalue. A change of layout fails here even if loading still works.
    EXPECT_NE(text.find("\t<item campId1=\"0\" campId2=\"1\" month=\"-2\" value=\"-35\" tempvalue = \"0\" />\n"),
              std::string::npos);
    EXPECT_NE(text.find("\t<item1 campId3=\"0\" campId4=\"2\" month1=\"12\" />\n"), std::string::npos);

    // Clearing also drops the camps from the table, so they are added again before their pairs can
    // be loaded.
    relations->clear();
    for (int i = 0; i < 3; ++i)
        relations->addCamp(camp(i));
    // The saved text holds two elements side by side, and an XML document needs a single root.
    const std::string xml = "<save>" + text + "</save>";
    CXMLDocment doc(xml.c_str());
    ASSERT_TRUE(doc.loaded());
    relations->loadRelations(doc.rootElement().firstChild("camprelationship"));
    relations->loadArmistice(doc.rootElement().firstChild("camparmistice"));
    EXPECT_EQ(relations->getRelationValue(camp(1), camp(0)), -35);
    EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), -2);
    EXPECT_EQ(relations->getTempValue(camp(2), camp(1)), 3);
    EXPECT_EQ(relations->getArmisticeMonths(camp(2), camp(0)), 12);
}

TEST_F(CampRelationTest, MalformedSavedEntriesAreSkipped)
{
    relations->setRelationValue(camp(0), camp(1), 40);
    const char* xml = "<camprelationship>"
                      "<item campId1=\"0\" campId2=\"1\" value=\"-70\" />"                 // no month
                      "<item campId2=\"2\" month=\"3\" value=\"10\" />"                      // no first camp
                      "<item campId1=\"0\" campId2=\"77\" month=\"3\" value=\"10\" />"       // no such camp
                      "<item campId1=\"-5\" campId2=\"1\" month=\"3\" value=\"10\" />"       // negative id
                      "<item campId1=\"1\" campId2=\"2\" month=\"1\" value=\"900\" />"        // clamped
                      "</camprelationship>";
    CXMLDocment doc(xml);
    ASSERT_TRUE(doc.loaded());
    relations->loadRelations(doc.rootElement());
    // The first entry lacks its month and is skipped whole: its -70 may not replace the 40.
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), 40);
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(2)), 0);
    // The last entry is kept: 900 is held at 100, and the missing tempvalue reads as 0.
    EXPECT_EQ(relations->getRelationValue(camp(1), camp(2)), 100);
    EXPECT_EQ(relations->getTempValue(camp(1), camp(2)), 0);
    // Four entries are skipped but two lines are logged, so not every skipped entry leaves a line.
    EXPECT_EQ(logLines.size(), 2u);
}

} // namespace
