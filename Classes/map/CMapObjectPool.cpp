/*
 * Keeps map objects for reuse instead of deleting them after each use. An acquire method takes a
 * parked object out of its list or makes a new one, and the matching release method parks it
 * again. The m_inPool mark says which of the two states an object is in, and park and the take
 * functions keep it in step with the lists. The release methods also cut links and callbacks, so
 * that nothing from one use reaches into the next. The pool owns only what is parked; an object
 * handed out is its user's until released.
 */
#include "map/CMapObjectPool.h"
#include "map/CBoatFireEffect.h"
#include "map/CFireBoatSprite.h"

#include "base/CCConsole.h"
#include "map/CFloatingTexts.h"
#include "map/CImpactEffects.h"
#include "map/CMapEffectSprite.h"
#include "map/CNumberLabel.h"
#include "map/CProjectileEffects.h"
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

// Clears only the in-pool mark. A reused object otherwise comes back as its last user left it, so
// the taker has to set it up in full.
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
            // The iterator is dead after this, which is fine because the loop is left at once.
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

// Deletes the parked objects, while those handed out stay with their users. The next getInstance
// starts an empty pool, so a pool pointer kept from before must not be used.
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
    deleteAll(m_floatingNumbers);
    deleteAll(m_weathers);
    deleteAll(m_glyphs);
    deleteAll(m_skillNames);
    // The shared pictures go last, after the texts and numbers parked here are deleted.
    CSkillNameText::ReleaseAtlases();
    CFloatingNumber::ReleasePicture();
}

CMapEffectSprite* CMapObjectPool::acquireEffectSprite(int kind)
{
    CMapEffectSprite* effect = takeOfKind(
        m_effects, kind, [](const CMapEffectSprite* e) { return e->Kind(); }, createEffectSprite);
    // New and reused effects are both reset, so callers start from the same state. A kind without
    // a class gives null, which every typed method below passes on.
    if (effect)
        effect->Reset();
    return effect;
}

// This and the typed methods after it cast without a check. They rely on createEffectSprite making
// the matching class for each kind, so a kind and its class must be changed together.
CArrowSprite* CMapObjectPool::acquireArrow()
{
    return static_cast<CArrowSprite*>(acquireEffectSprite(kEffectArrow));
}
CLadderEffect* CMapObjectPool::acquireLadderEffect()
{
    return static_cast<CLadderEffect*>(acquireEffectSprite(kEffectLadder));
}
CTrapEffect* CMapObjectPool::acquireTrapEffect()
{
    return static_cast<CTrapEffect*>(acquireEffectSprite(kEffectTrap));
}
CBoatFireEffect* CMapObjectPool::acquireBoatFireEffect()
{
    return static_cast<CBoatFireEffect*>(acquireEffectSprite(kEffectBoatFire));
}
CBomoEffect* CMapObjectPool::acquireBomoEffect()
{
    return static_cast<CBomoEffect*>(acquireEffectSprite(kEffectBomo));
}
CPersistentEffect* CMapObjectPool::acquirePersistentEffect()
{
    return static_cast<CPersistentEffect*>(acquireEffectSprite(kEffectPersistent));
}
CFallStone* CMapObjectPool::acquireFallStone()
{
    return static_cast<CFallStone*>(acquireEffectSprite(kEffectFallStone));
}
CFireBoatSprite* CMapObjectPool::acquireFireBoat()
{
    return static_cast<CFireBoatSprite*>(acquireEffectSprite(kEffectFireBoat));
}
CCityGateSpriteEffect* CMapObjectPool::acquireCityGateEffect()
{
    return static_cast<CCityGateSpriteEffect*>(acquireEffectSprite(kEffectCityGate));
}
CStoneEffect* CMapObjectPool::acquireStoneEffect()
{
    return static_cast<CStoneEffect*>(acquireEffectSprite(kEffectStone));
}
CEffectAssault* CMapObjectPool::acquireAssaultEffect()
{
    return static_cast<CEffectAssault*>(acquireEffectSprite(kEffectAssault));
}

CWeather* CMapObjectPool::acquireWeather(int kind)
{
    // Petals and dead leaves fall only in the city scene: the battle map shows fine weather for them.
    if (kind == CWeather::kPetals || kind == CWeather::kDeadLeaves)
        kind = CWeather::kFine;
    // The search uses the mapped kind, so a request for petals can reuse parked fine weather. The
    // factory is told that the object is for the battle map.
    CWeather* weather = takeOfKind(
        m_weathers, kind, [](const CWeather* w) { return w->kind(); },
        [](int k) { return createWeather(k, CWeather::kBattleMap); });
    if (weather)
        weather->reset();
    return weather;
}

CFloatingNumber* CMapObjectPool::acquireFloatingNumber()
{
    return takeFirst(m_floatingNumbers);
}
CSkillNameText* CMapObjectPool::acquireSkillName()
{
    return takeFirst(m_skillNames);
}
CMapGlyph* CMapObjectPool::acquireGlyph()
{
    return takeFirst(m_glyphs);
}

// A pooled unit, effect or buff is out of the battle: every weak link to it reads null from now on.
bool CMapObjectPool::releaseUnitSprite(CMapSprite* unit)
{
    // Links are cut only when parking succeeded; a refused second release leaves the unit
    // untouched. The unit is parked and not deleted, so a plain pointer to it still names an
    // existing object until the pool goes.
    const bool parked = park(m_units, unit, "unit sprite");
    if (parked)
        unit->ReleaseLinks();
    return parked;
}
bool CMapObjectPool::releaseEffectSprite(CMapEffectSprite* effect)
{
    const bool parked = park(m_effects, effect, "effect sprite");
    if (parked) {
        effect->m_weakAnchor.DetachAll();
        // An effect taken back before its callbacks fired drops them: they would reach into a later use.
        effect->m_onFinished = nullptr;
        effect->m_owner.Link(nullptr);
        // Only this kind has a frame callback, and the kind test is what makes the cast valid.
        if (effect->Kind() == kEffectBomo)
            static_cast<CBomoEffect*>(effect)->m_onFrame = nullptr;
    }
    return parked;
}
bool CMapObjectPool::releaseBuff(CBuffer* buff)
{
    const bool parked = park(m_buffs, buff, "buff");
    if (parked) {
        // The buff leaves its owner before the weak links to it are cut.
        buff->LeaveOwner();
        buff->m_weakAnchor.DetachAll();
    }
    return parked;
}
bool CMapObjectPool::releaseFloatingNumber(CFloatingNumber* number)
{
    return park(m_floatingNumbers, number, "floating number");
}
bool CMapObjectPool::releaseWeather(CWeather* weather)
{
    return park(m_weathers, weather, "weather object");
}
bool CMapObjectPool::releaseGlyph(CMapGlyph* glyph)
{
    return park(m_glyphs, glyph, "glyph");
}
bool CMapObjectPool::releaseSkillName(CSkillNameText* name)
{
    return park(m_skillNames, name, "floating skill name");
}
