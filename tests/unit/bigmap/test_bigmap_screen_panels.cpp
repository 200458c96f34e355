/*
 * Tests the big map screen's panels together with the singletons behind them: the chooser for
 * overlapping sprites, the wheel, tips, the folding right panel, the message log, the month's
 * calls and the loading of resources. Clicks run from the hotspots to the screen and then to a
 * recording menu, while the drawer's pending action tells what the map is busy with. The fixture
 * opens the map screen with no hotspots, so a test meets just the spots it adds. Hotspots and the
 * route overlay outlive a test and are reset in TearDown.
 */
#include "BigMapScreenFixture.h"

#include "bigmap/BigMapWorldScreen.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CBigMapRouteOverlay.h"
#include "bigmap/CBigMapTipsInfo.h"
#include "bigmap/CMapCitySprite.h"
#include "bigmap/CMapCitySpriteList.h"
#include "bigmap/CWorldMessageInfo.h"
#include "bigmap/CWorldUI_0.h"
#include "gui/battle/CFormationUI.h"
#include "gui/military/CAutoBattleMenuUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "render/CGeometryRegistry.h"
#include "world/CCity.h"
#include "world/WorldNotices.h"

#include "base/CCDirector.h"
#include "base/CCEventMouse.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace cocos2d;

class BigMapPanelsTest : public BigMapScreenTest {
protected:
    void SetUp() override
    {
        BigMapScreenTest::SetUp();
        // Starts without regions, so that a click under the middle finds nothing until a test adds
        // a spot.
        CBigMapHotspots::getInstance()->clearRegions();
        screen->openMapUI();
    }
    void TearDown() override
    {
        CBigMapHotspots::getInstance()->release();
        CBigMapRouteOverlay::getInstance()->showRoute(nullptr);
        BigMapScreenTest::TearDown();
    }

    // A spot of the sprite around the map point under the window's middle.
    void addSpotUnderTheMiddle(CBigMapSprite* sprite)
    {
        float mx = 0, my = 0;
        // Regions are kept in map coordinates while collectHits takes window ones. Converting the
        // same window point (960, 540) puts the spot under the later click whatever the zoom or
        // centre.
        drawer->screenToMap(960, 540, mx, my);
        CBigMapHotspots::getInstance()->addRegion(
            {mx - 40, my - 40, mx + 40, my + 40, BigMapHotspot::kSpriteSpot, sprite, 0});
    }
    std::vector<ui::Button*> chooserEntries() const
    {
        std::vector<ui::Button*> entries;
        // Children that are not buttons are skipped. The order of the children is the order of the
        // entries, which the tests compare with the order of the sprites.
        for (Node* child : screen->chooserList()->getChildren())
            if (auto* button = dynamic_cast<ui::Button*>(child))
                entries.push_back(button);
        return entries;
    }
    static std::string label(ui::Button* button)
    {
        auto* text = dynamic_cast<ui::Text*>(button->getChildByTag(0));
        return text ? text->getString() : "<no label>";
    }
    static std::string nameOf(CMapCitySprite* sprite)
    {
        char name[128];
        // The result becomes a std::string here, while the local buffer still exists.
        return sprite->getCity()->formatName(name, sizeof name);
    }
    void wheel(float x, float y)
    {
        // One scroll step at the given cursor position. The position matters because the screen
        // decides by it whether the map may zoom.
        EventMouse event(EventMouse::MouseEventType::MOUSE_SCROLL);
        event.setScrollData(0, 1);
        event.setCursorPosition(x, y);
        screen->onMouseScroll(&event);
    }
};

