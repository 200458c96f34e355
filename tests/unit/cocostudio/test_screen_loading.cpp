/*
 * Loads a sample dialog and small screens given as text, and compares the nodes and timelines that
 * come out with fixed values. ScreenLoadingTest loads the dialog, adds it to the scene and picks
 * out its panel before a test body runs; the tests then find nodes by tag from root or panel and
 * advance animations with step. ScreenTypesTest does without the dialog and builds its roots from
 * JSON text. The tags, names, sizes and frame numbers mirror the dialog's data, so a change to
 * that data needs a matching change here.
 */
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "HeadlessDirector.h"
#include "ScreenTestSupport.h"
#include "cocostudio/CocoStudio.h"
#include "cocostudio/ScreenLoader.h"
#include "ui/CocosGUI.h"

using namespace cocos2d;
using cocostudio::ComExtensionData;
using cocostudio::timeline::ActionTimeline;

namespace {

const char* kDialog = "res/ui/SampleDialog.csb";

// Gives "(none)" when the component is absent, so a test can tell that from a component whose
// property is empty. A null component passes through dynamic_cast as null, but the node itself
// must not be null.
std::string customOf(Node* node)
{
    auto* data = dynamic_cast<ComExtensionData*>(node->getComponent("ComExtensionData"));
    return data == nullptr ? "(none)" : data->getCustomProperty();
}

class ScreenLoadingTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        step(); // the scene runs, so actions started on its nodes are stepped from the next frame
        root = CSLoader::createNode(kDialog);
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests below
        // use root and panel without checking them again.
        ASSERT_NE(root, nullptr) << log.all();
        scene->addChild(root);
        panel = root->getChildByTag(2000);
        ASSERT_NE(panel, nullptr);
    }

    // Built together with the fixture, so it exists before SetUp loads the dialog and its lines
    // can be printed if that load gives null.
    ScreenLogCapture log;
    Node* root = nullptr;
    Node* panel = nullptr;
};

// The ending is swapped only where it closes the path and a name stands before it: a bare ".csb"
// and "a.csb.bak" come back unchanged, as does a path that already ends in ".json".
TEST(ScreenFileNames, StudioNamesMapToJsonBesideThem)
{
    EXPECT_EQ(cocostudio::screenfile::screenFilePath("res/layers/launch.csb"), "res/layers/launch.json");
    EXPECT_EQ(cocostudio::screenfile::screenFilePath("res/ui/a.json"), "res/ui/a.json");
    EXPECT_EQ(cocostudio::screenfile::screenFilePath(".csb"), ".csb");
    EXPECT_EQ(cocostudio::screenfile::screenFilePath("res/ui/a.csb.bak"), "res/ui/a.csb.bak");
}

