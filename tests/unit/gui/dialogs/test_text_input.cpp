/*
 * Drives the shared text input dialog with simulated keys and checks what it shows, what it hands
 * back and when it closes. The fixture puts the public layer into the test scene, swaps the
 * clipboard for a string and collects confirmed texts in a vector. Tests open the dialog first and
 * send keys after that, since the dialog is one instance that outlives a test and is closed in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GuiFixture.h"
#include "../KeyPresses.h"
#include "base/CCEventKeyboard.h"
#include "base/CCEventListenerKeyboard.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/dialogs/CInputTextUI.h"
#include "gui/widgets/CMyInputText.h"
#include "platform/InputBoxInfo.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;
using Key = EventKeyboard::KeyCode;
using keypresses::ctrlV;
using keypresses::press;
using keypresses::release;

namespace {

class TextInputTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        dialog = CInputTextUI::getInstance();
        ASSERT_NE(dialog, nullptr);
        // The reader captures the fixture, so TearDown has to clear it. It reads the string at
        // paste time, which lets a test fill the clipboard after opening.
        CInputTextUI::setClipboardReader([this] { return clipboard; });
    }
    void TearDown() override
    {
        dialog->closeInput();
        CInputTextUI::setClipboardReader(nullptr);
        GuiTest::TearDown();
    }
    void open(const std::string& initial, int maxLength = 12)
    {
        TInputBoxInfo request;
        request.title = "Name the new city";
        request.initialText = initial;
        request.maxLength = maxLength;
        dialog->showInputBox(request);
        dialog->resultCallback = [this](const std::string& text) { results.push_back(text); };
    }
    CInputTextUI* dialog = nullptr;
    std::string clipboard;
    std::vector<std::string> results;
};

TEST_F(TextInputTest, AnEmptyRequestShowsThePlaceholderAndCannotBeConfirmed)
{
    open("");
    EXPECT_EQ(dialog->field()->getPlaceholder(), "---");
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    EXPECT_EQ(dialog->promptLabel()->getString(), "Name the new city");
    // Enter is sent as a release, while V and Ctrl are sent as presses. On an empty field it must
    // neither close the dialog nor call back.
    release(Key::KEY_ENTER);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(results.empty());
}

TEST_F(TextInputTest, EnterConfirmsTheTextAndCloses)
{
    open("abc");
    EXPECT_EQ(dialog->field()->getInputText(), "abc");
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    release(Key::KEY_ENTER);
    EXPECT_EQ(results, std::vector<std::string>{"abc"});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->field()->getInputText(), "");
}

TEST_F(TextInputTest, PasteIsCutAtTheMaximumOnACharacterEdge)
{
    struct Case {
        std::string clipboard;
        int maxLength;
        std::string pasted;
    };
    // The maximum counts bytes, and a character that would straddle it is dropped whole: three
    // two-byte characters at 5 leave 4 bytes, two three-byte ones at 4 leave 3.
    const Case cases[] = {{"abcdefghijklmnopqrst", 12, "abcdefghijkl"},
                          {"\xc3\xa9\xc3\xa9\xc3\xa9", 5, "\xc3\xa9\xc3\xa9"},
                          {"\xe4\xb8\xad\xe4\xb8\xad", 4, "\xe4\xb8\xad"},
                          {std::string(3000, 'x'), 2000, std::string(2000, 'x')},
                          {"", 12, ""}};
    for (const Case& c : cases) {
        // Starting from "old" shows that a paste replaces the text: an empty clipboard empties the
        // field and disables OK.
        open("old", c.maxLength);
        clipboard = c.clipboard;
        ctrlV();
        EXPECT_EQ(dialog->field()->getInputText(), c.pasted) << c.maxLength;
        EXPECT_EQ(dialog->okButton()->isEnabled(), !c.pasted.empty());
    }
}

TEST_F(TextInputTest, VWithoutTheLeftCtrlDoesNotPaste)
{
    open("keep");
    clipboard = "pasted";
    press(Key::KEY_V);
    press(Key::KEY_RIGHT_CTRL);
    press(Key::KEY_V);
    EXPECT_EQ(dialog->field()->getInputText(), "keep");
}

TEST_F(TextInputTest, ClosingRemovesOnlyItsOwnKeyboardListener)
{
    int heard = 0;
    Node* other = Node::create();
    scene->addChild(other);
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&heard](Key, Event*) { ++heard; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, other);
    open("abc");
    dialog->onMouseRightUp(nullptr, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(dialog->keyboardListener(), nullptr);
    // If closing removed every keyboard listener, this press would go unheard and the count would
    // stay 0.
    press(Key::KEY_A);
    EXPECT_EQ(heard, 1);
}

TEST(TextAllowed, OutsideSimplifiedChineseEveryTextPasses)
{
    // The second argument is an output, left as it was when the text passes.
    std::string masked = "untouched";
    EXPECT_TRUE(isTextAllowed("anything at all", masked));
    EXPECT_EQ(masked, "untouched");
}

} // namespace
