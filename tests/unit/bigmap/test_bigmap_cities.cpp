/*
 * Checks how city sprites on the big map pick their picture, icons, name plate, flag and press
 * spots, first on single sprites and then through the sprite list. A test changes fields of a
 * city, builds a CMapCitySprite or calls createAll(), runs update(0) as one frame and compares
 * what the sprite reports. The view rectangle, the hot spots, the NPC records and the sprite list
 * are shared by the whole process, so the fixture saves or empties them around each test. City
 * cells become map pixels at 36 to a cell.
 */
#include <cstdlib>

#include "WorldFixture.h"

#include "../common/CommonTestFiles.h"
#include "FlagPictures.h"

#include "bigmap/BigMapView.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CMapCitySprite.h"
#include "bigmap/CMapCitySpriteList.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The city sprites over the ring world, with the whole map in view; the NPC records, the view and the hot
// spots are put back afterwards.
class MapCitySpriteTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot)
            m_npcs[static_cast<std::size_t>(slot)] = *CNpcInfoManager::getInstance()->getNpc(slot);
        m_view = bigMapViewRect();
        // With the view as large as the map, culling leaves no city out, and the drawn count
        // checked further down relies on that. Tests that need a narrower view set the rectangle
        // themselves.
        bigMapViewRect() = {0, 0, kBigMapWidth, kBigMapHeight};
        CBigMapHotspots::getInstance()->clearRegions();
    }
    void TearDown() override
    {
        // The sprites go first because they point to cities, and the base TearDown, which ends the
        // world, comes last.
        CMapCitySpriteList::getInstance()->releaseAll();
        CBigMapHotspots::getInstance()->clearRegions();
        bigMapViewRect() = m_view;
        for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot)
            *CNpcInfoManager::getInstance()->getNpc(slot) = m_npcs[static_cast<std::size_t>(slot)];
        WorldFixture::TearDown();
    }
    void visit(int kind, CCity* where)
    {
        CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(kind);
        npc->city = where;
        npc->generalId = 0;
    }
    int hotSpotsOf(const CBigMapSprite* sprite) const
    {
        int n = 0;
        for (const BigMapHotspot& h : CBigMapHotspots::getInstance()->regions())
            n += h.sprite == sprite;
        return n;
    }

private:
    // The flags' shared pictures are read once a process: the known ones go first.
    TempFolder m_folder{"cityflags"};
    // Members are built in the order of declaration and destroyed in reverse, so the folder exists
    // before the pictures take its path and outlives them.
    TestFlagPictures m_pictures{m_folder.path()};
    std::array<CNpcInfo, CNpcInfoManager::kCount> m_npcs{};
    BigMapViewRect m_view;
};

TEST_F(MapCitySpriteTest, APictureBySizeLevelFollowsTheLevelFromTheNextFrame)
{
    CCity* c = city(3);
    c->Appearance = 0;
    c->dim = 3;
    // No update runs before the first checks, so the constructor alone must have picked the row.
    // With Appearance 0 the row comes from dim: 3 gives row 3, and 2 gives row 2 once update() has
    // run.
    CMapCitySprite sprite(c);
    EXPECT_EQ(sprite.pictureRow(), 3);
    EXPECT_FLOAT_EQ(sprite.pictureHalfWidth(), 207.5f);
    EXPECT_FLOAT_EQ(sprite.pictureHalfHeight(), 116.f);
    EXPECT_EQ(sprite.plateIconRow(), 3);
    c->dim = 2;
    sprite.update(0);
    EXPECT_EQ(sprite.pictureRow(), 2);
    EXPECT_FLOAT_EQ(sprite.pictureHalfWidth(), 199.f);
    EXPECT_FLOAT_EQ(sprite.pictureHalfHeight(), 110.5f);
    EXPECT_EQ(sprite.plateIconRow(), 2);
}

