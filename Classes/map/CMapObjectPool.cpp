#include "map/CMapObjectPool.h"

#include "base/CCConsole.h"
#include "map/CMapEffectSprite.h"
#include "weather/CWeather.h"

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

// The first pooled object of the kind, taken out, or a new one of the kind (null for a kind without a class):
// objects of one kind are reused in the order they were released.
template <typename T, typename KindOf, typename Make>
T* takeOfKind(std::list<T*>& list, int kind, KindOf kindOf, Make make)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (kindOf(*it) == kind) {
            T* object = *it;
            list.erase(it);
            object->m_inPool = false;
            return object;
        }
    }
    return make(kind);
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
    CMapEffectSprite* effect = takeOfKind(
        m_effects, kind, [](const CMapEffectSprite* e) { return e->Kind(); }, createEffectSprite);
    if (effect)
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
    // Petals and dead leaves fall only in the city scene: the battle map shows fine weather for them.
    if (kind == CWeather::kPetals || kind == CWeather::kDeadLeaves)
        kind = CWeather::kFine;
    CWeather* weather = takeOfKind(
        m_weathers, kind, [](const CWeather* w) { return w->kind(); },
        [](int k) { return createWeather(k, CWeather::kBattleMap); });
    if (weather)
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

// A pooled unit, effect or buff is out of the battle: every weak link to it reads null from now on.
bool CMapObjectPool::releaseUnitSprite(CMapSprite* unit)
{
    const bool parked = park(m_units, unit, "unit sprite");
    if (parked)
        unit->ReleaseLinks();
    return parked;
}
bool CMapObjectPool::releaseEffectSprite(CMapEffectSprite* effect)
{
    const bool parked = park(m_effects, effect, "effect sprite");
    if (parked)
        effect->m_weakAnchor.DetachAll();
    return parked;
}
bool CMapObjectPool::releaseBuff(CBuffer* buff)
{
    const bool parked = park(m_buffs, buff, "buff");
    if (parked) {
        buff->LeaveOwner();
        buff->m_weakAnchor.DetachAll();
    }
    return parked;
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