TEST_F(BigMapPanelsTest, TwoOverlappingSpritesOpenAChooserOfTwoEntriesAndOnePicksItsMenu)
{
    const auto& sprites = CMapCitySpriteList::getInstance()->sprites();
    ASSERT_GE(sprites.size(), 2u);
    addSpotUnderTheMiddle(sprites[0]);
    addSpotUnderTheMiddle(sprites[1]);
    // With two spots under the point no menu opens yet: the chooser comes first and the pending
    // action becomes kMenuOpen.
    CBigMapHotspots::getInstance()->collectHits(960, 540);

    EXPECT_TRUE(screen->isChooserShown());
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kMenuOpen);
    EXPECT_EQ(menu.states, std::vector<int>{0});
    EXPECT_TRUE(menu.opened.empty());
    const std::vector<ui::Button*> entries = chooserEntries();
    ASSERT_EQ(entries.size(), 2u);
    // Two entries of 103 and the gap of 20 need at least 226.
    const float height = screen->chooserList()->getInnerContainerSize().height;
    EXPECT_GE(height, 2 * 103.f + 20);
    for (ui::Button* entry : entries)
        EXPECT_EQ(entry->getContentSize(), Size(310, 103));
    // Positions are the entries' centres, counted from the bottom. In a list 226 high the first
    // stands at 226 - 51.5 = 174.5 and the second 123 lower, at 51.5.
    EXPECT_FLOAT_EQ(entries[0]->getPositionY(), height - 103.f / 2);
    EXPECT_FLOAT_EQ(entries[0]->getPositionY() - entries[1]->getPositionY(), 103.f + 20) << "20 pixels apart";
    EXPECT_FLOAT_EQ(entries[0]->getPositionX(), screen->chooserList()->getContentSize().width / 2);
    EXPECT_EQ(label(entries[0]), nameOf(sprites[0]));
    EXPECT_EQ(label(entries[1]), nameOf(sprites[1]));

    // A pick closes the chooser, then opens the menu of the sprite at the same index and leaves
    // that sprite selected.
    screen->onChooserEntry(entries[1]);
    EXPECT_FALSE(screen->isChooserShown());
    EXPECT_EQ(menu.opened, std::vector<CBigMapSprite*>{sprites[1]});
    EXPECT_EQ(CBigMapHotspots::getInstance()->selected(), sprites[1]);
}

TEST_F(BigMapPanelsTest, OneSpriteOpensItsMenuAtOnceAndNoneDoesNothing)
{
    CMapCitySprite* sprite = CMapCitySpriteList::getInstance()->sprites().at(0);
    // No spot has been added yet, so this click has to leave both chooser and menu alone.
    CBigMapHotspots::getInstance()->collectHits(960, 540);
    EXPECT_FALSE(screen->isChooserShown());
    EXPECT_TRUE(menu.opened.empty());
    addSpotUnderTheMiddle(sprite);
    CBigMapHotspots::getInstance()->collectHits(960, 540);
    EXPECT_FALSE(screen->isChooserShown());
    EXPECT_EQ(menu.opened, std::vector<CBigMapSprite*>{sprite});
}

TEST_F(BigMapPanelsTest, TheChooserBackgroundClosesIt)
{
    const auto& sprites = CMapCitySpriteList::getInstance()->sprites();
    addSpotUnderTheMiddle(sprites.at(0));
    addSpotUnderTheMiddle(sprites.at(1));
    CBigMapHotspots::getInstance()->collectHits(960, 540);
    ASSERT_TRUE(screen->isChooserShown());
    // Closing by the background is a cancel: the request becomes kClosed and no sprite's menu
    // opens.
    screen->onChooserBackground(screen);
    EXPECT_FALSE(screen->isChooserShown());
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kClosed);
    EXPECT_TRUE(menu.opened.empty());
}