TEST_F(MapCitySpriteTest, PicturesByAppearance)
{
    struct Case {
        int appearance, id;
        int row;
        float halfW, halfH;
        float dx, dy;
        int details, atlas;
    };
    // The row is no fixed offset from the appearance: 208 gives row 12 (196 less) and 211 gives
    // row 16 (195 less). Some pictures also shift the sprite, so 211 on a city in cell 10 stands
    // at 10 * 36 + 36 = 396. The value 999 ends at row 0 with half sizes of 256.
    const Case cases[] = {
        {200, 3, 4, 121, 76, 0, 0, 1, 0},        {208, 3, 12, 118, 80.5f, 0, 0, 1, 0},
        {211, 3, 16, 65.5f, 46, 36, 36, 1, 1},   {215, 3, 20, 67, 49, 36, 36, 1, 1},
        {214, 3, 19, 63.5f, 51, 0, 0, 1, 1},     {305, 3, 29, 169.5f, 127, 0, 0, 0, 1},
        {306, 3, 31, 217, 226, 108, -100, 0, 2}, {999, 3, 0, 256, 256, 0, 0, 1, 2},
        {100, 3, 13, 95, 116.5f, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.appearance);
        CCity* c = city(k.id);
        c->Appearance = k.appearance;
        CMapCitySprite sprite(c);
        sprite.update(0);
        float x = 0, y = 0;
        sprite.getMapPosition(x, y);
        EXPECT_EQ(sprite.pictureRow(), k.row);
        EXPECT_FLOAT_EQ(sprite.pictureHalfWidth(), k.halfW);
        EXPECT_FLOAT_EQ(sprite.pictureHalfHeight(), k.halfH);
        EXPECT_FLOAT_EQ(x, c->PosX * 36.f + k.dx);
        EXPECT_FLOAT_EQ(y, c->PosY * 36.f + k.dy);
        EXPECT_EQ(sprite.detailsShown(), k.details);
        EXPECT_EQ(sprite.atlasIndex(), k.atlas);
    }
}

TEST_F(MapCitySpriteTest, DisastersThenVisitorsInARowOfThirtyPixelIcons)
{
    CCity* c = city(4);
    c->disaster[2] = 1;
    c->disaster[7] = 1;
    visit(8, c);
    CMapCitySprite sprite(c);
    sprite.update(0);
    float x = 0, y = 0;
    sprite.getMapPosition(x, y);
    // Three icons of 30 pixels take 90, so the row starts 45 left of the city, at -45, -15 and 15.
    // A disaster's index is its icon row, here 2 and 7, while visitor kind 8 maps to row 12. The
    // ASSERT stops the test before a shorter list is indexed.
    ASSERT_EQ(sprite.statusIcons().size(), 3u);
    EXPECT_FLOAT_EQ(sprite.statusIcons()[0].first, x - 45);
    EXPECT_FLOAT_EQ(sprite.statusIcons()[1].first, x - 15);
    EXPECT_FLOAT_EQ(sprite.statusIcons()[2].first, x + 15);
    EXPECT_EQ(sprite.statusIcons()[0].second, 2);
    EXPECT_EQ(sprite.statusIcons()[1].second, 7);
    EXPECT_EQ(sprite.statusIcons()[2].second, 12);
}

