#pragma once

// What the battle waits for from the player's pointer: the round machine puts the controller into a mode,
// and a tap on the map completes it as a selection, a destination or a target.

#include "map/BattleMapCore.h"

class CMapLayer;
class CMapTile;

class CBattleInputController {
public:
    enum Mode {
        kIdle = 0,
        kDeploy = 1,
        kPickUnit = 2,
        kPickDestination = 3,
        kPickCommand = 4,
        kPickTarget = 5,
        kBusy = 6,
        kHold = 7,
        kReleased = 8,
    };
    static constexpr int kNoCommand = -1;
    static constexpr int kCommandCancel = 100;

    void InitController(CMapLayer* layer);
    // While on hold only the release is taken; going busy hides the marked unit's marker and lets it go.
    void SetMode(int mode);
    bool IsMode(int mode) const { return m_mode == mode; }
    bool IsIdleMode() const { return m_mode < kPickDestination; }
    int GetMode() const { return m_mode; }
    void SetCommand(int command) { m_command = command; }
    bool IsCommand(int command) const { return m_command == command; }
    int GetCommand() const { return m_command; }
    void SetActionKind(int kind) { m_actionKind = kind; }
    int GetActionKind() const { return m_actionKind; }
    void SetMarkedUnit(CMapSprite* unit) { m_markedUnit.Link(unit); }
    CMapSprite* MarkedUnit() const { return m_markedUnit.Get(); }

    // A tap at a screen point (y from the bottom, as touches come); what it does depends on the mode.
    void OnMapTap(float screenX, float screenY);

private:
    void PickUnit(CMapTile* tile);
    void PickTarget(CMapTile* tile);

    CMapLayer* m_layer = nullptr;
    int m_mode = kIdle;
    int m_command = kNoCommand;
    int m_actionKind = -1;
    CUnitLink m_markedUnit;
};

// The running battle's controller, made on first request; the tear-down destroys it so the next battle makes
// a new one.
CBattleInputController* GetInputController();
void DestroyInputController();
