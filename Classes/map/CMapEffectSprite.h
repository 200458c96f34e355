#pragma once

// One drawn effect of the battle map: a hit flash, a skill effect, a flying arrow or stone, a trap, a ladder,
// the city gate. It plays one animation of an effect description (battlesprite/*.txt, common/SpriteRes.h),
// builds one quad of six vertices for the shown frame into its own geometry and is drawn by the layer's pass.
// Effects are pooled by kind (map/CMapObjectPool.h): a user acquires one, starts it, may set a finish
// callback, and hands it to the layer (IMapLayerQueries::AddEffectSprite), which steps it, calls Finish when
// its Update answers false and gives it back to the pool.

#include "map/BattleMapCore.h"

#include <functional>

class CEffectGeometry;
class CEffectTexture;
struct CSpriteAction;
class CSpriteRes;
struct CSpriteSequenceRes;
// The game's sheet frame (common/SpriteRes.h), written ::SpriteFrame below: a file that opens the engine's
// namespace, which has a frame type of the same name, still finds this one.
struct SpriteFrame;

class CMapEffectSprite {
public:
    // Called once by Finish with the effect. Dropped by Reset and when the effect ends without finishing.
    using FinishCallback = std::function<void(CMapEffectSprite*)>;

    explicit CMapEffectSprite(int kind);
    virtual ~CMapEffectSprite();
    CMapEffectSprite(const CMapEffectSprite&) = delete;
    CMapEffectSprite& operator=(const CMapEffectSprite&) = delete;

    // Ready for a new use: alive, visible, opaque, on the class's layer, no owner, no callbacks, no animation.
    // The geometry is kept. The pool calls it on every acquire.
    virtual void Reset();
    // Loads battlesprite/<file> through the battle's sprite cache and starts the action at (x, y).
    virtual void Play(const char* file, float x, float y, int actionId, int direction);
    // Calls the finish callback (once) and detaches every weak link to the effect.
    virtual void Finish();
    virtual void Draw(CEffectShader* shader);
    // Advances the animation; false once the effect is over.
    virtual bool Update(float dt);
    // "effect_hurt0.txt" or "effect_hurt1.txt" with even odds (a cosmetic draw).
    virtual const char* RandomHurtEffectName() const;
    // The six vertices of the shown frame at (x, y).
    virtual void BuildQuad();
    virtual void OnFrameChanged(int /*frameIndex*/) {}
    // Actions 11 to 14 play again; any other goes on with action 20.
    virtual void OnActionEnd();

    // Switches the running action; nothing when it already runs.
    void SetAction(int id);
    // The running action's sequence of that direction from its first frame; the quad is not rebuilt.
    void SetDirection(int direction);
    // The frame of frameIndex when the sequence has it.
    void ShowFrame();
    void SetPosition(float x, float y);
    void SetAlpha(float alpha);
    // The layer ends the effect at its next step.
    void Kill() { m_alive = 0; }
    int GetActionId() const;
    int Kind() const { return m_kind; }
    bool IsAlive() const { return m_alive != 0; }
    // Replaces the finish callback (an empty one removes it).
    void SetOnFinished(FinishCallback callback) { m_onFinished = std::move(callback); }
    bool HasOnFinished() const { return static_cast<bool>(m_onFinished); }
    // Whether a frame can be drawn: a resource with the action's sequence and a frame.
    bool HasFrame() const { return m_frame != nullptr; }
    const CEffectGeometry* Geometry() const { return m_geometry; }

    FinishCallback m_onFinished;
    // Buffs hold their picture by a weak link.
    CWeakAnchor m_weakAnchor;
    float m_tint[3] = {0, 0, 0};
    int m_serial = 0;
    CTileManager* m_tileManager = nullptr;
    CEffectGeometry* m_geometry = nullptr;
    const CSpriteRes* m_res = nullptr;
    const CSpriteAction* m_action = nullptr;
    const CSpriteSequenceRes* m_sequence = nullptr;
    const ::SpriteFrame* m_frame = nullptr;
    float m_x = 0, m_y = 0;
    int m_direction = 0;
    int m_actionId = 0;
    float m_clock = 0;
    int m_frameIndex = 0;
    float m_frameCount = 0;
    int m_alive = 1;
    // False suppresses drawing (buffs hide their effect with it).
    bool m_visible = true;
    // The ladder's tile: a half-hidden tile (key 4) draws it half transparent.
    CMapTile* m_anchorTile = nullptr;
    float m_alpha = 1.0f;
    // Below 0 the effect is drawn under the unit bodies, from 0 over them.
    int m_drawLayer = 0;
    CUnitLink m_owner;
    // Set while the map object pool holds it; a second release is refused.
    bool m_inPool = false;

protected:
    // The layer the class draws on after construction and Reset.
    virtual int DefaultDrawLayer() const { return 0; }
    // Takes the running action's sequence of the direction from its first frame.
    void TakeSequence();
    // The battle's speed factor, 1 or 2.
    static float BattleSpeed();
    // Whether the owner (when there is one) lets the effect show now.
    bool OwnerShows() const;

private:
    int m_kind;
};

// The effect kinds the pool makes (any other kind makes nothing).
enum EMapEffectKind {
    kEffectArrow = 0,
    kEffectLadder = 6,
    kEffectTrap = 7,
    kEffectBoatFire = 8,
    kEffectBomo = 9,
    kEffectPersistent = 10,
    kEffectFallStone = 11,
    kEffectFireBoat = 13,
    kEffectCityGate = 14,
    kEffectStone = 15,
    kEffectAssault = 16,
};

// The falling stones' kind, which nothing requests: a plain effect. The burning boat's fire and the fire boat
// in flight have classes of their own (map/CBoatFireEffect.h, map/CFireBoatSprite.h).
class CFallStone : public CMapEffectSprite {
public:
    CFallStone() : CMapEffectSprite(kEffectFallStone) {}
};

// A new effect of the kind, or null for a kind without a class.
CMapEffectSprite* createEffectSprite(int kind);
