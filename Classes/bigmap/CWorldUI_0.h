#pragma once

#include "2d/CCLayer.h"

namespace cocos2d {
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace cocos2d

// The world screen: the strategic map with its city buttons, the command panel with the date and the
// end-turn button, and the per-frame step of the turn loop. A singleton kept for the run; the world section
// adds it to each of its scenes.
class CWorldUI_0 : public cocos2d::Layer {
public:
    static constexpr const char* kMapFile = "res/ui/WorldMap.csb";

    static CWorldUI_0* getInstance();
    // Drops the screen and unbinds the map (the end of the program; tests).
    static void destroyInstance();

    bool init() override;
    // Binds the city buttons and markers of the campaign in play and hands the panel to the turn loop.
    void bindCampaign();
    // Steps the turn loop; the date on the panel follows it.
    void update(float dt) override;
    void refreshDate();

    cocos2d::Node* mapRoot() const { return m_map; }
    cocos2d::Node* commandPanel() const { return m_panel; }
    cocos2d::ui::Button* endTurnButton() const { return m_endTurn; }

private:
    CWorldUI_0() = default;
    void buildPanel();

    cocos2d::Node* m_map = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::ui::Button* m_endTurn = nullptr;
    cocos2d::ui::Text* m_date = nullptr;
};
