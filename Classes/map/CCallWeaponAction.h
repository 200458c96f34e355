#pragma once

// A machine called by the player: the selected unit walks to its placement tile and, once it stands there,
// puts its machine on the layer's machine tile. A unit that does not arrive calls nothing.

#include "map/IBattleRoundParts.h"

#include <memory>

class CMapTile;
class CSpriteMoveAction;

class CCallWeaponAction : public IRoundAction {
public:
    CCallWeaponAction();
    ~CCallWeaponAction() override;
    void SetPlaceTile(CMapTile* tile) { m_placeTile = tile; }
    int Step(CMapLayer* layer, float dt) override;

private:
    int m_step = 0;
    CMapTile* m_placeTile = nullptr;
    std::unique_ptr<CSpriteMoveAction> m_moveAction;
};
