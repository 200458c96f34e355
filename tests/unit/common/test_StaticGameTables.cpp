/*
 * Checks fixed lookup tables at their edges: the last valid index, the first one past it, negative
 * indexes and unknown names. Pointer lookups answer null outside their range, while lookups by
 * value fall back to neutral numbers, so callers have to treat the two groups differently.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/StaticGameTables.h"

namespace {

TEST(StaticGameTables, PagesSoundsAndHorseTables)
{
    ASSERT_NE(newGameEventPage(4), nullptr);
    EXPECT_EQ(newGameEventPage(4)->menuRow, -1) << "the last page opens nothing";
    EXPECT_STREQ(newGameEventPage(4)->picture, "elements/a1/4event_5.png");
    EXPECT_EQ(newGameEventPage(0)->menuRow, 18);
    EXPECT_EQ(newGameEventPage(5), nullptr);
    EXPECT_STREQ(duelSound(10), "sound/solo/dtsb.ogg");
    EXPECT_EQ(duelSound(11), nullptr);
    EXPECT_EQ(duelSound(-1), nullptr);

    HorseEffectPlacement thunder = horseEffectPlacement("thunder");
    EXPECT_EQ(thunder.zOrder, -99999);
    EXPECT_FLOAT_EQ(thunder.scaleDivisor, 0.45f);
    // Names are case-sensitive: the capital T misses the entry and gives the neutral placement,
    // whose divisor of 1 changes no size.
    HorseEffectPlacement unknown = horseEffectPlacement("Thunder");
    EXPECT_EQ(unknown.x, 0);
    EXPECT_EQ(unknown.zOrder, 0);
    EXPECT_EQ(unknown.scaleDivisor, 1.0f);

    EXPECT_EQ(horseSkillAiCategory(3, 4), 3);
    EXPECT_EQ(horseSkillAiCategory(18, 4), 4) << "id 18 has no category: the AI keeps its own";
    EXPECT_EQ(horseSkillCost(17), 80);
    EXPECT_EQ(horseSkillCost(18), 0);
    EXPECT_EQ(horseSkillCost(99), 0);
}

// The offset depends on the city too: type 2, slot 6 is (110, 0) for city 1 but (40, -40) for city
// 108. The last three rows hold a type or slot outside the table and give (0, 0).
TEST(StaticGameTables, CityWorkIconOffsets)
{
    struct Case {
        int cityId, type1, slot;
        float x, y;
    } cases[] = {
        {1, 0, 0, 0, -51},    {1, 1, 3, 110, 0}, {1, 2, 6, 110, 0}, {59, 0, 1, -80, 0}, {108, 2, 6, 40, -40},
        {109, 1, 1, 55, -35}, {1, 3, 1, 0, 0},   {1, 0, 7, 0, 0},   {1, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        IconOffset o = cityWorkIconOffset(c.cityId, c.type1, c.slot);
        EXPECT_FLOAT_EQ(o.x, c.x) << c.cityId << " " << c.type1 << " " << c.slot;
        EXPECT_FLOAT_EQ(o.y, c.y) << c.cityId << " " << c.type1 << " " << c.slot;
    }
}

// The outline is no rectangle: x 1700 is inside at y 150 but outside at y 500.
TEST(StaticGameTables, BattleMapOutline)
{
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {
        {800, 500, true},  {100, 300, false}, {1700, 500, false}, {1700, 150, true},
        {1800, 100, true}, {1000, 50, false}, {160, 300, true},   {1500, 785, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(insideBattleMapOutline(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(kDesignScreenWidth, 1920.0f);
}

} // namespace
