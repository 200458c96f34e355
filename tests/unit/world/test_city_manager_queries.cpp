/*
 * Checks which city a map point falls in, and what happens to the city outlines when their text is
 * broken. Each test feeds its own outline text to the shared InitMapPolygon through parse() and
 * then asks CCityManager::findCityAtPoint, whose answers follow from it. The outline object
 * outlives each test, so the fixture reads the shipped file again in TearDown before the world
 * itself is taken down.
 */
#include "WorldFixture.h"

#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/InitMapPolygon.h"

#include "platform/CCFileUtils.h"

#include <string>

namespace {

class CityAtPointTest : public WorldFixture {
protected:
    void TearDown() override
    {
        // The outlines are read once per process: later tests find the shipped ones again.
        const std::string shipped = cocos2d::FileUtils::getInstance()->getStringFromFile(InitMapPolygon::kPath);
        // When the shipped text cannot be parsed, none of this test's outlines may stay behind for
        // later tests.
        if (!InitMapPolygon::getInstance()->parse(shipped))
            InitMapPolygon::getInstance()->parse("not json"); // drops every outline
        WorldFixture::TearDown();
    }

    static std::string square(int id, int left, int top, int side)
    {
        const int right = left + side, bottom = top + side;
        return "{\"cityId\":" + std::to_string(id) + ",\"posInfo\":[{\"x\":" + std::to_string(left) +
               ",\"y\":" + std::to_string(top) + "},{\"x\":" + std::to_string(right) + ",\"y\":" + std::to_string(top) +
               "},{\"x\":" + std::to_string(right) + ",\"y\":" + std::to_string(bottom) +
               "},{\"x\":" + std::to_string(left) + ",\"y\":" + std::to_string(bottom) + "}]}";
    }
};

TEST_F(CityAtPointTest, FirstOutlineHoldingThePointWins)
{
    // City 3 overlaps city 5; city 4 has no outline.
    const std::string text =
        "{\"cityInfo\":[" + square(5, 100, 100, 50) + "," + square(3, 120, 120, 50) + "," + square(1, 0, 0, 20) + "]}";
    ASSERT_TRUE(InitMapPolygon::getInstance()->parse(text));
    CCityManager* cities = CCityManager::getInstance();
    struct Case {
        float x, y;
        int city; // 0 = none
    };
    // The squares span 100..150 for city 5, 120..170 for city 3 and 0..20 for city 1. The point
    // (130, 130) lies in both 5 and 3 and goes to 3 although the text lists 5 first, so the order
    // in the text does not decide.
    const Case cases[] = {
        {10, 10, 1}, {110, 110, 5}, {130, 130, 3}, {160, 160, 3}, {60, 60, 0}, {-1, 10, 0}, {25, 5, 0},
    };
    for (const Case& c : cases) {
        CCity* found = cities->findCityAtPoint(c.x, c.y);
        EXPECT_EQ(found ? found->id : 0, c.city) << c.x << "," << c.y;
    }
}

TEST_F(CityAtPointTest, MalformedOutlineFiles)
{
    InitMapPolygon* outlines = InitMapPolygon::getInstance();
    ASSERT_TRUE(outlines->parse("{\"cityInfo\":[" + square(2, 0, 0, 10) + "]}"));
    struct Case {
        const char* text;
        bool parses;
        bool keepsCity2;
    };
    // Text that is not complete JSON makes parse() return false and loses the outline loaded
    // before. Valid JSON of a wrong shape returns true and leaves city 2 as it was.
    const Case cases[] = {
        {"", false, false},
        {"{\"cityInfo\":", false, false},
        {"[1,2,3]", true, true}, // another shape: nothing read, nothing lost
        {"{\"cityInfo\":{\"cityId\":2}}", true, true},
        {"{\"cityInfo\":[{\"cityId\":2,\"posInfo\":[{\"x\":\"a\",\"y\":1}]}]}", true, true},
        {"{\"cityInfo\":[{\"cityId\":2,\"posInfo\":{\"x\":1}}]}", true, true},
        {"{\"cityInfo\":[{\"cityId\":2.5,\"posInfo\":[]}]}", true, true},
        {"{\"cityInfo\":[{\"cityId\":109,\"posInfo\":[]}, 7, null]}", true, true},
        {"{\"cityInfo\":[{\"cityId\":2,\"posInfo\":[]}]}", true, false}, // a well-formed empty outline
    };
    for (const Case& c : cases) {
        // City 2 gets its outline back before each case, since an earlier case may have dropped
        // it. The point (5, 5) lies inside its 0..10 square.
        ASSERT_TRUE(outlines->parse("{\"cityInfo\":[" + square(2, 0, 0, 10) + "]}"));
        EXPECT_EQ(outlines->parse(c.text), c.parses) << c.text;
        CCity* found = CCityManager::getInstance()->findCityAtPoint(5, 5);
        EXPECT_EQ(found != nullptr, c.keepsCity2) << c.text;
    }
    // Ids below and above the table give an empty outline.
    EXPECT_TRUE(outlines->getPolygon(-1).empty());
    EXPECT_TRUE(outlines->getPolygon(5000).empty());
}

TEST_F(CityAtPointTest, BadEntriesAreNamedInTheLog)
{
    logLines.clear();
    InitMapPolygon::getInstance()->parse("{\"cityInfo\":[{\"cityId\":0,\"posInfo\":[]}," + square(1, 0, 0, 5) + "]}");
    // The log counts entries from 1, so the bad first element is "entry 1". The good entry after
    // it is still read.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("entry 1"), std::string::npos) << logLines[0];
    EXPECT_EQ(CCityManager::getInstance()->findCityAtPoint(1, 1), city(1));
}

} // namespace
