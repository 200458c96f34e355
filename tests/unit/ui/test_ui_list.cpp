#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/CCScene.h"
#include "test_ui_scroll_support.h"
#include "ui/UIListView.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

class UiListTest : public ScrollFixture {
protected:
    ListView* makeList(Size size, ScrollView::Direction dir = ScrollView::Direction::VERTICAL)
    {
        ListView* list = ListView::create();
        list->setDirection(dir);
        list->setContentSize(size);
        list->setPosition(Vec2(100, 100));
        list->addEventListener([this](Ref*, ListView::EventType type) {
            listEvents.push_back(type == ListView::EventType::ON_SELECTED_ITEM_START ? "start" : "end");
        });
        scene->addChild(list);
        return list;
    }

    // Twelve touchable rows of 100 x 20, 5 apart: 295 points of content.
    ListView* twelveRows()
    {
        ListView* list = makeList(Size(100, 200));
        list->setItemsMargin(5);
        for (int i = 0; i < 12; ++i)
            list->pushBackCustomItem(button("row" + std::to_string(i), 100, 20));
        list->forceDoLayout();
        return list;
    }

    static std::vector<int> tags(ListView* list)
    {
        std::vector<int> out;
        for (Widget* w : list->getItems())
            out.push_back(w->getTag());
        return out;
    }

    std::vector<std::string> listEvents;
};

struct GravityCase {
    ScrollView::Direction dir;
    ListView::Gravity gravity;
    Vec2 first, second;
};

TEST_F(UiListTest, ItemsStackWithTheMarginAndFollowTheGravity)
{
    using D = ScrollView::Direction;
    using G = ListView::Gravity;
    // First item 50 x 20 anchored at its lower left; second 80 x 30 (or 30 x 80) anchored at its centre.
    const GravityCase cases[] = {
        {D::VERTICAL, G::LEFT, {0, 180}, {40, 160}},
        {D::VERTICAL, G::RIGHT, {50, 180}, {60, 160}},
        {D::VERTICAL, G::CENTER_HORIZONTAL, {25, 180}, {50, 160}},
        {D::VERTICAL, G::CENTER_VERTICAL, {0, 180}, {40, 160}}, // not a vertical gravity: left
        {D::HORIZONTAL, G::TOP, {0, 80}, {70, 60}},
        {D::HORIZONTAL, G::BOTTOM, {0, 0}, {70, 40}},
        {D::HORIZONTAL, G::CENTER_VERTICAL, {0, 40}, {70, 50}},
        {D::HORIZONTAL, G::LEFT, {0, 80}, {70, 60}}, // not a horizontal gravity: top
    };
    for (const GravityCase& c : cases) {
        bool vertical = c.dir == D::VERTICAL;
        ListView* list = makeList(vertical ? Size(100, 200) : Size(200, 100), c.dir);
        list->setItemsMargin(5);
        list->setGravity(c.gravity);
        Layout* a = panel(50, 20);
        Layout* b = panel(vertical ? 80 : 30, vertical ? 30 : 80);
        b->setAnchorPoint(Vec2(0.5f, 0.5f));
        list->pushBackCustomItem(a);
        list->pushBackCustomItem(b);
        list->forceDoLayout();
        EXPECT_EQ(a->getPosition(), c.first) << static_cast<int>(c.gravity) << (vertical ? " vertical" : " horizontal");
        EXPECT_EQ(b->getPosition(), c.second)
            << static_cast<int>(c.gravity) << (vertical ? " vertical" : " horizontal");
        list->removeFromParent();
    }
}

TEST_F(UiListTest, InnerSizeGrowsWithTheItemsAndTheListStartsAtItsTop)
{
    ListView* list = twelveRows();
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 295));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -95));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 275));
    EXPECT_EQ(list->getItem(11)->getPosition(), Vec2(0, 0));

    list->removeItem(11);
    list->removeItem(10);
    list->forceDoLayout();
    EXPECT_EQ(list->getInnerContainerSize().height, 245);
    list->removeAllItems();
    list->forceDoLayout();
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 200)) << "an empty list is as large as its view";
}

TEST_F(UiListTest, LayoutWaitsForTheNextFrameUnlessForced)
{
    ListView* list = makeList(Size(100, 200));
    Layout* a = panel(100, 20);
    Layout* b = panel(100, 20);
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    EXPECT_EQ(b->getPosition(), Vec2(0, 0)) << "not laid out yet";
    step();
    EXPECT_EQ(b->getPosition(), Vec2(0, 160));
    list->setItemsMargin(10);
    list->forceDoLayout();
    EXPECT_EQ(b->getPosition(), Vec2(0, 150));
    list->setGravity(ListView::Gravity::RIGHT);
    list->requestDoLayout();
    step();
    EXPECT_EQ(b->getPosition(), Vec2(0, 150)) << "full-width items have nowhere to go";
}

