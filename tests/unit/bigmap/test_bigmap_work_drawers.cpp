/*
 * Checks how works on the big map are turned into sprites, frame lists, tap spots and the versus
 * panel of a fight. The free tests call the road grid and the frame list functions directly. The
 * fixture's tests put works on generals, rebuild the drawer list or build a panel, and then read
 * what came out. The road grid, the view rectangle, the drawer list and the hotspots are shared by
 * the whole run, so they are set up before a test and put back or cleared after it.
 */
#include "WorldFixture.h"

#include "../common/CommonTestFiles.h"
#include "FlagPictures.h"

#include "bigmap/BigMapView.h"
#include "bigmap/CBattleVersusPanel.h"
#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CGeneralCityOutWorkDrawer.h"
#include "bigmap/CNPCWorkDrawer.h"
#include "bigmap/CNULLWorkDrawer.h"
#include "bigmap/CWorkDrawerList.h"
#include "general/works/CFightWorkData.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CWorldRoad.h"

#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The ring world's tiny road picture as the run's road grid.
void giveSoldiers(CWork& work, int soldiers)
{
    // Clearing the troops first makes the given number the total, so a second call replaces the
    // soldiers instead of adding to them.
    work.troops.reset();
    CArmyUnit unit;
    unit.armyType = 1;
    unit.soldiers = soldiers;
    work.troops.addArmy(unit);
}

// A 4 x 4 road grid whose cell (2, 1) crosses water; the tiny road is put back afterwards.
bool loadWaterGrid()
{
    const int w = 4, h = 4;
    // Four bytes per pixel in the order red, green, blue, alpha. The loop makes each cell opaque
    // blue, which counts as road but not as water.
    std::vector<unsigned char> pixels(w * h * 4, 0);
    for (int i = 0; i < w * h; ++i) {
        pixels[i * 4 + 2] = 255;
        pixels[i * 4 + 3] = 255;
    }
    // Cell (2, 1) is pixel 1 * 4 + 2 = 6 and starts at byte 24. Raising its green byte, number 25,
    // turns blue into cyan.
    unsigned char* water = &pixels[(1 * w + 2) * 4];
    water[1] = 255;
    auto* image = new cocos2d::Image;
    // The && keeps an image that failed to initialise from reaching the road grid.
    const bool loaded = image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8) &&
                        CWorldRoad::getInstance()->loadImage(*image);
    // The new image starts with one reference, which is given up here whether or not loading
    // worked.
    image->release();
    return loaded;
}

TEST(WorldRoadWater, ACyanCellIsPassableWaterAndOtherColoursAreNot)
{
    ASSERT_TRUE(loadWaterGrid());
    CWorldRoad* road = CWorldRoad::getInstance();
    EXPECT_TRUE(road->isWater(2, 1));
    EXPECT_TRUE(road->isRoad(2, 1));
    EXPECT_FALSE(road->isWater(1, 1));
    EXPECT_TRUE(road->isRoad(1, 1));
    // Columns -1 and 4 lie just outside the four-wide grid; such cells count as not water.
    EXPECT_FALSE(road->isWater(-1, 0));
    EXPECT_FALSE(road->isWater(4, 1));
    // A march on the water cell goes by the fight boat, a transport too; a fight still shows its cloud.
    CWork work;
    work.type = 6;
    work.state = 1;
    giveSoldiers(work, 40000);
    work.typeData.emplace<TFightData>();
    // Positions are in map units, with 36 to a cell: 77 / 36 is column 2 and 66 / 36 is row 1, the
    // water cell.
    work.posx = 2 * 36 + 5;
    work.posy = 36 + 30;
    EXPECT_TRUE(isWorkOnWater(work));
    EXPECT_EQ(marchFrameList(work, true, true, isWorkOnWater(work)), 7);
    work.type = 11;
    EXPECT_EQ(marchFrameList(work, true, true, isWorkOnWater(work)), 7);
    work.type = 6;
    work.state = 2;
    EXPECT_EQ(marchFrameList(work, true, true, isWorkOnWater(work)), 9);
    // 41 / 36 is column 1 while the row stays 1, so the march now stands on plain road and gets a
    // land frame list.
    work.posx = 36 + 5;
    work.state = 1;
    EXPECT_FALSE(isWorkOnWater(work));
    EXPECT_EQ(marchFrameList(work, true, true, false), 15);
    // The grid is shared with the tests that follow. After the water grid is loaded only EXPECTs
    // come before this line, so a failed check does not skip it.
    ASSERT_TRUE(TinyRoad::loadTinyRoad());
}