TEST_F(MapCitySpriteTest, VisitorsOfOneIconRowAndThePlagueShowOneIconEach)
{
    struct Case {
        bool plague, flag5;
        std::vector<int> kinds;
        std::vector<int> rows;
    };
    // Kinds 7 and 12 share icon row 12 and must give a single icon. The plague and disaster 5
    // share row 5, so both together look the same as the plague alone. Kinds 29 and 0 have
    // different rows and give two icons.
    const Case cases[] = {
        {false, false, {7, 12}, {12}},     {true, true, {}, {5}},  {true, false, {}, {5}},
        {false, false, {29, 0}, {11, 16}}, {false, false, {}, {}},
    };
    for (const Case& k : cases) {
        CCity* c = city(5);
        c->pestilence = k.plague;
        c->disaster[5] = k.flag5;
        for (int kind : k.kinds)
            visit(kind, c);
        CMapCitySprite sprite(c);
        sprite.update(0);
        std::vector<int> rows;
        for (const auto& icon : sprite.statusIcons())
            rows.push_back(icon.second);
        EXPECT_EQ(rows, k.rows);
        // Every case uses city 5, so its visitors are sent away before the next one. The plague
        // and disaster flags need no such step because each case writes both.
        for (int kind : k.kinds)
            visit(kind, nullptr);
    }
    EXPECT_EQ(npcVisitorIconRow(30), -1);
    EXPECT_EQ(npcVisitorIconRow(-1), -1);
}

