/*
 * Checks the modal text dialogs at two levels: their rules through a runner that plays back queued
 * steps, then the in-game screen fed with simulated keys and clicks. Both runners are installed
 * through setInputDialogRunner, which takes ownership, so a fixture's raw pointer is good only
 * until teardown installs null. A show call blocks until its dialog ends and then returns the
 * text. The screen tests therefore queue their actions beforehand, and a callback runs one per
 * frame while the call waits.
 */
#include "common/InputDialogs.h"

#include "../ui/UiTouch.h"
#include "HeadlessDirector.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventKeyboard.h"
#include "base/CCIMEDispatcher.h"
#include "common/InputDialogScreen.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Step = CScriptedInputDialogs::Step;
using Action = Step::Action;

class InputDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto runner = std::make_unique<CScriptedInputDialogs>();
        // The raw pointer has to be taken before the move, which leaves runner empty.
        script = runner.get();
        setInputDialogRunner(std::move(runner));
        request.title = "Name the city";
        request.initialText = "Old name";
        request.maxLength = 100;
        request.okCaption = "OK";
        request.cancelCaption = "Back";
    }
    void TearDown() override { setInputDialogRunner(nullptr); }

    CScriptedInputDialogs* script = nullptr;
    TInputBoxInfo request;
};

TEST_F(InputDialogTest, OkReturnsTheTypedTextAndCancelTheInitialOne)
{
    script->push({Action::kOk, "New name"});
    EXPECT_EQ(showSingleLineInputDialog(request), "New name");
    script->push({Action::kCancel, "Typed then dropped"});
    EXPECT_EQ(showSingleLineInputDialog(request), "Old name") << "cancel is not an empty text";
    EXPECT_EQ(showMultiLineInputDialog(request), "Old name") << "nobody answers: cancelled";
    EXPECT_EQ(script->lastPrompt, "Name the city");
    EXPECT_EQ(script->lastOkCaption, "OK");
    EXPECT_EQ(script->lastCancelCaption, "Back");
}

TEST_F(InputDialogTest, EscapeCancelsOnlyTheMultiLineDialog)
{
    // One step presses Escape and then OK. The single-line dialog ignores the first and returns
    // the typed text; the multi-line one is already cancelled when OK arrives, so the initial text
    // comes back.
    script->push({Action::kEscapeThenOk, "Typed"});
    EXPECT_EQ(showSingleLineInputDialog(request), "Typed") << "the single-line dialog stays open on Escape";
    script->push({Action::kEscapeThenOk, "Typed"});
    EXPECT_EQ(showMultiLineInputDialog(request), "Old name");
}

TEST_F(InputDialogTest, TheCounterAndTheLimitCountUtf16Units)
{
    struct Case {
        std::string typed;
        int limit;
        std::string counter;
        std::string kept;
    };
    const std::string han = "\xE5\x9F\x8E";       // one unit, three bytes
    const std::string emoji = "\xF0\x9F\x8F\xB0"; // two units (a surrogate pair), four bytes
    const Case cases[] = {
        {"abc", 100, "3/100", "abc"},           {"abcdef", 4, "4/4", "abcd"}, // pasting past the limit is cut there
        {han + han + han, 2, "2/2", han + han},                               // never inside a character
        {"a" + emoji, 2, "1/2", "a"},                                         // half a pair is not kept
        {"a" + emoji, 3, "3/3", "a" + emoji},   {"", 5, "0/5", ""},
    };
    for (const Case& c : cases) {
        request.maxLength = c.limit;
        // A scripted text replaces the initial one instead of following it: "abc" counts as 3, not
        // as 11 with "Old name" in front.
        script->push({Action::kOk, c.typed});
        EXPECT_EQ(showSingleLineInputDialog(request), c.kept) << c.typed;
        EXPECT_EQ(script->lastCounter, c.counter) << c.typed;
    }
}

