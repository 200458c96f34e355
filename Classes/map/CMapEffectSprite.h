#pragma once

// The effects drawn on the battle map, as far as the layer and the object pool handle them: each carries its
// kind, an owner held by a weak link, and a reset that prepares a pooled or new effect for use. Their drawing
// and steps belong to the battle units' code, which grows these classes.

#include "map/BattleMapCore.h"

#include <string>

class CMapEffectSprite {
public:
    explicit CMapEffectSprite(int kind) : m_kind(kind) {}
    virtual ~CMapEffectSprite() = default;
    CMapEffectSprite(const CMapEffectSprite&) = delete;
    CMapEffectSprite& operator=(const CMapEffectSprite&) = delete;

    // Back to the state of a new effect, ready to be started again.
    virtual void Reset();

    int Kind() const { return m_kind; }
    // The frame's step; false once the effect is over.
    virtual bool Update(float /*dt*/) { return m_finished == 0; }
    virtual void Finish() {}
    virtual void Draw(CEffectShader* /*shader*/) {}

    // Below 0 the effect is drawn under the units, from 0 over them.
    int m_drawLayer = 0;

    CUnitLink m_owner;
    // Buffs hold their picture by a weak link.
    CWeakAnchor m_weakAnchor;
    bool m_visible = true;
    float m_opacity = 255.0f;
    int m_finished = 0;
    int m_tileIndex = -1;
    // The effect file and its entry a marker or a map effect shows; empty for effects that know their own.
    std::string m_effectFile;
    int m_effectIndex = 0;
    // Set while the map object pool holds it; a second release is refused.
    bool m_inPool = false;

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

#define VARKELM_MAP_EFFECT(Name, KindValue)                                                                            \
    class Name : public CMapEffectSprite {                                                                             \
    public:                                                                                                            \
        Name() : CMapEffectSprite(KindValue) {}                                                                        \
    };

VARKELM_MAP_EFFECT(CArrowSprite, kEffectArrow)
VARKELM_MAP_EFFECT(CLadderEffect, kEffectLadder)
VARKELM_MAP_EFFECT(CTrapEffect, kEffectTrap)
VARKELM_MAP_EFFECT(CBoatFireEffect, kEffectBoatFire)
VARKELM_MAP_EFFECT(CBomoEffect, kEffectBomo)
VARKELM_MAP_EFFECT(CPersistentEffect, kEffectPersistent)
VARKELM_MAP_EFFECT(CFallStone, kEffectFallStone)
VARKELM_MAP_EFFECT(CFireBoatSprite, kEffectFireBoat)
VARKELM_MAP_EFFECT(CCityGateSpriteEffect, kEffectCityGate)
VARKELM_MAP_EFFECT(CStoneEffect, kEffectStone)
VARKELM_MAP_EFFECT(CEffectAssault, kEffectAssault)

#undef VARKELM_MAP_EFFECT

// A new effect of the kind, or null for a kind without a class.
CMapEffectSprite* createEffectSprite(int kind);

// The rising texts over units and the characters of map texts; made empty, filled by their users.
struct CNumberLabel {
    int m_number = 0;
    int m_shown = 0;
    float m_age = 0.0f;
    bool m_inPool = false;
};

struct CSkillNameLabel {
    int m_skillId = 0;
    int m_unitId = 0; // the unit it floats over; 0 for none
    float m_age = 0.0f;
    bool m_inPool = false;
};

struct CTextGlyph {
    unsigned m_codePoint = 0;
    float m_x = 0.0f;
    float m_y = 0.0f;
    bool m_inPool = false;
};
