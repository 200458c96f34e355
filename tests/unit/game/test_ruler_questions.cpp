/*
 * Checks how the boxes put to the player's ruler are queued and how they hold up the turn. The
 * held screens write each opened box into `shown` and keep its callback, so a test decides when
 * the player closes it. While a box is open continueFlag is 0; closing one opens the next in line,
 * and only the last close sets the flag back to 1. The queue and the flag live outside the
 * fixture, so both are put back before and after each test.
 */
#include "RulesFixture.h"

#include "common/OfficialManager.h"
#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"
#include "game/RulerQuestions.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using rulerquestions::Question;

// The main screen's boxes, each held open until the test closes it.
class HeldRulerScreens : public rulerquestions::IRulerScreens {
public:
    void ask(Question question, CCamp*, std::function<void()> onClosed) override
    {
        shown.push_back("ask " + std::to_string(static_cast<int>(question)));
        // There is room for one callback only, so a second box opened before the first is closed
        // would overwrite it and the first could no longer be closed.
        pending = std::move(onClosed);
    }
    void chooseCountryTitleForOffice(CCamp*, std::function<void()> onClosed) override
    {
        shown.push_back("titles");
        pending = std::move(onClosed);
    }
    void announceRulerOffice(CCamp*, std::function<void()> onClosed) override
    {
        shown.push_back("announce");
        pending = std::move(onClosed);
    }
    void close()
    {
        // The callback is taken out and `pending` cleared before the call, because onClosed may
        // open the next box and store a new callback. Clearing afterwards would throw that one
        // away.
        auto onClosed = std::move(pending);
        pending = nullptr;
        // Calling an empty std::function would throw; the assertion fails the test and leaves
        // close() instead.
        ASSERT_TRUE(onClosed);
        onClosed();
    }
    std::vector<std::string> shown;
    std::function<void()> pending;
};

class RulerQuestionsTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        rulerquestions::reset();
        rulerquestions::setScreens(&screens);
        CTurnBased::getInstance()->continueFlag = 1;
    }

    void TearDown() override
    {
        // The screens are a member of this fixture, so the pointer to them must be withdrawn
        // before the fixture is destroyed.
        rulerquestions::setScreens(nullptr);
        rulerquestions::reset();
        CTurnBased::getInstance()->continueFlag = 1;
        RulesFixture::TearDown();
    }

    static COfficial* office(int id) { return COfficialManager::getInstance()->getOfficial(id); }
    static int continueFlag() { return CTurnBased::getInstance()->continueFlag; }

    HeldRulerScreens screens;
};

TEST_F(RulerQuestionsTest, TheJanuaryQuestionOfThePlayersCamp)
{
    // No figurehead in the capital: a leader of renown may proclaim himself.
    leader(0)->prestige = 30000;
    leader(1)->prestige = 30000;
    struct Case {
        const char* name;
        int campIndex;
        int month;
        int prestige;
        Question asked;
    };
    // Each row changes one condition of the first. 30000 is enough and 29999 is not, so the limit
    // itself counts as reached; the last row has the same renown and month and fails on the camp
    // alone.
    const Case cases[] = {
        {"renown enough in January", 0, 1, 30000, Question::ProclaimSupremeOffice},
        {"not in February", 0, 2, 30000, Question::None},
        {"one short of the renown", 0, 1, 29999, Question::None},
        {"never a computer camp", 1, 1, 30000, Question::None},
    };
    for (const Case& c : cases) {
        leader(c.campIndex)->prestige = c.prestige;
        EXPECT_EQ(rulerquestions::askJanuaryQuestion(camp(c.campIndex), c.month), c.asked) << c.name;
        EXPECT_EQ(screens.shown.size(), c.asked == Question::None ? 0u : 1u) << c.name;
        // An open box must be closed before the next row, or continueFlag would stay 0 and the row
        // would start behind it.
        if (!screens.shown.empty())
            screens.close();
        screens.shown.clear();
        EXPECT_EQ(continueFlag(), 1) << c.name;
    }
}

TEST_F(RulerQuestionsTest, QuestionTitleAndAnnouncementComeOneAtATimeAndHoldTheTurn)
{
    ASSERT_TRUE(office(27) && office(335));
    leader(0)->prestige = 30000;
    // announcePromotion compares the leader's present office with the former one it is given, so
    // the new office has to be set before the call.
    leader(0)->setOfficial(office(335));
    camp(0)->contryid = 0;
    rulerquestions::askJanuaryQuestion(camp(0), 1);
    // Reported while the question is still open, so it has to wait: only "ask 3" is shown, 3 being
    // the question's enum value.
    rulerquestions::announcePromotion(camp(0), office(27));
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"ask 3"}));
    EXPECT_EQ(continueFlag(), 0);

    screens.close();
    EXPECT_EQ(screens.shown.back(), "titles") << "office 335 chooses a country title first";
    // The flag stays 0 between two boxes, since the close opened the next one; the turn can't slip
    // on in between.
    EXPECT_EQ(continueFlag(), 0);

    screens.close(); // the title table closed without a title of its own choosing
    EXPECT_EQ(screens.shown.back(), "announce");
    EXPECT_GT(camp(0)->getCountryId(), 0) << "a ruler is given a country before his office is named";
    EXPECT_EQ(continueFlag(), 0);
    EXPECT_TRUE(rulerquestions::open());

    screens.close();
    EXPECT_EQ(continueFlag(), 1);
    EXPECT_FALSE(rulerquestions::open());
}

TEST_F(RulerQuestionsTest, OnlyARiseOfThePlayersLeaderIsAnnounced)
{
    ASSERT_TRUE(office(27) && office(47));
    // The present and the former office are the same here, so there is no rise to announce.
    leader(0)->setOfficial(office(27));
    rulerquestions::announcePromotion(camp(0), office(27));
    EXPECT_TRUE(screens.shown.empty()) << "no promotion";
    leader(1)->setOfficial(office(47));
    rulerquestions::announcePromotion(camp(1), office(27));
    EXPECT_TRUE(screens.shown.empty()) << "a computer camp has no screen";

    // Now a real rise, from 27 to 47, in the player's camp. It goes straight to the announcement,
    // with no title table first.
    leader(0)->setOfficial(office(47));
    rulerquestions::announcePromotion(camp(0), office(27));
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"announce"})) << "no title table below 335";
    screens.close();
    EXPECT_EQ(continueFlag(), 1);
}

TEST_F(RulerQuestionsTest, ThePlayersMonthEndAnnouncesHisPromotionByTowns)
{
    ASSERT_TRUE(office(27) && office(47));
    leader(0)->setOfficial(office(27));
    // The promotion is decided by the number of towns, so a different count in the fixture world
    // must stop the test here rather than fail it further down.
    ASSERT_EQ(camp(0)->countTowns(), 2);
    campTurnController(camp(0)).init(camp(0));
    // No test code calls announcePromotion this time: monthEnd raises the office from 27 to 47 and
    // opens the box itself.
    campTurnController(camp(0)).monthEnd(2);
    EXPECT_EQ(leader(0)->getOfficial()->ID, 47);
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"announce"}));
    EXPECT_EQ(continueFlag(), 0) << "the turn waits for the player";
    screens.close();
    EXPECT_EQ(continueFlag(), 1);
    campTurnController(camp(0)).releaseAffairs();
}

} // namespace
