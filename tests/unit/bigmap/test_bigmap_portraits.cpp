/*
 * Checks where the portraits of idle and working officers stand around a city on the big map. A
 * table first fixes the offset for a city and seat. The fixture then builds a world, widens the
 * view to the whole map and rebuilds the seat lists, from which the drawer list makes its
 * portraits. The lists are singletons, so a change to a work or policy shows after the matching
 * rebuild, and tests set altered works back to idle.
 */
#include "WorldFixture.h"

#include "../common/CommonTestFiles.h"
#include "FlagPictures.h"

#include "bigmap/BigMapView.h"
#include "bigmap/CGeneralCityInWorkDrawer.h"
#include "bigmap/CWorkDrawerList.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Seats = std::vector<std::pair<CGeneral*, int>>;

TEST(PortraitSeatOffset, ByCityKindAndSeatWithAColumnForTraining)
{
    struct Case {
        int cityId, cityType, seat;
        bool placed;
        float x, y;
    };
    // The city id can outweigh its kind: seat 16 of kind 2 lies at (55, -35) for city 1 but at (0,
    // 80) for city 62. Seats 7, 15, -1 and 20 have no place, nor has seat 0 of kind 5.
    const Case cases[] = {
        {1, 0, 0, true, 0, -51},    {1, 0, 6, true, -77, -42}, {1, 0, 16, true, 77, -42}, {1, 1, 3, true, 110, 0},
        {1, 1, 16, true, -55, -35}, {1, 2, 16, true, 55, -35}, {62, 0, 2, true, 80, 0},   {62, 2, 16, true, 0, 80},
        {1, 0, 7, false, 0, 0},     {1, 0, 15, false, 0, 0},   {1, 0, -1, false, 0, 0},   {1, 0, 20, false, 0, 0},
        {1, 5, 0, false, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "city " << k.cityId << " kind " << k.cityType << " seat " << k.seat);
        CCity city;
        city.id = k.cityId;
        city.CityType1 = k.cityType;
        const auto offset = portraitSeatOffset(city, k.seat);
        // A fatal check, because the offset is dereferenced below when a place is expected.
        ASSERT_EQ(offset.has_value(), k.placed);
        if (k.placed) {
            EXPECT_FLOAT_EQ(offset->first, k.x);
            EXPECT_FLOAT_EQ(offset->second, k.y);
        }
    }
}

// The ring world's seat lists and the portraits of its idle officers, with the whole map in view.
class CitySeatTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        m_view = bigMapViewRect();
        bigMapViewRect() = {0, 0, kBigMapWidth, kBigMapHeight};
        CCityManager::getInstance()->rebuildSeatLists();
    }
    void TearDown() override
    {
        // The portraits hand out pointers to officers, so they are dropped while the fixture's
        // world still stands.
        CWorkDrawerList::getInstance()->clear();
        for (int id = 1; id <= kCityCount; ++id)
            city(id)->clearSeats();
        bigMapViewRect() = m_view;
        WorldFixture::TearDown();
    }
    const CGeneralCityInWorkDrawer* portraitOf(const CGeneral* general) const
    {
        for (const CGeneralCityInWorkDrawer* d : CWorkDrawerList::getInstance()->seatPortraits())
            if (d->general() == general)
                return d;
        return nullptr;
    }

private:
    // Must stay declared before m_pictures, which is constructed from this folder's path and
    // destroyed before it.
    TempFolder m_folder{"seatflags"};
    TestFlagPictures m_pictures{m_folder.path()};
    BigMapViewRect m_view;
};

TEST_F(CitySeatTest, AnEnemyCityOffersTrainingFirstAndThePlayersCapitalNothing)
{
    EXPECT_TRUE(city(1)->getSeatList().empty());
    ASSERT_FALSE(city(4)->getSeatList().empty());
    EXPECT_EQ(city(4)->getSeatList().front(), std::make_pair(officer(4), 16));
    // The player's other city shows its officers until it is left to its deputy.
    EXPECT_FALSE(city(2)->getSeatList().empty());
    city(2)->getPolicy().depute = 1;
    city(2)->rebuildSeats();
    EXPECT_TRUE(city(2)->getSeatList().empty());
    // A busy officer takes no seat.
    officer(6)->getWork()->type = 0;
    // The seat list is a stored result, so the changed work has to be followed by a rebuild. An
    // empty list would pass the loop as well.
    city(6)->rebuildSeats();
    for (const auto& seat : city(6)->getSeatList())
        EXPECT_NE(seat.first, officer(6));
    officer(6)->getWork()->type = CWork::kIdle;
}

TEST_F(CitySeatTest, AnIdleOfficerOfAnEnemyCityGetsAPortraitAtHisSeat)
{
    CWorkDrawerList* list = CWorkDrawerList::getInstance();
    list->rebuild(0);
    EXPECT_EQ(portraitOf(leader(0)), nullptr);
    const CGeneralCityInWorkDrawer* seat16 = portraitOf(officer(4));
    ASSERT_NE(seat16, nullptr);
    ASSERT_TRUE(seat16->placed());
    const auto at = city(4)->getMapPosition();
    float x = 0, y = 0;
    seat16->getMapPosition(x, y);
    // Seat 16 of a kind 0 city in the table above: (77, -42) from the city's own map position.
    EXPECT_FLOAT_EQ(x, static_cast<float>(at.first) + 77);
    EXPECT_FLOAT_EQ(y, static_cast<float>(at.second) - 42);
    // Once he takes up a work he leaves his seat.
    officer(4)->getWork()->type = 9;
    list->rebuild(0);
    EXPECT_EQ(portraitOf(officer(4)), nullptr);
    officer(4)->getWork()->type = CWork::kIdle;
}

TEST_F(CitySeatTest, AnOfficerAtWorkInHisCityStandsBesideTheSeatOfHisWork)
{
    CWork* work = officer(5)->getWork();
    work->type = 16;
    // Position and current position are the same point, so the expected place is that point plus
    // (77, -42): 500 + 77 = 577 and 300 - 42 = 258.
    work->posx = 500;
    work->posy = 300;
    work->curposx = 500;
    work->curposy = 300;
    CWorkDrawerList* list = CWorkDrawerList::getInstance();
    list->rebuild(0);
    const std::vector<CBigMapSprite*> order = list->drawOrder();
    const CGeneralCityInWorkDrawer* found = nullptr;
    // Looks the sprite up by its work. The cast is unchecked and relies on this work being drawn
    // by a CGeneralCityInWorkDrawer.
    for (CBigMapSprite* s : order)
        if (s->getWork() == work)
            found = static_cast<const CGeneralCityInWorkDrawer*>(s);
    ASSERT_NE(found, nullptr);
    float x = 0, y = 0;
    found->getMapPosition(x, y);
    EXPECT_FLOAT_EQ(x, 577);
    EXPECT_FLOAT_EQ(y, 258);
    work->type = CWork::kIdle;
}

} // namespace
