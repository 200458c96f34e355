/*
 * Tests TextField through the shared IME dispatcher. A touch or attachWithIME() connects the
 * field, type() and dispatchDeleteBackward() then reach it, and the listener stores the event name
 * with the text as it stands after the change. The dispatcher is shared between tests, so TearDown
 * detaches the field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "HeadlessDirector.h"
#include "UiTouch.h"
#include "base/CCIMEDispatcher.h"
#include "ui/UITextField.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

class TextFieldTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        step();
        field = TextField::create("name", "", 20);
        // Keeps the size at 200 x 40 whatever the text, so a tap hits the same area even when the
        // field is empty.
        field->ignoreContentAdaptWithSize(false);
        field->setContentSize(Size(200.f, 40.f));
        field->setPosition(Vec2(200.f, 200.f));
        field->addEventListener([this](Ref*, TextField::EventType type) {
            static const char* names[] = {"attach", "detach", "insert", "delete"};
            events.push_back(std::string(names[int(type)]) + " " + field->getString());
        });
        scene->addChild(field);
    }

    // Detaches before the base TearDown runs. field must point to a live object here, so a test
    // that removes it has to put another in its place.
    void TearDown() override
    {
        field->didNotSelectSelf();
        HeadlessDirectorTest::TearDown();
    }

    static void type(const std::string& text) { ime()->dispatchInsertText(text.data(), text.size()); }
    static IMEDispatcher* ime() { return IMEDispatcher::sharedDispatcher(); }

    TextField* field = nullptr;
    UiFinger finger{kHeight};
    Events events;
};

TEST_F(TextFieldTest, TouchAttachesTypingAndBackspaceReachTheFieldATouchElsewhereDetaches)
{
    type("lost");
    EXPECT_EQ(field->getString(), "");
    finger.tap(200.f, 200.f);
    EXPECT_TRUE(field->isAttachedWithIME());
    type("Ké");
    type("n");
    ime()->dispatchDeleteBackward();
    ime()->dispatchDeleteBackward();
    finger.tap(600.f, 500.f);
    EXPECT_FALSE(field->isAttachedWithIME());
    // A dispatch raises one insert event, even for the two characters of "Ké". The second
    // backspace removes é whole, both of its bytes.
    EXPECT_EQ(events, (Events{"attach ", "insert Ké", "insert Kén", "delete Ké", "delete K", "detach K"}));

    events.clear();
    field->attachWithIME();
    ime()->dispatchDeleteBackward();
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(events, (Events{"attach K", "delete "})) << "backspace on an empty field does nothing";
}

TEST_F(TextFieldTest, MaxLengthCountsCharactersAndNeverCutsOne)
{
    // max counts characters, not bytes: with "日本" in place and a max of 4, two more fit and the
    // rest is dropped. A lone \xC3 opens a two-byte character without its second byte, so it is
    // refused and raises no event.
    struct Case {
        const char* what;
        std::string before, typed;
        int max;
        std::string after;
        bool insertEvent;
    } cases[] = {
        {"fits", "ab", "cd", 4, "abcd", true},
        {"cut to the room left", "ab", "cdef", 4, "abcd", true},
        {"two-byte letters count once", "", "éèêë", 3, "éèê", true},
        {"three-byte letters count once", "日本", "語テキスト", 4, "日本語テ", true},
        {"four-byte letters count once", "", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81", 1, "\xF0\x9F\x98\x80", true},
        {"full already", "abcd", "e", 4, "abcd", false},
        {"not UTF-8", "ab", "\xC3", 9, "ab", false},
        {"a line break ends the input", "ab", "c\nd", 9, "abc", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's limit is still on; the max of 1 would cut the "abcd" of the next
        // case before it began.
        field->setMaxLengthEnabled(false);
        field->setString(c.before);
        field->setMaxLength(c.max);
        field->setMaxLengthEnabled(true);
        field->attachWithIME();
        // Drops the attach event, so the front entry is the insert if there was one.
        events.clear();
        type(c.typed);
        EXPECT_EQ(field->getString(), c.after);
        EXPECT_EQ(!events.empty() && events.front().rfind("insert", 0) == 0, c.insertEvent);
    }
    // Holds because the case with the line break comes last.
    EXPECT_FALSE(field->isAttachedWithIME()) << "the line break detached the field";
}

TEST_F(TextFieldTest, MaxLengthOnlyBindsOnceEnabled)
{
    field->setMaxLength(3);
    field->setString("abcdef");
    EXPECT_EQ(field->getString(), "abcdef");
    field->setMaxLengthEnabled(true);
    // Enabling the limit cuts the text already there, not just later input.
    EXPECT_EQ(field->getString(), "abc");
    field->setString("ñañaña");
    EXPECT_EQ(field->getString(), "ñañ");
    EXPECT_EQ(field->getStringLength(), 3);
}

TEST_F(TextFieldTest, PlaceholderAndPasswordAreWhatIsShown)
{
    Label* shown = field->getRenderer();
    EXPECT_EQ(shown->getString(), "name");
    EXPECT_EQ(shown->getTextColor(), field->getPlaceHolderColor());
    field->setPasswordEnabled(true);
    field->setString("pé");
    EXPECT_EQ(shown->getString(), "**");
    EXPECT_EQ(shown->getTextColor(), field->getTextColor());
    EXPECT_EQ(field->getString(), "pé");
    field->setPasswordStyleText("#");
    EXPECT_EQ(shown->getString(), "##");
    // Neither two characters nor a control character is accepted as the mark, so "#" stays.
    field->setPasswordStyleText("ab");
    field->setPasswordStyleText("\x01");
    EXPECT_STREQ(field->getPasswordStyleText(), "#");
    field->setPasswordEnabled(false);
    EXPECT_EQ(shown->getString(), "pé");
    field->setString("");
    field->setPlaceHolder("---");
    EXPECT_EQ(shown->getString(), "---");
}

TEST_F(TextFieldTest, ListenerMayRemoveTheFieldWhileTyping)
{
    // Attached before the listener is replaced, so that the attach event does not remove the
    // field.
    field->attachWithIME();
    // The listener drops the scene's reference in the middle of the dispatch; this one keeps the
    // field valid for the checks below.
    field->retain();
    field->addEventListener([](Ref* sender, TextField::EventType) { static_cast<Node*>(sender)->removeFromParent(); });
    type("x\n");
    EXPECT_EQ(field->getString(), "x");
    EXPECT_FALSE(field->isAttachedWithIME());
    field->release();
    // TearDown uses field, so a live one has to replace the one just released.
    field = TextField::create();
    scene->addChild(field);
}

} // namespace
