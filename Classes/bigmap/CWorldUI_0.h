#pragma once

#include "2d/CCLayer.h"

// The world screen: the strategic map with its city buttons and the per-frame step of the main screen and the
// turn loop. A singleton kept for the run; the world section adds it to each of its scenes.
class CWorldUI_0 : public cocos2d::Layer {
public:
    static constexpr const char* kMapFile = "res/ui/WorldMap.csb";

    static CWorldUI_0* getInstance();
    // Drops the screen and unbinds the map (the end of the program; tests).
    static void destroyInstance();

    bool init() override;
    // Binds the city buttons and markers of the campaign in play.
    void bindCampaign();
    // Steps the main screen, then the turn loop.
    void update(float dt) override;

    // A line of world news for the big map's log (nothing while that screen is not up).
    static void addWorldMessage(const char* text);
    // Moves the world news the records queued into the map's log (each frame).
    static void deliverWorldMessages();

    cocos2d::Node* mapRoot() const { return m_map; }

private:
    CWorldUI_0() = default;

    cocos2d::Node* m_map = nullptr;
};
