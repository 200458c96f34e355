/*
 * Checks which widgets show a tip and where the tip panel goes. A button finds its text id through
 * its name in the shared CTipBindings table, while a picture needs the "tips" mark and carries its
 * tip as a user object. Both go through showWidgetTip(), which fills the panel and makes the
 * panel's parent visible, so the tests read the holder's visibility to see whether a tip is up.
 */
#include "common/ConfigTable.h"
#include "gui/framework/WidgetTips.h"

#include "2d/CCNode.h"
#include "cocostudio/CCComExtensionData.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cocos2d::Size;
using cocos2d::Vec2;

// Gives each test a fresh binding table and a hidden holder with a small panel and its text
// inside.
class WidgetTipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTipBindings::instance().clear();
        CConfigTable table;
        // One name is listed twice to show which row wins. The long name has text id 0, which can
        // be told apart from the -1 of a name not found.
        ASSERT_TRUE(table.parse(R"({"tips": [
            {"ID": 1, "LanguageID": 96600, "BtnName": "btn_recruit"},
            {"ID": 2, "LanguageID": 5, "BtnName": "btn_recruit"},
            {"ID": 3, "LanguageID": 0, "BtnName": "btn_name_that_is_much_longer_than_thirty_one_bytes"}
        ]})"));
        CTipBindings::instance().addRows(table);

        holder = cocos2d::Node::create();
        // create() returns an autoreleased node; the retain keeps it, and the panel and text under
        // it, until TearDown releases it.
        holder->retain();
        holder->setVisible(false);
        panel = cocos2d::ui::Layout::create();
        panel->setContentSize(Size(10, 30));
        text = cocos2d::ui::Text::create("", "res/font/font0.ttf", 20);
        text->setTag(0);
        panel->addChild(text);
        holder->addChild(panel);
        hideTip(panel);
    }
    void TearDown() override
    {
        holder->release();
        CTipBindings::instance().clear();
    }

    static cocos2d::ui::ImageView* markedPicture(const char* mark)
    {
        auto* picture = cocos2d::ui::ImageView::create();
        // Without this the widget would take its size from its texture and not keep the 120 x 40
        // set next, on which the position checks rest.
        picture->ignoreContentAdaptWithSize(false);
        picture->setContentSize(Size(120, 40));
        // The mark is the custom property of an extension data component, so it must be attached
        // to the picture to be found.
        auto* data = cocostudio::ComExtensionData::create();
        data->setCustomProperty(mark);
        picture->addComponent(data);
        return picture;
    }

    cocos2d::Node* holder = nullptr;
    cocos2d::ui::Layout* panel = nullptr;
    cocos2d::ui::Text* text = nullptr;
};

TEST_F(WidgetTipTest, ABoundButtonShowsItsTipAndAnUnboundOneNothing)
{
    auto* bound = cocos2d::ui::Button::create();
    bound->setName("btn_recruit");
    auto* unbound = cocos2d::ui::Button::create();
    unbound->setName("btn_other");

    showWidgetTip(unbound, panel);
    EXPECT_FALSE(holder->isVisible());
    // Shown by hand, so that a hide that wrongly acts on an unbound button would be noticed.
    holder->setVisible(true);
    hideWidgetTip(unbound, panel);
    EXPECT_TRUE(holder->isVisible()) << "leaving an unbound button hides nothing";
    holder->setVisible(false);

    EXPECT_EQ(CTipBindings::instance().findTextId("btn_recruit"), 96600) << "the first row of a key wins";
    showWidgetTip(bound, panel);
    EXPECT_TRUE(holder->isVisible());
    EXPECT_FALSE(text->getString().empty());
    hideWidgetTip(bound, panel);
    EXPECT_FALSE(holder->isVisible());
    // Hiding also moves the panel away, to (3000, 3000).
    EXPECT_EQ(panel->getPosition(), Vec2(3000, 3000));
}

TEST_F(WidgetTipTest, LongNamesAreKeyedByTheirFirstThirtyOneBytes)
{
    // This name has 33 bytes and is cut to 31 before the lookup, so it matches the stored key. The
    // next has exactly 31, and the last, with 30, is a different key.
    EXPECT_EQ(CTipBindings::instance().findTextId("btn_name_that_is_much_longer_than"), 0);
    EXPECT_EQ(CTipBindings::instance().findTextId("btn_name_that_is_much_longer_th"), 0);
    EXPECT_EQ(CTipBindings::instance().findTextId("btn_name_that_is_much_longer_t"), -1);
}

TEST_F(WidgetTipTest, AMarkedPictureShowsTheTextItCarries)
{
    auto* picture = markedPicture("tips");
    picture->setUserObject(CWidgetTipData::createText("Granary of the north"));
    // With the default anchor in the middle, a 120 x 40 picture at (200, 100) has its lower left
    // corner at (140, 80), the numbers used below.
    picture->setPosition(Vec2(200, 100));
    showWidgetTip(picture, panel);
    EXPECT_TRUE(holder->isVisible());
    EXPECT_EQ(text->getString(), "Granary of the north");
    EXPECT_GE(panel->getContentSize().width, 120.f) << "never narrower than the picture";
    // Centred on the picture's lower left corner, as its anchor is not at its left edge.
    EXPECT_FLOAT_EQ(panel->getPositionX(), 140.f - panel->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 80.f);
}

TEST_F(WidgetTipTest, PicturesWithoutATipShowNothing)
{
    struct Case {
        const char* mark;
        CWidgetTipData* data;
        const char* why;
    };
    // Items 0 and 500000 lie just outside the accepted range; 499999 lies inside it and shows
    // nothing only because no such item exists.
    const Case cases[] = {
        {"tips", nullptr, "no tip data"},
        {"tips", CWidgetTipData::createText("?"), "the placeholder text"},
        {"tips", CWidgetTipData::createText(""), "an empty text"},
        {"tips", CWidgetTipData::createItem(0), "an item id outside 1..499999"},
        {"tips", CWidgetTipData::createItem(500000), "an item id outside 1..499999"},
        {"tips", CWidgetTipData::createItem(499999), "no such item"},
        {"", CWidgetTipData::createText("text"), "a picture not marked for tips"},
        {"tipsx", CWidgetTipData::createText("text"), "another mark"},
    };
    // Nothing here hides the holder between cases, so one wrongly shown tip can make later cases
    // fail as well; read the first failure.
    for (const Case& c : cases) {
        auto* picture = markedPicture(c.mark);
        picture->setUserObject(c.data);
        showWidgetTip(picture, panel);
        EXPECT_FALSE(holder->isVisible()) << c.why;
    }
}

TEST_F(WidgetTipTest, MalformedBindingTablesAddNothingAndKeepWhatWasThere)
{
    const char* inputs[] = {
        "",
        "not json",
        "{\"tips\": [",
        "{\"tips\": {}}",
        "[1, 2, 3]",
        "{\"tips\": [1, \"x\", null, []]}",
        "{\"tips\": [{\"BtnName\": 7, \"LanguageID\": \"x\"}]}",
        "{\"tips\": [{\"LanguageID\": 4}]}",
    };
    const std::size_t before = CTipBindings::instance().size();
    for (const char* input : inputs) {
        CConfigTable table;
        // The result is ignored on purpose of the check: addRows() has to cope with the table
        // whether the text failed to parse or parsed into the wrong shape.
        table.parse(input);
        CTipBindings::instance().addRows(table);
        EXPECT_EQ(CTipBindings::instance().size(), before) << input;
    }
    EXPECT_EQ(CTipBindings::instance().findTextId("btn_recruit"), 96600);
}

} // namespace