TEST_F(ScreenLoadingTest, NodesAreFoundByTagAndNameWithTheirTypes)
{
    EXPECT_EQ(root->getName(), "SampleDialog");
    EXPECT_NE(dynamic_cast<ui::Layout*>(root->getChildByTag(1000)), nullptr);
    EXPECT_NE(dynamic_cast<ui::Layout*>(panel), nullptr);
    EXPECT_EQ(panel->getName(), "panel");
    EXPECT_NE(dynamic_cast<ui::Text*>(panel->getChildByTag(1)), nullptr);
    EXPECT_NE(dynamic_cast<ui::ImageView*>(panel->getChildByName("flag")), nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(panel->getChildByTag(12)), nullptr);
    Node* buttons = panel->getChildByTag(30);
    ASSERT_NE(buttons, nullptr);
    auto* ok = dynamic_cast<ui::Button*>(buttons->getChildByTag(100));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_TRUE(ok->isTouchEnabled());
    EXPECT_TRUE(ok->isPressedActionEnabled());

    // Repeated rows in a list: names numbered, tags stepped, each with its own label, each an item.
    auto* list = dynamic_cast<ui::ListView*>(panel->getChildByTag(20));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDirection(), ui::ScrollView::Direction::VERTICAL);
    EXPECT_TRUE(list->isBounceEnabled());
    // Fatal, because the loop below indexes the items by number and needs four of them.
    ASSERT_EQ(list->getItems().size(), 4);
    for (int i = 0; i < 4; ++i) {
        // Row i carries tag 21 + i and name "row" + i, so row 2 has tag 23 and its label reads
        // "Row 2". The label's tag is 0 in every row, so it has to be looked up from its own row.
        Node* row = list->getChildByTag(21 + i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(list->getItem(i), row);
        EXPECT_EQ(row->getName(), "row" + std::to_string(i));
        auto* label = dynamic_cast<ui::Text*>(row->getChildByTag(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "Row " + std::to_string(i));
    }
    // The search starts at the panel and goes down through the list, so it also shows that a row
    // can be reached by name from above.
    EXPECT_EQ(ui::Helper::seekWidgetByName(static_cast<ui::Widget*>(panel), "row2"), list->getChildByTag(23));
}

TEST_F(ScreenLoadingTest, PlacementSizesAndColoursComeFromTheFile)
{
    EXPECT_EQ(panel->getPosition(), Vec2(160.f, 120.f));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(panel->getContentSize(), Size(300.f, 220.f));
    // The unchecked cast rests on tag 1000 being a Layout, which the test above establishes with a
    // dynamic_cast.
    auto* backdrop = static_cast<ui::Layout*>(root->getChildByTag(1000));
    EXPECT_EQ(backdrop->getBackGroundColor(), Color3B(30, 40, 70));
    EXPECT_EQ(backdrop->getBackGroundColorType(), ui::Layout::BackGroundColorType::SOLID);
    // Stacked to the right from the bottom left of their holder.
    Node* buttons = panel->getChildByTag(30);
    // Both buttons sit at height 16, and the second lies 76 further right: 32 + 76 = 108.
    EXPECT_EQ(buttons->getChildByTag(100)->getPosition(), Vec2(32.f, 16.f));
    EXPECT_EQ(buttons->getChildByTag(101)->getPosition(), Vec2(108.f, 16.f));
    // A widget given a size keeps it instead of adapting to its picture.
    EXPECT_EQ(panel->getChildByTag(10)->getContentSize(), Size(50.f, 55.f));
}

TEST_F(ScreenLoadingTest, EveryLoadedNodeCarriesItsExtensionData)
{
    auto* data = dynamic_cast<ComExtensionData*>(panel->getComponent("ComExtensionData"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getName(), "ComExtensionData");
    EXPECT_EQ(data->getCustomProperty(), "T4");
    // ActionTimeline matches its tracks to nodes by the action tag kept in this component, so a
    // panel without it would not be moved by the dialog's animation.
    EXPECT_EQ(data->getActionTag(), 2000);
    EXPECT_EQ(customOf(panel->getChildByTag(30)->getChildByTag(100)), "B12,S3");
    EXPECT_EQ(customOf(panel->getChildByTag(10)), "tips");
    // Nodes without a custom property still have the component, with an empty property.
    EXPECT_EQ(customOf(root), "");
    EXPECT_EQ(customOf(panel->getChildByTag(20)->getChildByTag(22)->getChildByTag(0)), "");
}

TEST_F(ScreenLoadingTest, NestedScreenRunsItsOwnAnimationUnderTheNodeTag)
{
    Node* badge = panel->getChildByTag(300);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getName(), "badge");
    // The nested screen's timeline is attached to the badge as an action whose tag equals the
    // node's tag, 300. It is there from loading but stays paused until gotoFrameAndPlay starts it.
    auto* spin = dynamic_cast<ActionTimeline*>(badge->getActionByTag(300));
    ASSERT_NE(spin, nullptr);
    EXPECT_FALSE(spin->isPlaying());
    EXPECT_EQ(spin->getDuration(), 60);
    Node* coin = badge->getChildByTag(1);
    ASSERT_NE(coin, nullptr);
    spin->gotoFrameAndPlay(0, true);
    step(31);
    EXPECT_EQ(spin->getCurrentFrame(), 31);
    // At normal speed one step is one frame, so 31 steps reach frame 31. The coin turns 6 degrees
    // a frame, a full turn over the 60 frames: 31 * 6 = 186.
    EXPECT_NEAR(coin->getRotation(), 186.f, 0.01f);
}

TEST_F(ScreenLoadingTest, TimelinePlaysANamedRangeAndCallsItsEnd)
{
    ActionTimeline* timeline = CSLoader::createTimeline(kDialog);
    ASSERT_NE(timeline, nullptr) << log.all();
    EXPECT_EQ(timeline->getDuration(), 30);
    EXPECT_FLOAT_EQ(timeline->getTimeSpeed(), 0.5f);
    ASSERT_TRUE(timeline->IsAnimationInfoExists("open"));
    EXPECT_EQ(timeline->getAnimationInfo("pulse").startIndex, 15);
    EXPECT_EQ(timeline->getAnimationInfo("pulse").endIndex, 30);
    EXPECT_FALSE(timeline->IsAnimationInfoExists("close"));

    // The callbacks below capture these two locals by reference, so the timeline must not be
    // stepped once they are out of scope.
    int ends = 0;
    std::vector<std::string> events;
    timeline->setAnimationEndCallFunc("open", [&] { ++ends; });
    timeline->setFrameEventCallFunc([&](cocostudio::timeline::Frame* frame) {
        // The cast holds because frame events are emitted by EventFrame, not by the other frame
        // types.
        events.push_back(static_cast<cocostudio::timeline::EventFrame*>(frame)->getEvent());
    });
    // Has to come before play: running the action gives the timeline its target and ties the
    // tracks to the nodes under root.
    root->runAction(timeline);
    timeline->play("open", false);
    // No step has run yet, so play itself must apply the first frame of the range to the panel.
    EXPECT_FLOAT_EQ(panel->getScale(), 0.5f);
    EXPECT_EQ(panel->getOpacity(), 0);

    step(10); // 30 frames a second: five frames in
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
    // The scale goes from 0.5 to 1 over frames 0 to 15; at frame 5 a third of the way is done,
    // about 0.667.
    EXPECT_NEAR(panel->getScale(), 0.5f + 0.5f * 5.f / 15.f, 1e-4f);
    EXPECT_NEAR(panel->getOpacity(), 128, 1);
    // Thirty steps in all at half speed make 15 frames, the last of "open", where the end callback
    // fires.
    step(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    // Without looping the timeline stays on frame 15, and the end callback must not fire a second
    // time.
    step(10);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    EXPECT_EQ(ends, 1);

    // The second range turns the flag and hides the star for a while.
    Node* flag = panel->getChildByTag(10);
    Node* star = panel->getChildByTag(11);
    timeline->play("pulse", false);
    // "pulse" starts at 15, and 14 steps add 7 frames, giving 22. The 10 steps further down add 5
    // more, so the star is visible again at frame 27, before the range ends at 30.
    step(14);
    EXPECT_EQ(timeline->getCurrentFrame(), 22);
    EXPECT_FLOAT_EQ(flag->getRotation(), 20.f);
    EXPECT_FALSE(star->isVisible());
    step(10);
    EXPECT_TRUE(star->isVisible());
}

TEST_F(ScreenLoadingTest, EachCallGivesItsOwnTimeline)
{
    ActionTimeline* a = CSLoader::createTimeline(kDialog);
    ActionTimeline* b = CSLoader::createTimeline(kDialog);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // A timeline holds its own current frame and target, so two users sharing one object would
    // disturb each other's playback.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getTimelines().size(), b->getTimelines().size());
    EXPECT_EQ(a->getTimelines().size(), 5);
}

class ScreenTypesTest : public HeadlessDirectorTest {};

TEST_F(ScreenTypesTest, ScrollViewsAndPageViewsTakeTheirChildren)
{
    ScreenLogCapture log;
    const std::string text =
        std::string("{\"version\":1,\"root\":") +
        "{\"type\":\"Node\",\"children\":["
        "{\"type\":\"ScrollView\",\"tag\":1,\"size\":[100,80],\"innerSize\":[300,600],\"direction\":\"both\","
        "\"scrollBar\":false,\"children\":[{\"type\":\"ImageView\",\"tag\":5},{\"type\":\"Text\",\"tag\":6}]},"
        "{\"type\":\"PageView\",\"tag\":2,\"size\":[100,80],\"children\":["
        "{\"type\":\"Layout\",\"tag\":7},{\"type\":\"Layout\",\"tag\":8},{\"type\":\"Layout\",\"tag\":9}]}]}}";
    Node* root = cocostudio::screenfile::nodeFromText(text, "res/ui/Scrolls.csb");
    ASSERT_NE(root, nullptr) << log.all();
    auto* scroll = dynamic_cast<ui::ScrollView*>(root->getChildByTag(1));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getDirection(), ui::ScrollView::Direction::BOTH);
    // ScrollView keeps its inner container at least as large as itself; 300 by 600 exceeds the 100
    // by 80 view, so it comes through unchanged.
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(300.f, 600.f));
    // Children of a ScrollView live in its inner container, and its own getChildByTag looks there,
    // so both lookups must give the same node.
    EXPECT_EQ(scroll->getInnerContainer()->getChildByTag(5), scroll->getChildByTag(5));
    EXPECT_NE(scroll->getChildByTag(6), nullptr);
    auto* pages = dynamic_cast<ui::PageView*>(root->getChildByTag(2));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->getItems().size(), 3);
    // Pages keep the order of the file: index 2 is the third page, tag 9.
    EXPECT_EQ(pages->getItem(2), pages->getChildByTag(9));
}

