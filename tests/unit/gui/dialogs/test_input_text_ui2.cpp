/*
 * Drives the multi-line text dialog with real key events and a clipboard supplied by the fixture.
 * Each test opens the dialog with a request, pastes or keeps the initial text, and then confirms
 * or cancels. Only a confirmed text that is not empty reaches the callback. The dialog is a
 * singleton, so teardown closes it and takes the fixture's clipboard reader away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GuiFixture.h"
#include "../KeyPresses.h"
#include "base/CCEventKeyboard.h"
#include "base/CCEventListenerKeyboard.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/dialogs/CInputTextUI2.h"
#include "gui/widgets/TextInputShared.h"
#include "platform/InputBoxInfo.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "ui/UITextField.h"

using namespace cocos2d;
using Key = EventKeyboard::KeyCode;
using keypresses::ctrlV;
using keypresses::press;
using keypresses::release;

namespace {

class MultiLineInputTextTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        dialog = CInputTextUI2::getInstance();
        ASSERT_NE(dialog, nullptr);
        // The reader returns the member's value at the moment of the paste, so a test may change
        // the clipboard after opening the dialog. It captures the fixture and has to be removed in
        // TearDown.
        setTextClipboardReader([this] { return clipboard; });
    }
    void TearDown() override
    {
        dialog->closeInput();
        setTextClipboardReader(nullptr);
        GuiTest::TearDown();
    }
    // The default maximum of 12 is short on purpose, so that an ordinary test string is long
    // enough to be cut.
    void open(const std::string& initial, int maxLength = 12)
    {
        TInputBoxInfo request;
        request.title = "The chronicle's entry";
        request.hint = "Write a few lines";
        request.initialText = initial;
        request.maxLength = maxLength;
        dialog->showInputBox(request);
        dialog->resultCallback = [this](const std::string& text) { results.push_back(text); };
    }
    CInputTextUI2* dialog = nullptr;
    std::string clipboard;
    std::vector<std::string> results;
};

TEST_F(MultiLineInputTextTest, AnEmptyRequestShowsThePlaceholderAndCannotBeConfirmed)
{
    open("");
    EXPECT_EQ(dialog->field()->getPlaceHolder(), "---");
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    EXPECT_EQ(dialog->titleLabel()->getString(), "The chronicle's entry");
    EXPECT_EQ(dialog->hintLabel()->getString(), "Write a few lines");
    // With an empty field neither the Enter key nor a direct confirm may close the dialog or call
    // back; the disabled button alone would not prove that.
    release(Key::KEY_ENTER);
    dialog->confirmInput();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(results.empty());
}

TEST_F(MultiLineInputTextTest, OkAndEnterGiveTheMultiLineTextToTheCallback)
{
    const std::string text = "First line\nsecond";
    open("", 40);
    clipboard = text;
    ctrlV();
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    dialog->confirmInput();
    EXPECT_EQ(results, std::vector<std::string>{text});
    EXPECT_FALSE(dialog->isVisible());
    // Closing gives up the keyboard listener, so keys pressed later no longer reach the dialog.
    EXPECT_EQ(dialog->keyboardListener(), nullptr);

    open("a\nb");
    EXPECT_EQ(dialog->field()->getString(), "a\nb");
    release(Key::KEY_KP_ENTER);
    EXPECT_TRUE(dialog->isVisible()) << "the keypad Enter does not confirm";
    release(Key::KEY_ENTER);
    EXPECT_EQ(results.back(), "a\nb");
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(MultiLineInputTextTest, CancelAndTheRightButtonCloseWithoutCallback)
{
    open("abc");
    dialog->cancelInput();
    EXPECT_FALSE(dialog->isVisible());
    open("abc");
    dialog->onMouseRightUp(nullptr, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(dialog->field()->getString(), "abc") << "the text stays until the next show";
}

TEST_F(MultiLineInputTextTest, TheRequestsMaximumReachesTheField)
{
    open("", 30);
    EXPECT_EQ(dialog->field()->getMaxLength(), 30);
    // The second request brings the maximum back to 12, which shows that the 30 of the previous
    // one does not linger. The 20 letters of the initial text are cut to it as well.
    open("abcdefghijklmnopqrst");
    EXPECT_EQ(dialog->field()->getMaxLength(), 12);
    EXPECT_EQ(dialog->field()->getString(), "abcdefghijkl");
}

TEST_F(MultiLineInputTextTest, PasteIsCutAtTheMaximumOnACharacterEdge)
{
    struct Case {
        std::string clipboard;
        int maxLength;
        std::string pasted;
    };
    // The maximum counts bytes, and a newline counts as one. Three two-byte characters against a
    // limit of 5 would be cut inside the third, so two remain with 4 bytes; two three-byte
    // characters against 4 leave one.
    const Case cases[] = {
        {"abcdefghijklmnopqrst", 12, "abcdefghijkl"},           {"ab\ncd\nef", 5, "ab\ncd"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9", 5, "\xc3\xa9\xc3\xa9"},    {"\xe4\xb8\xad\xe4\xb8\xad", 4, "\xe4\xb8\xad"},
        {std::string(3000, 'x'), 2000, std::string(2000, 'x')}, {"", 12, ""}};
    for (const Case& c : cases) {
        // Opening with "old" shows that a paste replaces the text and does not append. The empty
        // clipboard therefore empties the field and disables OK.
        open("old", c.maxLength);
        clipboard = c.clipboard;
        ctrlV();
        EXPECT_EQ(dialog->field()->getString(), c.pasted) << c.maxLength;
        EXPECT_EQ(dialog->field()->getPlaceHolder(), c.pasted);
        EXPECT_EQ(dialog->okButton()->isEnabled(), !c.pasted.empty());
    }
}

TEST_F(MultiLineInputTextTest, VWithoutTheLeftCtrlDoesNotPaste)
{
    open("keep");
    clipboard = "pasted";
    press(Key::KEY_V);
    // The right Ctrl key does not arm the paste, so V after it leaves the text alone.
    press(Key::KEY_RIGHT_CTRL);
    press(Key::KEY_V);
    EXPECT_EQ(dialog->field()->getString(), "keep");
}

TEST_F(MultiLineInputTextTest, ClosingRemovesOnlyItsOwnKeyboardListener)
{
    int heard = 0;
    // A second listener on another node stands for the rest of the game; it would fall silent if
    // closing the dialog removed all keyboard listeners.
    Node* other = Node::create();
    scene->addChild(other);
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&heard](Key, Event*) { ++heard; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, other);
    open("abc");
    dialog->cancelInput();
    EXPECT_EQ(dialog->keyboardListener(), nullptr);
    press(Key::KEY_A);
    EXPECT_EQ(heard, 1);
    clipboard = "late";
    // The full paste shortcut with new clipboard content: a dialog that still listened would
    // change its text.
    press(Key::KEY_CTRL);
    press(Key::KEY_V);
    EXPECT_EQ(dialog->field()->getString(), "abc") << "a closed dialog hears no keys";
}

} // namespace
