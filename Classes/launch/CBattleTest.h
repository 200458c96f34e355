#pragma once

#include "launch/CSection.h"

// The stand-alone battle of two prepared corps; its caller fills the set-up (setBattleTestSetup) first.
class CBattleTest : public CSection {
public:
    CBattleTest() : CSection(kBattleTest) {}
    void enter() override;
};

// The grade the battle-field manager gave the last stand-alone battle's second side when it closed (4 none).
int lastBattleTestGrade();
