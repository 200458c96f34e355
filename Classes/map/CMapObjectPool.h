#pragma once

// The battle's free lists: effects, rising texts, glyphs and weather objects are handed out again instead of
// made anew, and removed units and buffs are parked here until the tear-down, so that references still held
// elsewhere stay valid for the rest of the battle. One pool at a time, made on first use; releaseAllMapObjects
// deletes everything it holds and the pool itself.

#include "map/BattleMapCore.h"

#include <list>

class CMapEffectSprite;
class CWeather;
struct CNumberLabel;
struct CSkillNameLabel;
struct CTextGlyph;

class CMapObjectPool {
public:
    static CMapObjectPool* getInstance();
    // Deletes every object held (buffs, unit sprites, effect sprites, number labels, weather objects, glyphs,
    // skill-name labels, in that order) and the pool; the next getInstance makes a new one.
    static void releaseAllMapObjects();

    // The first pooled object of the kind, or a new one; reset before it is returned. Null for a kind without
    // a class.
    CMapEffectSprite* acquireEffectSprite(int kind);
    CMapEffectSprite* acquireArrow();
    CMapEffectSprite* acquireLadderEffect();
    CMapEffectSprite* acquireTrapEffect();
    CMapEffectSprite* acquireBoatFireEffect();
    CMapEffectSprite* acquireBomoEffect();
    CMapEffectSprite* acquirePersistentEffect();
    CMapEffectSprite* acquireFallStone();
    CMapEffectSprite* acquireFireBoat();
    CMapEffectSprite* acquireCityGateEffect();
    CMapEffectSprite* acquireStoneEffect();
    CMapEffectSprite* acquireAssaultEffect();
    // The layer begins the weather it is given.
    CWeather* acquireWeather(int kind);
    CNumberLabel* acquireNumberLabel();
    CSkillNameLabel* acquireSkillNameLabel();
    CTextGlyph* acquireGlyph();

    // Each appends the object to its list. An object the pool already holds (or null) is refused: it would
    // be handed out twice. Debug builds stop on it; others log it and return false.
    bool releaseUnitSprite(CMapSprite* unit);
    bool releaseEffectSprite(CMapEffectSprite* effect);
    bool releaseBuff(CBuffer* buff);
    bool releaseNumberLabel(CNumberLabel* label);
    bool releaseWeather(CWeather* weather);
    bool releaseGlyph(CTextGlyph* glyph);
    bool releaseSkillNameLabel(CSkillNameLabel* label);

    int unitCount() const { return static_cast<int>(m_units.size()); }
    int effectCount() const { return static_cast<int>(m_effects.size()); }
    int buffCount() const { return static_cast<int>(m_buffs.size()); }
    int numberLabelCount() const { return static_cast<int>(m_numberLabels.size()); }
    int weatherCount() const { return static_cast<int>(m_weathers.size()); }
    int glyphCount() const { return static_cast<int>(m_glyphs.size()); }
    int skillNameLabelCount() const { return static_cast<int>(m_skillNameLabels.size()); }

private:
    CMapObjectPool() = default;
    ~CMapObjectPool();
    CMapObjectPool(const CMapObjectPool&) = delete;
    CMapObjectPool& operator=(const CMapObjectPool&) = delete;

    std::list<CMapSprite*> m_units;
    std::list<CMapEffectSprite*> m_effects;
    std::list<CBuffer*> m_buffs;
    std::list<CNumberLabel*> m_numberLabels;
    std::list<CWeather*> m_weathers;
    std::list<CTextGlyph*> m_glyphs;
    std::list<CSkillNameLabel*> m_skillNameLabels;
};