TEST_F(InputDialogTest, ALongAnswerIsKeptWholeWithinItsLimit)
{
    // Well past the 2048 bytes a fixed buffer would have held: 1000 three-byte characters.
    std::string longText;
    for (int i = 0; i < 1000; ++i)
        longText += "\xE5\x9F\x8E";
    // The limit is met exactly: 3000 bytes, but 1000 units.
    request.maxLength = 1000;
    script->push({Action::kOk, longText});
    EXPECT_EQ(showMultiLineInputDialog(request), longText);
    EXPECT_EQ(script->lastCounter, "1000/1000");
}

TEST_F(InputDialogTest, DeletingRemovesWholeCharacters)
{
    TInputDialogRequest r;
    r.text = "a\xF0\x9F\x8F\xB0";
    r.maxLength = 10;
    CInputDialogState dialog(InputDialogKind::kMultiLine, r);
    // One deletion takes all four bytes of the emoji, which are two UTF-16 units; stopping partway
    // would leave broken UTF-8 behind "a".
    dialog.deleteBackward();
    EXPECT_EQ(dialog.text(), "a");
    dialog.type("bc");
    EXPECT_EQ(dialog.counterText(), "3/10");
    dialog.pressOk();
    dialog.pressCancel(); // the first button ends it
    // If the late cancel still counted, the starting text with its emoji would come back instead.
    EXPECT_EQ(dialog.result(), "abc");
}

// The in-game screen, driven frame by frame: each frame runs the next scripted action on the open screen.
class InputDialogScreenTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        step();
        // The screen calls this to advance a frame while its dialog is open; false tells it that
        // the window is gone.
        auto runner = std::make_unique<CInputDialogScreen>([this] { return nextFrame(); });
        screen = runner.get();
        setInputDialogRunner(std::move(runner));
        request.title = "Write the history";
        request.initialText = "Once";
        request.maxLength = 10;
        request.okCaption = "Done";
        request.cancelCaption = "Leave";
    }
    void TearDown() override
    {
        // The runner is released before the base class is torn down, the reverse of the order in
        // SetUp.
        setInputDialogRunner(nullptr);
        HeadlessDirectorTest::TearDown();
    }

    // Runs one director frame and then the next queued action, so the effect of an action on the
    // scene shows from the following frame on. An empty queue answers false, which cancels the
    // dialog, so a test whose actions fail to close it ends instead of hanging.
    bool nextFrame()
    {
        cocos2d::Director::getInstance()->mainLoop(kFrame);
        if (frame >= actions.size())
            return false; // the window went away
        actions[frame++]();
        return true;
    }
    cocos2d::ui::Text* text(int tag) const
    {
        // Both lookups rely on the tagged widgets being direct children of the open screen's first
        // child.
        return dynamic_cast<cocos2d::ui::Text*>(screen->openScreen()->getChildren().at(0)->getChildByTag(tag));
    }
    void clickButton(int tag) const
    {
        auto* button =
            dynamic_cast<cocos2d::ui::Button*>(screen->openScreen()->getChildren().at(0)->getChildByTag(tag));
        // The point is in the button's own coordinates and has to become a world position before
        // it can be tapped.
        cocos2d::Vec2 centre = button->convertToWorldSpace(cocos2d::Vec2(75, 22));
        UiClick(centre);
    }
    static void UiClick(cocos2d::Vec2 at);
    static void type(const std::string& s)
    {
        // The dispatcher passes text to the delegate that currently holds the input, so this
        // reaches the dialog only while its field is attached.
        cocos2d::IMEDispatcher::sharedDispatcher()->dispatchInsertText(s.data(), s.size());
    }
    static void escape()
    {
        // The second argument marks a key press rather than a release.
        cocos2d::EventKeyboard key(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE, true);
        cocos2d::Director::getInstance()->getEventDispatcher()->dispatchEvent(&key);
    }

    CInputDialogScreen* screen = nullptr;
    TInputBoxInfo request;
    std::vector<std::function<void()>> actions;
    // Index of the next action. It keeps counting across dialogs, so a test that opens a second
    // one with new actions sets it back to 0.
    std::size_t frame = 0;
};

void InputDialogScreenTest::UiClick(cocos2d::Vec2 at)
{
    UiFinger finger(kHeight);
    finger.tap(at.x, at.y);
}

