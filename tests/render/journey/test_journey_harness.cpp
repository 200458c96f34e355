// The harness's own promise: a press lands where the control is drawn, and a press that something drawn over
// the control would take fails the journey, naming both, without the covered control acting.
#include "JourneyHarness.h"

#include "launch/CSection.h"

#include "2d/CCNode.h"
#include "ui/UIWidget.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

TEST(JourneyHarness, APressOnAControlUnderAQuestionBoxFailsNamingBothAndDoesNotAct)
{
    journey::Journey j("harness");
    ASSERT_TRUE(j.started());
    cocos2d::Node* newGame = j.findText("New game");
    ASSERT_NE(newGame, nullptr);
    ASSERT_TRUE(j.pressText("Quit", "quit question"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");

    testing::TestPartResultArray failures;
    bool pressed = true;
    {
        const testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        pressed = j.press(newGame, "new game under the question");
    }
    EXPECT_FALSE(pressed);
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("CQueryMissionUI"), std::string::npos) << message;
    EXPECT_NE(message.find("\"New game\""), std::string::npos) << message;
    EXPECT_EQ(currentSection()->kind, CSection::kLaunch) << "the covered button acted";

    // Once the question is answered the same button is what the point holds, and it acts.
    ASSERT_TRUE(j.pressPath("CQueryMissionUI/1", "quit question cancel"));
    EXPECT_EQ(j.widgetAt(j.centreOf(newGame)), newGame);
    ASSERT_TRUE(j.press(newGame, "new game"));
    EXPECT_EQ(currentSection()->kind, CSection::kStageSelect);
}
