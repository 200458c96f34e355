#pragma once

// The three commands the player gives the selected unit from the battle's command menu: each walks the unit
// to the chosen tile, and when it arrives hands it to computer command (or takes it back), makes it flee, or
// makes a mounted unit dismount.

#include "map/BattleMapCore.h"
#include "map/CSpriteMoveAction.h"
#include "map/IBattleRoundParts.h"

#include <memory>

class CCommandedMove : public IRoundAction {
public:
    void SetTargetTile(CMapTile* tile) { m_targetTile = tile; }
    int Run(CMapLayer* layer, float dt);
    int Step(CMapLayer* layer, float dt) override { return Run(layer, dt); }

protected:
    // The command's own effect on the arrived unit.
    virtual void Carry(CMapLayer& layer, CMapSprite& unit) = 0;
    // Whether a unit that has acted this round gets the effect without walking.
    virtual bool SkipsMoveWhenActed() const { return false; }

private:
    int m_step = 0;
    CMapTile* m_targetTile = nullptr;
    std::unique_ptr<CSpriteMoveAction> m_move;
    CUnitLink m_unit;
};

// Appointing toggles: an appointed unit returns to the player, any other is handed to computer command.
class CAppointAction : public CCommandedMove {
protected:
    void Carry(CMapLayer& layer, CMapSprite& unit) override;
    bool SkipsMoveWhenActed() const override { return true; }
};

class CEscapearAction : public CCommandedMove {
protected:
    void Carry(CMapLayer& layer, CMapSprite& unit) override;
};

class CDismountChangeAction : public CCommandedMove {
protected:
    void Carry(CMapLayer& layer, CMapSprite& unit) override;
};