TEST(NpcVisitorFrameList, ByTheVisitorsId)
{
    // Each entry holds the visitor's id, the flag passed on and the expected frame list. The ids
    // do not form plain ranges: 9053 gives 20 although 9051 and 9054 both give 17. For 9069 the
    // flag decides between 23 and 24.
    const int cases[][3] = {{9038, 1, 21}, {9044, 0, 21}, {9045, 1, 19}, {9051, 1, 17}, {9054, 1, 17},
                            {9053, 1, 20}, {9060, 1, 20}, {9061, 1, 18}, {9065, 1, 25}, {9068, 0, 25},
                            {9069, 1, 23}, {9069, 0, 24}, {12, 1, 23}};
    for (const auto& k : cases)
        EXPECT_EQ(npcVisitorFrameList(k[0], k[1] != 0), k[2]) << k[0];
}

// Drawers of the ring world's generals away from their cities, with the whole map in view.
class WorkDrawerTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // bigMapViewRect() hands out the shared rectangle itself, so its value is saved before
        // being overwritten and TearDown can write it back.
        m_view = bigMapViewRect();
        bigMapViewRect() = {0, 0, kBigMapWidth, kBigMapHeight};
        CBigMapHotspots::getInstance()->clearRegions();
    }
    void TearDown() override
    {
        // The drawers point at works and the hotspots point at drawers, so both are dropped while
        // the world still stands.
        CWorkDrawerList::getInstance()->clear();
        CBigMapHotspots::getInstance()->clearRegions();
        bigMapViewRect() = m_view;
        WorldFixture::TearDown();
    }
    CWork* march(CGeneral* g, int soldiers, float x, float y)
    {
        // Uses the general's own work object instead of making one, so a second call for the same
        // general overwrites the first march. The tests set the type back to -1 when they are
        // done.
        CWork* w = g->getWork();
        w->type = 6;
        w->state = 2;
        giveSoldiers(*w, soldiers);
        w->typeData.emplace<TFightData>();
        w->curposx = x;
        w->curposy = y;
        return w;
    }

private:
    // The folder is declared before the pictures because they take its path; members are destroyed
    // in reverse, so the pictures go first.
    TempFolder m_folder{"drawerflags"};
    TestFlagPictures m_pictures{m_folder.path()};
    BigMapViewRect m_view;
};

// Long names on both sides stay in their halves of the panel: clear of each other and of the flags, whatever
// their length, and a name is laid out again only when it changes.
TEST_F(WorkDrawerTest, TheVersusPanelsNamesKeepToTheirHalves)
{
    CWork* left = march(officer(3), 12000, 900, 600);
    CWork* right = march(officer(5), 8000, 960, 600);
    // At 3500 both names are shown, so real names are measured and not the asterisks.
    city(3)->intellige = city(5)->intellige = 3500;
    struct Case {
        const char* surname;
        const char* name;
    };
    for (const Case& c : {Case{"Ox", "Al"}, Case{"Dastmor", "Nerys"}, Case{"Wolfhelmington", "Maximiliana"}}) {
        SCOPED_TRACE(c.surname);
        for (CGeneral* g : {officer(3), officer(5)}) {
            g->strsurname = c.surname;
            g->strname = c.name;
        }
        CBattleVersusPanel panel;
        panel.build(left, right);
        const float middle = left->curposx;
        for (int side = 0; side < 2; ++side) {
            const CMapTextLabel& label = panel.nameLabel(side);
            // Without glyphs the last index below would be -1, so the test has to stop here.
            ASSERT_GT(label.glyphCount(), 0);
            const float first = label.glyphQuad(0)[0].x;
            const float last = label.glyphQuad(label.glyphCount() - 1)[1].x;
            // The flags' inner edges lie 92 to each side of the middle: with the left march at 900
            // that is 808 and 992. The checks allow half a unit for rounding.
            const float flagInner = middle + (side == 0 ? -92.f : 92.f);
            if (side == 0) {
                EXPECT_GE(first, flagInner - 0.5f);
                EXPECT_LE(last, middle);
            } else {
                EXPECT_GE(first, middle);
                EXPECT_LE(last, flagInner + 0.5f);
            }
        }
        // The count is taken after the first build; an unchanged second build must leave it as it
        // is.
        const int layouts = panel.nameLabel(1).layouts();
        panel.build(left, right);
        EXPECT_EQ(panel.nameLabel(1).layouts(), layouts) << "the same names are not measured again";
    }
    for (CWork* w : {left, right})
        w->type = -1;
}

