#pragma once

// The events the round machine plays between the sides' turns: thunder striking the enemies of a side that
// commands it, the super thunder, fires set on whole armies, the XuanWu strike and its water trap, and the
// morale shock of units lost by accident. Each chooses its targets when it is made, from the units then on
// the map; those that cost units close with illustration 54 and a morale wave.

#include "map/BattleMapCore.h"
#include "map/IBattleRoundParts.h"
#include "map/action/CAOEMoraleAction.h"

#include <cstdint>
#include <memory>
#include <vector>

// The common steps: a timed pause, and the close that shows a side's losses and shakes its morale.
class CBattleEventAction : public IRoundAction {
protected:
    void Pause(int step, int ms);
    bool Paused() const;
    // Illustration 54 with the layer's caption writer, then the morale wave on the event's side with the count
    // (0 when at most 1), then the information panel. 0 while it runs, kDone once over.
    int MoraleClose(CMapLayer& layer, int side, int count, int illustrationStep);
    // A struck unit left defeated is counted and taken off the map; true when it was.
    static bool RemoveIfFallen(CMapLayer& layer, CMapSprite& unit, int& counter);
    // A thunder survivor is confused with the chance; army type 8 shows that it shrugs it off, and frantic,
    // confused and immune units are spared.
    static void ConfuseStruck(CMapSprite& unit, double chance);

    int m_step = 0;
    std::int64_t m_wakeTime = 0;
    std::unique_ptr<CAOEMoraleAction> m_wave;
    bool m_shown = false;
};

// Thunder of special skill 9 on up to Parmar3 units of the struck side.
class CSpriteThunderAction : public CBattleEventAction {
public:
    // struckPlayerSide: the player's side is struck (blue); otherwise every other side (red).
    explicit CSpriteThunderAction(bool struckPlayerSide);
    int Step(CMapLayer* layer, float dt) override;
    const std::vector<CMapSprite*>& Struck() const { return m_struck; }
    // The loss of a unit of that many soldiers with the coefficient: at least Parmar5, at most all it has.
    static int LossOf(int soldiers, double coefficient);

private:
    double Coefficient(CMapLayer& layer, CMapSprite& unit, CMapSprite* source) const;
    bool m_blue;
    std::vector<CMapSprite*> m_struck;
};

class CRedSpriteThunderAction : public CSpriteThunderAction {
public:
    CRedSpriteThunderAction() : CSpriteThunderAction(false) {}
};

class CBlueSpriteThunderAction : public CSpriteThunderAction {
public:
    CBlueSpriteThunderAction() : CSpriteThunderAction(true) {}
};

// The super thunder of special skill 49: a share of the soldiers and wounded of units of every side but the
// caster's.
class CSpriteSuperThunderAction : public CBattleEventAction {
public:
    CSpriteSuperThunderAction();
    int Step(CMapLayer* layer, float dt) override;
    int CasterSide() const { return m_casterSide; }

private:
    int m_casterSide = kSideNone;
    std::vector<CMapSprite*> m_struck;
};

// Fire set on the tiles of a side's fighting units: red on every side but the player's, blue and the
// phoenix on the player's side.
class CSpriteFireEventAction : public CBattleEventAction {
public:
    enum class EKind { Red, Blue, Phoenix };
    explicit CSpriteFireEventAction(EKind kind);
    int Step(CMapLayer* layer, float dt) override;
    const std::vector<CMapTile*>& Tiles() const { return m_tiles; }

private:
    EKind m_kind;
    std::vector<CMapTile*> m_tiles;
};

class CRedSpriteBeFiredAction : public CSpriteFireEventAction {
public:
    CRedSpriteBeFiredAction() : CSpriteFireEventAction(EKind::Red) {}
};

class CBlueSpriteBeFiredAction : public CSpriteFireEventAction {
public:
    CBlueSpriteBeFiredAction() : CSpriteFireEventAction(EKind::Blue) {}
};

class CPhoenixFireAction : public CSpriteFireEventAction {
public:
    CPhoenixFireAction() : CSpriteFireEventAction(EKind::Phoenix) {}
};

// Special skill 124: one random fighting unit of the player's side is struck by water and may fear.
class CXuanWuAction : public CBattleEventAction {
public:
    CXuanWuAction();
    int Step(CMapLayer* layer, float dt) override;

private:
    CUnitLink m_unit;
};

// Special skill 126: water on random tiles around the caster, hurting whoever stands there.
class CXuanWuTZSLBAction : public CBattleEventAction {
public:
    CXuanWuTZSLBAction();
    int Step(CMapLayer* layer, float dt) override;
    const std::vector<CMapTile*>& Tiles() const { return m_tiles; }

private:
    std::vector<CMapTile*> m_tiles;
};

// The morale shock of the units a side lost by accident this round (red: the player's side).
class CAccidentDeadAction : public CBattleEventAction {
public:
    explicit CAccidentDeadAction(int side);
    int Step(CMapLayer* layer, float dt) override;

private:
    int m_side;
    int m_count = 0;
};

class CRedAccidentDeadSprite : public CAccidentDeadAction {
public:
    CRedAccidentDeadSprite() : CAccidentDeadAction(kSideFirst) {}
};

class CBlueAccidentDeadSprite : public CAccidentDeadAction {
public:
    CBlueAccidentDeadSprite() : CAccidentDeadAction(kSideSecond) {}
};
