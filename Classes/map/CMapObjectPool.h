#pragma once

// The battle's free lists: effects, rising texts, glyphs and weather objects are handed out again instead of
// made anew, and removed units and buffs are parked here until the tear-down, so that references still held
// elsewhere stay valid for the rest of the battle. One pool at a time, made on first use; releaseAllMapObjects
// deletes everything it holds and the pool itself.

#include "map/BattleMapCore.h"

#include <list>

class CArrowSprite;
class CBoatFireEffect;
class CBomoEffect;
class CCityGateSpriteEffect;
class CEffectAssault;
class CFallStone;
class CFireBoatSprite;
class CFloatingNumber;
class CLadderEffect;
class CMapEffectSprite;
class CMapGlyph;
class CPersistentEffect;
class CSkillNameText;
class CStoneEffect;
class CTrapEffect;
class CWeather;

class CMapObjectPool {
public:
    static CMapObjectPool* getInstance();
    // Deletes every object held (buffs, unit sprites, effect sprites, floating numbers, weather objects,
    // glyphs, floating skill names, in that order), frees the skill-name atlases and the pool; the next
    // getInstance makes a new one.
    static void releaseAllMapObjects();

    // The first pooled object of the kind, or a new one; reset before it is returned. Null for a kind without
    // a class.
    CMapEffectSprite* acquireEffectSprite(int kind);
    CArrowSprite* acquireArrow();
    CLadderEffect* acquireLadderEffect();
    CTrapEffect* acquireTrapEffect();
    CBoatFireEffect* acquireBoatFireEffect();
    CBomoEffect* acquireBomoEffect();
    CPersistentEffect* acquirePersistentEffect();
    CFallStone* acquireFallStone();
    CFireBoatSprite* acquireFireBoat();
    CCityGateSpriteEffect* acquireCityGateEffect();
    CStoneEffect* acquireStoneEffect();
    CEffectAssault* acquireAssaultEffect();
    // The layer begins the weather it is given.
    CWeather* acquireWeather(int kind);
    CFloatingNumber* acquireFloatingNumber();
    CSkillNameText* acquireSkillName();
    CMapGlyph* acquireGlyph();

    // Each appends the object to its list. An object the pool already holds (or null) is refused: it would
    // be handed out twice. Debug builds stop on it; others log it and return false.
    bool releaseUnitSprite(CMapSprite* unit);
    bool releaseEffectSprite(CMapEffectSprite* effect);
    bool releaseBuff(CBuffer* buff);
    bool releaseFloatingNumber(CFloatingNumber* number);
    bool releaseWeather(CWeather* weather);
    bool releaseGlyph(CMapGlyph* glyph);
    bool releaseSkillName(CSkillNameText* name);

    int unitCount() const { return static_cast<int>(m_units.size()); }
    int effectCount() const { return static_cast<int>(m_effects.size()); }
    int buffCount() const { return static_cast<int>(m_buffs.size()); }
    int floatingNumberCount() const { return static_cast<int>(m_floatingNumbers.size()); }
    int weatherCount() const { return static_cast<int>(m_weathers.size()); }
    int glyphCount() const { return static_cast<int>(m_glyphs.size()); }
    int skillNameCount() const { return static_cast<int>(m_skillNames.size()); }

private:
    CMapObjectPool() = default;
    ~CMapObjectPool();
    CMapObjectPool(const CMapObjectPool&) = delete;
    CMapObjectPool& operator=(const CMapObjectPool&) = delete;

    std::list<CMapSprite*> m_units;
    std::list<CMapEffectSprite*> m_effects;
    std::list<CBuffer*> m_buffs;
    std::list<CFloatingNumber*> m_floatingNumbers;
    std::list<CWeather*> m_weathers;
    std::list<CMapGlyph*> m_glyphs;
    std::list<CSkillNameText*> m_skillNames;
};
