#pragma once

#include "launch/CSection.h"

// The stand-alone battle of two prepared corps; its caller fills the set-up (setBattleTestSetup) first.
class CBattleTest : public CSection {
public:
    CBattleTest() : CSection(kBattleTest) {}
    void enter() override;
};
