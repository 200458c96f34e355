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

#include <cmath>
#include <optional>
#include <vector>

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

    // The town sprites made and laid out for the view; the first drawn with its plate, and the spot under it where
    // a march's plate would lie on the town's.
    struct TownSpot {
        BigMapRect plate;
        float x = 0, y = 0;
    };
    static std::optional<TownSpot> spotUnderATownPlate()
    {
        CMapCitySpriteList* towns = CMapCitySpriteList::getInstance();
        towns->createAll();
        towns->update(0);
        for (const CMapCitySprite* sprite : towns->drawnSprites())
            if (sprite->detailsShown()) {
                const BigMapRect plate = sprite->plateSpan();
                return TownSpot{plate, (plate.left + plate.right) / 2, (plate.top + plate.bottom) / 2 + 76};
            }
        return std::nullopt;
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

// Two marches on one spot right under a town's plate: each plate moves as little as leaves the town's plate and
// the other march's free, settles there, and the label and flag go with the march as it moves on.
TEST_F(WorkDrawerListTest, MarchPlatesKeepClearOfEachOtherAndOfTownPlatesAndFollowTheMarch)
{
    const std::optional<TownSpot> spot = spotUnderATownPlate();
    ASSERT_TRUE(spot);
    const BigMapRect townPlate = spot->plate;
    const float x = spot->x, y = spot->y;
    CWork* first = march(officer(3), 40000, 1, x, y);
    CWork* second = march(officer(4), 40000, 1, x, y);
    CWorkDrawerList* list = CWorkDrawerList::getInstance();
    list->rebuild(0);
    ASSERT_EQ(list->marchDrawersInUse(), 2);
    const CBattleWorkGeneralDrawer* a = list->marchDrawers()[0].get();
    const CBattleWorkGeneralDrawer* b = list->marchDrawers()[1].get();
    ASSERT_EQ(a->getWork(), first);
    EXPECT_FALSE(a->detailsPlace() == PlatePlace{});
    EXPECT_FALSE(b->detailsPlace() == a->detailsPlace());
    // Left alone it glides back towards its own place until the town's plate holds it, then stays.
    for (int frame = 0; frame < 40; ++frame)
        list->rebuild(0);
    const PlatePlace place = a->detailsPlace();
    list->rebuild(0);
    EXPECT_EQ(a->detailsPlace(), place) << "a settled plate stays";
    const BigMapRect spanA = a->detailsSpan(place), spanB = b->detailsSpan(b->detailsPlace());
    EXPECT_EQ(overlapArea(spanA, townPlate), 0.f);
    EXPECT_EQ(overlapArea(spanB, townPlate), 0.f);
    EXPECT_EQ(overlapArea(spanA, spanB), 0.f);
    const float labelX = a->label().glyphQuad(0)[0].x, labelY = a->label().glyphQuad(0)[0].y;
    const int flagX = a->flag().x();
    // The drawer keeps its work as it walks on: its label and flag are laid where it now is.
    first->curposx += 300;
    first->curposy += 600;
    list->rebuild(0);
    const PlatePlace now = a->detailsPlace();
    EXPECT_FLOAT_EQ(a->label().glyphQuad(0)[0].x, labelX + 300 + now.shift - place.shift);
    EXPECT_FLOAT_EQ(a->label().glyphQuad(0)[0].y, labelY + 600 + place.rise - now.rise);
    EXPECT_NEAR(a->flag().x(), flagX + 300 + now.shift - place.shift, 1) << "the flag stands at whole units";
    for (CWork* w : {first, second})
        giveForce(*w, -1, 0);
}

// The whole of a drawn quad lies inside the span its drawer avoids others with.
void expectInside(const CEffectGeometry* quad, const BigMapRect& span, const char* what)
{
    ASSERT_NE(quad, nullptr) << what;
    ASSERT_FALSE(quad->vertices().empty()) << what;
    for (const TEffectVertex& v : quad->vertices()) {
        EXPECT_GE(v.x, span.left) << what;
        EXPECT_LE(v.x, span.right) << what;
        EXPECT_GE(v.y, span.top) << what;
        EXPECT_LE(v.y, span.bottom) << what;
    }
}

// A general calling on an NPC visitor shows a plate with his portrait and name: a march on the same spot and a town
// plate over it keep clear of it as of any march's, and the name goes with the plate as the visitor walks on.
TEST_F(WorkDrawerListTest, AnNpcVisitorsPlateTakesPartInKeepingPlatesApart)
{
    const std::optional<TownSpot> spot = spotUnderATownPlate();
    ASSERT_TRUE(spot);
    const BigMapRect townPlate = spot->plate;
    const float x = spot->x, y = spot->y;
    CWork* walking = march(officer(3), 40000, 1, x, y);
    CWork* visit = officer(4)->getWork();
    visit->type = 32;
    visit->curposx = x;
    visit->curposy = y;
    CWorkDrawerList* list = CWorkDrawerList::getInstance();
    list->rebuild(0);
    const CGeneralSpriteDrawer* npc = nullptr;
    for (CBigMapSprite* sprite : list->drawOrder())
        if (sprite->kind() == CBigMapSprite::kNpcVisitor)
            npc = static_cast<const CGeneralSpriteDrawer*>(sprite);
    ASSERT_NE(npc, nullptr);
    ASSERT_EQ(list->marchDrawersInUse(), 1);
    const CBattleWorkGeneralDrawer* column = list->marchDrawers()[0].get();
    const BigMapRect npcSpan = npc->detailsSpan(npc->detailsPlace());
    const BigMapRect marchSpan = column->detailsSpan(column->detailsPlace());
    expectInside(npc->plateGeometry(), npcSpan, "the visitor's plate");
    EXPECT_EQ(overlapArea(npcSpan, marchSpan), 0.f);
    EXPECT_EQ(overlapArea(npcSpan, townPlate), 0.f);
    EXPECT_EQ(overlapArea(marchSpan, townPlate), 0.f);
    const PlatePlace place = npc->detailsPlace();
    const float labelX = npc->label().glyphQuad(0)[0].x, labelY = npc->label().glyphQuad(0)[0].y;
    visit->curposx += 300;
    visit->curposy += 600;
    list->rebuild(0);
    const PlatePlace now = npc->detailsPlace();
    EXPECT_FLOAT_EQ(npc->label().glyphQuad(0)[0].x, labelX + 300 + now.shift - place.shift);
    EXPECT_FLOAT_EQ(npc->label().glyphQuad(0)[0].y, labelY + 600 + place.rise - now.rise);
    expectInside(npc->plateGeometry(), npc->detailsSpan(now), "the visitor's plate after a walk");
    giveForce(*walking, -1, 0);
    visit->type = -1;
}

// A march walking west to east under a town's plate, three units a frame: its plate keeps a gap to the town's,
// and it never leaps on the map unless the town's plate came within that gap of where it stood.
TEST_F(WorkDrawerListTest, AMarchsPlatePassingATownNeverLeapsUnlessCovered)
{
    // The ring world's towns stand near the map's west edge: the view takes in the land beyond it too.
    bigMapViewRect() = {-1000, -1000, kBigMapWidth, kBigMapHeight};
    const std::optional<TownSpot> spot = spotUnderATownPlate();
    ASSERT_TRUE(spot);
    std::vector<BigMapRect> townPlates;
    for (const CMapCitySprite* sprite : CMapCitySpriteList::getInstance()->drawnSprites())
        if (sprite->detailsShown())
            townPlates.push_back(sprite->plateSpan());
    const auto hidden = [&townPlates](const BigMapRect& r) { return hiddenArea(r, townPlates); };
    const BigMapRect townPlate = spot->plate;
    const float y = spot->y;
    CWork* walking = march(officer(3), 40000, 1, townPlate.left - 400, y);
    CWorkDrawerList* list = CWorkDrawerList::getInstance();
    list->rebuild(0);
    ASSERT_EQ(list->marchDrawersInUse(), 1);
    const CBattleWorkGeneralDrawer* column = list->marchDrawers()[0].get();
    BigMapRect shown = column->detailsSpan(column->detailsPlace());
    int leaps = 0;
    for (int frame = 1; walking->curposx < townPlate.right + 400; ++frame) {
        const PlatePlace before = column->detailsPlace();
        walking->curposx += 3;
        list->rebuild(0);
        const BigMapRect now = column->detailsSpan(column->detailsPlace());
        EXPECT_EQ(hidden(withPlateGap(now)), 0.f) << "frame " << frame;
        if (std::fabs(now.left - shown.left) > 3 + kPlateGlideStep ||
            std::fabs(now.top - shown.top) > kPlateGlideStep) {
            ++leaps;
            EXPECT_GT(hidden(withPlateGap(column->detailsSpan(before))), 0.f) << "frame " << frame;
        }
        shown = now;
    }
    EXPECT_GE(leaps, 1) << "the town's plate stood in the way";
    giveForce(*walking, -1, 0);
}

} // namespace