TEST_F(WorkDrawerTest, TheVersusPanelOfTwoComputerCampsShowsWhatTheirCitiesAreKnownFor)
{
    CWork* left = march(officer(3), 12000, 900, 600);
    CWork* right = march(officer(5), 8000, 960, 600);
    char name[128] = {};
    const std::string rightName = officer(5)->getFullName(name, sizeof name);
    struct Case {
        int intel;
        bool nameShown, countShown;
    };
    // The name appears somewhere above 0 and by 1500, the soldier count above 2500 and by 3500, so
    // a side can show its name while its count stays hidden.
    const Case cases[] = {{0, false, false}, {1500, true, false}, {2500, true, false}, {3500, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.intel);
        city(5)->intellige = k.intel;
        city(3)->intellige = 3500;
        CBattleVersusPanel panel;
        panel.build(left, right);
        EXPECT_EQ(panel.nameShown(1), k.nameShown ? rightName : "****");
        EXPECT_EQ(panel.countShown(1), k.countShown ? "8000" : "****");
        EXPECT_EQ(panel.countShown(0), "12000");
        // With the left march at (900, 600), the panel's corner comes to 900 - 140 and 600 - 111.
        EXPECT_FLOAT_EQ(panel.rect().left, 760);
        EXPECT_FLOAT_EQ(panel.rect().top, 489);
    }
    // A side of the player's camp shows everything on both sides.
    city(5)->intellige = 0;
    CWork* mine = march(officer(1), 3000, 800, 600);
    CBattleVersusPanel panel;
    panel.build(mine, right);
    EXPECT_EQ(panel.nameShown(1), rightName);
    EXPECT_EQ(panel.countShown(1), "8000");
    // A side without a general's city shows neither.
    CWork nobody;
    // The panel is reused after showing a real name and 8000, so this also proves that old texts
    // and the flag do not linger.
    panel.build(left, &nobody);
    EXPECT_EQ(panel.nameShown(1), "****");
    EXPECT_EQ(panel.countShown(1), "****");
    EXPECT_FALSE(panel.flag(1).isVisible());
    EXPECT_EQ(versusCountText(CBattleVersusPanel::kHiddenCount), "****");
    for (CWork* w : {left, right, mine})
        w->type = -1;
}

