#pragma once

// The effects that are neither units nor projectiles: the one-shot hit and skill effect on a tile, the looping
// effect a buff or marker keeps, the visible trap, a charge's dust that follows its unit, the ladder against
// the wall and the city gate. Each is taken from the pool by its kind, started with one of its show
// operations and handed to the layer.

#include "map/CMapEffectSprite.h"

#include <functional>

// The common hit and skill effect: plays its action once. Ground files are drawn under the units.
class CBomoEffect : public CMapEffectSprite {
public:
    // Called with the effect and each new frame index; dropped by Reset.
    using FrameCallback = std::function<void(CBomoEffect*, int)>;

    CBomoEffect() : CMapEffectSprite(kEffectBomo) { m_drawLayer = 1; }
    void Reset() override;
    // Ground files: the trap, poison, water, stone and blood effects.
    void ShowOnTileAs(const CMapTile* tile, const char* file, int actionId, int direction);
    // Action 0, direction 0; the ground list adds the healing and footprint effects.
    void ShowOnTile(const CMapTile* tile, const char* file);
    void SetOnFrame(FrameCallback callback) { m_onFrame = std::move(callback); }
    bool HasOnFrame() const { return static_cast<bool>(m_onFrame); }
    void OnFrameChanged(int frameIndex) override;
    void OnActionEnd() override { Kill(); }

    FrameCallback m_onFrame;

protected:
    int DefaultDrawLayer() const override { return 1; }
};

// Loops until its owner kills it (buffs when they end).
class CPersistentEffect : public CMapEffectSprite {
public:
    CPersistentEffect() : CMapEffectSprite(kEffectPersistent) { m_drawLayer = 1; }
    void ShowAt(float x, float y, const char* file, int actionId, int direction, int drawLayer);
    void ShowOnTileAs(const CMapTile* tile, const char* file, int actionId, int direction, int drawLayer);
    void ShowOnTile(const CMapTile* tile, const char* file, int drawLayer);

protected:
    int DefaultDrawLayer() const override { return 1; }
};

// The player's trap on its tile, on the ground.
class CTrapEffect : public CMapEffectSprite {
public:
    CTrapEffect() : CMapEffectSprite(kEffectTrap) { m_drawLayer = -1; }
    // Trap kinds 0..4; nothing for another kind.
    void ShowTrap(const CMapTile* tile, int trapKind);
    // The trap file of a kind; null for another kind.
    static const char* TrapFile(int trapKind);

protected:
    int DefaultDrawLayer() const override { return -1; }
};

// The dust of a charge: plays once and travels with the unit it follows.
class CEffectAssault : public CMapEffectSprite {
public:
    CEffectAssault() : CMapEffectSprite(kEffectAssault) { m_drawLayer = 1; }
    void Reset() override;
    // Shows on the tile's unit; nothing without one.
    void Show(const CMapTile* tile);
    bool Update(float dt) override;
    void OnActionEnd() override { Kill(); }

    CUnitLink m_followed;

protected:
    int DefaultDrawLayer() const override { return 1; }
};

// The ladder against the city wall: raised once (action 1), then standing (action 20); its pace does not
// follow the battle speed.
class CLadderEffect : public CMapEffectSprite {
public:
    CLadderEffect() : CMapEffectSprite(kEffectLadder) { m_drawLayer = -1; }
    // Shows the ladder of the tile's unit's army type; nothing without a unit or a ladder file.
    void Show(CMapTile* tile, int direction);
    bool Update(float dt) override;
    // The ladder file of an army type; null for the types that have none.
    static const char* LadderFile(int armyType);

protected:
    int DefaultDrawLayer() const override { return -1; }
};

// The city gate of a siege map: closed 0, opening 8, open 1, closing 9, destroyed 7; it lives for the battle.
class CCityGateSpriteEffect : public CMapEffectSprite {
public:
    static constexpr int kClosed = 0;
    static constexpr int kOpen = 1;
    static constexpr int kDestroyed = 7;
    static constexpr int kOpening = 8;
    static constexpr int kClosing = 9;

    CCityGateSpriteEffect() : CMapEffectSprite(kEffectCityGate) { m_drawLayer = -1; }
    void Show(const CMapTile* tile);
    void Open();
    void Close();
    void Destroy();
    // Switches and restarts unless that action already runs.
    void SetGateAction(int id);
    bool Update(float dt) override;
    // What follows the end of an action: the gate rule (opening ends open, closing closed; the others loop).
    static int GateActionAfter(int action);

protected:
    int DefaultDrawLayer() const override { return -1; }
};