TEST_F(UiListTest, InsertRemoveAndLookUpKeepTheOrderAndTheSelection)
{
    ListView* list = makeList(Size(100, 200));
    for (int tag : {1, 2, 3})
        list->pushBackCustomItem(panel(10, 10, tag));
    list->insertCustomItem(panel(10, 10, 4), 1);
    EXPECT_EQ(tags(list), (std::vector<int>{1, 4, 2, 3}));
    list->setCurSelectedIndex(2);
    list->insertCustomItem(panel(10, 10, 5), 99);
    list->insertCustomItem(panel(10, 10, 6), -3);
    EXPECT_EQ(tags(list), (std::vector<int>{6, 1, 4, 2, 3, 5}));
    EXPECT_EQ(list->getCurSelectedIndex(), 3) << "the selection follows its item";
    EXPECT_EQ(list->getIndex(list->getItem(4)), 4);
    EXPECT_EQ(list->getItem(-1), nullptr);
    EXPECT_EQ(list->getItem(6), nullptr);
    EXPECT_EQ(list->getIndex(nullptr), -1);

    list->removeItem(99);
    list->removeItem(-1);
    list->removeItem(0);
    EXPECT_EQ(tags(list), (std::vector<int>{1, 4, 2, 3, 5}));
    EXPECT_EQ(list->getCurSelectedIndex(), 2);
    list->removeItem(2);
    EXPECT_EQ(list->getCurSelectedIndex(), -1) << "its item is gone";
    list->removeLastItem();
    EXPECT_EQ(tags(list), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(list->getChildrenCount(), 3);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getChildrenCount(), 0);
}

TEST_F(UiListTest, AWidgetThatAlreadyHasAParentDoesNotBecomeAnItem)
{
    ListView* list = makeList(Size(100, 200));
    Layout* elsewhere = panel(10, 10);
    scene->addChild(elsewhere);
    Layout* taken = panel(10, 10, 1);
    elsewhere->addChild(taken);
    list->pushBackCustomItem(taken);
    list->insertCustomItem(taken, 0);
    EXPECT_TRUE(list->getItems().empty());

    Layout* mine = panel(10, 10, 2);
    list->pushBackCustomItem(mine);
    list->pushBackCustomItem(mine);
    list->insertCustomItem(mine, 0);
    EXPECT_EQ(tags(list), (std::vector<int>{2}));
}

TEST_F(UiListTest, DefaultItemsAreCopiesOfTheModelWithItsChildrenAndListeners)
{
    ListView* list = makeList(Size(100, 200));
    list->pushBackDefaultItem();
    EXPECT_TRUE(list->getItems().empty()) << "no model yet";

    Widget* model = button("model", 100, 25);
    model->setTag(9);
    model->addChild(panel(5, 5, 3));
    list->setItemModel(model);
    list->pushBackDefaultItem();
    list->insertDefaultItem(0);
    ASSERT_EQ(list->getItems().size(), 2);
    Widget* copy = list->getItem(0);
    EXPECT_NE(copy, model);
    EXPECT_NE(copy, list->getItem(1));
    EXPECT_EQ(copy->getTag(), 9);
    EXPECT_EQ(copy->getContentSize(), Size(100, 25));
    ASSERT_NE(copy->getChildByTag(3), nullptr);
    EXPECT_NE(copy->getChildByTag(3), model->getChildByTag(3));

    step();
    finger.tap(150, 290);
    EXPECT_TRUE(saw("model.click")) << "the copy kept the model's click listener";
}

TEST_F(UiListTest, JumpAndScrollToAnItemStopAtTheEndsOfTheContent)
{
    ListView* list = twelveRows();
    list->setBounceEnabled(true);
    const Vec2 topLeft(0, 1);
    list->jumpToItem(2, topLeft, topLeft);
    EXPECT_EQ(list->getInnerContainerPosition().y, -45) << "row 2's top at the view's top";
    list->jumpToItem(11, topLeft, topLeft);
    EXPECT_EQ(list->getInnerContainerPosition().y, 0) << "the last row can come no higher than the end";
    list->jumpToItem(12, topLeft, topLeft);
    EXPECT_EQ(list->getInnerContainerPosition().y, 0) << "no such row: nothing moves";

    list->scrollToItem(2, topLeft, topLeft, 0.3f);
    step(30);
    EXPECT_EQ(list->getInnerContainerPosition().y, -45);

    list->scrollToItem(11, topLeft, topLeft, 0.3f);
    float highest = -1000;
    for (int i = 0; i < 40; ++i) {
        step();
        highest = std::max(highest, list->getInnerContainerPosition().y);
    }
    EXPECT_EQ(highest, 0) << "a bouncing list still stops at its end";
}

TEST_F(UiListTest, TapOnAnItemSelectsItAndADragOnlyStartsTheSelection)
{
    ListView* list = twelveRows();
    step();
    finger.tap(150, 265); // row 1
    EXPECT_EQ(listEvents, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    EXPECT_TRUE(saw("row1.click"));

    listEvents.clear();
    drag(Vec2(150, 290), Vec2(150, 250), 4); // starts on row 0
    EXPECT_EQ(listEvents, (std::vector<std::string>{"start"}));
    EXPECT_EQ(list->getCurSelectedIndex(), 0);
    EXPECT_FALSE(saw("row0.click"));
}

} // namespace
