#pragma once

#include "ai/AiRecords.h"
#include "vm/CVMManager.h"

class CMapSprite;

// The battlefield module's manager: each operation forwards one command to the module. The battle hooks
// decide nothing yet; the unit decision is the module's.
class CBattleFieldVMManager final : public CVMManager {
public:
    static CBattleFieldVMManager* getInstance();
    // The battle's script name; the native module reads no script.
    void loadScript(const char* name) {}

    // Command 0: the module's test; 1.
    int test(int a, int b, int c, int d);
    // Commands 1 and 2: the battle's set-up and frame hooks.
    int onBattleInit();
    int onUpdate();
    // Command 3: the decision for a unit, written into the record: the deciders' answer for the mode of the
    // unit's side, else the starting record (null unit: 0, nothing written).
    int decideUnit(CMapSprite* unit, TModuleUnitDecision& decision);
    // Command 4: a new round; the module's state goes back to 0.
    int onRoundStart(int round);
    // Command 5: the battle layer's AI phase.
    int onRound(int value);
    // Command 6: a scripted talk's further wait in milliseconds; 0 ends the talk.
    int nextTalkDelay();

    int moduleState() const { return m_state; }

private:
    CBattleFieldVMManager() = default;
    int m_state = 0;
};
