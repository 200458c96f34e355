/*
 * Tests how generals change camps, and the texts and assassination attempts of the month end.
 * Found generals are queued in turnlists and offered through dayevents::askFoundGeneral to a
 * screen that answers at once, while other tests call airecruitment and announcements directly.
 * Effects are read back from the generals, cities, camp relations and announcement queues. Most
 * are compared with values taken before the call, since the fixture's starting figures are not
 * fixed here.
 */
#include "RulesFixture.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/AiRecruitment.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "game/DayEvents.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnLists.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include "general/CGeneralManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class AnsweringScreen : public dayevents::IProposalScreen {
public:
    // The answer is given inside ask, so a question that follows from it is asked in a nested
    // call. The portrait is stored first, which keeps the list in the order of asking.
    void ask(CGeneral* portrait, const std::string&, std::function<void(int)> onAnswer, std::function<void()>) override
    {
        asked.push_back(portrait);
        if (onAnswer)
            onAnswer(answer);
    }
    int answer = 1;
    std::vector<CGeneral*> asked;
};

class RecruitmentTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        dayevents::reset();
        announcements::clear();
        turnlists::clearFoundGenerals();
        dayevents::setProposalScreen(&screen);
    }

    // The screen is a member of the fixture and must be detached before it is destroyed.
    void TearDown() override
    {
        dayevents::setProposalScreen(nullptr);
        turnlists::clearFoundGenerals();
        dayevents::reset();
        announcements::clear();
        RulesFixture::TearDown();
    }

    static bool inList(std::vector<CGeneral*>& list, const CGeneral* g)
    {
        return std::find(list.begin(), list.end(), g) != list.end();
    }

    AnsweringScreen screen;
};

TEST_F(RecruitmentTest, FoundGeneralAcceptedJoinsTheSearchersCityWithHalfHisExperience)
{
    CGeneral* searcher = officer(2);
    CGeneral* found = officer(3);
    // An odd number shows the rounding: the loss is 1001 / 2 = 500 in whole numbers, so 501
    // remain.
    found->exp = 1001;
    // A score of 9 is worth 15 prestige to the new leader, the difference checked at the end.
    found->score = 9;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(camp(0), camp(1), 20);
    const int prestige = leader(0)->getPrestige();
    const int bond = searcher->getRelation(found->getId());
    turnlists::addFoundGeneral(searcher, found);
    EXPECT_FALSE(dayevents::askFoundGeneral()) << "the headless-style screen answered at once";
    ASSERT_EQ(screen.asked.size(), 1u);
    EXPECT_TRUE(turnlists::foundGenerals().empty());
    EXPECT_EQ(found->getCamp(), camp(0));
    EXPECT_EQ(found->getCity(), city(2));
    EXPECT_TRUE(inList(city(2)->getOfficerList(), found));
    EXPECT_FALSE(inList(city(3)->getOfficerList(), found));
    EXPECT_EQ(found->getExp(), 1001 - 500);
    EXPECT_EQ(found->getWork()->getType(), 12);
    EXPECT_EQ(found->getEntryYear(), campaignInPlay().year);
    EXPECT_EQ(searcher->getRelation(found->getId()), bond + 8);
    // Taking a general from another camp costs 5 points of relation with it: 20 becomes 15.
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), 15);
    EXPECT_EQ(leader(0)->getPrestige() - prestige, 15);
    EXPECT_EQ(CTurnBased::getInstance()->continueFlag, 1);
}

TEST_F(RecruitmentTest, FoundGeneralDeclinedStaysAndTheNextIsAsked)
{
    screen.answer = 0;
    turnlists::addFoundGeneral(officer(2), officer(3));
    turnlists::addFoundGeneral(officer(1), officer(5));
    // A single call goes through both entries, because the answer to the first question leads on
    // to the second. Declined generals leave the list as well but keep their camps.
    dayevents::askFoundGeneral();
    EXPECT_EQ(screen.asked.size(), 2u);
    EXPECT_TRUE(turnlists::foundGenerals().empty());
    EXPECT_EQ(officer(3)->getCamp(), camp(1));
    EXPECT_EQ(officer(5)->getCamp(), camp(2));
}

