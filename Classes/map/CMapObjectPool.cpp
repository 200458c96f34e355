#include "map/CMapObjectPool.h"

#include "base/CCConsole.h"
#include "map/CBattleWeather.h"
#include "map/CMapEffectSprite.h"

#include <cassert>

namespace {

CMapObjectPool* g_pool = nullptr;

// The in-pool mark keeps an object from entering its list twice, which would hand it out to two users.
template <typename T> bool park(std::list<T*>& list, T* object, const char* what)
{
    if (object == nullptr)
        return false;
    if (object->m_inPool) {
        assert(!"released to the map object pool twice");
        cocos2d::log("CMapObjectPool: %s released twice, refused", what);
        return false;
    }
    object->m_inPool = true;
    list.push_back(object);
    return true;
}

template <typename T> T* takeFirst(std::list<T*>& list)
{
    if (list.empty())
        return new T;
    T* object = list.front();
    list.pop_front();
    object->m_inPool = false;
    return object;
}

template <typename T> void deleteAll(std::list<T*>& list)
{
    for (T* object : list)
        delete object;
    list.clear();
}

} // namespace

CMapObjectPool* CMapObjectPool::getInstance()
{
    if (g_pool == nullptr)
        g_pool = new CMapObjectPool;
    return g_pool;
}

void CMapObjectPool::releaseAllMapObjects()
{
    delete g_pool;
    g_pool = nullptr;
}

CMapObjectPool::~CMapObjectPool()
{
    deleteAll(m_buffs);
    deleteAll(m_units);
    deleteAll(m_effects);
    deleteAll(m_numberLabels);
    deleteAll(m_weathers);
    deleteAll(m_glyphs);
    deleteAll(m_skillNameLabels);
}

CMapEffectSprite* CMapObjectPool::acquireEffectSprite(int kind)
{
    CMapEffectSprite* effect = nullptr;
    for (auto it = m_effects.begin(); it != m_effects.end(); ++it) {
        if ((*it)->Kind() == kind) {
            effect = *it;
            m_effects.erase(it);
            break;
        }
    }
    if (effect == nullptr)
        effect = createEffectSprite(kind);
    if (effect == nullptr)
        return nullptr;
    effect->m_inPool = false;
    effect->Reset();
    return effect;
}

CMapEffectSprite* CMapObjectPool::acquireArrow()
{
    return acquireEffectSprite(kEffectArrow);
}
CMapEffectSprite* CMapObjectPool::acquireLadderEffect()
{
    return acquireEffectSprite(kEffectLadder);
}
CMapEffectSprite* CMapObjectPool::acquireTrapEffect()
{
    return acquireEffectSprite(kEffectTrap);
}
CMapEffectSprite* CMapObjectPool::acquireBoatFireEffect()
{
    return acquireEffectSprite(kEffectBoatFire);
}
CMapEffectSprite* CMapObjectPool::acquireBomoEffect()
{
    return acquireEffectSprite(kEffectBomo);
}
CMapEffectSprite* CMapObjectPool::acquirePersistentEffect()
{
    return acquireEffectSprite(kEffectPersistent);
}
CMapEffectSprite* CMapObjectPool::acquireFallStone()
{
    return acquireEffectSprite(kEffectFallStone);
}
CMapEffectSprite* CMapObjectPool::acquireFireBoat()
{
    return acquireEffectSprite(kEffectFireBoat);
}
CMapEffectSprite* CMapObjectPool::acquireCityGateEffect()
{
    return acquireEffectSprite(kEffectCityGate);
}
CMapEffectSprite* CMapObjectPool::acquireStoneEffect()
{
    return acquireEffectSprite(kEffectStone);
}
CMapEffectSprite* CMapObjectPool::acquireAssaultEffect()
{
    return acquireEffectSprite(kEffectAssault);
}

CWeather* CMapObjectPool::acquireWeather(int kind)
{
    CWeather* weather = nullptr;
    for (auto it = m_weathers.begin(); it != m_weathers.end(); ++it) {
        if ((*it)->kind() == kind) {
            weather = *it;
            m_weathers.erase(it);
            break;
        }
    }
    if (weather == nullptr)
        weather = createBattleWeather(kind);
    if (weather == nullptr)
        return nullptr;
    weather->m_inPool = false;
    weather->reset();
    return weather;
}

CNumberLabel* CMapObjectPool::acquireNumberLabel()
{
    return takeFirst(m_numberLabels);
}
CSkillNameLabel* CMapObjectPool::acquireSkillNameLabel()
{
    return takeFirst(m_skillNameLabels);
}
CTextGlyph* CMapObjectPool::acquireGlyph()
{
    return takeFirst(m_glyphs);
}

bool CMapObjectPool::releaseUnitSprite(CMapSprite* unit)
{
    return park(m_units, unit, "unit sprite");
}
bool CMapObjectPool::releaseEffectSprite(CMapEffectSprite* effect)
{
    return park(m_effects, effect, "effect sprite");
}
bool CMapObjectPool::releaseBuff(CBuffer* buff)
{
    return park(m_buffs, buff, "buff");
}
bool CMapObjectPool::releaseNumberLabel(CNumberLabel* label)
{
    return park(m_numberLabels, label, "number label");
}
bool CMapObjectPool::releaseWeather(CWeather* weather)
{
    return park(m_weathers, weather, "weather object");
}
bool CMapObjectPool::releaseGlyph(CTextGlyph* glyph)
{
    return park(m_glyphs, glyph, "glyph");
}
bool CMapObjectPool::releaseSkillNameLabel(CSkillNameLabel* label)
{
    return park(m_skillNameLabels, label, "skill-name label");
}
