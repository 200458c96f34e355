#include "WorldFixture.h"

#include "../common/CommonTestFiles.h"
#include "FlagPictures.h"

#include "bigmap/BigMapView.h"
#include "bigmap/CMapCitySprite.h"
#include "bigmap/CMapCitySpriteList.h"
#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CWorkDrawerList.h"
#include "general/works/CFightWorkData.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CTroops.h"
#include "general/CGeneral.h"

#include <gtest/gtest.h>

namespace {

void giveForce(CWork& work, int type, int soldiers)
{
    work.type = type;
    work.troops.reset();
    if (soldiers > 0) {
        CArmyUnit unit;
        unit.armyType = 1;
        unit.soldiers = soldiers;
        work.troops.addArmy(unit);
    }
}

TEST(MarchFrameList, TheColumnBySizeSpeedAndCampTheFootAndTheCloud)
{
    struct Case {
        int type, state, soldiers;
        bool fast, player, valid;
        int list;
    };
    const Case cases[] = {
        {6, 1, 30000, false, true, true, 15}, {6, 1, 29999, false, true, true, 16},
        {6, 1, 50000, false, true, true, 8},  {6, 1, 30000, true, true, true, 27},
        {6, 1, 29999, true, true, true, 26},  {6, 1, 50000, true, true, true, 28},
        {6, 1, 50000, false, false, true, 6}, {6, 1, 30000, false, false, true, 13},
        {6, 1, 100, false, false, true, 14},  {6, 1, 100, true, false, true, 29},
        {6, 3, 50000, false, true, true, -1}, {6, 1, 0, false, true, true, -1},
        {6, 2, 50000, false, true, true, 9},  {6, 2, 50000, false, true, false, 8},
        {11, 1, 5000, false, true, true, 11},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.type << " " << k.state << " " << k.soldiers << " " << k.fast);
        CWork work;
        giveForce(work, k.type, k.soldiers);
        work.state = k.state;
        if (k.type == 6)
            work.typeData.emplace<TFightData>().fastMarch = k.fast;
        EXPECT_EQ(marchFrameList(work, k.player, k.valid), k.list);
    }
}

// Marches of the ring world's officers with the whole map in view.
class WorkDrawerListTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        m_view = bigMapViewRect();
        bigMapViewRect() = {0, 0, kBigMapWidth, kBigMapHeight};
    }
    void TearDown() override
    {
        CWorkDrawerList::getInstance()->clear();
        CMapCitySpriteList::getInstance()->releaseAll();
        bigMapViewRect() = m_view;
        WorldFixture::TearDown();
    }
    CWork* march(CGeneral* g, int soldiers, int state, float x, float y)
    {
        CWork* w = g->getWork();
        giveForce(*w, 6, soldiers);
        w->typeData.emplace<TFightData>();
        w->state = state;
        w->curposx = x;
        w->curposy = y;
        return w;
    }

private:
    // The flags' shared pictures are read once a process: the known ones go first.
    TempFolder m_folder{"marchflags"};
    TestFlagPictures m_pictures{m_folder.path()};
    BigMapViewRect m_view;
};

TEST_F(WorkDrawerListTest, GarrisonedMarchesAreNeitherDrawnNorListedAndFightsSortByTheirDepth)
{
    CWork* walking = march(officer(3), 40000, 1, 900, 500);
    CWork* fighting = march(officer(4), 40000, 2, 950, 400);
    CWork* held = march(officer(5), 40000, 1, 1000, 300);
    held->garrisoned = 1;
    CWorkDrawerList* list = CWorkDrawerList::getInstance();
    list->rebuild(0);
    ASSERT_EQ(list->marches().size(), 2u);
    EXPECT_EQ(list->marches()[0], walking);
    EXPECT_EQ(list->marches()[1], fighting);
    EXPECT_EQ(list->drawnCount(), 2);
    ASSERT_EQ(list->marchDrawersInUse(), 2);
    const CBattleWorkGeneralDrawer* first = list->marchDrawers()[0].get();
    const CBattleWorkGeneralDrawer* second = list->marchDrawers()[1].get();
    EXPECT_EQ(first->getWork(), walking);
    EXPECT_EQ(first->frameList(), 13);
    EXPECT_TRUE(first->detailsShown());
    EXPECT_EQ(second->frameList(), 9);
    EXPECT_FALSE(second->detailsShown());
    EXPECT_FALSE(second->flag().isVisible());
    // Off the view a march is listed for the minimap but gets no drawer.
    bigMapViewRect() = {5000, 5000, 6000, 6000};
    list->rebuild(0);
    EXPECT_EQ(list->marches().size(), 2u);
    EXPECT_EQ(list->drawnCount(), 0);
    held->garrisoned = 0;
    for (CWork* w : {walking, fighting, held})
        giveForce(*w, -1, 0);
}

// Two marches on one spot right under a town's plate: each plate rises as little as leaves the town's plate and
// the other march's free, and the label and flag go with the march as it moves on.
TEST_F(WorkDrawerListTest, MarchPlatesKeepClearOfEachOtherAndOfTownPlatesAndFollowTheMarch)
{
    CMapCitySpriteList* towns = CMapCitySpriteList::getInstance();
    towns->createAll();
    towns->update(0);
    const CMapCitySprite* town = nullptr;
    for (const CMapCitySprite* sprite : towns->drawnSprites())
        if (!town && sprite->detailsShown())
            town = sprite;
    ASSERT_NE(town, nullptr);
    const BigMapRect townPlate = town->plateSpan();
    const float x = (townPlate.left + townPlate.right) / 2, y = (townPlate.top + townPlate.bottom) / 2 + 76;
    CWork* first = march(officer(3), 40000, 1, x, y);
    CWork* second = march(officer(4), 40000, 1, x, y);
    CWorkDrawerList* list = CWorkDrawerList::getInstance();
    list->rebuild(0);
    ASSERT_EQ(list->marchDrawersInUse(), 2);
    const CBattleWorkGeneralDrawer* a = list->marchDrawers()[0].get();
    const CBattleWorkGeneralDrawer* b = list->marchDrawers()[1].get();
    ASSERT_EQ(a->getWork(), first);
    const BigMapRect spanA = a->detailsSpan(a->detailsRise()), spanB = b->detailsSpan(b->detailsRise());
    EXPECT_GT(a->detailsRise(), 0.f);
    EXPECT_GT(b->detailsRise(), a->detailsRise());
    EXPECT_EQ(overlapArea(spanA, townPlate), 0.f);
    EXPECT_EQ(overlapArea(spanB, townPlate), 0.f);
    EXPECT_EQ(overlapArea(spanA, spanB), 0.f);
    const float rise = a->detailsRise();
    const float labelX = a->label().glyphQuad(0)[0].x, labelY = a->label().glyphQuad(0)[0].y;
    const int flagX = a->flag().x();
    list->rebuild(0);
    EXPECT_EQ(a->detailsSpan(a->detailsRise()).top, spanA.top) << "the same frame again places alike";
    // The drawer keeps its work as it walks on: its label and flag are laid where it now is.
    first->curposx += 300;
    first->curposy += 600;
    list->rebuild(0);
    EXPECT_FLOAT_EQ(a->label().glyphQuad(0)[0].x, labelX + 300);
    EXPECT_FLOAT_EQ(a->label().glyphQuad(0)[0].y, labelY + 600 + rise - a->detailsRise());
    EXPECT_NEAR(a->flag().x(), flagX + 300, 1) << "the flag stands at whole units";
    for (CWork* w : {first, second})
        giveForce(*w, -1, 0);
}

} // namespace
