/*
 * Tests how CStrongPointManager turns a JSON table into numbered points and ties them to nodes of
 * the map. Rows come from the root's first member, whatever its name, and entry 0 stays empty so
 * that ids start at 1. bindPictures later finds a point's picture by that id. The last test uses
 * the shared instance, the others a manager of their own.
 */
#include "world/CStrongPointManager.h"

#include "2d/CCNode.h"

#include <gtest/gtest.h>

#include <string>

TEST(StrongPoints, RowsGetTheirPlaceAsIdAndEntryZeroStaysEmpty)
{
    CStrongPointManager points;
    ASSERT_TRUE(points.parse(R"({"battlefield": [{"Name": 25300}, {"Other": 4}, {"Name": 25302, "X": 3}]})"));
    // Three rows and the empty entry 0 make 4, so id 4 is the first one past the end.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points.getItem(0), nullptr);
    for (int id = 1; id <= 3; ++id) {
        ASSERT_NE(points.getItem(id), nullptr);
        EXPECT_EQ(points.getItem(id)->id, id);
    }
    EXPECT_EQ(points.getItem(1)->nameTextId, 25300);
    EXPECT_EQ(points.getItem(2)->nameTextId, 0) << "a row without a name";
    EXPECT_EQ(points.getItem(4), nullptr);
}

TEST(StrongPoints, MalformedTables)
{
    struct Case {
        const char* text;
        bool parsed;
        std::size_t size;
    };
    const Case cases[] = {
        {"", false, 0},
        {"{\"battlefield\": [", false, 0},
        {"[{\"Name\": 1}]", true, 0},               // a root that is not an object: not even the empty entry
        {"{\"battlefield\": []}", true, 1},         // no rows: only the empty entry
        {"{\"battlefield\": 7}", true, 1},          // the first member is no list
        {"{\"battlefield\": [1, \"x\"]}", true, 3}, // rows that are no objects name nothing
        {"{\"battlefield\": [{\"Name\": \"25300\"}]}", true, 2},
    };
    for (const Case& c : cases) {
        CStrongPointManager points;
        EXPECT_EQ(points.parse(c.text), c.parsed) << c.text;
        EXPECT_EQ(points.size(), c.size) << c.text;
        EXPECT_EQ(points.getItem(0), nullptr) << c.text;
    }
}

TEST(StrongPoints, PicturesAreTheMapsNodeTwoChildrenByIdAndShowTogether)
{
    CStrongPointManager points;
    ASSERT_TRUE(points.parse(R"({"t": [{"Name": 1}, {"Name": 2}]})"));
    cocos2d::Node* map = cocos2d::Node::create();
    cocos2d::Node* layer = cocos2d::Node::create();
    // The layer is found by its tag 2 and a picture in it by the tag equal to the point's id. Just
    // tag 1 is added, which leaves point 2 without one.
    map->addChild(layer, 0, 2);
    cocos2d::Node* first = cocos2d::Node::create();
    layer->addChild(first, 0, 1);
    points.bindPictures(map);
    EXPECT_EQ(points.getItem(1)->picture, first);
    EXPECT_EQ(points.getItem(2)->picture, nullptr) << "no picture of its id";
    // Point 2 has no picture at this moment, so setVisible must skip points whose picture is null.
    points.setVisible(false);
    EXPECT_FALSE(first->isVisible());
    points.setVisible(true);
    EXPECT_TRUE(first->isVisible());
    points.bindPictures(nullptr);
    EXPECT_EQ(points.getItem(1)->picture, nullptr);
}

TEST(StrongPoints, TheShippedTableNamesEveryPoint)
{
    CStrongPointManager* points = CStrongPointManager::getInstance();
    ASSERT_GT(points->size(), 1u);
    // Starts at 1 because entry 0 is null and would be dereferenced.
    for (std::size_t i = 1; i < points->size(); ++i)
        EXPECT_NE(points->getItem(i)->nameTextId, 0) << i;
}
