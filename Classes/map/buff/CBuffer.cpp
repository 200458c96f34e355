/*
 * Carries a buff through its life: AttachTo binds it to a unit, gives it a picture and sound and
 * hands it to the unit, and Remove or Deactivate takes it off again. Owner and picture are held
 * through links that are checked for null at each use.
 */
#include "map/BattleMapCore.h"
#include "map/CImpactEffects.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "weather/WeatherServices.h"

CBuffer::~CBuffer()
{
    LeaveOwner();
}

bool CBuffer::Update(float)
{
    return m_active != 0;
}

void CBuffer::End(int reason)
{
    Remove(reason);
}

void CBuffer::Remove(int atBattleEnd)
{
    if (m_removed)
        return;
    // Set before the owner is called, so a repeated or nested call returns at once and Undo runs
    // only once.
    m_removed = 1;
    if (CMapEffectSprite* effect = m_effect.Get())
        effect->Kill();
    m_effect.Link(nullptr);
    if (CMapSprite* owner = m_owner.Get())
        owner->RemoveBuffObject(this);
    m_active = 0;
    Undo(atBattleEnd);
}

void CBuffer::BindTile(CMapTile* tile)
{
    m_boundTile = tile;
    if (tile && tile->unit)
        m_owner.Link(tile->unit);
}

bool CBuffer::OnRoundEnd()
{
    m_rounds -= 1;
    return m_rounds > 0;
}

// Unlike Remove, this neither kills the picture nor calls Undo itself; it only tells the owner
// through DetachBuff.
void CBuffer::Deactivate()
{
    if (!m_active)
        return;
    m_active = 0;
    if (CMapSprite* owner = m_owner.Get())
        owner->DetachBuff(this);
}

void CBuffer::SetEffectVisible(bool visible)
{
    if (CMapEffectSprite* effect = m_effect.Get())
        effect->m_visible = visible;
}

void CBuffer::LinkEffect(CMapEffectSprite* effect)
{
    m_effect.Link(effect);
}

CMapSprite* CBuffer::Owner() const
{
    return m_owner.Get();
}

CMapEffectSprite* CBuffer::Effect() const
{
    return m_effect.Get();
}

int CBuffer::AttachTo(CMapSprite* unit, const char* effectFile, int drawLayer, int sound, int replace)
{
    if (unit == nullptr) {
        // The buff deletes itself, so it must come from new and may not be used after this.
        delete this;
        return 0;
    }
    BindTile(unit->m_tile);
    // Overrides the link BindTile made to the tile's occupant, which may be another unit.
    m_owner.Link(unit);
    // Only a battle layer keeps pictures: without one the buff goes without.
    IBattleLayer* layer = CurrentBattleLayer();
    if (effectFile && layer) {
        if (CPersistentEffect* effect = CMapObjectPool::getInstance()->acquirePersistentEffect()) {
            effect->ShowAt(unit->m_x, unit->m_y, effectFile, 0, 0, drawLayer);
            layer->AddEffectSprite(effect, unit);
            LinkEffect(effect);
        }
    }
    if (sound > 0)
        weatherSounds().playBattleSound(sound, false);
    return unit->AddBuff(this, replace);
}
