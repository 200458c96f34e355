// The month's fight query: both camps of a fight that outlasts the month are asked whether it goes on to the
// battlefield. Computer camps answer 1000 with no screen; the player answers in the fight query, and the turn
// loop waits for him.
#include "TurnFixture.h"

#include "game/CFightWork.h"
#include "general/works/CFightWorkData.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

// The fight query held open until the test answers.
class HeldQuery final : public turntest::Doubles {
public:
    void affairsQuery(std::function<void(int)> onAnswer) override
    {
        trace.push_back("affairsQuery");
        pending = std::move(onAnswer);
    }
    void answer(int code)
    {
        auto call = std::move(pending);
        pending = nullptr;
        if (call)
            call(code);
    }
    std::function<void(int)> pending;
};

class FightQueryTest : public TurnFixture {
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        turnservices::setScreens(&held);
    }
    void TearDown() override
    {
        campaignInPlay().battleWork = nullptr;
        for (int id : {3, 5})
            officer(id)->getWork()->reset();
        TurnFixture::TearDown();
    }
    // A march of the officer of city `from` on city `target`.
    CWork& march(int from, int target)
    {
        CWork& work = *officer(from)->getWork();
        work.setType(CFightWork::kType);
        work.typeData.emplace<TFightData>();
        work.targetCity = city(target);
        return work;
    }
    int asked() const { return static_cast<int>(std::count(held.trace.begin(), held.trace.end(), "affairsQuery")); }

    HeldQuery held;
};

TEST_F(FightQueryTest, TwoComputerCampsAnswer1000WithNoScreen)
{
    CWork& work = march(3, 5);
    ASSERT_NE(work.data<TFightData>(), nullptr);
    CFightWork::askSidesForFight(work);
    EXPECT_EQ(CFightWork::getFightQueryResult(work), 1000);
    EXPECT_EQ(asked(), 0);
}

TEST_F(FightQueryTest, AgainstThePlayerTheResultWaitsForHisAnswer)
{
    for (int code : {1, 2}) {
        SCOPED_TRACE(code);
        CWork& work = march(3, 1);
        CFightWork::askSidesForFight(work);
        EXPECT_EQ(CFightWork::getFightQueryResult(work), 0);
        EXPECT_GE(asked(), 1);
        held.answer(code);
        EXPECT_EQ(CFightWork::getFightQueryResult(work), code);
        work.reset();
    }
}

TEST_F(FightQueryTest, TheTurnLoopWaitsAndAnswerOneGoesToTheBattlefieldTwoDoesNot)
{
    struct Case {
        int answer;
        bool playerTurn;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.answer);
        turn()->m_state = 0;
        held.trace.clear();
        doubles.trace.clear();
        campaignInPlay().battleWork = &march(3, 1);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(frame(), CTurnBased::kWaiting);
        EXPECT_EQ(asked(), 1);
        held.answer(c.answer);
        for (int i = 0; i < 3; ++i)
            frame();
        EXPECT_EQ(turn()->battleAnswer, c.answer);
        const bool playerShown =
            std::find(doubles.trace.begin(), doubles.trace.end(), "campTurn 0") != doubles.trace.end();
        EXPECT_EQ(playerShown, c.playerTurn);
        campaignInPlay().battleWork = nullptr;
        officer(3)->getWork()->reset();
    }
}

} // namespace