TEST_F(WorkDrawerTest, GeneralsAwayFromTheirCitiesGetTheirDrawersAndKeys)
{
    CWork* search = officer(3)->getWork();
    search->type = 19;
    search->curposx = 500;
    search->curposy = 410;
    CWork* visit = officer(4)->getWork();
    visit->type = 32;
    visit->curposx = 600;
    visit->curposy = 400;
    CWork* flight = officer(5)->getWork();
    flight->type = 33;
    flight->curposx = 700;
    flight->curposy = 405;
    CWork* hidden = officer(6)->getWork();
    // This work gets no drawer. At y 300 it would come first in the order, so the count of three
    // and the first entry both show its absence.
    hidden->type = 21;
    hidden->curposx = 800;
    hidden->curposy = 300;
    for (int id : {3, 4, 5})
        city(id)->intellige = 1500;
    CWorkDrawerList* list = CWorkDrawerList::getInstance();
    list->rebuild(0);
    const std::vector<CBigMapSprite*> order = list->drawOrder();
    ASSERT_EQ(order.size(), 3u);
    // The order goes by curposy, smallest first: 400, 405, 410. The works were set up in another
    // order, so creation order would fail here.
    EXPECT_EQ(order[0]->getWork(), visit);
    EXPECT_EQ(order[0]->kind(), CBigMapSprite::kNpcVisitor);
    EXPECT_EQ(order[1]->getWork(), flight);
    EXPECT_EQ(order[1]->kind(), CBigMapSprite::kRefugee);
    EXPECT_EQ(order[2]->getWork(), search);
    EXPECT_EQ(order[2]->kind(), CBigMapSprite::kOutWork);
    EXPECT_EQ(static_cast<CGeneralSpriteDrawer*>(order[1])->frameList(), 32);
    EXPECT_EQ(static_cast<CGeneralSpriteDrawer*>(order[2])->frameList(), -1);
    // A tap on any of them opens its menu: their bodies are spots of the sprite, not of a versus panel.
    int spots = 0;
    for (const BigMapHotspot& h : CBigMapHotspots::getInstance()->regions())
        if (h.sprite && h.sprite->getWork() && h.sprite->getWork() != hidden) {
            ++spots;
            EXPECT_EQ(h.kind, BigMapHotspot::kSpriteSpot);
        }
    EXPECT_GE(spots, 2);
    for (CWork* w : {search, visit, flight, hidden})
        w->type = -1;
}

TEST_F(WorkDrawerTest, AMarchsBodyIsASpotOfTheSpriteAndItsNameFollowsTheInformationLevel)
{
    CWork* w = march(officer(3), 12000, 900, 600);
    // march() leaves the state at 2; it is changed before the rebuild, which reads the works as
    // they are.
    w->state = 1;
    city(3)->intellige = 3500;
    CWorkDrawerList* list = CWorkDrawerList::getInstance();
    list->rebuild(0);
    ASSERT_EQ(list->marchDrawersInUse(), 1);
    const CBattleWorkGeneralDrawer* drawer = list->marchDrawers()[0].get();
    int spots = 0;
    for (const BigMapHotspot& h : CBigMapHotspots::getInstance()->regions())
        if (h.sprite == drawer) {
            ++spots;
            EXPECT_EQ(h.kind, BigMapHotspot::kSpriteSpot);
        }
    // Exactly one spot is expected, so a body registered twice would fail as well as one left out.
    EXPECT_EQ(spots, 1);
    w->type = -1;
}

TEST_F(WorkDrawerTest, ARoyalConvoyGoesAsATransportWithoutItsName)
{
    CGeneral* convoy = general(9803);
    CWork* work = convoy->getWork();
    work->type = CGeneralCityOutWorkDrawer::kRoyalConvoy;
    work->curposx = 300;
    work->curposy = 300;
    CWorkDrawerList* list = CWorkDrawerList::getInstance();
    list->rebuild(0);
    const std::vector<CBigMapSprite*> order = list->drawOrder();
    ASSERT_EQ(order.size(), 1u);
    auto* drawer = static_cast<CGeneralCityOutWorkDrawer*>(order[0]);
    EXPECT_EQ(drawer->frameList(), 3);
    EXPECT_FALSE(drawer->labelShown());
    // 39 and 40 are neighbours on either side of a limit, and 20 shows that the accepted types
    // have a gap after 8.
    EXPECT_TRUE(isOutOfCityWork(8));
    EXPECT_FALSE(isOutOfCityWork(20));
    EXPECT_TRUE(isOutOfCityWork(39));
    EXPECT_FALSE(isOutOfCityWork(40));
    work->type = -1;
}

} // namespace
