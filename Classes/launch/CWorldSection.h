#pragma once

#include "launch/CSection.h"

namespace cocos2d {
class Node;
}

// The campaign (section kind 3): one scene with the world map, the main screen, the big map's controls and the
// battle screen, and the public layer (which carries the world screen and every other screen) on top.
class CWorldSection : public CSection {
public:
    // The battle screen's maker, until the campaign has a battle screen of its own: null adds none.
    using BattleScreenMaker = cocos2d::Node* (*)();
    static void setBattleScreenMaker(BattleScreenMaker maker);

    CWorldSection() : CSection(kWorld) {}
    void enter() override;
};
