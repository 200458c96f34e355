// A new player, who switched saving off on the new game's campaign settings, leaves the desk for the big map
// and moves its view every way the map offers: W, A, S, D and the arrows pan, the keypad's plus and minus and
// the wheel zoom, a drag pans, a press on the minimap moves the view there, and "List" names the player's
// cities and centres the map on the one pressed. Left at the sea's edge, the map draws its moving water while
// he is there and nothing once nobody has been at the game for a while; "City" leads back. His month's end
// writes its autosave into "Auto 2", the slot of campaigns without saving, and the save list loads it from
// there.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CBigMapUI.h"
#include "bigmap/CMapCitySprite.h"
#include "bigmap/CMapCitySpriteList.h"
#include "city/CMainUI.h"
#include "common/IdleWatch.h"
#include "game/CTurnBased.h"
#include "gui/dialogs/CQueryMissionUI2.h"
#include "gui/flow/CArchiveFileUI.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "launch/CSection.h"
#include "world/CampaignInPlay.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "platform/CCImage.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct View {
    float x = 0, y = 0, zoom = 0;
};

View viewNow()
{
    const CBigMapDrawer* drawer = CBigMapDrawer::existingInstance();
    return drawer ? View{drawer->centreX(), drawer->centreY(), drawer->zoom()} : View{};
}

std::ostream& operator<<(std::ostream& out, const View& v)
{
    return out << "centre " << v.x << "," << v.y << " zoom " << v.zoom;
}

// The middle of the map's part of the window, clear of the menu bar, the right panel and the minimap.
constexpr journey::WindowPoint kMapMiddle{560, 400};

// How much of the window's middle a step changed on screen.
int changedInTheMiddle(cocos2d::Image* before, cocos2d::Image* after)
{
    return journey::changedInBox(before, after, cocos2d::Rect(280, 200, 560, 320));
}