TEST_F(BigMapPanelsTest, TheWheelZoomsExceptOverTheRightPanelAndOverTheHeldChooser)
{
    const Size window = Director::getInstance()->getWinSize();
    struct Case {
        const char* where;
        float x, y;
        int request;
        bool zooms;
    };
    // The right panel blocks the wheel whatever the request, while the middle of the window blocks
    // it only under kMenuOpen. The last case uses the chooser's place while browsing to show that
    // the place alone is not enough.
    const Case cases[] = {
        {"the open map", window.width * 0.2f, window.height * 0.2f, CBigMapDrawer::kBrowsing, true},
        {"the right panel", window.width - 4, window.height / 2, CBigMapDrawer::kBrowsing, false},
        {"the right panel while a list is open", window.width - 4, window.height / 2, CBigMapDrawer::kMenuOpen, false},
        {"the chooser while it holds the days", window.width / 2, window.height / 2, CBigMapDrawer::kMenuOpen, false},
        {"the chooser's place without a request", window.width / 2, window.height / 2, CBigMapDrawer::kBrowsing, true},
    };
    for (const Case& c : cases) {
        // Zoom goes back to 1 for each case, since the steps would otherwise add up. One step then
        // gives 1.02.
        drawer->setZoom(1);
        drawer->setPendingAction(c.request);
        wheel(c.x, c.y);
        EXPECT_FLOAT_EQ(drawer->zoom(), c.zooms ? 1.02f : 1.f) << c.where;
    }
    // Same spot and request as the first case, which zoomed, so just the hidden screen can stop
    // the wheel here.
    screen->setVisible(false);
    drawer->setZoom(1);
    drawer->setPendingAction(CBigMapDrawer::kBrowsing);
    wheel(window.width * 0.2f, window.height * 0.2f);
    EXPECT_FLOAT_EQ(drawer->zoom(), 1.f) << "a hidden screen";
    // The formation screen over the map keeps the wheel for itself.
    screen->setVisible(true);
    CFormationUI* formation = CFormationUI::getInstance();
    ASSERT_NE(formation, nullptr);
    formation->setVisible(true);
    wheel(window.width * 0.2f, window.height * 0.2f);
    EXPECT_FLOAT_EQ(drawer->zoom(), 1.f) << "the formation screen is shown";
    // The formation screen is a singleton and has to go before the map gets the wheel back. The
    // zoom was still 1, so a single step gives 1.02.
    CFormationUI::destroyInstance();
    wheel(window.width * 0.2f, window.height * 0.2f);
    EXPECT_FLOAT_EQ(drawer->zoom(), 1.02f);
}

TEST_F(BigMapPanelsTest, AMarkupTipIsRaisedAboveItsLinesAndATextTipIsNot)
{
    CBigMapTipsInfo* tips = screen->tips();
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->textView(), nullptr);
    // 28-point lines 12 apart: three lines are 120 high.
    tips->textView()->setItemSpacing(12);
    // A tip of kind 0 is parsed as markup, and its box is raised by the height of its lines and 10
    // more: 0 + 120 + 10 = 130.
    screen->showTips(500, 0, "<codelist><code>one</code><p/><code>two</code><p/><code>three</code></codelist>", 0);
    ASSERT_EQ(tips->textView()->lines().lineCount(), 3);
    EXPECT_TRUE(tips->isShown());
    EXPECT_EQ(tips->tipBox()->getPosition(), tips->layout()->convertToNodeSpace(Vec2(500, 130)));

    // Kind 1 is taken as plain text, and its box stands at the given point without being raised.
    screen->showTips(40, 20, "alone", 1);
    EXPECT_EQ(tips->textView()->lines().lineCount(), 1) << "the second tip replaces the first's lines";
    EXPECT_EQ(tips->tipBox()->getPosition(), tips->layout()->convertToNodeSpace(Vec2(40, 20)));
    screen->showTips(40, 20, "neither", 2);
    EXPECT_EQ(tips->textView()->lines().lineCount(), 1) << "another kind shows nothing";
}

TEST_F(BigMapPanelsTest, ClickingTheShownTipHidesItWithItsRouteAndClearsTheRequest)
{
    CBigMapTipsInfo* tips = screen->tips();
    const std::vector<CBigMapRouteOverlay::Cell> route = {{10, 10}, {11, 10}};
    CBigMapRouteOverlay::getInstance()->showRoute(&route);
    ASSERT_TRUE(CBigMapRouteOverlay::getInstance()->shown());
    screen->showTips(300, 300, "a march", 1);
    drawer->setPendingAction(CBigMapDrawer::kDetails);
    // Hiding a shown tip does three things at once: it hides the tip, hides the route and sets the
    // request to kClosed.
    tips->hide(tips->layout());
    EXPECT_FALSE(tips->isShown());
    EXPECT_FALSE(CBigMapRouteOverlay::getInstance()->shown());
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kClosed);

    // The tip is already hidden now, so a route and request set up afterwards have to survive a
    // second hide.
    CBigMapRouteOverlay::getInstance()->showRoute(&route);
    drawer->setPendingAction(CBigMapDrawer::kRouteChoice);
    tips->hide(tips->layout());
    EXPECT_TRUE(CBigMapRouteOverlay::getInstance()->shown()) << "a hidden tip changes nothing else";
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kRouteChoice);
}