TEST_F(RecruitmentTest, LeaderPrestigeByTheRecruitsScore)
{
    struct Case {
        int score;
        int prestige;
    };
    // Scores 8 to 10 give 10, 15 and 20; the neighbours 7 and 11 give nothing, so the upper end is
    // a limit too and not a cap.
    const Case cases[] = {{7, 0}, {8, 10}, {9, 15}, {10, 20}, {11, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(airecruitment::prestigeForScore(c.score), c.prestige) << c.score;

    officer(4)->score = 10;
    const int before = leader(2)->getPrestige();
    // The recruiter comes first and the recruit second. The recruit goes to the recruiter's city,
    // and the prestige to the leader of the recruiter's camp.
    airecruitment::recruitByGeneral(officer(5), officer(4));
    EXPECT_EQ(leader(2)->getPrestige() - before, 20);
    EXPECT_EQ(officer(4)->getCamp(), camp(2));
    EXPECT_EQ(officer(4)->getCity(), city(5));
}

TEST_F(RecruitmentTest, RecruitingAFreeGeneralTouchesNoCampRelation)
{
    CGeneral* free = fresh(100);
    city(4)->addFreeGeneral(free, false);
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(camp(2), camp(1), 30);
    // Here the recruit comes first and the camp second. With no recruiter whose city he could
    // join, he goes to the camp's capital. He was a free general of city 4, so no camp loses him
    // and the relation stays at 30.
    airecruitment::recruitByCamp(free, camp(2));
    EXPECT_EQ(relations->getRelationValue(camp(2), camp(1)), 30);
    EXPECT_EQ(free->getCamp(), camp(2));
    EXPECT_EQ(free->getCity(), camp(2)->getCapital());
    EXPECT_TRUE(city(4)->getFreeGeneralList().empty());
    // The camp's leader and the recruit are shown together at the month end, in that order.
    EXPECT_EQ(announcements::queues().twoGenerals[0], leader(2));
    EXPECT_EQ(announcements::queues().twoGenerals[1], free);
}

TEST_F(RecruitmentTest, FailedRecruitingBringsBothAndTheLeaderCloser)
{
    const int a = officer(5)->getRelation(officer(4)->getId());
    const int b = officer(4)->getRelation(officer(5)->getId());
    const int c = officer(4)->getRelation(leader(2)->getId());
    // Three directions gain 2 points: recruiter to target, target to recruiter, and target to the
    // recruiter's leader. The target stays in his camp.
    airecruitment::onRecruitFailed(officer(5), officer(4));
    EXPECT_EQ(officer(5)->getRelation(officer(4)->getId()), a + 2);
    EXPECT_EQ(officer(4)->getRelation(officer(5)->getId()), b + 2);
    EXPECT_EQ(officer(4)->getRelation(leader(2)->getId()), c + 2);
    EXPECT_EQ(officer(4)->getCamp(), camp(1));
}

TEST_F(RecruitmentTest, AssassinationWithoutTheAssassinHarmsNobody)
{
    officer(3)->setHealth(0);
    {
        // The start-up tables place the system units once per process: an earlier test may have put him in.
        CGeneral*& slot = CGeneralManager::getInstance()->getSlots()[9067];
        // Only the table entry is emptied, through the reference, and the old pointer is put back
        // afterwards; the general himself is not destroyed.
        CGeneral* const placed = slot;
        slot = nullptr;
        // An empty text tells the caller that no attempt took place, as opposed to one that
        // failed.
        EXPECT_TRUE(announcements::attemptAssassination(officer(3)->getId()).empty());
        slot = placed;
    }
    EXPECT_EQ(officer(3)->getHealthState(), 0);
    CGeneral* assassin = fresh(9067);
    assassin->ability[8] = 100;
    int wounded = 0;
    // The draws are random, so the test counts over 20 attempts and asks for more than 10 hits.
    // Health goes back to 0 each time, or an earlier wound would be counted again.
    for (int n = 0; n < 20; ++n) {
        officer(3)->setHealth(0);
        EXPECT_FALSE(announcements::attemptAssassination(officer(3)->getId()).empty());
        wounded += officer(3)->getHealthState() != 0;
    }
    EXPECT_GT(wounded, 10) << "a far stronger assassin nearly always strikes";
}

TEST_F(RecruitmentTest, NameListsOfTheMonthEnd)
{
    CLanguageManager::getInstance()->mainTable().addRecords(
        "2207: and no more\n2208: and %d in all\n2209:Fallen: %s\n8662:Gone: %s\n5176:Gone: %s and %d in all\n");
    std::vector<CGeneral*> dead;
    for (int id = 1; id <= 4; ++id)
        dead.push_back(officer(id));
    // Up to three dead are all named and the text ends with 2207; from the fourth on the ending is
    // 2208 with the full count, here 4.
    const std::string three = announcements::deadGeneralsText({dead[0], dead[1], dead[2]});
    const std::string four = announcements::deadGeneralsText(dead);
    char name[128];
    EXPECT_NE(three.find(officer(3)->getFullName(name, sizeof name)), std::string::npos);
    EXPECT_EQ(four.find(officer(4)->getFullName(name, sizeof name)), std::string::npos)
        << "only the first three are named";
    // The limit of 3 cuts the fourth name, and with 0 in the next two arguments no ending is
    // added.
    EXPECT_EQ(announcements::joinNames({"A", "B", "C", "D"}, 3, 0, 0, 4), "A, B, C");
    EXPECT_EQ(announcements::joinNames({"A"}, 3, 0, 0, 4), "A");
    // The table's own texts win over the test's when it has them.
    CLanguageManager* texts = CLanguageManager::getInstance();
    EXPECT_NE(three.find(texts->getText(2207)), std::string::npos);
    char many[256];
    formatText(many, sizeof many, texts->getText(2208), 4);
    EXPECT_NE(four.find(many), std::string::npos);
    char first[128];
    char second[128];
    char pair[512];
    // Defectors are joined by a bare comma, unlike the comma and space of joinNames.
    formatText(pair, sizeof pair, "%s,%s", officer(1)->getFullName(first, sizeof first),
               officer(2)->getFullName(second, sizeof second));
    char expected[1024];
    formatText(expected, sizeof expected, texts->getText(8662), pair);
    EXPECT_EQ(announcements::defectorsText({officer(1), officer(2)}), expected);
    // From three defectors on, only the first is named, followed by the total. The buffer first
    // still holds the name written for the pair above.
    formatText(expected, sizeof expected, texts->getText(5176), first, 3);
    EXPECT_EQ(announcements::defectorsText({officer(1), officer(2), officer(3)}), expected);
}

} // namespace
