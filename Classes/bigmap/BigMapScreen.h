#pragma once

#include <vector>

class CBigMapSprite;
struct BigMapHotspot;

// What the big-map drawer asks of the screen that hosts it (tips, chooser, popup menu, route choice, the
// running days). The world screen answers by default; tests install doubles and put the old one back.
class IBigMapScreen {
public:
    virtual ~IBigMapScreen() = default;
    // Input reaches the map only while its screen is shown.
    virtual bool isVisible() = 0;
    virtual void hideTips() = 0;
    virtual void hideChooser() = 0;
    virtual bool isChooserShown() = 0;
    // 1 holds the running days, 0 lets them run.
    virtual void setTurnPaused(int paused) = 0;
    virtual bool isTurnPaused() = 0;
    // The hits of a tap: one is selected at once, several open the chooser.
    virtual void showTargetChooser(const std::vector<BigMapHotspot>& hits) = 0;
    virtual void openPopmenuFor(CBigMapSprite* sprite) = 0;
    virtual void clickVersusPanel(CBigMapSprite* sprite) = 0;
    virtual void closePopmenu() = 0;
    virtual void hideRoute() = 0;
    virtual void clickRouteChoice(float sx, float sy) = 0;
    // The day-length step 0..3 of the speed button.
    virtual int speedStep() = 0;
    // The screen's own moving marks stand still while nobody is at the game, and move again on input.
    virtual void restMarks(bool /*resting*/) {}
};

IBigMapScreen* bigMapScreen();
// Null puts the world screen's own answers back; returns the one replaced.
IBigMapScreen* setBigMapScreen(IBigMapScreen* screen);
// The big-map screen's answers (tips, chooser, popup menu), which the window's world installs.
IBigMapScreen& bigMapUIAnswers();