TEST_F(BigMapPanelsTest, TheRightPanelCollapsesAndExpandsAndTheMenuBarAsksTheMenu)
{
    EXPECT_TRUE(screen->rightBody()->isVisible());
    EXPECT_FALSE(screen->expandButton()->isVisible());
    screen->onCollapseRightPanel(screen);
    EXPECT_FALSE(screen->rightBody()->isVisible());
    // The body and its folding button are visible together, and the unfolding button is visible
    // exactly when they are not.
    EXPECT_TRUE(screen->expandButton()->isVisible());
    EXPECT_FALSE(screen->collapseButton()->isVisible());
    screen->onExpandRightPanel(screen);
    EXPECT_TRUE(screen->rightBody()->isVisible());
    EXPECT_FALSE(screen->expandButton()->isVisible());
    EXPECT_TRUE(screen->collapseButton()->isVisible());

    screen->onInfoMenuButton(screen);
    screen->onSystemMenuButton(screen);
    // The information button asks for bar 1 and the system button for bar 0, recorded in the order
    // they were pressed.
    EXPECT_EQ(menu.bars, (std::vector<int>{1, 0}));
}

// The viewer of an automatic fight stands over the map without its right panel, each fight day it shows, and
// gives the panel back as it stood when it closes: folded as the player left it, or hidden while the screen holds
// nothing for it to show.
TEST_F(BigMapPanelsTest, TheAutoBattleViewerPutsTheRightPanelAsideWhileItShows)
{
    CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::getInstance();
    ASSERT_NE(viewer, nullptr);
    Node* rightPanel = screen->rightPanel();
    ASSERT_NE(rightPanel, nullptr);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "a panel shown and folded" : "a panel the screen hides");
        rightPanel->setVisible(shown);
        screen->onCollapseRightPanel(screen);
        // Two fights are shown before one close. The panel's visibility has to be remembered from
        // the first, because by the second the viewer has already hidden the panel, and
        // remembering that would leave it hidden for good.
        for (int day = 1; day <= 2; ++day) {
            viewer->showFight(nullptr, nullptr, -1, nullptr, nullptr);
            EXPECT_TRUE(viewer->isVisible());
            EXPECT_FALSE(rightPanel->isVisible()) << "fight day " << day;
        }
        viewer->close();
        // Two separate states come back: whether the panel is visible at all, and whether it is
        // folded.
        EXPECT_EQ(rightPanel->isVisible(), shown);
        EXPECT_TRUE(screen->expandButton()->isVisible()) << "still folded";
        EXPECT_FALSE(screen->rightBody()->isVisible());
        // Unfolds the panel so that the next round starts from the same state.
        screen->onExpandRightPanel(screen);
    }
    CAutoBattleMenuUI::destroyInstance();
}

