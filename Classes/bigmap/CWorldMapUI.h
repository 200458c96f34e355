#pragma once

#include "2d/CCNode.h"
#include "math/Vec2.h"

class CCamp;
class CMouseProtocol;
namespace cocos2d::ui {
class Widget;
}

// The map node that the world screen and the picking screens move under themselves: the screen file of the
// city buttons, areas, outlines, markers and strong points, drawn over the big map's view, with the strong
// point tooltip. One node for the run.
class CWorldMapUI : public cocos2d::Node {
public:
    static constexpr const char* kMapFile = "res/ui/WorldMap.csb";
    static constexpr int kStrongPointLayerTag = 2;
    static constexpr int kTooltipTag = 5;

    static CWorldMapUI* getInstance();
    static CWorldMapUI* existing();
    static void destroyInstance();

    bool init() override;

    cocos2d::Node* mapRoot() const { return m_mapRoot; }
    // Where the map stands while no screen has it under itself: the campaign scene's view, under the desk and
    // the big map's controls. At home only the big map's view shows; the screen file's layers show under a
    // screen that takes the map. Null forgets the home.
    void setHome(cocos2d::Node* parent, int zOrder);
    // Moves the map back to its home (nothing without one).
    void returnHome();
    // Moves the map under the node (retained on the way, no clean-up).
    void moveUnder(cocos2d::Node* parent, int zOrder);
    // Whether a click on the map selects the camp under it; the screens in pick mode write it.
    bool clickable = false;
    // Lets the map's picture take presses for the screen and hides the tooltip; nothing for a null protocol.
    // A press on the land answers only while the clickable flag is set.
    void setMapClickable(CMouseProtocol* protocol);
    // The camp owning the land under the point of the map's design space (y up), when it is a valid camp:
    // the map shows that camp's areas and the city manager's camp handler is told. Null for open land, sea,
    // or a city without a valid owner.
    CCamp* selectCampAt(const cocos2d::Vec2& point);
    // The world screen's frame: the strong point tooltip is hidden again after its hover.
    void updateTooltip();
    bool isTooltipShown() const;

private:
    CWorldMapUI() = default;

    cocos2d::Node* m_mapRoot = nullptr;
    // The land node and the picture in it that takes the presses.
    cocos2d::Node* m_land = nullptr;
    cocos2d::ui::Widget* m_landPicture = nullptr;
    // Where the map stood in the window when the press on its land began.
    cocos2d::Vec2 m_pressMapPosition;
    cocos2d::Node* m_home = nullptr;
    int m_homeZ = 0;
    cocos2d::Node* m_tooltip = nullptr;
    int m_hoveringStrongPoint = 0;
    int m_hoveredStrongPointId = 0;
};
