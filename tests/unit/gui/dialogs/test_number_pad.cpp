/*
 * Drives the shared number pad with key tags and checks its value, its labels and what reaches the
 * result and cancel delegates. Each test opens the pad with a range and a starting value, presses
 * keys, then reads the pad or the recorded answers. The delegates are installed once, before the
 * test body, and outlast closing and showing again, so a test can open the pad twice and keep
 * collecting in the same record.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "../GuiFixture.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// Records what the pad hands back.
struct Answers {
    std::vector<int> values;
    int cancels = 0;
    void take(CNumberInputdlgUI*, int value) { values.push_back(value); }
    void cancelled(CNumberInputdlgUI*) { ++cancels; }
};

class NumberPadTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        pad = CNumberInputdlgUI::getInstance();
        ASSERT_NE(pad, nullptr);
        install();
    }
    void TearDown() override
    {
        pad->hide();
        // The pad is a shared instance while the answers belong to this fixture, so both delegates
        // must go before the fixture is destroyed, or the pad would keep pointers into it.
        pad->clearResultDelegate();
        pad->clearCancelDelegate();
        GuiTest::TearDown();
    }
    void install()
    {
        pad->setResultDelegate(galehold::newDelegate(&answers, &Answers::take));
        pad->setCancelDelegate(galehold::newDelegate(&answers, &Answers::cancelled));
    }
    void keys(std::initializer_list<int> tags)
    {
        for (int tag : tags)
            pad->pressKey(tag);
    }

    CNumberInputdlgUI* pad = nullptr;
    Answers answers;
};

TEST_F(NumberPadTest, TypingIsBoundedByTheMaximumAndTheFirstDigitReplaces)
{
    struct Case {
        std::vector<int> keys;
        int value;
    };
    // The range is 0 to 5 and the pad starts at 3. Key 4 replaces the 3, then 2 makes 42, which is
    // bounded to 5. Key 10 multiplies, 3 x 10 = 30, also bounded to 5. After the maximum key the
    // next digit replaces again, so 2 gives 2 and not 52 cut down to 5.
    const Case cases[] = {{{7}, 5},
                          {{4}, 4},
                          {{4, 2}, 5},
                          {{10}, 5},
                          {{CNumberInputdlgUI::kMaximumKey, 2}, 2},
                          {{CNumberInputdlgUI::kBackspaceKey}, 0},
                          {{CNumberInputdlgUI::kClearKey}, 0}};
    for (const Case& c : cases) {
        pad->showNumberInput(0, 5, 3, 0, 0);
        for (int k : c.keys)
            pad->pressKey(k);
        EXPECT_EQ(pad->getValue(), c.value) << c.keys.front();
        EXPECT_EQ(pad->valueLabel()->getString(), std::to_string(c.value));
    }
}

TEST_F(NumberPadTest, ZeroKeysMultiplyAndStopAtTheMaximum)
{
    // 5000000 x 1000 is far above the maximum, so the value stops at 99999999 instead of the key
    // being ignored.
    pad->showNumberInput(0, 99999999, 5000000, 0, 1);
    keys({1000});
    EXPECT_EQ(pad->getValue(), 99999999);
    pad->showNumberInput(0, 99999999, 1234, 0, 1);
    keys({CNumberInputdlgUI::kBackspaceKey});
    EXPECT_EQ(pad->getValue(), 123);
    EXPECT_EQ(pad->infoLabel()->getString(), "99999999");
    EXPECT_EQ(pad->maximumCaption()->getString(), "99999999");
    // A product beyond 32 bits is bounded, never wrapped.
    pad->showNumberInput(0, 2147483647, 2000000000, 0, 0);
    keys({1000});
    EXPECT_EQ(pad->getValue(), 2147483647);
}

TEST_F(NumberPadTest, AmountModeConfirmsTheValueLessTheMinimum)
{
    // The range is 1 to 100 and the value 40; OK hands back 40 - 1 = 39, not the 40 on display.
    pad->showAmountInput(1, 100, 40, 60, 10, 0, 1);
    keys({CNumberInputdlgUI::kOkKey});
    EXPECT_EQ(answers.values, std::vector<int>{39});
    EXPECT_FALSE(pad->isVisible());

    pad->showAmountInput(1, 100, 10, 0, 10, 0, 1);
    keys({10});
    EXPECT_EQ(pad->getValue(), 100);
    EXPECT_EQ(pad->valueLabel()->getString(), "100");
    keys({7});
    EXPECT_EQ(pad->getValue(), 100); // a digit at the maximum changes nothing in amount mode
    // Clearing falls back to the minimum, which is 1 here and was 0 in the number mode cases.
    keys({CNumberInputdlgUI::kClearKey});
    EXPECT_EQ(pad->getValue(), 1);
}

TEST_F(NumberPadTest, OkBelowTheMinimumClosesSilentlyAndAboveTheMaximumIsClamped)
{
    // The value 0 lies under the minimum 1, so OK closes the pad without calling the result
    // delegate.
    pad->showNumberInput(1, 50, 0, 0, 0);
    keys({CNumberInputdlgUI::kOkKey});
    EXPECT_TRUE(answers.values.empty());
    EXPECT_FALSE(pad->isVisible());

    pad->showNumberInput(0, 50, 80, 0, 0);
    EXPECT_EQ(pad->valueLabel()->getString(), "80"); // shown as given
    keys({CNumberInputdlgUI::kOkKey});
    EXPECT_EQ(answers.values, std::vector<int>{50});
}

TEST_F(NumberPadTest, CancelAndTheRightButtonCallTheCancelDelegate)
{
    pad->showNumberInput(0, 9, 1, 0, 0);
    EXPECT_EQ(openScreenCount(), 1);
    // A right click closes the pad and takes it off the open screens, just as the cancel key does.
    pad->onMouseRightUp(nullptr, 1);
    EXPECT_EQ(answers.cancels, 1);
    EXPECT_FALSE(pad->isVisible());
    EXPECT_EQ(openScreenCount(), 0);
    pad->showNumberInput(0, 9, 1, 0, 0);
    keys({CNumberInputdlgUI::kCancelKey});
    EXPECT_EQ(answers.cancels, 2);
    EXPECT_TRUE(answers.values.empty());
}

} // namespace
