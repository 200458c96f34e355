/*
 * Checks the helpers that size panels, boxes and label backgrounds around a child's text, find
 * visible nodes by name, and choose the game font and shared rectangles. The sizing tests build a
 * small node tree through withChild, run one helper on it and compare sizes worked out by hand
 * from the child's width and the margins. The font test switches the global language id, which the
 * fixture puts back after each test.
 */
#include <gtest/gtest.h>

#include "2d/CCLabel.h"
#include "2d/CCNode.h"
#include "common/LanguageId.h"
#include "gui/framework/LayoutHelpers.h"
#include "ui/UIImageView.h"

using namespace cocos2d;

namespace {

class LayoutHelperTest : public ::testing::Test {
protected:
    // The language id outlives a test, so it goes back to 0 here; otherwise the font test would
    // leave its last language to whichever test runs next.
    void TearDown() override { setLanguageId(0); }

    // A node with a tag-0 child of the given width.
    static Node* withChild(float childWidth, Node* node = nullptr)
    {
        // Passing a node lets a test use its own widget as the parent. Its content size is
        // overwritten just below, so a caller that wants another size must set it after this call.
        if (node == nullptr)
            node = Node::create();
        node->setContentSize(Size(10.f, 30.f));
        Node* child = Node::create();
        child->setContentSize(Size(childWidth, 20.f));
        node->addChild(child, 0, 0);
        return node;
    }
};

TEST_F(LayoutHelperTest, PanelsGrowWithTheirText)
{
    Node* panel = withChild(137.6f);
    // 137.6 plus a margin of 20 on both sides is 177.6, and the panel takes the whole part, 177.
    // The child is then centred at 177 / 2 = 88.5, and the height of 30 stays as it was.
    fitPanelToChild(panel, 100.f, 20.f);
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 177.f);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 30.f);
    EXPECT_FLOAT_EQ(panel->getChildByTag(0)->getPositionX(), 88.5f);

    Node* narrow = withChild(40.f);
    // The text's 40 is below the minimum of 100, so the minimum is used: 100 + 2 * 20 = 140.
    fitPanelToChild(narrow, 100.f, 20.f);
    EXPECT_FLOAT_EQ(narrow->getContentSize().width, 140.f);

    Node* node = withChild(50.5f);
    // No rounding here, unlike the panel: 50.5 + 2 * 5 = 60.5.
    fitNodeToChild(node, 5.f);
    EXPECT_FLOAT_EQ(node->getContentSize().width, 60.5f);

    Node* box = withChild(80.f);
    // Each axis takes the larger of child and minimum before the margins. The width is 80 (over
    // 60) + 2 * 10 = 100; the height is 40 (over the child's 20) + 2 * 6 = 52.
    fitBoxToChild(box, 60.f, 40.f, 10.f, 6.f);
    EXPECT_EQ(box->getContentSize(), Size(100.f, 52.f));

    // Nothing happens without the tag-0 child.
    Node* bare = Node::create();
    fitPanelToChild(bare, 100.f, 20.f);
    fitPanelToChild(nullptr, 100.f, 20.f);
    EXPECT_EQ(bare->getContentSize(), Size::ZERO);
}

TEST_F(LayoutHelperTest, LabelBackgroundsFitTheirText)
{
    auto* image = ui::ImageView::create();
    // A widget that ignores its content size would take the size of its picture, and the sizes set
    // below would not hold.
    image->ignoreContentAdaptWithSize(false);
    withChild(200.f, image);
    // Set after withChild, which gives every parent a height of 30.
    image->setContentSize(Size(10.f, 50.f));
    fitLabelBackground(image);
    // 200 of text plus 55 in all. The text starts at x 25 by its left-middle anchor and sits at y
    // 27, 2 above half of the height of 50.
    EXPECT_FLOAT_EQ(image->getContentSize().width, 255.f);
    Node* text = image->getChildByTag(0);
    EXPECT_FLOAT_EQ(text->getPositionX(), 25.f);
    EXPECT_FLOAT_EQ(text->getPositionY(), 27.f);
    EXPECT_EQ(text->getAnchorPoint(), Vec2(0.f, 0.5f));
}

TEST_F(LayoutHelperTest, NameSearchSkipsHiddenBranches)
{
    Node* root = Node::create();
    root->setName("target");
    root->setVisible(false);
    // The root is tested like any other node: a matching name does not help while it is hidden.
    EXPECT_EQ(findVisibleNodeByName(root, "target"), nullptr);

    root->setVisible(true);
    root->setName("root");
    Node* hidden = Node::create();
    hidden->setVisible(false);
    Node* inHidden = Node::create();
    inHidden->setName("target");
    hidden->addChild(inHidden);
    root->addChild(hidden);
    Node* shown = Node::create();
    Node* found = Node::create();
    found->setName("target");
    shown->addChild(found);
    root->addChild(shown);
    // The hidden branch was added first and holds the same name, so a search that ignored
    // visibility would return inHidden instead.
    EXPECT_EQ(findVisibleNodeByName(root, "target"), found);
    // The whole name must match; a leading part of it is no hit.
    EXPECT_EQ(findVisibleNodeByName(root, "targe"), nullptr);
}

TEST_F(LayoutHelperTest, TheGameFontFollowsTheLanguage)
{
    EXPECT_EQ(getGameFontPath(), "res/font/font0.ttf");
    setLanguageId(9);
    EXPECT_EQ(getGameFontPath(), "res/font/font3.ttf");
    Label* label = createGameLabel(300, 24);
    ASSERT_NE(label, nullptr);
    // The label takes its font from the language in force when it is created.
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "res/font/font3.ttf");
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.f, 1.f));
    setLanguageId(6);
    EXPECT_EQ(getGameFontPath(), "res/font/font0.ttf");
}

TEST_F(LayoutHelperTest, SharedRectanglesTakeTheirSide)
{
    // The side changes only x; y, width and height are the same on both.
    EXPECT_EQ(getSideListRect(1), Rect(1000, 65, 768, 850));
    EXPECT_EQ(getSideListRect(0), Rect(225, 65, 768, 850));
    EXPECT_EQ(getPageListRect(1).origin.x, 978.f);
    EXPECT_EQ(getPageListRect(2).origin.x, 180.f);
}

} // namespace
