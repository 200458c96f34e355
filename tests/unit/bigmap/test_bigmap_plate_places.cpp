#include "bigmap/BigMapPlatePlaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

void PrintTo(const PlatePlace& at, std::ostream* out)
{
    *out << "(shift " << at.shift << ", rise " << at.rise << ")";
}

namespace {

// A plate of 100 x 50 at its own place.
constexpr BigMapRect kHome{0, 0, 100, 50};

TEST(MovingPlatePlaces, ACoveredPlateTakesTheClearPlaceNearestWhereItStoodAboveOrToEitherSide)
{
    struct Case {
        const char* what;
        std::vector<BigMapRect> towns;
        std::optional<PlatePlace> last;
        PlatePlace place;
    };
    const Case cases[] = {
        {"nothing near: its own place", {{300, 0, 400, 50}}, std::nullopt, {0, 0}},
        {"a town plate over its right end: a step left, not a leap up", {{95, -10, 200, 60}}, std::nullopt, {-9, 0}},
        {"a town column no rise clears: aside", {{20, -300, 80, 60}}, std::nullopt, {-84, 0}},
        {"a town plate wider than any step aside: a rise", {{-300, 10, 400, 60}}, std::nullopt, {0, 44}},
        {"covered where it stood, left of its own place: further left, not across",
         {{-16, -300, 40, 60}},
         PlatePlace{-64, 0},
         {-120, 0}},
        {"clear where it stood: a glide step back", {}, PlatePlace{16, 56}, {12, 52}},
        {"clear where it stood, a town right under it: it stays", {{0, -2, 100, 10}}, PlatePlace{0, 56}, {0, 56}},
        {"the step back meets a town, the step down does not", {{-50, 0, 10, 10}}, PlatePlace{16, 56}, {16, 52}},
        {"a town close under it: a shorter step back", {{0, 0, 100, 10}}, PlatePlace{0, 56}, {0, 54}},
    };
    for (const Case& c : cases) {
        const std::vector<PlatePlace> places = placeMovingPlates(c.towns, {{kHome, c.last}});
        ASSERT_EQ(places.size(), 1u);
        EXPECT_EQ(places[0], c.place) << c.what;
    }
}

TEST(MovingPlatePlaces, PlatesShownBeforeKeepTheirPlacesAndTheOthersMakeWay)
{
    struct Case {
        const char* what;
        std::optional<PlatePlace> first, second;
        PlatePlace firstPlace, secondPlace;
    };
    const Case cases[] = {
        {"both new on one spot: the first stays, the second rises", std::nullopt, std::nullopt, {0, 0}, {0, 54}},
        {"the second shown before: it stays, the new first makes way", std::nullopt, PlatePlace{0, 0}, {0, 54}, {0, 0}},
        {"walked into each other: the first stays, the second rises",
         PlatePlace{0, 0},
         PlatePlace{0, 0},
         {0, 0},
         {0, 54}},
    };
    for (const Case& c : cases) {
        const std::vector<PlatePlace> places = placeMovingPlates({}, {{kHome, c.first}, {kHome, c.second}});
        ASSERT_EQ(places.size(), 2u);
        EXPECT_EQ(places[0], c.firstPlace) << c.what;
        EXPECT_EQ(places[1], c.secondPlace) << c.what;
        EXPECT_EQ(overlapArea(withPlateGap(placedAt(kHome, places[0])), placedAt(kHome, places[1])), 0.f) << c.what;
    }
}

// A march walks past a town's plate two units a frame: its plate never comes within the gap of the town's, and
// moves on the map by more than the march's step and a glide step only when the town's plate now comes within the
// gap of where it stood, at most
// twice a pass (held at the town's plate while the march walks on, then over it or past it); it is back at its
// own place once the town is well behind.
TEST(MovingPlatePlaces, AMarchPassingATownKeepsItsPlateSteady)
{
    const std::vector<BigMapRect> town{{0, 0, 250, 51}};
    // The march's plate, flag and badge over it: 160 wide, 104 to 48 above it.
    const auto homeAt = [](float x, float y) { return BigMapRect{x - 100, y - 104, x + 60, y - 48}; };
    struct Path {
        const char* what;
        float x0, y0, dx, dy;
    };
    const Path paths[] = {
        {"west to east along the town plate's row", -300, 104, 2, 0},
        {"east to west a little lower", 500, 130, -2, 0},
        {"south to north under its middle", 125, 400, 0, -2},
        {"north to south", 125, -200, 0, 2},
        {"south-west to north-east", -200, 400, 2, -2},
    };
    for (const Path& path : paths) {
        std::optional<PlatePlace> last;
        BigMapRect shown{};
        int jumps = 0;
        for (int frame = 0; frame < 500; ++frame) {
            const BigMapRect home = homeAt(path.x0 + frame * path.dx, path.y0 + frame * path.dy);
            const PlatePlace at = placeMovingPlates(town, {{home, last}})[0];
            const BigMapRect now = placedAt(home, at);
            ASSERT_EQ(hiddenArea(withPlateGap(now), town), 0.f) << path.what << ", frame " << frame;
            const bool leap = std::fabs(now.left - shown.left) > std::fabs(path.dx) + kPlateGlideStep ||
                              std::fabs(now.top - shown.top) > std::fabs(path.dy) + kPlateGlideStep;
            if (last && leap) {
                ++jumps;
                EXPECT_GT(hiddenArea(withPlateGap(placedAt(home, *last)), town), 0.f)
                    << path.what << ", frame " << frame;
            }
            last = at;
            shown = now;
        }
        EXPECT_LE(jumps, 2) << path.what;
        EXPECT_EQ(*last, PlatePlace{}) << path.what << ": back at its own place";
    }
}

} // namespace
