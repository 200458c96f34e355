// The harness's own promise: keys and presses arrive the way the window delivers them; a press lands where the
// control is drawn, and a press that something drawn over the control would take fails the journey, naming
// both, without the covered control acting.
#include "JourneyHarness.h"

#include "launch/CSection.h"

#include "2d/CCNode.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventKeyboard.h"
#include "base/CCEventListenerKeyboard.h"
#include "ui/UIWidget.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(JourneyHarness, APressOnAControlUnderAQuestionBoxFailsNamingBothAndDoesNotAct)
{
    journey::Journey j("harness");
    ASSERT_TRUE(j.started());

    // A key goes the window's way: pressed, then released, as one engine key each.
    std::vector<std::pair<cocos2d::EventKeyboard::KeyCode, bool>> keys;
    auto* listener = cocos2d::EventListenerKeyboard::create();
    listener->onKeyPressed = [&keys](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
        keys.emplace_back(code, true);
    };
    listener->onKeyReleased = [&keys](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
        keys.emplace_back(code, false);
    };
    cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    j.pressKey(SDLK_a, "key a");
    cocos2d::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    using Key = std::pair<cocos2d::EventKeyboard::KeyCode, bool>;
    EXPECT_EQ(keys, (std::vector<Key>{{cocos2d::EventKeyboard::KeyCode::KEY_A, true},
                                      {cocos2d::EventKeyboard::KeyCode::KEY_A, false}}));

    cocos2d::Node* newGame = j.findText("New game");
    ASSERT_NE(newGame, nullptr);
    ASSERT_TRUE(j.pressText("Quit", "quit question"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");

    // A press that must fail, and the one failure it reports.
    const auto failingPress = [&j, newGame](const std::string& step) {
        testing::TestPartResultArray failures;
        bool pressed = true;
        {
            const testing::ScopedFakeTestPartResultReporter intercept(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            pressed = j.press(newGame, step);
        }
        EXPECT_FALSE(pressed) << step;
        EXPECT_EQ(failures.size(), 1) << step;
        return failures.size() > 0 ? std::string(failures.GetTestPartResult(0).message()) : std::string();
    };
    const std::string message = failingPress("new game under the question");
    EXPECT_NE(message.find("CQueryMissionUI"), std::string::npos) << message;
    EXPECT_NE(message.find("\"New game\""), std::string::npos) << message;
    EXPECT_EQ(currentSection()->kind, CSection::kLaunch) << "the covered button acted";

    ASSERT_TRUE(j.pressPath("CQueryMissionUI/1", "quit question cancel"));

    // A button its screen has switched off lets the press through to what lies under it: the failure says the
    // button refused, not that something covers it (a map's land under a city mark that is not offered).
    cocos2d::ui::Widget* button = nullptr;
    for (cocos2d::Node* n = newGame; n && !button; n = n->getParent())
        if (auto* w = dynamic_cast<cocos2d::ui::Widget*>(n); w && w->isTouchEnabled())
            button = w;
    ASSERT_NE(button, nullptr);
    button->setTouchEnabled(false);
    const std::string refused = failingPress("new game while off");
    button->setTouchEnabled(true);
    EXPECT_NE(refused.find("takes no presses"), std::string::npos) << refused;
    EXPECT_EQ(refused.find("drawn over"), std::string::npos) << refused;
    EXPECT_EQ(currentSection()->kind, CSection::kLaunch) << "the switched-off button acted";

    // Once the question is answered the same button is what the point holds, and it acts.
    EXPECT_EQ(j.widgetAt(j.centreOf(newGame)), newGame);
    ASSERT_TRUE(j.press(newGame, "new game"));
    EXPECT_EQ(currentSection()->kind, CSection::kStageSelect);
}