// A window point on the minimap, and the map pixel it stands for, far from the view's frame and away from the minimap's
// edges (the view stops half a window short of the land's edge): of those, the one whose map point lies farthest from
// the centre the view has now. False when the minimap takes no press anywhere.
bool minimapPoint(journey::WindowPoint& point, float& mapX, float& mapY)
{
    const CBigMapMiniMap* mini = CBigMapMiniMap::getInstance();
    const CBigMapDrawer* drawer = CBigMapDrawer::existingInstance();
    if (!mini->takesInput() || drawer == nullptr)
        return false;
    constexpr int kH = journey::Journey::kWindowHeight;
    auto onIt = [mini](int x, int y, float& mx, float& my) {
        return mini->contains(static_cast<float>(x), static_cast<float>(kH - y), mx, my);
    };
    int left = journey::Journey::kWindowWidth, right = -1, top = kH, bottom = -1;
    for (int y = 0; y < kH / 2; y += 2)
        for (int x = journey::Journey::kWindowWidth / 2; x < journey::Journey::kWindowWidth; x += 2) {
            float mx = 0, my = 0;
            if (onIt(x, y, mx, my)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    if (right < 0)
        return false;
    float best = -1;
    for (int y = top + (bottom - top) / 4; y <= bottom - (bottom - top) / 4; ++y)
        for (int x = left + (right - left) / 4; x <= right - (right - left) / 4; ++x) {
            float mx = 0, my = 0;
            if (!onIt(x, y, mx, my))
                continue;
            mx *= CBigMapMiniMap::kMapPixelsPerUnit;
            my *= CBigMapMiniMap::kMapPixelsPerUnit;
            const float far =
                std::hypot(mx * drawer->scale() - drawer->centreX(), my * drawer->scale() - drawer->centreY());
            if (far > best) {
                best = far;
                point = {x, y};
                mapX = mx;
                mapY = my;
            }
        }
    return best >= 0;
}

} // namespace

TEST(Journey, TheBigMapsKeysWheelDragMinimapAndListMoveItsView)
{
    journey::Journey j("bigmap_controls");
    ASSERT_TRUE(j.started());
    // Saving off: the confirm warns that the campaign keeps only its automatic save, and goes on.
    ASSERT_TRUE(journey::startNewGameWithSettings(
        j,
        [&j] {
            return j.press(CSetSystemUI::existingInstance()->tabBox(1), "campaign settings") &&
                   j.pressPath("CSetSystemUI/page1/content/row13/box3", "saving off");
        },
        [&j] {
            CQueryMissionUI2* notice = CQueryMissionUI2::getInstance();
            return notice && notice->isVisible() && j.press(notice->answerButton(2), "saving off notice");
        }));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(j.pressText("Leave", "leave for the big map"));
    CBigMapUI* map = CBigMapUI::existing();
    ASSERT_TRUE(map && map->isVisible()) << "top " << j.topScreenName();

    // ---- the keys: each pans one way while it is held; the two letters and the arrows alike
    struct KeyCase {
        SDL_Keycode key;
        const char* name;
        int dx, dy;
    };
    const KeyCase keys[] = {
        {SDLK_d, "D", 1, 0},         {SDLK_a, "A", -1, 0},       {SDLK_s, "S", 0, 1},       {SDLK_w, "W", 0, -1},
        {SDLK_RIGHT, "right", 1, 0}, {SDLK_LEFT, "left", -1, 0}, {SDLK_DOWN, "down", 0, 1}, {SDLK_UP, "up", 0, -1},
    };
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(k.name);
        const View before = viewNow();
        j.holdKey(k.key, 0.25f, std::string("key ") + k.name);
        const View after = viewNow();
        EXPECT_EQ(after.zoom, before.zoom);
        EXPECT_EQ(after.x > before.x, k.dx > 0) << before << " -> " << after;
        EXPECT_EQ(after.x < before.x, k.dx < 0) << before << " -> " << after;
        EXPECT_EQ(after.y > before.y, k.dy > 0) << before << " -> " << after;
        EXPECT_EQ(after.y < before.y, k.dy < 0) << before << " -> " << after;
    }

    // ---- the keypad's plus zooms in (fewer map pixels to a window pixel), its minus out
    {
        const View before = viewNow();
        j.holdKey(SDLK_KP_PLUS, 0.25f, "keypad plus");
        const View in = viewNow();
        EXPECT_LT(in.zoom, before.zoom) << before << " -> " << in;
        j.holdKey(SDLK_KP_MINUS, 0.5f, "keypad minus");
        EXPECT_GT(viewNow().zoom, in.zoom) << in << " -> " << viewNow();
    }

    // ---- the wheel over the map: away from the player zooms in, towards him out; the picture follows
    {
        ASSERT_NE(j.lastShot(), nullptr);
        cocos2d::Image* before = j.lastShot();
        before->retain();
        const View wide = viewNow();
        j.turnWheel(kMapMiddle, 5, "wheel away");
        const View in = viewNow();
        EXPECT_LT(in.zoom, wide.zoom) << wide << " -> " << in;
        EXPECT_GT(changedInTheMiddle(before, j.lastShot()), 0) << "the map looks the same after the wheel";
        before->release();
        j.turnWheel(kMapMiddle, -5, "wheel back");
        EXPECT_GT(viewNow().zoom, in.zoom) << in << " -> " << viewNow();
    }

    // ---- held, the keypad's minus stops at the widest view, the whole country round the capital: its cities
    // under their banners and names as at the nearer views
    j.holdKey(SDLK_KP_MINUS, 1.f, "keypad minus to the widest view");
    EXPECT_FLOAT_EQ(viewNow().zoom, CBigMapDrawer::kMaxZoom) << viewNow();
    {
        const CBigMapDrawer* drawer = CBigMapDrawer::existingInstance();
        const CMapCitySpriteList* cities = CMapCitySpriteList::getInstance();
        int inView = 0;
        for (const CMapCitySprite* city : cities->sprites()) {
            float x = 0, y = 0, sx = 0, sy = 0;
            city->getMapPosition(x, y);
            drawer->mapToScreen(x, y, sx, sy);
            inView += sx > 0 && sx < drawer->windowWidth() && sy > 0 && sy < drawer->windowHeight();
        }
        EXPECT_GE(cities->drawnCount(), inView) << "of " << inView << " cities in view";
        EXPECT_GE(inView, 30) << "the widest view shows few cities";
    }

    // ---- a drag: the map follows the pointer, so the view's centre moves against it
    {
        const View before = viewNow();
        j.drag(kMapMiddle, {kMapMiddle.x + 200, kMapMiddle.y + 120}, "drag the map");
        const View after = viewNow();
        EXPECT_LT(after.x, before.x) << before << " -> " << after;
        EXPECT_LT(after.y, before.y) << before << " -> " << after;
        EXPECT_EQ(map->sidePanel()->isVisible(), false) << "the drag opened the list";
    }

    // ---- the minimap: a press on it moves the view to the place it stands for
    {
        journey::WindowPoint point;
        float mx = 0, my = 0;
        ASSERT_TRUE(minimapPoint(point, mx, my)) << "the minimap takes no press";
        const View before = viewNow();
        const float scale = CBigMapDrawer::existingInstance()->scale();
        const float farBefore = std::hypot(mx * scale - before.x, my * scale - before.y);
        j.clickAt(point);
        j.settle();
        j.shot("minimap press");
        const View after = viewNow();
        EXPECT_LT(std::hypot(mx * scale - after.x, my * scale - after.y), farBefore / 4)
            << "pressed at " << point.x << "," << point.y << " for " << mx << "," << my << ": " << before << " -> "
            << after;
    }

    // ---- "List": the player's cities by name; a row centres the map on its city
    ASSERT_TRUE(j.pressText("List", "list"));
    ASSERT_TRUE(map->sideListShown());
    ASSERT_FALSE(map->sideListCities().empty());
    EXPECT_EQ(map->sideListCities().size(), player->getCities().size());
    CCity* city = map->sideListCities().back();
    cocos2d::Node* row = j.findText(city->getName(), map->sidePanel());
    ASSERT_NE(row, nullptr) << "the list does not name " << city->getName();
    ASSERT_TRUE(j.press(row, "list row"));
    {
        const View after = viewNow();
        const float scale = CBigMapDrawer::existingInstance()->scale();
        const auto [px, py] = city->getMapPosition();
        EXPECT_NEAR(after.x, static_cast<float>(px) * scale, 1.f) << city->getName();
        EXPECT_NEAR(after.y, static_cast<float>(py) * scale, 1.f) << city->getName();
    }
    ASSERT_TRUE(j.press(map->sidePanel()->getChildByTag(3), "close the list"));
    EXPECT_FALSE(map->sideListShown());

    // ---- at the sea's edge in his turn, when no day runs: while the player is there the map is drawn as often
    // as its water moves, twenty times a second; once nobody has touched the game for a while, not at all;
    // input sets the water moving again
    j.holdKey(SDLK_w, 3.f, "up to the map's top");
    j.holdKey(SDLK_a, 3.f, "left to the map's corner");
    {
        const CBigMapDrawer* drawer = CBigMapDrawer::existingInstance();
        const View corner = viewNow();
        EXPECT_FLOAT_EQ(corner.x, corner.zoom * drawer->windowWidth() / 2) << corner;
        EXPECT_FLOAT_EQ(corner.y, corner.zoom * drawer->windowHeight() / 2) << corner;
    }
    const int day = CTurnBased::getInstance()->day;
    const unsigned watched = j.framesDrawnIn(1.f);
    EXPECT_GE(watched, 15u) << "the water did not move while the player was there";
    EXPECT_LE(watched, 25u) << "the map was drawn more often than its water moves";
    j.framesDrawnIn(IdleWatch::kRestSeconds, 0.1f);
    EXPECT_EQ(j.framesDrawnIn(5.f, 0.1f), 0u) << "the big map kept drawing while nobody was at the game";
    EXPECT_EQ(CTurnBased::getInstance()->day, day) << "a day ran in the player's turn";
    j.shot("big map resting");
    j.moveTo({kMapMiddle.x + 20, kMapMiddle.y});
    EXPECT_GE(j.framesDrawnIn(1.f), 15u) << "the water did not move again on input";

    ASSERT_TRUE(j.pressText("City", "back to the city"));
    EXPECT_EQ(j.topScreenName(), "CMainUI");

    // ---- the month's end: its autosave goes into "Auto 2", and loads from there
    const int year = campaignInPlay().year;
    const int month = campaignInPlay().month;
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "first month"));
    ASSERT_TRUE(j.pressPath("CMainUI/func295/0", "desk save button"));
    CArchiveFileUI* list = CArchiveFileUI::getInstance();
    ASSERT_TRUE(list && list->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.pressText("Load", "load tab"));
    ASSERT_EQ(list->isLoadMode, 1);
    EXPECT_TRUE(list->getAutoRow().fileName.empty()) << "a campaign without saving wrote Auto 1";
    EXPECT_FALSE(list->getHardAutoRow().fileName.empty()) << "the month's end wrote no Auto 2";
    ASSERT_TRUE(journey::loadTheRowOfTheLoadTab(j, "Auto 2", "the autosave"));
    // The autosave holds the turn that was ended, from its start.
    EXPECT_EQ(campaignInPlay().year, year);
    EXPECT_EQ(campaignInPlay().month, month);
    EXPECT_EQ(j.missingTexts(), 0u);
}