// The town plates step aside of every control shown over the map: the turn button, the date, the speed button,
// the button back to the city, the menu bar's buttons, and the right panel, when it is shown, with the button
// that folds it, or once folded, the one that unfolds it.
TEST_F(BigMapPanelsTest, TheTownPlatesStepAsideOfTheRightPanelAndItsButtons)
{
    Node* rightPanel = screen->rightBody()->getParent();
    ASSERT_FALSE(rightPanel->isVisible()) << "the screen holds nothing for the panel to show";
    // Shown by hand, because the checks on the folded and unfolded panel need a visible parent.
    rightPanel->setVisible(true);
    const Size window = Director::getInstance()->getWinSize();
    // Whether the node's part of the window is one of the areas the plates keep clear of.
    const auto kept = [&](Node* node) {
        const Vec2 low = node->convertToWorldSpace(Vec2::ZERO);
        const Vec2 high = node->convertToWorldSpace(Vec2(node->getContentSize().width, node->getContentSize().height));
        // World coordinates count up from the bottom, the areas are fractions counted down from
        // the top, so top and bottom swap. In a window 1080 high, a node from y 108 to 216 gives
        // top 1 - 0.2 = 0.8 and bottom 1 - 0.1 = 0.9.
        const BigMapRect share{low.x / window.width, 1.f - high.y / window.height, high.x / window.width,
                               1.f - low.y / window.height};
        // The areas are fetched anew on each call, so kept() reflects the panel's present state.
        // The tolerance of 1e-4 absorbs float rounding and is about a fifth of a pixel across
        // 1920.
        for (const BigMapRect& area : CMapCitySpriteList::getInstance()->controlAreas())
            if (std::fabs(area.left - share.left) < 1e-4f && std::fabs(area.top - share.top) < 1e-4f &&
                std::fabs(area.right - share.right) < 1e-4f && std::fabs(area.bottom - share.bottom) < 1e-4f)
                return true;
        return false;
    };
    // Whether the node's area is expected among the kept ones while the panel is unfolded, and
    // while it is folded.
    struct Case {
        const char* what;
        Node* node;
        bool unfolded, folded;
    };
    const Case cases[] = {
        {"the right panel", screen->rightBody(), true, false},
        {"the button that folds it", screen->collapseButton(), true, false},
        {"the button that unfolds it", screen->expandButton(), false, true},
    };
    // The button back to the city and the menu bar's buttons, whatever the right panel does.
    for (const auto& [what, button] : {std::pair{"the button back to the city", screen->backButton()},
                                        std::pair{"the information menu's button", screen->infoMenuButton()},
                                        std::pair{"the system menu's button", screen->systemMenuButton()},
                                        std::pair{"the side list's button", screen->openListButton()}}) {
        ASSERT_NE(button, nullptr) << what;
        EXPECT_TRUE(kept(button)) << what;
    }
    for (const Case& c : cases)
        EXPECT_EQ(kept(c.node), c.unfolded) << c.what << ", unfolded";
    screen->onCollapseRightPanel(screen);
    for (const Case& c : cases)
        EXPECT_EQ(kept(c.node), c.folded) << c.what << ", folded";
    screen->onExpandRightPanel(screen);
    // The body's own flag is still set after unfolding, and just its parent is hidden. An area
    // therefore has to depend on the whole chain of parents.
    rightPanel->setVisible(false);
    for (const Case& c : cases)
        EXPECT_FALSE(kept(c.node)) << c.what << ", hidden with its panel";
}

TEST_F(BigMapPanelsTest, TheRecordsWorldNewsReachTheLogAsLiteralTextAndTheLogEmpties)
{
    ASSERT_NE(screen->worldMessages(), nullptr);
    MyRichScrollView2* log = screen->worldMessages()->textView();
    ASSERT_NE(log, nullptr);
    // The log's box stands on the map only while it holds a line.
    ASSERT_NE(log->getParent(), nullptr);
    // Starts from an empty log, whose box must then be hidden.
    screen->clearWorldMessages();
    EXPECT_FALSE(log->getParent()->isVisible());
    CWorldNotices* notices = CWorldNotices::getInstance();
    // The notices are shared by the whole program, so older messages are removed before the two of
    // this test are queued.
    notices->worldMessages.clear();
    notices->addWorldMessage(2201, "The house of <Ash> & Oak has fallen");
    notices->addWorldMessage(2204, "Ravenhold took Fenmarch");
    // Moves the queued notices into the log and empties the queue. The angle brackets and
    // ampersand must not be read as markup on the way.
    CWorldUI_0::deliverWorldMessages();
    EXPECT_TRUE(notices->worldMessages.empty());
    ASSERT_EQ(log->lines().lineCount(), 2);
    EXPECT_TRUE(log->getParent()->isVisible());
    // A line may be split into several runs, so their texts are joined before comparing.
    std::string first;
    for (const RichLogRun& run : log->lines().lines()[0])
        first += run.style.text;
    EXPECT_EQ(first, "The house of <Ash> & Oak has fallen");
    // A message handed straight to the screen is read as markup, so the tags add one line and not
    // their literal text.
    screen->addWorldMessage("<codelist><code>marked</code></codelist>");
    EXPECT_EQ(log->lines().lineCount(), 3);
    screen->clearWorldMessages();
    EXPECT_EQ(log->lines().lineCount(), 0);
    EXPECT_FALSE(log->getParent()->isVisible());
}

