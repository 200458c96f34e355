#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <vector>

class CGeneral;

// The player picks which of his entrants rides: up to three panels with the rider's horse and race values.
// A choice opens the tournament with every entrant and deletes this screen; the close only hides it.
class HorseSelectUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kPanels = 3;

    static HorseSelectUI* getInstance();
    static HorseSelectUI* peekInstance();

    void showEntrants(const std::vector<CGeneral*>& entrants);
    void onCloseClicked();
    // The panel's tag names the rider: 101 the first of the player's entrants, 102 the second, else the third.
    void onRiderChosen(int panelTag);

    cocos2d::Node* panel(int i) const { return m_panels[i]; }
    const std::vector<CGeneral*>& entrants() const { return m_entrants; }
    const std::vector<CGeneral*>& playerEntrants() const { return m_playerEntrants; }

private:
    HorseSelectUI() = default;
    ~HorseSelectUI() override;
    bool initScreen();

    cocos2d::Node* m_panels[kPanels] = {};
    std::vector<CGeneral*> m_entrants;
    std::vector<CGeneral*> m_playerEntrants;
};
