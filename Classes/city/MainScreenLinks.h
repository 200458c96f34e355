#pragma once

#include <string>

namespace cocos2d {
class Node;
}

class CCity;
class CGeneral;

// What the main screen reaches of the screens that sit around it: the city scene with its weather, the big
// map and the sections it leaves for (its command pages go through gui/pages/PageOpener). Until those screens
// are built, quiet defaults answer (nothing drawn, nothing opened); the game's start-up installs what exists.
namespace mainscreen {

// The city scene in the screen's viewport and the weather of its foreground.
class ICityScene {
public:
    virtual ~ICityScene() = default;
    // Draws the player's capital into the container whatever city is passed; null: nothing to show.
    virtual void buildScene(cocos2d::Node* /*container*/, CCity* /*city*/) {}
    virtual void onHidden() {}
    virtual void onShown() {}
    // The walkers' timers.
    virtual void update(float /*seconds*/) {}
    // While nobody is at the game the walkers, markers and weather stand still; false sets them moving again.
    virtual void setResting(bool /*resting*/) {}
    // The scene is dropped with the campaign.
    virtual void clearScene() {}
    // After the build of a turn start: the month's rumours, task markers and NPC figures.
    virtual void onTurnStart() {}
    virtual bool hasWeather() { return false; }
    virtual void pauseWeather() {}
    virtual void resumeWeather() {}

    // ---- the month's tavern rumours, which the tavern's keeper tells
    // How many rumours of both kinds wait.
    virtual int pendingRumours() { return 0; }
    // 0 a rumour of a general, 1 of a city, -1 none; with both waiting one kind is drawn and the other dropped.
    virtual int chooseRumourKind() { return -1; }
    // One waiting general drawn (the others dropped); null when none waits.
    virtual CGeneral* takeRumourGeneral() { return nullptr; }
    // One waiting city and its attribute drawn (the others dropped); false when none waits.
    virtual bool takeRumourCity(CCity*& /*city*/, int& /*attributeId*/) { return false; }
    virtual void dropRumourGenerals() {}
    virtual void dropRumourCities() {}
};

// The big-map screen while the other camps move.
class IBigMap {
public:
    virtual ~IBigMap() = default;
    // The big map for the other camps' moves, after the player ended his turn.
    virtual void openMapUI() {}
    virtual void closeMapUI() {}
    virtual void enableBackButtonOnFirstDay() {}
    virtual void setSatrapPanel(CCity* /*city*/) {}
    // The city shown with the back button locked (null: none shown).
    virtual void setSatrapPanelLockBack(CCity* /*city*/) {}
    // The animated marker on the turn button while the days run.
    virtual void setContinueMarker(bool /*shown*/) {}
    virtual void setDate(unsigned /*year*/, unsigned /*month*/, unsigned /*day*/) {}
    // The map opened from the desk during the player's turn shows no turn controls until it closes.
    virtual void hideTurnPanel() {}
};

// Leaving the campaign: what lies above the main screen is torn down, and the title menu is shown.
class ILeaving {
public:
    virtual ~ILeaving() = default;
    // The world screens, the battle screens and the campaign's records; the main screen drops itself.
    virtual void tearDownCampaign() {}
    // The title menu, then the game tables and the stage's texts read again.
    virtual void showTitle() {}
    virtual void resetGameTables() {}
};

// Null puts back the quiet default. The caller keeps ownership and resets before the object goes away.
void setCityScene(ICityScene* scene);
void setBigMap(IBigMap* bigMap);
void setLeaving(ILeaving* leaving);
ICityScene& cityScene();
IBigMap& bigMap();
ILeaving& leaving();

} // namespace mainscreen

namespace mainscreen {

// The tutorial script that runs while the guide mode is on; stepped by the main screen every frame.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    // 3 when the script has finished.
    virtual int step(float /*seconds*/) { return 3; }
    virtual void destroy() {}
};

void setTutorial(ITutorial* tutorial);
ITutorial& tutorial();

} // namespace mainscreen