TEST_F(BigMapPanelsTest, TheMonthsCallsMarkStruckCitiesAndRefreshTheSprites)
{
    IBigMapCalls* calls = turnservices::bigMap();
    // The month's code reaches the map through this interface, and the screen itself must be the
    // one that answers.
    ASSERT_EQ(calls, static_cast<IBigMapCalls*>(screen));
    CMapCitySprite* first = CMapCitySpriteList::getInstance()->sprites().at(0);
    // One call has to mark both the sprite and the mini map's list, and clearCityMarks has to undo
    // both.
    calls->markEventCity(first->getCity());
    EXPECT_TRUE(first->isMarked());
    EXPECT_EQ(CBigMapMiniMap::getInstance()->disasterCities(), std::vector<CCity*>{first->getCity()});
    calls->clearCityMarks();
    EXPECT_FALSE(first->isMarked());
    EXPECT_TRUE(CBigMapMiniMap::getInstance()->disasterCities().empty());

    // A city grown by the month shows its new size level once the month end refreshes the sprites.
    CCity* city = first->getCity();
    const int before = first->pictureRow();
    const int kept = city->dim;
    // Picks a level that surely differs from the present one without climbing past 4: level 2
    // becomes 3, and level 4 becomes 3.
    city->dim = kept == 4 ? 3 : kept + 1;
    calls->refreshSprites();
    EXPECT_EQ(first->pictureRow(), city->dim);
    EXPECT_NE(first->pictureRow(), before);
    // The city's own level is put back and the sprites are refreshed again so that they agree with
    // it.
    city->dim = kept;
    calls->refreshSprites();
}

// The map's sprites, quads and geometries while the screen's resources come and go.
TEST_F(BigMapPanelsTest, ASecondLoadAddsNothingAndAReleaseAndReloadGivesTheSameSet)
{
    CMapCitySpriteList* cities = CMapCitySpriteList::getInstance();
    ASSERT_TRUE(screen->resourcesLoaded());
    // A copy, because the list itself is emptied by the release below. After that release its
    // pointers are not followed and just its size is used.
    const std::vector<CMapCitySprite*> first = cities->sprites();
    const size_t geometries = getBigMapGeometries()->size();
    ASSERT_FALSE(first.empty());
    // With the resources loaded, neither call may add anything: the same sprite pointers and the
    // same number of geometries remain.
    screen->loadMapResources();
    screen->reloadMapResources();
    EXPECT_EQ(cities->sprites(), first) << "the sprites are the ones loaded first";
    EXPECT_EQ(getBigMapGeometries()->size(), geometries);

    screen->releaseMapResources();
    EXPECT_FALSE(screen->resourcesLoaded());
    EXPECT_FALSE(bigmapworld::resourcesLoaded());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(cities->sprites().empty());
    EXPECT_EQ(getBigMapGeometries()->size(), 0u) << "every geometry was given back";
    // Opening has to stay without effect until the resources are loaded again.
    screen->openMapUI();
    EXPECT_FALSE(screen->isVisible()) << "nothing to show without the resources";

    screen->reloadMapResources();
    // Counts are compared here and not pointers, since the sprites were made anew after the
    // release.
    EXPECT_EQ(cities->sprites().size(), first.size());
    EXPECT_EQ(getBigMapGeometries()->size(), geometries);
    // Another reload on top of the fresh set must not register the geometries twice.
    screen->reloadMapResources();
    EXPECT_EQ(getBigMapGeometries()->size(), geometries);
}

} // namespace
