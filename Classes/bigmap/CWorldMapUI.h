#pragma once

#include "2d/CCNode.h"

class CMouseProtocol;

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
    // Takes the map's click handling from the clickable flag and hides the tooltip; nothing for a null protocol.
    void setMapClickable(CMouseProtocol* protocol);
    // The world screen's frame: the strong point tooltip is hidden again after its hover.
    void updateTooltip();
    bool isTooltipShown() const;

private:
    CWorldMapUI() = default;

    cocos2d::Node* m_mapRoot = nullptr;
    cocos2d::Node* m_home = nullptr;
    int m_homeZ = 0;
    cocos2d::Node* m_tooltip = nullptr;
    int m_hoveringStrongPoint = 0;
    int m_hoveredStrongPointId = 0;
};