TEST_F(ScreenTypesTest, ControlsTakeTheirStates)
{
    ScreenLogCapture log;
    const std::string text =
        "{\"version\":1,\"root\":{\"type\":\"Node\",\"children\":["
        "{\"type\":\"CheckBox\",\"tag\":1,\"selected\":true,"
        "\"background\":{\"frame\":\"elements/a1/flag_bk.png\",\"plist\":\"res/elements/a1.plist\"}},"
        "{\"type\":\"Slider\",\"tag\":2,\"maxPercent\":200,\"percent\":150},"
        "{\"type\":\"LoadingBar\",\"tag\":3,\"percent\":40,\"direction\":\"right\"},"
        "{\"type\":\"TextField\",\"tag\":4,\"placeholder\":\"Name\",\"maxLength\":8,\"password\":true,"
        "\"fontSize\":20,\"text\":\"abc\"},"
        "{\"type\":\"TextBMFont\",\"tag\":5,\"text\":\"12\"}]}}";
    Node* root = cocostudio::screenfile::nodeFromText(text, "res/ui/Controls.csb");
    ASSERT_NE(root, nullptr) << log.all();
    auto* box = dynamic_cast<ui::CheckBox*>(root->getChildByTag(1));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isSelected());
    auto* slider = dynamic_cast<ui::Slider*>(root->getChildByTag(2));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getMaxPercent(), 200);
    // Slider cuts a percent down to its current maximum, which starts at 100. The maximum of 200
    // therefore has to be set first, or 150 would end up as 100.
    EXPECT_EQ(slider->getPercent(), 150);
    auto* bar = dynamic_cast<ui::LoadingBar*>(root->getChildByTag(3));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.f);
    EXPECT_EQ(bar->getDirection(), ui::LoadingBar::Direction::RIGHT);
    auto* field = dynamic_cast<ui::TextField*>(root->getChildByTag(4));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPlaceHolder(), "Name");
    EXPECT_TRUE(field->isMaxLengthEnabled());
    EXPECT_EQ(field->getMaxLength(), 8);
    EXPECT_TRUE(field->isPasswordEnabled());
    EXPECT_EQ(field->getFontSize(), 20);
    // The password setting changes what is shown, not what is stored, so the plain text comes
    // back. Its 3 characters fit the limit of 8.
    EXPECT_EQ(field->getString(), "abc");
    auto* digits = dynamic_cast<ui::TextBMFont*>(root->getChildByTag(5));
    ASSERT_NE(digits, nullptr);
    // The text is kept although the screen names no font file.
    EXPECT_EQ(digits->getString(), "12");
}

} // namespace