TEST_F(MapCitySpriteTest, OnlyCitiesWithDetailsRegisterTheirBodyAndFlag)
{
    CCity* plain = city(2);
    CCity* alone = city(6);
    alone->Appearance = 305;
    CMapCitySpriteList* list = CMapCitySpriteList::getInstance();
    list->createAll();
    list->update(0);
    EXPECT_EQ(list->drawnCount(), kCityCount);
    const CMapCitySprite* a = list->findAt(alone->PosX * 36.f, alone->PosY * 36.f);
    const CMapCitySprite* p = list->findAt(plain->PosX * 36.f, plain->PosY * 36.f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(hotSpotsOf(a), 0);
    EXPECT_EQ(hotSpotsOf(p), 3) << "the body, the name plate and the flag";
}

// A view moved between frame updates (a page borrowing the map, a long drag) draws the towns it brings in at
// once, and registers no press spots for them until the next frame update.
TEST_F(MapCitySpriteTest, CullingFollowsTheViewBetweenFrameUpdates)
{
    CCity* first = city(2);
    // A town farther from the first than two of the drawn squares' half sides (256).
    CCity* second = city(6);
    const int keptX = second->PosX;
    // Twenty cells are 20 * 36 = 720 pixels, more than the 512 that two half sides make, so a view
    // over one town cannot also touch the other's square.
    second->PosX = first->PosX + 20;
    CMapCitySpriteList* list = CMapCitySpriteList::getInstance();
    list->createAll();
    auto viewOver = [](const CCity* c) {
        const float x = c->PosX * 36.f, y = c->PosY * 36.f;
        bigMapViewRect() = {x - 1, y - 1, x + 1, y + 1};
    };
    auto drawsCity = [list](const CCity* c) {
        for (const CMapCitySprite* sprite : list->drawnSprites())
            if (sprite == list->findAt(c->PosX * 36.f, c->PosY * 36.f))
                return true;
        return false;
    };
    viewOver(first);
    list->update(0);
    ASSERT_TRUE(drawsCity(first));
    ASSERT_FALSE(drawsCity(second));
    const std::size_t spots = CBigMapHotspots::getInstance()->regions().size();
    viewOver(second);
    list->cull();
    EXPECT_TRUE(drawsCity(second)) << "the town the view moved to is drawn before any frame update";
    EXPECT_FALSE(drawsCity(first));
    EXPECT_EQ(CBigMapHotspots::getInstance()->regions().size(), spots) << "culling registers no press spots";
    second->PosX = keptX;
}

TEST_F(MapCitySpriteTest, APressOnTheNamePlateFindsTheCityOnce)
{
    CMapCitySpriteList* list = CMapCitySpriteList::getInstance();
    list->createAll();
    list->update(0);
    const CCity* plain = city(2);
    const float x = plain->PosX * 36.f, y = plain->PosY * 36.f;
    const CMapCitySprite* sprite = list->findAt(x, y);
    ASSERT_NE(sprite, nullptr);
    const float half = sprite->plateHalfWidth();
    // Counts how many of this sprite's regions hold the point, edges included. A count of 2 would
    // list the city twice for one press.
    const auto spotsAt = [sprite](float px, float py) {
        int n = 0;
        for (const BigMapHotspot& h : CBigMapHotspots::getInstance()->regions())
            n += h.sprite == sprite && px >= h.x0 && px <= h.x1 && py >= h.y0 && py <= h.y1;
        return n;
    };
    struct Case {
        const char* where;
        float px, py;
        int spots;
    };
    // The plate may stand aside from a neighbour's picture; its spots go with it.
    const float px = sprite->plateCentreX(), py = y - sprite->plateLift();
    // The points lie just inside or just outside the plate: 18 above its centre still hits and 25
    // does not, 2 inside the left end hits and 3 outside misses. The point at px + half must give
    // 1, so the flag's region and the plate's must not both hold it.
    for (const Case& c : {Case{"the plate's left end", px - half + 2, py, 1}, Case{"its middle", px, py, 1},
                          Case{"its top edge", px, py - 18, 1}, Case{"the flag at its right end", px + half, py, 1},
                          Case{"the picture", x, y, 1}, Case{"above the plate", px, py - 25, 0},
                          Case{"left of the plate", px - half - 3, py, 0}})
        EXPECT_EQ(spotsAt(c.px, c.py), c.spots) << c.where;
}

TEST_F(MapCitySpriteTest, APlateTheViewBringsUnderAControlStandsLeftOfItAndComesBackAfter)
{
    CMapCitySpriteList* list = CMapCitySpriteList::getInstance();
    list->createAll();
    const CCity* plain = city(2);
    const float x = plain->PosX * 36.f, y = plain->PosY * 36.f;
    CMapCitySprite* sprite = list->findAt(x, y);
    ASSERT_NE(sprite, nullptr);
    const float place = sprite->plateShift();
    const BigMapRect plate = sprite->plateSpan();
    // A 1280 x 720 view whose right part, where a control stands, holds the plate's middle.
    const float midX = (plate.left + plate.right) / 2, midY = (plate.top + plate.bottom) / 2;
    bigMapViewRect() = {midX - 1000, midY - 360, midX + 280, midY + 360};
    // Control areas are fractions of the view. The plate's middle lies 1000 pixels into the 1280,
    // so the control spans 936 to 1064 across and 324 to 396 of the 720 down, centred on the
    // plate.
    const BigMapRect control{1000.f / 1280 - 0.05f, 0.45f, 1000.f / 1280 + 0.05f, 0.55f};
    std::vector<BigMapRect> controls{control};
    // The callback refers to the local vector, so emptying the vector later hides the control
    // without a new callback. The list outlives the test, so the callback must be taken out before
    // the vector goes.
    list->setControlAreas([&controls] { return controls; });
    list->update(0);
    const BigMapViewRect& view = bigMapViewRect();
    const float controlLeft = view.x0 + control.left * (view.x1 - view.x0);
    EXPECT_LE(sprite->plateSpan().right, controlLeft) << "the plate stands left of the control";
    EXPECT_FLOAT_EQ(sprite->plateSpan().top, plate.top) << "in its own row";

    controls.clear();
    list->update(0);
    EXPECT_FLOAT_EQ(sprite->plateShift(), place) << "a hidden control leaves the plate at its place";
    list->setControlAreas(nullptr);
}

// A control on the window's left half, as the button back to the city in its bottom-left corner: a plate under
// it steps right, into the window, not off its edge.
TEST_F(MapCitySpriteTest, APlateUnderAControlOnTheLeftStandsRightOfIt)
{
    CMapCitySpriteList* list = CMapCitySpriteList::getInstance();
    list->createAll();
    const CCity* plain = city(2);
    CMapCitySprite* sprite = list->findAt(plain->PosX * 36.f, plain->PosY * 36.f);
    ASSERT_NE(sprite, nullptr);
    const BigMapRect plate = sprite->plateSpan();
    // A 1280 x 720 view whose left part, where a control stands, holds the plate's middle.
    const float midX = (plate.left + plate.right) / 2, midY = (plate.top + plate.bottom) / 2;
    bigMapViewRect() = {midX - 60, midY - 360, midX + 1220, midY + 360};
    // In pixels the control spans 60 - 64 = -4 to 60 + 64 = 124, so it already reaches past the
    // view's left edge. A plate stepping left would leave the window; the free side is the right.
    const BigMapRect control{60.f / 1280 - 0.05f, 0.45f, 60.f / 1280 + 0.05f, 0.55f};
    list->setControlAreas([control] { return std::vector<BigMapRect>{control}; });
    list->update(0);
    const BigMapViewRect& view = bigMapViewRect();
    const float controlRight = view.x0 + control.right * (view.x1 - view.x0);
    EXPECT_GE(sprite->plateSpan().left, controlRight) << "the plate stands right of the control";
    EXPECT_GE(sprite->plateSpan().left, view.x0) << "within the window";
    list->setControlAreas(nullptr);
}

// Two towns side by side, the east one's plate under a control: it stands left of the control and keeps a gap to
// its neighbour's plate, a little further left or a row higher or lower, however near the neighbour stands.
TEST_F(MapCitySpriteTest, APlateSteppedLeftOfAControlKeepsAGapToItsNeighboursPlate)
{
    constexpr float kGap = 8;
    for (const int apart : {7, 8, 9, 10, 12}) {
        SCOPED_TRACE(testing::Message() << "towns " << apart << " cells apart");
        // The pass before left the view narrowed around its own plate, so it is opened to the
        // whole map again before the sprites are made and the plate is measured.
        bigMapViewRect() = {0, 0, kBigMapWidth, kBigMapHeight};
        city(1)->PosX = 30;
        city(1)->PosY = 30;
        city(2)->PosX = 30 + apart;
        city(2)->PosY = 30;
        CMapCitySpriteList* list = CMapCitySpriteList::getInstance();
        list->createAll();
        CMapCitySprite* east = list->findAt(city(2)->PosX * 36.f, city(2)->PosY * 36.f);
        ASSERT_NE(east, nullptr);
        // A 1280 x 720 view whose right part, where a control stands, holds the east plate's middle.
        const BigMapRect plate = east->plateSpan();
        const float midX = (plate.left + plate.right) / 2, midY = (plate.top + plate.bottom) / 2;
        bigMapViewRect() = {midX - 1000, midY - 360, midX + 280, midY + 360};
        const BigMapRect control{1000.f / 1280 - 0.05f, 0.45f, 1000.f / 1280 + 0.05f, 0.55f};
        list->setControlAreas([control] { return std::vector<BigMapRect>{control}; });
        list->update(0);
        const BigMapViewRect& view = bigMapViewRect();
        const BigMapRect area{view.x0 + control.left * 1280, view.y0 + control.top * 720,
                              view.x0 + control.right * 1280, view.y0 + control.bottom * 720};
        const BigMapRect stepped = east->plateSpan();
        // The plate grown by the gap on every side. If this room shares no area with another
        // plate, the two stand at least 8 pixels apart across or down; edges that just touch give
        // an area of 0 and pass.
        const BigMapRect room{stepped.left - kGap, stepped.top - kGap, stepped.right + kGap, stepped.bottom + kGap};
        EXPECT_LE(stepped.right + kGap, area.left) << "the plate stands left of the control";
        for (const CMapCitySprite* other : list->drawnSprites()) {
            if (other != east && other->detailsShown()) {
                EXPECT_EQ(overlapArea(room, other->plateSpan()), 0.f) << "against city " << other->getCity()->getId();
            }
        }
        list->setControlAreas(nullptr);
    }
}

TEST_F(MapCitySpriteTest, WithoutContentSwitchZeroTheExtraCitiesShowOnlyTheirPictures)
{
    CCampManager* camps = CCampManager::getInstance();
    const bool was = camps->isDlcEnabled(0);
    CCity* extra = addExtraCity(108, 30, 5);
    camps->setDlcBit(0, false);
    // The details are settled when the sprite is built and then kept: both sprites are checked
    // after the switch is back at its old value, and one still reports 0 and the other 1.
    auto off = std::make_unique<CMapCitySprite>(extra);
    camps->setDlcBit(0, true);
    auto on = std::make_unique<CMapCitySprite>(extra);
    camps->setDlcBit(0, was);
    EXPECT_EQ(off->detailsShown(), 0);
    EXPECT_EQ(on->detailsShown(), 1);
}

TEST_F(MapCitySpriteTest, TheBodyAreaHoldsItsEdgesAndNothingBeyond)
{
    CMapCitySpriteList* list = CMapCitySpriteList::getInstance();
    list->createAll();
    // The last city of the ring has no neighbour to its right.
    const float x = city(6)->PosX * 36.f, y = city(6)->PosY * 36.f;
    // The checks below compare with the last sprite of the list, so this makes sure that it is
    // city 6's. The area reaches 100 pixels from the centre with the edge counted in: 100 finds
    // the city and 100.5 finds nothing.
    ASSERT_EQ(list->sprites().back()->getCity(), city(6));
    EXPECT_EQ(list->findAt(x + 100, y), list->sprites().back());
    EXPECT_EQ(list->findAt(x, y - 100), list->sprites().back());
    EXPECT_EQ(list->findAt(x + 100.5f, y), nullptr);
}

TEST_F(MapCitySpriteTest, ACampsCityCarriesItsFlagAndThePlayersCitiesTheirMarks)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_EQ(player, camp(0));
    CCity* second = city(2);
    // Zero means not delegated, which brings up the mark on the player's second city. The capital
    // belongs to the player too but must not show it, and neither must the enemy's city.
    second->getPolicy().depute = 0;
    CMapCitySprite capitalSprite(city(1));
    CMapCitySprite secondSprite(second);
    CMapCitySprite enemySprite(city(3));
    for (CMapCitySprite* s : {&capitalSprite, &secondSprite, &enemySprite})
        s->update(0);
    EXPECT_FALSE(secondSprite.flag().text().empty());
    EXPECT_FALSE(enemySprite.flag().text().empty());
    EXPECT_NE(secondSprite.flag().flagTexture(), nullptr);
    EXPECT_TRUE(secondSprite.notDelegatedShown());
    EXPECT_FALSE(capitalSprite.notDelegatedShown());
    EXPECT_FALSE(enemySprite.notDelegatedShown());
    EXPECT_TRUE(secondSprite.badgeShown());
    EXPECT_FALSE(enemySprite.badgeShown());
    second->getPolicy().depute = 1;
    secondSprite.update(0);
    EXPECT_FALSE(secondSprite.notDelegatedShown());

    second->setCamp(nullptr);
    secondSprite.update(0);
    EXPECT_TRUE(secondSprite.flag().text().empty());
    EXPECT_FALSE(secondSprite.badgeShown());
    second->setCamp(player);
}

TEST_F(MapCitySpriteTest, AnEmptyExtraCityIsNamedAsEmpty)
{
    CCity* extra = addExtraCity(110, 30, 5);
    extra->markEmpty();
    CMapCitySprite sprite(extra);
    // The name is worked out from the city's state at the call: the same sprite gives a name
    // ending in brackets, and one without them after markOccupied(), with no update in between.
    const std::string name = sprite.getDisplayName();
    EXPECT_NE(name.find('('), std::string::npos);
    EXPECT_EQ(name.back(), ')');
    extra->markOccupied();
    EXPECT_EQ(sprite.getDisplayName().find('('), std::string::npos);
}

} // namespace
