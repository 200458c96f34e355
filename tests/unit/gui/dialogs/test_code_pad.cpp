/*
 * Drives the four-digit code pad through its key handler and checks the slots, the OK key and the
 * code handed over. Digits fill the slots from left to right, and OK is enabled only when all four
 * are filled. The pad is a singleton, so teardown hides it and removes the callback that points
 * into the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GuiFixture.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/dialogs/CPasswordInputdlgUI.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

class CodePadTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        pad = CPasswordInputdlgUI::getInstance();
        ASSERT_NE(pad, nullptr);
        pad->codeCallback = [this](const std::string& code) { codes.push_back(code); };
    }
    void TearDown() override
    {
        pad->hide();
        pad->codeCallback = nullptr;
        GuiTest::TearDown();
    }
    CPasswordInputdlgUI* pad = nullptr;
    std::vector<std::string> codes;
};

TEST_F(CodePadTest, SlotsFillInOrderAndOkWaitsForTheFourth)
{
    pad->showCodePad(143);
    EXPECT_EQ(pad->promptLabel()->getString(), CLanguageManager::getInstance()->getText(143));
    EXPECT_FALSE(pad->okKey()->isEnabled());
    EXPECT_EQ(pad->highlightedSlot(), 0);
    // The highlighted slot equals the number of digits typed, 3 after 7, 0 and 3, and becomes -1
    // when no slot is left.
    for (int d : {7, 0, 3})
        pad->pressKey(d);
    EXPECT_EQ(pad->highlightedSlot(), 3);
    EXPECT_FALSE(pad->okKey()->isEnabled());
    pad->pressKey(9);
    EXPECT_EQ(pad->highlightedSlot(), -1);
    EXPECT_TRUE(pad->okKey()->isEnabled());
    pad->pressKey(5); // a fifth digit changes nothing
    EXPECT_EQ(pad->slotDigit(3), 9);
    // A typed zero shows as "0" and stays distinct from an empty slot, which shows "-".
    EXPECT_EQ(pad->slotLabel(1)->getString(), "0");
    pad->pressKey(CPasswordInputdlgUI::kOkKey);
    // The code is handed over as text in slot order, so zeros keep their place.
    EXPECT_EQ(codes, std::vector<std::string>{"7039"});
    EXPECT_FALSE(pad->isVisible());
}

TEST_F(CodePadTest, ClearEmptiesEverySlotAndCancelHandsNothingOver)
{
    pad->showCodePad(1);
    pad->pressKey(1);
    pad->pressKey(2);
    pad->pressKey(CPasswordInputdlgUI::kClearKey);
    EXPECT_EQ(pad->typedCount(), 0);
    EXPECT_EQ(pad->highlightedSlot(), 0);
    EXPECT_EQ(pad->slotLabel(0)->getString(), "-");
    EXPECT_FALSE(pad->okKey()->isEnabled());
    pad->onMouseRightUp(nullptr, 1);
    EXPECT_TRUE(pad->isVisible()); // a right click does nothing
    pad->pressKey(CPasswordInputdlgUI::kCancelKey);
    EXPECT_FALSE(pad->isVisible());
    EXPECT_TRUE(codes.empty());
}

} // namespace
