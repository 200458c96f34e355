/*
 * Drives a text field the way the input system does, through the IME dispatcher, and reads back
 * its stored text, its shown string, its cursor and the changes it reports. The fixture creates
 * the field, puts it in the scene and collects each value given to changeCallback in changes. Each
 * test that types opens the field first. Limits are counted in bytes, and an insert that does not
 * fit is refused as a whole.
 */
#include "HeadlessDirector.h"

#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "base/CCIMEDispatcher.h"
#include "gui/widgets/CMyInputText.h"

#include <string>
#include <vector>

namespace {

// Three bytes each in UTF-8.
const std::string kWide = "\xE5\x9F\x8E"; // a CJK character

class MyInputTextTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        field = CMyInputText::create("click", "res/font/font0.ttf", 30);
        ASSERT_NE(field, nullptr);
        field->changeCallback = [this](int change) { changes.push_back(change); };
        scene->addChild(field);
        step();
    }
    void TearDown() override
    {
        field->close();
        field->removeFromParent();
        // removeFromParent drops the scene's reference and this drops the one the fixture holds,
        // so the field must still be alive at this point.
        field->release();
        HeadlessDirectorTest::TearDown();
    }

    static void type(const std::string& text)
    {
        // The dispatcher passes the bytes to whichever delegate is attached, so no field is named
        // here.
        cocos2d::IMEDispatcher::sharedDispatcher()->dispatchInsertText(text.data(), text.size());
    }
    static void backspace() { cocos2d::IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward(); }

    CMyInputText* field = nullptr;
    std::vector<int> changes;
};

TEST_F(MyInputTextTest, SixThreeByteCharactersFillTheDefaultLimitAndNothingMoreGoesIn)
{
    field->open();
    for (int i = 0; i < 6; ++i)
        type(kWide);
    EXPECT_EQ(field->getInputText().size(), 18u);
    type(kWide);
    type("a");
    EXPECT_EQ(field->getInputText().size(), 18u) << "a seventh character and one more byte are refused";
    // Each accepted insert reports one 1; the two refused ones report nothing.
    EXPECT_EQ(changes, std::vector<int>(6, 1));
    EXPECT_EQ(field->getString(), field->getInputText());
}

TEST_F(MyInputTextTest, TextThatWouldCrossTheLimitIsDroppedWhole)
{
    field->open();
    type("abcdefghijklmnop"); // 16 bytes
    // 16 + 3 = 19 bytes is over 18, so not even "xy" is kept; the next insert lands exactly on 18
    // and is accepted.
    type("xyz");
    EXPECT_EQ(field->getInputText(), "abcdefghijklmnop");
    type("xy");
    EXPECT_EQ(field->getInputText(), "abcdefghijklmnopxy");
}

TEST_F(MyInputTextTest, DeletingRemovesTheWholeLastCharacter)
{
    field->open();
    // One insert of four bytes holding two characters reports a single 1, while each character
    // deleted reports its own -1.
    type("a" + kWide);
    backspace();
    EXPECT_EQ(field->getInputText(), "a");
    backspace();
    EXPECT_EQ(field->getInputText(), "");
    backspace(); // empty: nothing, no notification
    EXPECT_EQ(changes, (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(field->getString(), "") << "an emptied field shows nothing while open";
    // With no lead byte in the text, the search for the start of the last character has to stop at
    // the start of the string.
    field->setText("\x9F\x8E"); // continuation bytes only
    backspace();
    EXPECT_EQ(field->getInputText(), "");
}

TEST_F(MyInputTextTest, ClosingShowsThePlaceholderOnlyWhenEmpty)
{
    EXPECT_EQ(field->getString(), "click");
    EXPECT_FALSE(field->getCursor()->isVisible());
    field->open();
    EXPECT_TRUE(field->getCursor()->isVisible());
    field->close();
    EXPECT_FALSE(field->getCursor()->isVisible());
    EXPECT_EQ(field->getString(), "click");
    field->open();
    type("Ana");
    field->close();
    EXPECT_EQ(field->getString(), "Ana");
    EXPECT_FLOAT_EQ(field->getCursor()->getPositionX(), field->getContentSize().width + 1);
}

TEST_F(MyInputTextTest, ANewLimitOrPlaceholderClearsWhatWasTyped)
{
    field->open();
    type("abc");
    field->setMaxLength(4);
    EXPECT_EQ(field->getInputText(), "");
    // The placeholder returns even though the field is still open, unlike after the last character
    // is deleted.
    EXPECT_EQ(field->getString(), "click");
    type("abcde");
    EXPECT_EQ(field->getInputText(), "");
    type("abcd");
    field->setPlaceholder("name");
    EXPECT_EQ(field->getInputText(), "");
    EXPECT_EQ(field->getString(), "name");
}

TEST_F(MyInputTextTest, HitsAreAnsweredOverAFixedWidth)
{
    field->setAnchorPoint(cocos2d::Vec2::ZERO);
    field->setPosition(cocos2d::Vec2(10, 20));
    const cocos2d::Rect box = field->getBoundingBox();
    EXPECT_FLOAT_EQ(box.size.width, CMyInputText::kHitWidth);
    EXPECT_FLOAT_EQ(box.origin.x, 10.f);
    EXPECT_FLOAT_EQ(box.origin.y, 20.f);
}

} // namespace