TEST_F(InputDialogScreenTest, TypingAndOkReturnTheText)
{
    std::string counterSeen;
    // The counter is read one frame after the typing and copied out, since the screen no longer
    // exists once the show call returns.
    actions = {
        [&] { EXPECT_EQ(text(CInputDialogScreen::kPromptTag)->getString(), "Write the history"); },
        [&] { type(" upon"); },
        [&] { counterSeen = text(CInputDialogScreen::kCounterTag)->getString(); },
        [&] { clickButton(CInputDialogScreen::kOkTag); },
    };
    // On the screen typing appends: "Once" and " upon" make 4 + 5 = 9 characters, which is also
    // what the counter shows.
    EXPECT_EQ(showSingleLineInputDialog(request), "Once upon");
    EXPECT_EQ(counterSeen, "9/10");
    EXPECT_EQ(screen->openScreen(), nullptr) << "the screen is gone";
}

TEST_F(InputDialogScreenTest, EscapeCancelsTheMultiLineDialogOnly)
{
    actions = {[] { type(" more"); }, [] { escape(); }, [&] { clickButton(CInputDialogScreen::kCancelTag); }};
    EXPECT_EQ(showSingleLineInputDialog(request), "Once") << "Escape ignored, then Leave";
    // Had Escape closed the dialog, the count would have stopped at 2; the third action, the click
    // on Leave, was needed.
    EXPECT_EQ(frame, 3u);
    frame = 0;
    actions = {[] { type(" more"); }, [] { escape(); }};
    EXPECT_EQ(showMultiLineInputDialog(request), "Once");
    EXPECT_EQ(frame, 2u);
}

// The dialog opened from a click waits inside that click: its buttons answer and its dimmed backdrop takes the
// presses beside them, and the rows of the list beneath, which would open a general, hear none of them.
TEST_F(InputDialogScreenTest, ADialogOpenedFromAClickAnswersAndCoversWhatLiesBeneath)
{
    cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene();
    int rowClicks = 0;
    // One button as large as the window stands for the rows, so a press that gets past the dialog
    // lands on it and is counted.
    auto* rows = cocos2d::ui::Button::create();
    // Without this the widget sizes itself to its content and the size set next would not hold.
    rows->ignoreContentAdaptWithSize(false);
    rows->setContentSize(cocos2d::Size(kWidth, kHeight));
    rows->setPosition(cocos2d::Vec2(kWidth / 2, kHeight / 2));
    rows->addClickEventListener([&](cocos2d::Ref*) { ++rowClicks; });
    scene->addChild(rows);
    auto* search = cocos2d::ui::Button::create();
    search->ignoreContentAdaptWithSize(false);
    search->setContentSize(cocos2d::Size(60, 30));
    search->setPosition(cocos2d::Vec2(40, 20));
    std::string answer;
    // The show call blocks inside this click handler, so the frames and the nested clicks of the
    // dialog all run before the outer click is finished.
    search->addClickEventListener([&](cocos2d::Ref*) { answer = showSingleLineInputDialog(request); });
    scene->addChild(search);
    // The second press, near the upper left corner, misses the search button and the dialog's own
    // buttons but lies over the rows, so the backdrop has to take it.
    actions = {
        [] { type(" upon"); },
        [] { UiClick(cocos2d::Vec2(20, kHeight - 20)); },
        [&] { clickButton(CInputDialogScreen::kOkTag); },
    };
    // This hits the centre of the search button, which was added after the rows and so lies above
    // them. The whole dialog runs inside this one call.
    UiClick(cocos2d::Vec2(40, 20));
    EXPECT_EQ(answer, "Once upon");
    EXPECT_EQ(frame, 3u) << "the press beside the buttons ended the dialog";
    EXPECT_EQ(rowClicks, 0);
    UiClick(cocos2d::Vec2(kWidth / 2, kHeight / 2));
    EXPECT_EQ(rowClicks, 1) << "with the dialog gone the rows answer again";
}

TEST_F(InputDialogScreenTest, AClosedWindowCancels)
{
    // After this action the queue is empty, so the next frame reports the window gone; the typed
    // "!!" is dropped and the initial text returned.
    actions = {[] { type("!!"); }};
    EXPECT_EQ(showMultiLineInputDialog(request), "Once");
}

} // namespace
