#include "bigmap/BigMapScreen.h"

#include "bigmap/BigMapPopmenuLink.h"
#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapUI.h"
#include "bigmap/CBigMapRouteOverlay.h"
#include "game/CTurnBased.h"

namespace {

// The world screen's answers where the big-map screen is not up (tests of the map alone): the route overlay
// answers the route's calls itself, the map is visible when the drawer is on a running scene with every
// ancestor shown, the days pause through the turn object, and a single hit is selected.
class WorldScreenAnswers : public IBigMapScreen {
public:
    bool isVisible() override
    {
        const cocos2d::Node* node = CBigMapDrawer::existingInstance();
        if (!node || !node->isRunning())
            return false;
        for (; node; node = node->getParent())
            if (!node->isVisible())
                return false;
        return true;
    }
    void hideTips() override { CBigMapHotspots::getInstance()->forgetSelected(); }
    void hideChooser() override {}
    bool isChooserShown() override { return false; }
    void setTurnPaused(int paused) override { CTurnBased::getInstance()->setPaused(paused); }
    bool isTurnPaused() override { return CTurnBased::getInstance()->isPaused() != 0; }
    void showTargetChooser(const std::vector<BigMapHotspot>& hits) override
    {
        if (hits.size() == 1)
            CBigMapHotspots::getInstance()->selectHit(hits.front());
    }
    void openPopmenuFor(CBigMapSprite*) override {}
    void clickVersusPanel(CBigMapSprite* sprite) override
    {
        if (sprite && sprite->kind() == CBigMapSprite::kMarch)
            static_cast<CBattleWorkGeneralDrawer*>(sprite)->versusPanel().onClick();
    }
    void closePopmenu() override {}
    void hideRoute() override { CBigMapRouteOverlay::getInstance()->showRoute(nullptr); }
    void clickRouteChoice(float sx, float sy) override { CBigMapRouteOverlay::getInstance()->clickChoice(sx, sy); }
    // The map's day-length button sets the step once the campaign's controls are up.
    int speedStep() override
    {
        const CBigMapUI* controls = CBigMapUI::existing();
        return controls && controls->speedStep() > 0 ? controls->speedStep() : 1;
    }
};

// The big-map screen's own answers once it is up: its tips, its chooser and the popup menu behind its link.
class BigMapUIAnswers final : public WorldScreenAnswers {
public:
    void hideTips() override
    {
        if (CBigMapUI* screen = CBigMapUI::existing())
            screen->hideTips();
        else
            WorldScreenAnswers::hideTips();
    }
    void hideChooser() override
    {
        if (CBigMapUI* screen = CBigMapUI::existing())
            screen->hideChooser();
    }
    bool isChooserShown() override
    {
        const CBigMapUI* screen = CBigMapUI::existing();
        return screen && screen->isChooserShown();
    }
    void showTargetChooser(const std::vector<BigMapHotspot>& hits) override
    {
        if (CBigMapUI* screen = CBigMapUI::existing())
            screen->showTargetChooser(hits);
        else
            WorldScreenAnswers::showTargetChooser(hits);
    }
    void openPopmenuFor(CBigMapSprite* sprite) override { bigMapPopmenu().openFor(sprite); }
    void closePopmenu() override { bigMapPopmenu().close(); }
    void restMarks(bool resting) override
    {
        if (CBigMapUI* screen = CBigMapUI::existing())
            screen->restMarks(resting);
    }
};

WorldScreenAnswers s_world;
BigMapUIAnswers s_screenAnswers;
IBigMapScreen* s_screen = &s_world;

} // namespace

IBigMapScreen* bigMapScreen()
{
    return s_screen;
}

IBigMapScreen* setBigMapScreen(IBigMapScreen* screen)
{
    IBigMapScreen* old = s_screen;
    s_screen = screen ? screen : &s_world;
    return old;
}

IBigMapScreen& bigMapUIAnswers()
{
    return s_screenAnswers;
}
